/*
 * Whole numbers of any size are kept as a vector of 32-bit limbs, least significant first, and
 * every limb step runs in 64 bits so a limb product plus its carries never overflows. Decimal
 * input and output go nine digits at a time through the private multiply-add and one-limb divide,
 * which the operators also use when a factor or divisor is a single limb. Results carry no high
 * zero limbs, so zero is the empty vector and compare can order numbers by their limb count first.
 */
#include "BigUnsigned.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace {

using Limb = std::uint32_t;
using Wide = std::uint64_t;
constexpr int kLimbBits = 32;
constexpr Wide kBase = Wide(1) << kLimbBits;

// 10^9 fits a limb: digits go in and out nine at a time.
constexpr Limb kDigitChunk = 1000000000;
constexpr std::size_t kDigitsPerChunk = 9;

} // namespace

// A value of 2^32 or more takes two limbs, low half first; zero leaves the vector empty.
BigUnsigned::BigUnsigned(std::uint64_t value)
{
    if (value == 0)
        return;
    m_limbs.reserve(2);
    for (; value != 0; value >>= kLimbBits)
        m_limbs.push_back(static_cast<Limb>(value));
}

BigUnsigned BigUnsigned::fromDigits(std::string_view digits)
{
    BigUnsigned number;
    std::size_t pos = 0;
    // The first chunk takes the odd digits, so every later one has nine.
    std::size_t chunk = digits.size() % kDigitsPerChunk;
    if (chunk == 0)
        chunk = kDigitsPerChunk;
    while (pos < digits.size()) {
        Limb value = 0;
        Limb scale = 1;
        for (std::size_t i = 0; i < chunk; ++i) {
            const char c = digits[pos + i];
            if (c < '0' || c > '9')
                throw std::invalid_argument("not a decimal digit");
            value = value * 10 + Limb(c - '0');
            scale *= 10;
        }
        // Shifts the number left by as many decimal places as the chunk has digits and adds the
        // chunk; the scale is at most 10^9, so it fits a limb.
        number.multiplyInPlace(scale, value);
        pos += chunk;
        chunk = kDigitsPerChunk;
    }
    number.trim();
    return number;
}

BigUnsigned BigUnsigned::powerOfTen(std::size_t exponent)
{
    BigUnsigned power(1);
    // For an exponent of 20 this multiplies by 10^9 twice, and then by 100 below; the rest is at
    // most 10^8.
    for (; exponent >= kDigitsPerChunk; exponent -= kDigitsPerChunk)
        power.multiplyInPlace(kDigitChunk);
    Limb rest = 1;
    for (; exponent > 0; --exponent)
        rest *= 10;
    power.multiplyInPlace(rest);
    return power;
}

std::string BigUnsigned::toDigits() const
{
    if (isZero())
        return "0";
    std::vector<Limb> chunks; // least significant first
    BigUnsigned rest = *this;
    // Each remainder by 10^9 is the next nine decimal digits, lowest first.
    while (!rest.isZero())
        chunks.push_back(rest.divideInPlace(kDigitChunk));
    std::string digits = std::to_string(chunks.back());
    // Only the top chunk is written unpadded; a lower chunk of 5 becomes "000000005".
    for (auto chunk = chunks.rbegin() + 1; chunk != chunks.rend(); ++chunk) {
        const std::string part = std::to_string(*chunk);
        digits.append(kDigitsPerChunk - part.size(), '0');
        digits += part;
    }
    return digits;
}

std::optional<std::uint64_t> BigUnsigned::toUint64() const
{
    // More than two limbs is at least 2^64 and cannot fit; the limbs are joined high first, and
    // zero gives 0.
    if (m_limbs.size() > 2)
        return std::nullopt;
    std::uint64_t value = 0;
    for (auto limb = m_limbs.rbegin(); limb != m_limbs.rend(); ++limb)
        value = (value << kLimbBits) | *limb;
    return value;
}

BigUnsigned operator+(const BigUnsigned& a, const BigUnsigned& b)
{
    // The copy of the longer number takes the shorter one's limbs added into it.
    const BigUnsigned& longer = a.m_limbs.size() >= b.m_limbs.size() ? a : b;
    const BigUnsigned& shorter = &longer == &a ? b : a;
    BigUnsigned sum = longer;
    Wide carry = 0;
    for (std::size_t i = 0; i < sum.m_limbs.size(); ++i) {
        const Wide total
            = Wide(sum.m_limbs[i]) + (i < shorter.m_limbs.size() ? shorter.m_limbs[i] : 0) + carry;
        sum.m_limbs[i] = static_cast<Limb>(total);
        carry = total >> kLimbBits;
        // Past the shorter number's limbs with no carry, the rest of the copy is already the sum.
        if (carry == 0 && i >= shorter.m_limbs.size())
            break;
    }
    // A carry out of the top becomes a new top limb, such as 2^32 - 1 plus 1 giving two limbs.
    if (carry != 0)
        sum.m_limbs.push_back(static_cast<Limb>(carry));
    return sum;
}

