#pragma once

#include "LongNumber.h"

#include <optional>
#include <string>
#include <string_view>

// Checks shared by the fuzz targets. A broken rule prints what broke and aborts, so
// libFuzzer reports the input that broke it.

// Ends the run with rule and detail on stderr.
[[noreturn]] void fail(std::string_view rule, std::string_view detail);

inline void require(bool ok, std::string_view rule, std::string_view detail = {})
{
    if (!ok)
        fail(rule, detail);
}

// The number at the start of text as the C library reads it (strtod_l under the C locale),
// limited to what a field may hold: optional sign, digits, optional "." or "," and digits, at
// least one digit. As a fraction, such a number followed by "/" and an unsigned one is their
// quotient, and no number when the divisor is missing or zero or both are infinite. Nothing
// when the text does not begin with a number.
std::optional<double> cReadingOf(std::string_view text, bool fraction);
// cReadingOf as a plain number, 0 for none.
double cReading(std::string_view text);

// A double's exact decimal digits, for failure reports.
std::string describe(double value);

// The number at the start of text exactly, read as cReadingOf reads it (the same forms, no
// number over a divisor of zero), with no limit on its digits: numerator / denominator.
struct ExactReading
{
    bool negative = false;
    LongNumber numerator;
    LongNumber denominator;
};
std::optional<ExactReading> exactReadingOf(std::string_view text, bool fraction);

// The shortest decimal that strtod_l reads back as value (finite, not negative), found with
// snprintf: numerator / denominator, a power of ten.
ExactReading shortestDecimalOf(double value);

// Whether text (digits, a point and decimals, no sign) is numerator / denominator rounded
// half up to `decimals` places: with V the text's digits as a whole number (its decimals
// filled up with zeros), (2V - 1) / 2 <= value * 10^decimals < (2V + 1) / 2.
bool roundsHalfUp(std::string_view text, const LongNumber& numerator, const LongNumber& denominator,
    std::size_t decimals);

// The rules every result of formatWithMask(value, mask) obeys: non-finite values give an
// empty text; otherwise a plain decimal ("-", digits, "." and digits) with the mask's
// forced digits, no further leading zeros, trailing "#" decimals only when not zero, a
// minus only before a non-zero number, read back within half a unit of the mask's last
// decimal place of value, and exactly the value's shortest decimal rounded half up. (At a
// power of two the shortest decimal may have more than one candidate; there the last rule
// is left out.)
void checkFormatted(double value, std::string_view mask, const std::string& text);

// Whether text is optional integer digits without a leading zero, ".", then exactly
// decimals digits.
bool isPlainDecimal(std::string_view text, std::size_t decimals);
