#pragma once

#include <string>
#include <string_view>
#include <type_traits>

// The Spearman-Brown formulas, for any number type with +, -, * and /: doubles for the
// curve's points, Fraction for every value shown, exact.

// The reliability of a test whose length is factor times that of a test with the given
// reliability, r*k / (1 + (k-1)*r), written r*k / ((1-r) + k*r), so that an unsigned type
// can take a factor below 1. For a reliability in [0, 1].
template <typename Number>
Number predictedReliability(const Number& reliability, const std::type_identity_t<Number>& factor)
{
    return factor * reliability / ((Number(1) - reliability) + factor * reliability);
}

// The other way: the factor by which a test of the given reliability must change in length to
// reach target, t(1-r) / (r(1-t)). For a reliability in (0, 1] and a target in [0, 1).
template <typename Number>
Number requiredFactor(const Number& reliability, const std::type_identity_t<Number>& target)
{
    return (Number(1) - reliability) * target / ((Number(1) - target) * reliability);
}

// What the calculation has to tell the person instead of a result; the words are the
// window's.
enum class CalcMessage
{
    None,
    ProportionalChangeRange, // the change is not from .01 to 100
    CurrentReliabilityRange, // the current reliability is not from .01 to .99
    ModifiedReliabilityRange, // the modified reliability is not from .01 to .99
    Instructions, // too few values to calculate anything
    ItemsRange, // the planner's count of items is not from 1 to 100000
};

// The input field that receives the result.
enum class ResultField
{
    None,
    BFld,
    ABFld
};

// What the window should do after a calculation: beep, show message when it
// is not None, and put text into field when field is not None.
struct CalcOutcome
{
    bool beep = false;
    CalcMessage message = CalcMessage::None;
    ResultField field = ResultField::None;
    std::string text;
};

// Runs the Spearman-Brown calculation on the texts of the three fields:
// reliability of the original test (aText), proportional change in length
// (bText, which may be a fraction such as "1/2") and reliability of the
// modified test (abText), each read exactly by textToFraction. A reliability
// and a change give the modified reliability; two reliabilities give the
// change. Values that are not positive count as absent. The result is the
// exact value rounded half up (formatWithMask).
CalcOutcome calculate(std::string_view aText, std::string_view bText, std::string_view abText);
