#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A whole number of any size, zero or more: what exact arithmetic on the numbers people type
// needs (a value may have any number of digits), and no more.
class BigUnsigned
{
public:
    BigUnsigned() = default;
    BigUnsigned(std::uint64_t value);

    // Decimal digits ("0" to "9" only, any number of leading zeros; none is zero).
    static BigUnsigned fromDigits(std::string_view digits);
    static BigUnsigned powerOfTen(std::size_t exponent);

    // Decimal digits without leading zeros; "0" for zero.
    std::string toDigits() const;
    // The value, when it fits 64 bits.
    std::optional<std::uint64_t> toUint64() const;
    bool isZero() const { return m_limbs.empty(); }

    friend BigUnsigned operator+(const BigUnsigned& a, const BigUnsigned& b);
    // Throws std::domain_error when b is larger than a.
    friend BigUnsigned operator-(const BigUnsigned& a, const BigUnsigned& b);
    friend BigUnsigned operator*(const BigUnsigned& a, const BigUnsigned& b);

    // The quotient and remainder of a by b; throws std::domain_error when b is zero.
    static std::pair<BigUnsigned, BigUnsigned> divide(const BigUnsigned& a, const BigUnsigned& b);

    // Negative, zero or positive as a is less than, equal to or greater than b.
    static int compare(const BigUnsigned& a, const BigUnsigned& b);
    friend bool operator==(const BigUnsigned& a, const BigUnsigned& b)
    {
        return compare(a, b) == 0;
    }
    friend bool operator<(const BigUnsigned& a, const BigUnsigned& b) { return compare(a, b) < 0; }
    friend bool operator>(const BigUnsigned& a, const BigUnsigned& b) { return compare(a, b) > 0; }
    friend bool operator<=(const BigUnsigned& a, const BigUnsigned& b)
    {
        return compare(a, b) <= 0;
    }
    friend bool operator>=(const BigUnsigned& a, const BigUnsigned& b)
    {
        return compare(a, b) >= 0;
    }

private:
    using Limb = std::uint32_t;
    // this * factor + addend, in place.
    void multiplyInPlace(Limb factor, Limb addend = 0);
    // Divides by one limb (not zero) in place and returns the remainder.
    Limb divideInPlace(Limb divisor);
    void trim();

    std::vector<Limb> m_limbs; // least significant first, no leading zero limb
};