BigUnsigned operator-(const BigUnsigned& a, const BigUnsigned& b)
{
    if (a < b)
        throw std::domain_error("a whole number below zero");
    BigUnsigned difference = a;
    Limb borrow = 0;
    for (std::size_t i = 0; i < difference.m_limbs.size(); ++i) {
        const Wide subtrahend = Wide(i < b.m_limbs.size() ? b.m_limbs[i] : 0) + borrow;
        const Wide minuend = difference.m_limbs[i];
        // A borrow adds 2^32 to this limb and one more to what the next limb takes away.
        borrow = minuend < subtrahend ? 1 : 0;
        difference.m_limbs[i] = static_cast<Limb>(minuend + (borrow ? kBase : 0) - subtrahend);
        if (borrow == 0 && i >= b.m_limbs.size())
            break;
    }
    // High limbs may have become zero, as in 2^32 minus 1, which leaves one limb.
    difference.trim();
    return difference;
}

BigUnsigned operator*(const BigUnsigned& a, const BigUnsigned& b)
{
    BigUnsigned product;
    if (a.isZero() || b.isZero())
        return product;
    // Most factors in a fraction's arithmetic are one limb, often 1 itself.
    if (b.m_limbs.size() == 1) {
        product = a;
        product.multiplyInPlace(b.m_limbs.front());
        return product;
    }
    if (a.m_limbs.size() == 1) {
        product = b;
        product.multiplyInPlace(a.m_limbs.front());
        return product;
    }
    // Each limb of a, times all of b, is added in at offset i; position i + size of b is still
    // zero when the row's last carry is stored there.
    product.m_limbs.assign(a.m_limbs.size() + b.m_limbs.size(), 0);
    for (std::size_t i = 0; i < a.m_limbs.size(); ++i) {
        Wide carry = 0;
        for (std::size_t j = 0; j < b.m_limbs.size(); ++j) {
            // At most (2^32 - 1)^2 + 2 (2^32 - 1), which is 2^64 - 1: no overflow.
            const Wide total = Wide(a.m_limbs[i]) * b.m_limbs[j] + product.m_limbs[i + j] + carry;
            product.m_limbs[i + j] = static_cast<Limb>(total);
            carry = total >> kLimbBits;
        }
        product.m_limbs[i + b.m_limbs.size()] = static_cast<Limb>(carry);
    }
    product.trim();
    return product;
}

int BigUnsigned::compare(const BigUnsigned& a, const BigUnsigned& b)
{
    // This relies on both being trimmed: more limbs means a larger number.
    if (a.m_limbs.size() != b.m_limbs.size())
        return a.m_limbs.size() < b.m_limbs.size() ? -1 : 1;
    for (std::size_t i = a.m_limbs.size(); i-- > 0;) {
        if (a.m_limbs[i] != b.m_limbs[i])
            return a.m_limbs[i] < b.m_limbs[i] ? -1 : 1;
    }
    return 0;
}

void BigUnsigned::multiplyInPlace(Limb factor, Limb addend)
{
    // Multiplying by 1 and adding 0 leaves the number as it is.
    if (factor == 1 && addend == 0)
        return;
    Wide carry = addend;
    for (Limb& limb : m_limbs) {
        // At most (2^32 - 1)^2 + 2^32 - 1, below 2^64.
        const Wide product = Wide(limb) * factor + carry;
        limb = static_cast<Limb>(product);
        carry = product >> kLimbBits;
    }
    if (carry != 0)
        m_limbs.push_back(static_cast<Limb>(carry));
    // A factor of zero leaves zero limbs, which trim removes.
    trim();
}

BigUnsigned::Limb BigUnsigned::divideInPlace(Limb divisor)
{
    Wide remainder = 0;
    for (std::size_t i = m_limbs.size(); i-- > 0;) {
        // The remainder so far is below the divisor, so it sits in the upper half and each
        // quotient limb fits 32 bits.
        const Wide current = (remainder << kLimbBits) | m_limbs[i];
        m_limbs[i] = static_cast<Limb>(current / divisor);
        remainder = current % divisor;
    }
    trim();
    return static_cast<Limb>(remainder);
}

