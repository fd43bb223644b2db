#include "NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <system_error>

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

double textToNumber(std::string_view text)
{
    std::size_t pos = 0;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }

    // Scan the number ourselves: from_chars takes no "+" and we must not let
    // it read an exponent, "inf" or "nan".
    const std::size_t start = pos;
    bool nonZeroIntegerDigit = false;
    std::size_t digits = 0;
    while (pos < text.size() && isDigit(text[pos])) {
        nonZeroIntegerDigit = nonZeroIntegerDigit || text[pos] != '0';
        ++pos;
        ++digits;
    }
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        while (pos < text.size() && isDigit(text[pos])) {
            ++pos;
            ++digits;
        }
    }
    if (digits == 0)
        return 0.0;

    double magnitude = 0.0;
    const char* first = text.data() + start;
    const char* last = text.data() + pos;
    const auto result = std::from_chars(first, last, magnitude, std::chars_format::fixed);
    if (result.ec == std::errc::result_out_of_range) {
        // Out of range is too large only when there are integer digits;
        // otherwise it is too close to zero.
        magnitude = nonZeroIntegerDigit ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (result.ec != std::errc()) {
        return 0.0;
    }
    return negative ? -magnitude : magnitude;
}

std::string formatWithMask(double value, std::string_view mask)
{
    if (!std::isfinite(value))
        return {};

    // Digit positions of the mask: how many "0"s force integer digits, and
    // the kind of each position after the point.
    std::size_t forcedIntegerDigits = 0;
    std::string decimalKinds;
    bool afterPoint = false;
    for (const char c : mask) {
        if (c == '.') {
            afterPoint = true;
        } else if (c == '0' || c == '#') {
            if (afterPoint)
                decimalKinds.push_back(c);
            else if (c == '0')
                ++forcedIntegerDigits;
        }
    }
    const std::size_t decimals = decimalKinds.size();

    // Rounding uses the exact binary value of the double; an exact tie rounds
    // half to even. That is what std::to_chars does with a fixed precision,
    // so the same value always gives the same text.
    const std::size_t maxIntegerDigits = std::numeric_limits<double>::max_exponent10 + 1;
    std::string rounded(maxIntegerDigits + decimals + 3, '\0');
    const auto result = std::to_chars(rounded.data(), rounded.data() + rounded.size(),
        std::fabs(value), std::chars_format::fixed, static_cast<int>(decimals));
    if (result.ec != std::errc())
        return {};
    rounded.resize(static_cast<std::size_t>(result.ptr - rounded.data()));

    const std::size_t point = std::min(rounded.find('.'), rounded.size());
    const std::string_view integerDigits = std::string_view(rounded).substr(0, point);
    std::string_view decimalDigits;
    if (point < rounded.size())
        decimalDigits = std::string_view(rounded).substr(point + 1);

    const std::size_t firstSignificant
        = std::min(integerDigits.find_first_not_of('0'), integerDigits.size());
    std::string_view significantInteger = integerDigits.substr(firstSignificant);

    std::size_t shownDecimals = decimals;
    while (shownDecimals > 0 && decimalKinds[shownDecimals - 1] == '#'
        && decimalDigits[shownDecimals - 1] == '0')
        --shownDecimals;

    const bool isZero = significantInteger.empty()
        && decimalDigits.find_first_not_of('0') == std::string_view::npos;

    std::string text;
    if (value < 0 && !isZero)
        text.push_back('-');
    if (significantInteger.size() < forcedIntegerDigits)
        text.append(forcedIntegerDigits - significantInteger.size(), '0');
    text.append(significantInteger);
    if (shownDecimals > 0) {
        text.push_back('.');
        text.append(decimalDigits.substr(0, shownDecimals));
    }
    return text;
}
