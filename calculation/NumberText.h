#pragma once

#include <string>
#include <string_view>

// Conversions between field text and numbers. Both ignore the C locale on
// purpose: the point is always ".", whatever the user's language settings.

// Reads the decimal number at the start of text: optional sign, digits,
// optional "." and digits, at least one digit. Anything after it is ignored,
// as is an exponent ("2e3" gives 2). Text without a number gives 0.
// A number too large for a double gives +/-infinity (HUGE_VAL); one too small
// gives 0.
double textToNumber(std::string_view text);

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
