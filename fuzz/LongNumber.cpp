/*
 * Implements unsigned integers of any size as base-10^9 limbs, least significant first. Every
 * operation trims before returning, so zero is the empty vector and the top limb is never zero;
 * compare relies on this to decide by limb count first. fromDigits and digits convert to and from
 * decimal text, and a non-digit character aborts through fail.
 */
#include "LongNumber.h"

#include "Oracle.h"

#include <algorithm>

namespace {

constexpr std::uint32_t kBase = 1000000000;
constexpr std::size_t kDigits = 9;

} // namespace

LongNumber::LongNumber(std::uint64_t value)
{
    // Zero leaves m_parts empty, the same form trim gives.
    for (; value != 0; value /= kBase)
        m_parts.push_back(static_cast<std::uint32_t>(value % kBase));
}

LongNumber LongNumber::fromDigits(std::string_view digits)
{
    LongNumber number;
    // Nine digits at a time from the right.
    for (std::size_t end = digits.size(); end > 0;) {
        // The leftmost chunk may be shorter than nine digits; e.g. "1234567890" gives the limb
        // 234567890, then 1.
        const std::size_t begin = end >= kDigits ? end - kDigits : 0;
        std::uint32_t part = 0;
        for (std::size_t i = begin; i < end; ++i) {
            if (digits[i] < '0' || digits[i] > '9')
                fail("the oracle reads digits only", digits);
            part = part * 10 + static_cast<std::uint32_t>(digits[i] - '0');
        }
        number.m_parts.push_back(part);
        end = begin;
    }
    // Leading zeros in the text become zero limbs at the top, and trim removes them.
    number.trim();
    return number;
}

LongNumber LongNumber::powerOfTen(std::size_t exponent)
{
    // e.g. exponent 3 reads "1000".
    return fromDigits("1" + std::string(exponent, '0'));
}

std::string LongNumber::digits() const
{
    if (m_parts.empty())
        return "0";
    std::string text = std::to_string(m_parts.back());
    // Limbs below the top are padded to nine digits, so 10^9 prints as "1" followed by
    // "000000000".
    for (std::size_t i = m_parts.size() - 1; i-- > 0;) {
        const std::string part = std::to_string(m_parts[i]);
        text += std::string(kDigits - part.size(), '0') + part;
    }
    return text;
}

LongNumber LongNumber::operator+(const LongNumber& other) const
{
    LongNumber sum;
    std::uint32_t carry = 0;
    // Two limbs plus a carry stay below 2·10^9, which fits in 32 bits; the loop runs once more
    // while a carry is left.
    for (std::size_t i = 0; i < std::max(m_parts.size(), other.m_parts.size()) || carry; ++i) {
        std::uint32_t total = carry;
        if (i < m_parts.size())
            total += m_parts[i];
        if (i < other.m_parts.size())
            total += other.m_parts[i];
        carry = total >= kBase ? 1 : 0;
        sum.m_parts.push_back(total - carry * kBase);
    }
    sum.trim();
    return sum;
}

LongNumber LongNumber::operator-(const LongNumber& other) const
{
    // The precondition keeps the final borrow zero, so the result is never negative.
    require(other <= *this, "the oracle subtracts the smaller from the larger",
        digits() + " - " + other.digits());
    LongNumber difference = *this;
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < difference.m_parts.size(); ++i) {
        std::int64_t part = std::int64_t(difference.m_parts[i]) - borrow
            - (i < other.m_parts.size() ? std::int64_t(other.m_parts[i]) : 0);
        // A limb that went negative takes one from the next limb, and adding 10^9 brings it back
        // into range.
        borrow = part < 0 ? 1 : 0;
        difference.m_parts[i] = static_cast<std::uint32_t>(part + borrow * kBase);
    }
    difference.trim();
    return difference;
}

LongNumber LongNumber::operator*(const LongNumber& other) const
{
    LongNumber product;
    if (isZero() || other.isZero())
        return product;
    std::vector<std::uint64_t> parts(m_parts.size() + other.m_parts.size(), 0);
    for (std::size_t i = 0; i < m_parts.size(); ++i) {
        std::uint64_t carry = 0;
        for (std::size_t j = 0; j < other.m_parts.size(); ++j) {
            // Each limb product is below 10^18, so a stored limb plus a product plus a carry stays
            // far below 2^64.
            const std::uint64_t total
                = parts[i + j] + std::uint64_t(m_parts[i]) * other.m_parts[j] + carry;
            parts[i + j] = total % kBase;
            carry = total / kBase;
        }
        // The row's last carry lands one limb past it; the next row reduces that limb modulo 10^9.
        parts[i + other.m_parts.size()] += carry;
    }
    for (const std::uint64_t part : parts)
        product.m_parts.push_back(static_cast<std::uint32_t>(part));
    product.trim();
    return product;
}

int LongNumber::compare(const LongNumber& a, const LongNumber& b)
{
    // Because both numbers are trimmed, the one with more limbs is the larger.
    if (a.m_parts.size() != b.m_parts.size())
        return a.m_parts.size() < b.m_parts.size() ? -1 : 1;
    for (std::size_t i = a.m_parts.size(); i-- > 0;) {
        if (a.m_parts[i] != b.m_parts[i])
            return a.m_parts[i] < b.m_parts[i] ? -1 : 1;
    }
    return 0;
}

void LongNumber::trim()
{
    while (!m_parts.empty() && m_parts.back() == 0)
        m_parts.pop_back();
}
