#pragma once

#include "Fraction.h"

#include <optional>
#include <string>
#include <string_view>

// Conversions between field text and numbers. Both ignore the C locale on
// purpose: a result always has "." as its point, whatever the user's language
// settings, and the reading takes "." or "," alike. What is calculated for the
// person is read exactly (readExactNumber) and shown rounded from that exact
// value; the doubles serve drawing.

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

// readNumber, with 0 for no number.
double textToNumber(std::string_view text, NumberForm form = NumberForm::Plain);

// The exact value of the number readNumber reads: its sign, and its magnitude
// exactly as written ("0,70" is 7/10, "60/20" is 3). The fraction form has no
// number over a divisor whose digits are all zeros. Unlike a double, it has
// no largest or smallest value: "1/" followed by a 1 and 400 zeros is 10^-400,
// where readNumber finds no number.
struct ExactNumber
{
    bool negative = false;
    Fraction magnitude;
};
std::optional<ExactNumber> readExactNumber(
    std::string_view text, NumberForm form = NumberForm::Plain);

// The exact value of the number at the start of text when it is not negative,
// and 0 when there is none or it is: what the calculation takes as absent.
Fraction textToFraction(std::string_view text, NumberForm form = NumberForm::Plain);

// The shortest decimal that reads back as value (finite), exactly, without its
// sign: the number a person wrote who wrote value. Throws std::domain_error for
// infinity and NaN.
Fraction shortestDecimal(double value);

// Formats value with a mask made of "0" (digit always shown), "#" (digit shown
// only when significant) and one optional "." (the decimal point). Other
// characters are ignored.
//
// The value is rounded half up to as many decimals as the mask has digit
// positions after the point: .84375 gives ".8438" under ".0000". All integer
// digits of the rounded value appear, however few positions the mask has; a
// zero integer part is left out unless the mask has "0" before the point.
// Trailing "#" decimals drop trailing zeros; the point appears only when
// decimals follow it.
std::string formatWithMask(const Fraction& value, std::string_view mask);

// formatWithMask of the double's shortest decimal (shortestDecimal), so 0.125
// under "###.00" gives ".13" whatever its binary value; a negative value gets a
// minus unless it rounds to zero (half up in magnitude: -2.5 under "0" gives
// "-3"). Non-finite values give an empty string.
std::string formatWithMask(double value, std::string_view mask);

// A reliability worked out (predicted, an alpha, an end of its interval) as every place shows
// it and plans from it: four decimals, half up, ".9010", with its sign ("-.0412") but no minus
// before a value that rounds to zero. A double that is not finite gives an empty string.
std::string resultText(const Fraction& reliability);
std::string resultText(const ExactNumber& reliability);
std::string resultText(double reliability);
// Whether a reliability shown by resultText lies between 0 and 1, both left out, as the
// planner needs it (.99996 shows as "1.0000", .00004 as ".0000").
bool plannableAsShown(std::string_view shown);

// The whole text as one number in that form, read exactly as readExactNumber reads it:
// nothing when anything comes before or after the number ("1e-2", "0.5abc", "1/2/3", " .5"),
// or where readExactNumber finds none. For a value given whole, such as a command-line
// argument.
std::optional<ExactNumber> readWholeNumber(
    std::string_view text, NumberForm form = NumberForm::Plain);
