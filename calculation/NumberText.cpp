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

bool isPoint(char c)
{
    return c == '.' || c == ',';
}

// The unsigned decimal number at text[pos], and where it ends; nothing when
// there are no digits. Scanned here, since from_chars takes no "+" and no ","
// and must not read an exponent, "inf" or "nan".
std::optional<double> readMagnitude(std::string_view text, std::size_t& pos)
{
    std::string number; // with "." for the point
    std::size_t digits = 0;
    bool nonZeroIntegerDigit = false;
    for (; pos < text.size() && isDigit(text[pos]); ++pos, ++digits) {
        nonZeroIntegerDigit = nonZeroIntegerDigit || text[pos] != '0';
        number.push_back(text[pos]);
    }
    if (pos < text.size() && isPoint(text[pos])) {
        ++pos;
        number.push_back('.');
        for (; pos < text.size() && isDigit(text[pos]); ++pos, ++digits)
            number.push_back(text[pos]);
    }
    if (digits == 0)
        return std::nullopt;

    double magnitude = 0.0;
    const auto result = std::from_chars(
        number.data(), number.data() + number.size(), magnitude, std::chars_format::fixed);
    if (result.ec == std::errc::result_out_of_range) {
        // Out of range is too large only when there are integer digits;
        // otherwise it is too close to zero.
        return nonZeroIntegerDigit ? std::numeric_limits<double>::infinity() : 0.0;
    }
    if (result.ec != std::errc())
        return std::nullopt;
    return magnitude;
}

} // namespace

std::optional<double> readNumber(std::string_view text, NumberForm form)
{
    std::size_t pos = 0;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    std::optional<double> value = readMagnitude(text, pos);
    if (!value)
        return std::nullopt;

    if (form == NumberForm::Fraction && pos < text.size() && text[pos] == '/') {
        ++pos;
        const std::optional<double> divisor = readMagnitude(text, pos);
        if (!divisor || *divisor == 0)
            return std::nullopt;
        *value /= *divisor;
        if (std::isnan(*value))
            return std::nullopt;
    }
    return negative ? -*value : *value;
}

double textToNumber(std::string_view text, NumberForm form)
{
    return readNumber(text, form).value_or(0.0);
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

namespace {

// Moves pos past an unsigned decimal number (digits, "." or ",", digits; at least one digit).
// False, pos anywhere, when there is none.
bool skipUnsignedNumber(std::string_view text, std::size_t& pos)
{
    const auto digitsFrom = [&text](std::size_t& at) {
        const std::size_t start = at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9')
            ++at;
        return at - start;
    };
    std::size_t digits = digitsFrom(pos);
    if (pos < text.size() && (text[pos] == '.' || text[pos] == ',')) {
        ++pos;
        digits += digitsFrom(pos);
    }
    return digits > 0;
}

} // namespace

std::optional<double> readWholeNumber(std::string_view text, NumberForm form)
{
    std::size_t pos = 0;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
        ++pos;
    if (!skipUnsignedNumber(text, pos))
        return std::nullopt;
    if (form == NumberForm::Fraction && pos < text.size() && text[pos] == '/') {
        ++pos;
        if (!skipUnsignedNumber(text, pos))
            return std::nullopt;
    }
    if (pos != text.size())
        return std::nullopt;
    return readNumber(text, form);
}
