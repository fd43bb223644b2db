#pragma once

#include "BigUnsigned.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>

// An exact rational number, zero or more: the numbers people type are finite decimals or
// quotients of two, so the Spearman-Brown formulas give exact fractions of them, and the
// digits shown can be rounded from the exact value instead of from a double's binary one.
class Fraction
{
public:
    Fraction() = default;
    // Whole numbers convert exactly; a negative one throws std::domain_error.
    template <typename Whole, std::enable_if_t<std::is_integral_v<Whole>, int> = 0>
    Fraction(Whole whole)
        : m_numerator(toUnsigned(whole))
    { }
    // A double is no exact input: see shortestDecimal() in NumberText.h.
    template <typename Real, std::enable_if_t<std::is_floating_point_v<Real>, int> = 0>
    Fraction(Real) = delete;
    Fraction(BigUnsigned numerator, BigUnsigned denominator); // throws on a zero denominator

    const BigUnsigned& numerator() const { return m_numerator; }
    const BigUnsigned& denominator() const { return m_denominator; }
    bool isZero() const { return m_numerator.isZero(); }
    bool isWhole() const;

    // The whole number at or above the value.
    BigUnsigned ceiling() const;
    // The value times 10^decimals, rounded to a whole number, half up.
    BigUnsigned scaledRounded(std::size_t decimals) const;
    // The nearest double, near enough for drawing; infinity past the largest.
    double toDouble() const;

    friend Fraction operator+(const Fraction& a, const Fraction& b);
    // Throws std::domain_error when b is larger than a.
    friend Fraction operator-(const Fraction& a, const Fraction& b);
    friend Fraction operator*(const Fraction& a, const Fraction& b);
    // Throws std::domain_error when b is zero.
    friend Fraction operator/(const Fraction& a, const Fraction& b);

    // Negative, zero or positive as a is less than, equal to or greater than b.
    static int compare(const Fraction& a, const Fraction& b);
    friend bool operator==(const Fraction& a, const Fraction& b) { return compare(a, b) == 0; }
    friend bool operator<(const Fraction& a, const Fraction& b) { return compare(a, b) < 0; }
    friend bool operator>(const Fraction& a, const Fraction& b) { return compare(a, b) > 0; }
    friend bool operator<=(const Fraction& a, const Fraction& b) { return compare(a, b) <= 0; }
    friend bool operator>=(const Fraction& a, const Fraction& b) { return compare(a, b) >= 0; }

private:
    template <typename Whole> static BigUnsigned toUnsigned(Whole whole)
    {
        if constexpr (std::is_signed_v<Whole>) {
            if (whole < 0)
                throwNegative();
        }
        return BigUnsigned(static_cast<std::uint64_t>(whole));
    }
    [[noreturn]] static void throwNegative();

    BigUnsigned m_numerator;
    BigUnsigned m_denominator = 1;
};
