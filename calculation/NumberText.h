#pragma once

#include <optional>
#include <string>
#include <string_view>

// Conversions between field text and numbers. Both ignore the C locale on
// purpose: a result always has "." as its point, whatever the user's language
// settings, and the reading takes "." or "," alike.

// How a text may write its number.
enum class NumberForm
{
    Plain, // a decimal number
    Fraction, // a decimal number, or one divided by another: "1/2", "60/20"
};

// Reads the decimal number at the start of text: optional sign, digits,
// optional decimal point ("." or ",") and digits, at least one digit. Anything
// after it is ignored, as is an exponent ("2e3" gives 2), and so is a "/" in
// the plain form ("1/2" gives 1). A number too large for a double gives
// +/-infinity (HUGE_VAL); one too small gives 0.
//
// In the fraction form, a number followed by "/" is divided by the unsigned
// number right after it ("1/2" gives .5); a "/" without a number on both sides,
// or with a divisor of 0, leaves no number at all ("/", "1/", "/2", "1/0"), as
// does infinity over infinity.
//
// Nothing when the text does not begin with a number.
std::optional<double> readNumber(std::string_view text, NumberForm form = NumberForm::Plain);

// readNumber, with 0 for no number: what the calculation takes as absent.
double textToNumber(std::string_view text, NumberForm form = NumberForm::Plain);

// Formats value with a mask made of "0" (digit always shown), "#" (digit shown
// only when significant) and one optional "." (the decimal point). Other
// characters are ignored.
//
// The value is rounded to as many decimals as the mask has digit positions
// after the point. All integer digits of the rounded value appear, however few
// positions the mask has; a zero integer part is left out unless the mask has
// "0" before the point. Trailing "#" decimals drop trailing zeros; the point
// appears only when decimals follow it. A value that rounds to zero has no sign.
// Non-finite values give an empty string.
std::string formatWithMask(double value, std::string_view mask);

// The whole text as one number in that form, as readNumber reads it: nothing when anything
// comes before or after the number ("1e-2", "0.5abc", "1/2/3", " .5"), or where readNumber
// finds none. For a value given whole, such as a command-line argument.
std::optional<double> readWholeNumber(std::string_view text, NumberForm form = NumberForm::Plain);
