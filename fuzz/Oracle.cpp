#include "Oracle.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <string>

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

locale_t cLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return locale;
}

std::string printable(std::string_view text)
{
    std::string shown;
    for (const char c : text.substr(0, 400)) {
        if (c >= ' ' && c <= '~') {
            shown.push_back(c);
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned char>(c));
            shown += escaped;
        }
    }
    if (text.size() > 400)
        shown += "...(" + std::to_string(text.size()) + " bytes)";
    return shown;
}

} // namespace

void fail(std::string_view rule, std::string_view detail)
{
    std::fprintf(stderr, "\n*** broken rule: %.*s\n*** %s\n", static_cast<int>(rule.size()),
        rule.data(), printable(detail).c_str());
    std::abort();
}

namespace {

// The unsigned number at text[pos] through strtod_l, the point written "." whichever of "."
// and "," the text has; nothing without a digit. pos moves past it.
std::optional<double> cMagnitude(std::string_view text, std::size_t& pos)
{
    std::string number;
    std::size_t digits = 0;
    for (; pos < text.size() && isDigit(text[pos]); ++pos, ++digits)
        number.push_back(text[pos]);
    if (pos < text.size() && (text[pos] == '.' || text[pos] == ',')) {
        number.push_back('.');
        for (++pos; pos < text.size() && isDigit(text[pos]); ++pos, ++digits)
            number.push_back(text[pos]);
    }
    if (digits == 0)
        return std::nullopt;
    char* stop = nullptr;
    const double value = strtod_l(number.c_str(), &stop, cLocale());
    require(stop == number.c_str() + number.size(), "strtod_l reads the whole number", number);
    return value;
}

} // namespace

std::optional<double> cReadingOf(std::string_view text, bool fraction)
{
    std::size_t pos = 0;
    const bool negative = pos < text.size() && text[pos] == '-';
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
        ++pos;
    std::optional<double> value = cMagnitude(text, pos);
    if (value && fraction && pos < text.size() && text[pos] == '/') {
        ++pos;
        const std::optional<double> divisor = cMagnitude(text, pos);
        if (!divisor || *divisor == 0 || (std::isinf(*value) && std::isinf(*divisor)))
            return std::nullopt;
        value = *value / *divisor;
    }
    if (value && negative)
        value = -*value;
    return value;
}

double cReading(std::string_view text)
{
    return cReadingOf(text, false).value_or(0.0);
}

std::string describe(double value)
{
    char text[1200];
    std::snprintf(text, sizeof text, "%.1100g (%a)", value, value);
    return text;
}

bool isPlainDecimal(std::string_view text, std::size_t decimals)
{
    const std::size_t point = text.find('.');
    if (point == std::string_view::npos || text.size() - point - 1 != decimals)
        return false;
    if (point > 0 && text[0] == '0')
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i != point && !isDigit(text[i]))
            return false;
    }
    return true;
}

void checkFormatted(double value, std::string_view mask, const std::string& text)
{
    const std::string context
        = "value " + describe(value) + " mask \"" + std::string(mask) + "\" text \"" + text + "\"";
    if (!std::isfinite(value)) {
        require(text.empty(), "a value that is not finite gives no text", context);
        return;
    }

    std::size_t forcedIntegerDigits = 0;
    std::string decimalKinds;
    bool afterPoint = false;
    for (const char c : mask) {
        if (c == '.')
            afterPoint = true;
        else if (c == '0' && !afterPoint)
            ++forcedIntegerDigits;
        else if ((c == '0' || c == '#') && afterPoint)
            decimalKinds.push_back(c);
    }

    // Split the text into sign, integer digits and decimals; nothing else may appear.
    std::string_view rest(text);
    const bool minus = !rest.empty() && rest.front() == '-';
    if (minus)
        rest.remove_prefix(1);
    const std::size_t point = rest.find('.');
    const std::string_view integerDigits = rest.substr(0, point);
    const std::string_view decimals
        = point == std::string_view::npos ? std::string_view() : rest.substr(point + 1);
    bool nonZero = false;
    for (const std::string_view part : {integerDigits, decimals}) {
        for (const char c : part) {
            require(
                isDigit(c), "the text holds digits, one point and a leading minus only", context);
            nonZero = nonZero || c != '0';
        }
    }
    require(point == std::string_view::npos || !decimals.empty(), "a point is followed by decimals",
        context);

    require(integerDigits.size() >= forcedIntegerDigits, "every forced integer digit is shown",
        context);
    require(integerDigits.size() == forcedIntegerDigits || integerDigits.front() != '0',
        "integer digits beyond the forced ones have no leading zero", context);

    const std::size_t forcedDecimals = decimalKinds.find_last_of('0') + 1; // npos + 1 is 0
    require(decimals.size() >= forcedDecimals && decimals.size() <= decimalKinds.size(),
        "every forced decimal is shown, and no more decimals than the mask has", context);
    require(decimals.empty() || decimalKinds[decimals.size() - 1] == '0' || decimals.back() != '0',
        "a trailing optional decimal is shown only when it is not zero", context);

    require(minus == (value < 0 && nonZero), "a minus stands exactly before a non-zero negative",
        context);

    // The text is the value rounded to the mask's decimals: within half a unit of the last
    // place, give or take the rounding of the text back to a double.
    const double readBack = cReading(text);
    const long double halfUnit
        = 0.5L * std::pow(10.0L, -static_cast<long double>(decimalKinds.size()));
    const long double slack = std::nextafter(std::fabs(readBack), HUGE_VAL) - std::fabs(readBack);
    const long double distance = std::fabs(static_cast<long double>(readBack) - value);
    require(distance <= halfUnit + slack,
        "the text read back lies within half a unit of its last place of the value",
        context + " read back " + describe(readBack));
}

bool isWholeNumberText(std::string_view text, bool fraction)
{
    // Where the scan stands: before a sign, after it, in the digits before the point, after a
    // point with no digit yet, in digits after a point; then the same after a "/".
    enum State
    {
        Start,
        Signed,
        Whole,
        Point,
        Decimals,
        Slash,
        DivisorWhole,
        DivisorPoint,
        DivisorDecimals,
        Refused
    };
    State state = Start;
    for (const char c : text) {
        const bool digit = c >= '0' && c <= '9';
        const bool point = c == '.' || c == ',';
        switch (state) {
        case Start:
            state = c == '+' || c == '-' ? Signed : digit ? Whole : point ? Point : Refused;
            break;
        case Signed:
            state = digit ? Whole : point ? Point : Refused;
            break;
        case Whole:
            state = digit ? Whole : point ? Decimals : fraction && c == '/' ? Slash : Refused;
            break;
        case Point:
        case Decimals:
            state = digit ? Decimals : state == Decimals && fraction && c == '/' ? Slash : Refused;
            break;
        case Slash:
            state = digit ? DivisorWhole : point ? DivisorPoint : Refused;
            break;
        case DivisorWhole:
            state = digit ? DivisorWhole : point ? DivisorDecimals : Refused;
            break;
        case DivisorPoint:
        case DivisorDecimals:
            state = digit ? DivisorDecimals : Refused;
            break;
        case Refused:
            return false;
        }
    }
    // "5." has its digit before the point, so Decimals stands for it too; a lone point not.
    return state == Whole || state == Decimals || state == DivisorWhole || state == DivisorDecimals;
}
