/*
 * Provides the reference checks for the fuzz targets. fail prints a rule with an escaped detail
 * and aborts. The readers reparse field text on their own, either as exact decimal fractions in
 * LongNumber or as doubles through strtod_l under the C locale; both take an optional sign, digits
 * with a point or comma, and, when fraction is set, a '/' and a divisor. shortestDecimalOf and
 * roundsHalfUp together test that a text is a value's shortest decimal rounded half up.
 * checkFormatted applies every rule a mask's output must keep and calls those two helpers last.
 */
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
    // The locale is created once and reused, so every strtod_l call reads '.' as the point
    // whatever the process locale is.
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return locale;
}

std::string printable(std::string_view text)
{
    std::string shown;
    // Only the first 400 bytes are shown. Bytes outside printable ASCII become \xNN, so control
    // bytes from an input reach stderr as text.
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
    // abort makes every broken rule end the run, so the fuzzer keeps the input that broke it.
    std::abort();
}

namespace {

// The unsigned number at text[pos] through strtod_l, the point written "." whichever of "."
// and "," the text has; nothing without a digit. pos moves past it.
std::optional<double> cMagnitude(std::string_view text, std::size_t& pos)
{
    std::string number;
    std::size_t digits = 0;
    // digits counts digits on both sides of the point, so ".5" and "5." are read but a lone point
    // is not.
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
    // The scan built only digits and at most one point, so strtod_l must consume all of it; if
    // anything were left, the two readers would disagree.
    require(stop == number.c_str() + number.size(), "strtod_l reads the whole number", number);
    return value;
}

} // namespace

namespace {

// The digits of the unsigned number at text[pos] as numerator / denominator, the same scan as
// cMagnitude; nothing without a digit.
std::optional<ExactReading> exactMagnitude(std::string_view text, std::size_t& pos)
{
    std::string digits;
    std::size_t decimals = 0;
    for (; pos < text.size() && isDigit(text[pos]); ++pos)
        digits.push_back(text[pos]);
    if (pos < text.size() && (text[pos] == '.' || text[pos] == ',')) {
        // decimals counts only digits after the point; e.g. "1,25" gives 125 over 10^2.
        for (++pos; pos < text.size() && isDigit(text[pos]); ++pos, ++decimals)
            digits.push_back(text[pos]);
    }
    if (digits.empty())
        return std::nullopt;
    return ExactReading{false, LongNumber::fromDigits(digits), LongNumber::powerOfTen(decimals)};
}

} // namespace

std::optional<ExactReading> exactReadingOf(std::string_view text, bool fraction)
{
    std::size_t pos = 0;
    const bool negative = pos < text.size() && text[pos] == '-';
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
        ++pos;
    std::optional<ExactReading> value = exactMagnitude(text, pos);
    if (value && fraction && pos < text.size() && text[pos] == '/') {
        ++pos;
        const std::optional<ExactReading> divisor = exactMagnitude(text, pos);
        if (!divisor || divisor->numerator.isZero())
            return std::nullopt;
        // (a/b)/(c/d) becomes a·d over b·c; e.g. "1.5/3" gives 15·1 over 10·3.
        value = ExactReading{false, value->numerator * divisor->denominator,
            value->denominator * divisor->numerator};
    }
    // The sign is set after the division because the quotient's ExactReading is built with
    // negative false; "-0" still reads with negative set.
    if (value)
        value->negative = negative;
    return value;
}

ExactReading shortestDecimalOf(double value)
{
    char text[64];
    // Precision p prints p+1 significant digits, and the first one that reads back to the same
    // double is the shortest; e.g. 0.1 stops at precision 0 with "1e-01".
    for (int precision = 0;; ++precision) {
        std::snprintf(text, sizeof text, "%.*e", precision, value);
        if (strtod_l(text, nullptr, cLocale()) == value || precision >= 17)
            break;
    }
    // d.ddde[+-]x
    const std::string_view written(text);
    const std::size_t e = written.find('e');
    std::string digits;
    // Only digits are kept, so the sign of a negative value is dropped here.
    for (const char c : written.substr(0, e)) {
        if (isDigit(c))
            digits.push_back(c);
    }
    const long exponent = std::strtol(text + e + 1, nullptr, 10);
    // decimals is the count of digits after the point in plain form; e.g. "1.25e+01" gives digits
    // 125, exponent 1, decimals 1, so 125/10.
    const long decimals = static_cast<long>(digits.size()) - 1 - exponent;
    if (decimals >= 0) {
        return {false, LongNumber::fromDigits(digits),
            LongNumber::powerOfTen(static_cast<std::size_t>(decimals))};
    }
    // A negative count means the digits stand for a whole number and are padded with zeros; e.g.
    // "1.5e+03" becomes 1500/1.
    return {false, LongNumber::fromDigits(digits + std::string(std::size_t(-decimals), '0')),
        LongNumber(1)};
}

