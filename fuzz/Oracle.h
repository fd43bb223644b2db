#pragma once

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

// The rules every result of formatWithMask(value, mask) obeys: non-finite values give an
// empty text; otherwise a plain decimal ("-", digits, "." and digits) with the mask's
// forced digits, no further leading zeros, trailing "#" decimals only when not zero, a
// minus only before a non-zero number, and read back within half a unit of the mask's last
// decimal place of value.
void checkFormatted(double value, std::string_view mask, const std::string& text);

// Whether text is optional integer digits without a leading zero, ".", then exactly
// decimals digits.
bool isPlainDecimal(std::string_view text, std::size_t decimals);

// Whether the whole text is one number as cReadingOf reads it, nothing before or after it.
// Checked by a state machine over the characters, not by cReadingOf's scan.
bool isWholeNumberText(std::string_view text, bool fraction);
