#include "SpearmanBrown.h"

#include "NumberText.h"

#include <limits>
#include <utility>

namespace {

CalcOutcome messageOutcome(CalcMessage message)
{
    CalcOutcome outcome;
    outcome.message = message;
    return outcome;
}

CalcOutcome fieldOutcome(ResultField field, std::string text)
{
    CalcOutcome outcome;
    outcome.field = field;
    outcome.text = std::move(text);
    return outcome;
}

} // namespace

CalcOutcome calculate(std::string_view aText, std::string_view bText, std::string_view abText)
{
    const Fraction rxx = textToFraction(aText);
    const Fraction k = textToFraction(bText, NumberForm::Fraction);
    const Fraction rest = textToFraction(abText);

    // A reliability and a change take precedence over whatever the modified
    // reliability field holds.
    if (rxx > 0 && k > 0) {
        if (k > 100)
            return messageOutcome(CalcMessage::ProportionalChangeRange);
        if (rxx >= 1)
            return messageOutcome(CalcMessage::CurrentReliabilityRange);
        return fieldOutcome(ResultField::ABFld, resultText(predictedReliability(rxx, k)));
    }

    if (rest > 0 && rxx > 0) {
        if (rest < 1 && rxx < 1) {
            const Fraction change = requiredFactor(rxx, rest);
            // Only a modified reliability a hair below 1 over a vanishing original
            // one gives a change past the largest double; such values are far outside
            // the range the message names, and the change is not shown.
            static const Fraction largest = shortestDecimal(std::numeric_limits<double>::max());
            if (change <= largest)
                return fieldOutcome(ResultField::BFld, formatWithMask(change, "###.00"));
        }
        return messageOutcome(CalcMessage::ModifiedReliabilityRange);
    }

    CalcOutcome outcome = messageOutcome(CalcMessage::Instructions);
    outcome.beep = true;
    return outcome;
}
