#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A whole number of any size in base 10^9, for the oracles' exact checks: long arithmetic on
// decimal digits, written apart from the calculation's own binary one.
class LongNumber
{
public:
    LongNumber() = default;
    explicit LongNumber(std::uint64_t value);
    // Decimal digits; none is zero.
    static LongNumber fromDigits(std::string_view digits);
    static LongNumber powerOfTen(std::size_t exponent);

    std::string digits() const;
    bool isZero() const { return m_parts.empty(); }

    LongNumber operator+(const LongNumber& other) const;
    // Requires other <= *this.
    LongNumber operator-(const LongNumber& other) const;
    LongNumber operator*(const LongNumber& other) const;

    // Negative, zero or positive as a is below, equal to or above b.
    static int compare(const LongNumber& a, const LongNumber& b);
    bool operator==(const LongNumber& other) const { return compare(*this, other) == 0; }
    bool operator<(const LongNumber& other) const { return compare(*this, other) < 0; }
    bool operator<=(const LongNumber& other) const { return compare(*this, other) <= 0; }

private:
    void trim();

    std::vector<std::uint32_t> m_parts; // nine decimal digits each, least significant first
};
