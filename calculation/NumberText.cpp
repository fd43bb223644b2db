#include "NumberText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <stdexcept>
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

// An unsigned decimal number as written: its digits without the point, and how many of them
// follow the point.
struct Magnitude
{
    std::string digits;
    std::size_t decimals = 0;
};

// The unsigned decimal number at text[pos], and where it ends; nothing when there are no
// digits. Scanned here, since from_chars takes no "+" and no "," and must not read an
// exponent, "inf" or "nan".
std::optional<Magnitude> scanMagnitude(std::string_view text, std::size_t& pos)
{
    Magnitude magnitude;
    for (; pos < text.size() && isDigit(text[pos]); ++pos)
        magnitude.digits.push_back(text[pos]);
    if (pos < text.size() && isPoint(text[pos])) {
        for (++pos; pos < text.size() && isDigit(text[pos]); ++pos, ++magnitude.decimals)
            magnitude.digits.push_back(text[pos]);
    }
    if (magnitude.digits.empty())
        return std::nullopt;
    return magnitude;
}

// A number as written at the start of a text: its sign, its digits, and in the fraction form
// the digits of the divisor after a "/".
struct Scan
{
    bool negative = false;
    Magnitude number;
    std::optional<Magnitude> divisor;
};

// Nothing when the text does not begin with a number, or when a "/" in the fraction form is
// not followed by one.
std::optional<Scan> scanNumber(std::string_view text, NumberForm form)
{
    std::size_t pos = 0;
    Scan scan;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        scan.negative = text[pos] == '-';
        ++pos;
    }
    std::optional<Magnitude> number = scanMagnitude(text, pos);
    if (!number)
        return std::nullopt;
    scan.number = std::move(*number);
    if (form == NumberForm::Fraction && pos < text.size() && text[pos] == '/') {
        ++pos;
        scan.divisor = scanMagnitude(text, pos);
        if (!scan.divisor)
            return std::nullopt;
    }
    return scan;
}

std::optional<double> doubleOf(const Magnitude& magnitude)
{
    std::string number = magnitude.digits;
    const std::size_t integerDigits = number.size() - magnitude.decimals;
    if (magnitude.decimals > 0)
        number.insert(integerDigits, 1, '.');
    double value = 0.0;
    const auto result = std::from_chars(
        number.data(), number.data() + number.size(), value, std::chars_format::fixed);
    if (result.ec == std::errc::result_out_of_range) {
        // Out of range is too large only when there are integer digits;
        // otherwise it is too close to zero.
        const bool nonZeroIntegerDigit
            = number.substr(0, integerDigits).find_first_not_of('0') != std::string::npos;
        return nonZeroIntegerDigit ? std::numeric_limits<double>::infinity() : 0.0;
    }
    if (result.ec != std::errc())
        return std::nullopt;
    return value;
}

Fraction fractionOf(const Magnitude& magnitude)
{
    return {BigUnsigned::fromDigits(magnitude.digits), BigUnsigned::powerOfTen(magnitude.decimals)};
}

} // namespace

std::optional<double> readNumber(std::string_view text, NumberForm form)
{
    const std::optional<Scan> scan = scanNumber(text, form);
    if (!scan)
        return std::nullopt;
    std::optional<double> value = doubleOf(scan->number);
    if (!value)
        return std::nullopt;
    if (scan->divisor) {
        const std::optional<double> divisor = doubleOf(*scan->divisor);
        if (!divisor || *divisor == 0)
            return std::nullopt;
        *value /= *divisor;
        if (std::isnan(*value))
            return std::nullopt;
    }
    return scan->negative ? -*value : *value;
}

double textToNumber(std::string_view text, NumberForm form)
{
    return readNumber(text, form).value_or(0.0);
}

std::optional<ExactNumber> readExactNumber(std::string_view text, NumberForm form)
{
    const std::optional<Scan> scan = scanNumber(text, form);
    if (!scan)
        return std::nullopt;
    ExactNumber number{.negative = scan->negative, .magnitude = fractionOf(scan->number)};
    if (scan->divisor) {
        const Fraction divisor = fractionOf(*scan->divisor);
        if (divisor.isZero())
            return std::nullopt;
        number.magnitude = number.magnitude / divisor;
    }
    return number;
}

