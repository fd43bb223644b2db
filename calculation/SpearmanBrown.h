#pragma once

#include <string>
#include <string_view>

// Messages shown by the calculation.
inline constexpr std::string_view kProportionalChangeRange
    = "Proportional change must range from .01 to 100.";
inline constexpr std::string_view kCurrentReliabilityRange
    = "Current reliability must range from .01 to .99.";
inline constexpr std::string_view kModifiedReliabilityRange
    = "Modified test reliability must range from .01 to .99.";
inline constexpr std::string_view kInstructions
    = "Enter reliability of original test and proportion change to get reliability of modified "
      "test. Alternatively, enter reliability of original and modified tests to get proportion "
      "change needed.";

// The input field that receives the result.
enum class ResultField
{
    None,
    BFld,
    ABFld
};

// What the window should do after a calculation: beep, show message when it
// is not empty, and put text into field when field is not None.
struct CalcOutcome
{
    bool beep = false;
    std::string message;
    ResultField field = ResultField::None;
    std::string text;
};

// Runs the Spearman-Brown calculation on the texts of the three fields:
// reliability of the original test (aText), proportional change in length
// (bText, which may be a fraction such as "1/2") and reliability of the
// modified test (abText), each read by textToNumber. A reliability and a
// change give the modified reliability; two reliabilities give the change.
// Values that are not positive count as absent.
CalcOutcome calculate(std::string_view aText, std::string_view bText, std::string_view abText);
