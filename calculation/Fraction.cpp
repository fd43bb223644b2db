/*
 * Arithmetic and conversions for Fraction, held as a BigUnsigned numerator over a nonzero
 * BigUnsigned denominator. Each operator builds its result through the two-argument constructor,
 * which checks the denominator, and nothing here reduces to lowest terms. Rounding and conversion
 * rest on whole-number division with BigUnsigned::divide, taking its quotient (first) or remainder
 * (second).
 */
#include "Fraction.h"

#include <charconv>
#include <limits>
#include <stdexcept>
#include <string>
#include <system_error>

Fraction::Fraction(BigUnsigned numerator, BigUnsigned denominator)
    : m_numerator(std::move(numerator))
    , m_denominator(std::move(denominator))
{
    if (m_denominator.isZero())
        throw std::domain_error("a fraction over zero");
}

void Fraction::throwNegative()
{
    throw std::domain_error("a fraction below zero");
}

bool Fraction::isWhole() const
{
    return BigUnsigned::divide(m_numerator, m_denominator).second.isZero();
}

BigUnsigned Fraction::ceiling() const
{
    // Adding q - 1 before a floor division rounds up: 7/2 gives (7 + 1) / 2 = 4, while 8/2 gives 9
    // / 2 = 4.
    return BigUnsigned::divide(m_numerator + (m_denominator - 1), m_denominator).first;
}

BigUnsigned Fraction::scaledRounded(std::size_t decimals) const
{
    // floor(p 10^d / q + 1/2) = floor((2 p 10^d + q) / 2q)
    const BigUnsigned twice = m_numerator * BigUnsigned::powerOfTen(decimals) * 2;
    // Example: 1/8 at two decimals gives (200 + 8) / 16 = 13, so 0.125 becomes 0.13.
    return BigUnsigned::divide(twice + m_denominator, m_denominator * 2).first;
}

double Fraction::toDouble() const
{
    if (isZero())
        return 0;
    // Twenty significant digits and a power of ten, read by from_chars: the digits cut off
    // move the result by far less than a double's precision.
    constexpr long kDigits = 20;
    // The difference in digit counts estimates the power of ten of the value, so the quotient
    // below has about twenty digits: 1/3 gives scale 20 and 33333333333333333333e-20.
    const long magnitude = static_cast<long>(m_numerator.toDigits().size())
        - static_cast<long>(m_denominator.toDigits().size());
    const long scale = kDigits - magnitude;
    const BigUnsigned digits = scale >= 0
        ? BigUnsigned::divide(
            m_numerator * BigUnsigned::powerOfTen(static_cast<std::size_t>(scale)), m_denominator)
              .first
        : BigUnsigned::divide(
            m_numerator, m_denominator * BigUnsigned::powerOfTen(static_cast<std::size_t>(-scale)))
              .first;
    const std::string text = digits.toDigits() + "e" + std::to_string(-scale);
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // A negative scale means a huge value, so out of range is infinity; otherwise the value is too
    // small and becomes zero.
    if (result.ec == std::errc::result_out_of_range)
        return scale < 0 ? std::numeric_limits<double>::infinity() : 0.0;
    return value;
}

Fraction operator+(const Fraction& a, const Fraction& b)
{
    // A shared denominator is kept as it is, so repeated sums over one denominator do not multiply
    // it up.
    if (a.m_denominator == b.m_denominator)
        return {a.m_numerator + b.m_numerator, a.m_denominator};
    return {a.m_numerator * b.m_denominator + b.m_numerator * a.m_denominator,
        a.m_denominator * b.m_denominator};
}

Fraction operator-(const Fraction& a, const Fraction& b)
{
    if (a.m_denominator == b.m_denominator)
        return {a.m_numerator - b.m_numerator, a.m_denominator};
    // BigUnsigned's subtraction throws when b is the larger.
    return {a.m_numerator * b.m_denominator - b.m_numerator * a.m_denominator,
        a.m_denominator * b.m_denominator};
}

Fraction operator*(const Fraction& a, const Fraction& b)
{
    return {a.m_numerator * b.m_numerator, a.m_denominator * b.m_denominator};
}

Fraction operator/(const Fraction& a, const Fraction& b)
{
    if (b.isZero())
        throw std::domain_error("division by zero");
    return {a.m_numerator * b.m_denominator, a.m_denominator * b.m_numerator};
}

int Fraction::compare(const Fraction& a, const Fraction& b)
{
    // Cross-multiplying keeps the order because both denominators are positive.
    if (a.m_denominator == b.m_denominator)
        return BigUnsigned::compare(a.m_numerator, b.m_numerator);
    return BigUnsigned::compare(a.m_numerator * b.m_denominator, b.m_numerator * a.m_denominator);
}