Fraction textToFraction(std::string_view text, NumberForm form)
{
    const std::optional<ExactNumber> number = readExactNumber(text, form);
    if (!number || number->negative)
        return {};
    return number->magnitude;
}

Fraction shortestDecimal(double value)
{
    if (!std::isfinite(value))
        throw std::domain_error("not a finite number");
    // The shortest digits that read back as the same double, as d.ddde+x.
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
        std::fabs(value), std::chars_format::scientific);
    const std::string_view text(
        buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
    const std::size_t e = text.find('e');
    std::string digits(text.substr(0, e));
    long decimals = 0;
    if (const std::size_t point = digits.find('.'); point != std::string::npos) {
        decimals = static_cast<long>(digits.size() - point - 1);
        digits.erase(point, 1);
    }
    int exponent = 0;
    const std::string_view exponentText = text.substr(e + 1);
    std::from_chars(exponentText.data() + (exponentText.front() == '+' ? 1 : 0),
        exponentText.data() + exponentText.size(), exponent);
    decimals -= exponent;
    if (decimals >= 0)
        return {BigUnsigned::fromDigits(digits), BigUnsigned::powerOfTen(std::size_t(decimals))};
    return {BigUnsigned::fromDigits(digits) * BigUnsigned::powerOfTen(std::size_t(-decimals)), 1};
}

namespace {

// The magnitude rounded half up to the mask's decimals and laid out by the mask, with a
// minus for a negative value that does not round to zero.
std::string formatMagnitude(const Fraction& magnitude, bool negative, std::string_view mask)
{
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

    std::string rounded = magnitude.scaledRounded(decimals).toDigits();
    if (rounded.size() <= decimals)
        rounded.insert(0, decimals + 1 - rounded.size(), '0');
    const std::size_t point = rounded.size() - decimals;
    const std::string_view integerDigits = std::string_view(rounded).substr(0, point);
    const std::string_view decimalDigits = std::string_view(rounded).substr(point);

    const std::size_t firstSignificant
        = std::min(integerDigits.find_first_not_of('0'), integerDigits.size());
    const std::string_view significantInteger = integerDigits.substr(firstSignificant);

    std::size_t shownDecimals = decimals;
    while (shownDecimals > 0 && decimalKinds[shownDecimals - 1] == '#'
        && decimalDigits[shownDecimals - 1] == '0')
        --shownDecimals;

    const bool isZero = significantInteger.empty()
        && decimalDigits.find_first_not_of('0') == std::string_view::npos;

    std::string text;
    if (negative && !isZero)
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

} // namespace

std::string formatWithMask(const Fraction& value, std::string_view mask)
{
    return formatMagnitude(value, false, mask);
}

std::string formatWithMask(double value, std::string_view mask)
{
    if (!std::isfinite(value))
        return {};
    return formatMagnitude(shortestDecimal(value), value < 0, mask);
}

namespace {

constexpr std::string_view kResultMask = ".0000";

} // namespace

std::string resultText(const Fraction& reliability)
{
    return formatWithMask(reliability, kResultMask);
}

std::string resultText(const ExactNumber& reliability)
{
    const std::string digits = resultText(reliability.magnitude);
    // No minus before a value that rounds to zero.
    if (reliability.negative && digits.find_first_not_of(".0") != std::string::npos)
        return "-" + digits;
    return digits;
}

std::string resultText(double reliability)
{
    return formatWithMask(reliability, kResultMask);
}

bool plannableAsShown(std::string_view shown)
{
    // A point first, so no minus and no whole part ("1.0000"), and not all zeros.
    return shown.size() > 1 && shown.front() == '.'
        && shown.find_first_not_of('0', 1) != std::string_view::npos;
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

std::optional<ExactNumber> readWholeNumber(std::string_view text, NumberForm form)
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
    return readExactNumber(text, form);
}