std::pair<BigUnsigned, BigUnsigned> BigUnsigned::divide(const BigUnsigned& a, const BigUnsigned& b)
{
    if (b.isZero())
        throw std::domain_error("division by zero");
    if (a < b)
        return {BigUnsigned(), a};
    if (b.m_limbs.size() == 1) {
        BigUnsigned quotient = a;
        const Limb remainder = quotient.divideInPlace(b.m_limbs.front());
        return {quotient, BigUnsigned(remainder)};
    }

    // Long division a limb at a time (Knuth, The Art of Computer Programming, 4.3.1,
    // algorithm D). Both numbers are first shifted left until the divisor's top limb has its
    // top bit set; then each estimated quotient limb is at most two too large.
    const std::size_t n = b.m_limbs.size();
    // The quotient has at most m + 1 limbs.
    const std::size_t m = a.m_limbs.size() - n;
    // The count of leading zero bits in the divisor's top limb, 0 to 31.
    const int shift = std::countl_zero(b.m_limbs.back());
    const auto shifted = [shift](const std::vector<Limb>& limbs, std::size_t size) {
        std::vector<Limb> result(size, 0);
        for (std::size_t i = 0; i < limbs.size(); ++i) {
            const Wide part = Wide(limbs[i]) << shift;
            result[i] |= static_cast<Limb>(part);
            if (i + 1 < size)
                result[i + 1] = static_cast<Limb>(part >> kLimbBits);
        }
        return result;
    };
    const std::vector<Limb> v = shifted(b.m_limbs, n);
    // The dividend gets one limb more, for the bits its top limb shifts out; the divisor needs
    // none, since the shift leaves its top limb full.
    std::vector<Limb> u = shifted(a.m_limbs, a.m_limbs.size() + 1);

    BigUnsigned quotient;
    quotient.m_limbs.assign(m + 1, 0);
    for (std::size_t j = m + 1; j-- > 0;) {
        // Each quotient limb is estimated from the top two limbs of the window and the divisor's
        // top limb.
        const Wide top = (Wide(u[j + n]) << kLimbBits) | u[j + n - 1];
        Wide estimate = top / v[n - 1];
        Wide remainder = top % v[n - 1];
        // The divisor's second limb (it has at least two here) trims the estimate; once the
        // remainder reaches 2^32 the test can no longer hold, so the loop stops.
        while (
            estimate >= kBase || estimate * v[n - 2] > ((remainder << kLimbBits) | u[j + n - 2])) {
            --estimate;
            remainder += v[n - 1];
            if (remainder >= kBase)
                break;
        }
        // u[j .. j+n] -= estimate * v
        std::int64_t borrow = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const Wide product = estimate * v[i];
            const std::int64_t difference
                = std::int64_t(u[i + j]) - borrow - std::int64_t(product & (kBase - 1));
            u[i + j] = static_cast<Limb>(difference);
            // The high half of the product and any borrow from the low subtraction, carried as a
            // signed amount.
            borrow = std::int64_t(product >> kLimbBits) - (difference >> kLimbBits);
        }
        const std::int64_t last = std::int64_t(u[j + n]) - borrow;
        u[j + n] = static_cast<Limb>(last);
        if (last < 0) {
            // The estimate was one too large: add v back.
            --estimate;
            Wide carry = 0;
            for (std::size_t i = 0; i < n; ++i) {
                const Wide total = Wide(u[i + j]) + v[i] + carry;
                u[i + j] = static_cast<Limb>(total);
                carry = total >> kLimbBits;
            }
            // The carry out of the top cancels the wrap left by the subtraction that went below
            // zero.
            u[j + n] = static_cast<Limb>(u[j + n] + carry);
        }
        quotient.m_limbs[j] = static_cast<Limb>(estimate);
    }
    quotient.trim();

    BigUnsigned remainder;
    remainder.m_limbs.assign(n, 0);
    for (std::size_t i = 0; i < n; ++i) {
        // Shifting back by the same count brings the low bits of the limb above down into each
        // remainder limb.
        const Wide pair = (Wide(u[i + 1]) << kLimbBits) | u[i];
        remainder.m_limbs[i] = static_cast<Limb>(pair >> shift);
    }
    remainder.trim();
    return {quotient, remainder};
}

void BigUnsigned::trim()
{
    // A zero value ends as the empty vector.
    while (!m_limbs.empty() && m_limbs.back() == 0)
        m_limbs.pop_back();
}