bool roundsHalfUp(std::string_view text, const LongNumber& numerator, const LongNumber& denominator,
    std::size_t decimals)
{
    // The text is scaled to an integer V at the given decimals, and a text with more decimals than
    // that fails outright; e.g. "1.2" at 2 decimals gives V = 120.
    const std::size_t point = text.find('.');
    std::string digits(text.substr(0, point));
    if (point != std::string_view::npos) {
        const std::string_view shown = text.substr(point + 1);
        if (shown.size() > decimals)
            return false;
        digits += shown;
        digits.append(decimals - shown.size(), '0');
    } else {
        digits.append(decimals, '0');
    }
    // Everything is doubled so the halfway points stay whole. The test holds when p·10^d/q lies in
    // [V − 1/2, V + 1/2), so a value exactly halfway between two texts belongs to the upper one.
    const LongNumber twiceShown = LongNumber::fromDigits(digits) * LongNumber(2);
    const LongNumber twiceScaled = numerator * LongNumber::powerOfTen(decimals) * LongNumber(2);
    // (2V - 1) q <= 2 p 10^d, that is 2V q <= 2 p 10^d + q; and 2 p 10^d < (2V + 1) q.
    return twiceShown * denominator <= twiceScaled + denominator
        && twiceScaled < twiceShown * denominator + denominator;
}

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
        // inf/inf would give NaN, so that reading counts as absent, like a zero divisor or a
        // divisor with no digits.
        if (!divisor || *divisor == 0 || (std::isinf(*value) && std::isinf(*divisor)))
            return std::nullopt;
        value = *value / *divisor;
    }
    // Negating last gives "-0" the value −0.0.
    if (value && negative)
        value = -*value;
    return value;
}

double cReading(std::string_view text)
{
    // Text without digits reads as zero.
    return cReadingOf(text, false).value_or(0.0);
}

std::string describe(double value)
{
    char text[1200];
    // %.1100g has room for every significant digit of any double, including the smallest
    // subnormal, and %a adds its bits in hex.
    std::snprintf(text, sizeof text, "%.1100g (%a)", value, value);
    return text;
}

bool isPlainDecimal(std::string_view text, std::size_t decimals)
{
    const std::size_t point = text.find('.');
    // A point is required, with exactly decimals digits after it and no leading zero before it;
    // e.g. with 2 decimals "12.50" and ".50" pass, while "0.50", "12.5" and "-1.00" do not.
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

    // Only zeros before the point force integer digits; after the point, each '0' or '#' is one
    // decimal place, kept in order.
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

    // Decimals up to the last '0' are forced even when a '#' comes before it; e.g. "#0#" after the
    // point forces two.
    const std::size_t forcedDecimals = decimalKinds.find_last_of('0') + 1; // npos + 1 is 0
    require(decimals.size() >= forcedDecimals && decimals.size() <= decimalKinds.size(),
        "every forced decimal is shown, and no more decimals than the mask has", context);
    require(decimals.empty() || decimalKinds[decimals.size() - 1] == '0' || decimals.back() != '0',
        "a trailing optional decimal is shown only when it is not zero", context);

    // A value that rounds to all zeros shows no minus, so −0.001 under "0.00" must read "0.00".
    require(minus == (value < 0 && nonZero), "a minus stands exactly before a non-zero negative",
        context);

    // The text is the value rounded to the mask's decimals: within half a unit of the last
    // place, give or take the rounding of the text back to a double.
    const double readBack = cReading(text);
    const long double halfUnit
        = 0.5L * std::pow(10.0L, -static_cast<long double>(decimalKinds.size()));
    // slack is one step between doubles at the read-back value, which covers the error of turning
    // the text back into a double.
    const long double slack = std::nextafter(std::fabs(readBack), HUGE_VAL) - std::fabs(readBack);
    const long double distance = std::fabs(static_cast<long double>(readBack) - value);
    require(distance <= halfUnit + slack,
        "the text read back lies within half a unit of its last place of the value",
        context + " read back " + describe(readBack));

    int exponent = 0;
    // Exact powers of two, whose frexp mantissa is ±0.5, end the check here; zero gives a mantissa
    // of 0 and goes on.
    if (std::frexp(value, &exponent) == 0.5 || std::frexp(value, &exponent) == -0.5)
        return;
    // The check is made against the shortest decimal, not the binary value; e.g. 1.005 under
    // "0.00" must show "1.01", although the double lies just below 1.005.
    const ExactReading shortest = shortestDecimalOf(std::fabs(value));
    require(roundsHalfUp(rest, shortest.numerator, shortest.denominator, decimalKinds.size()),
        "the text is the value's shortest decimal rounded half up",
        context + " shortest " + shortest.numerator.digits() + "/" + shortest.denominator.digits());
}
