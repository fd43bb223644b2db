#include "SpearmanBrown.h"

#include "NumberText.h"
#include "WholeItems.h"

#include <cmath>
#include <utility>

namespace {

CalcOutcome messageOutcome(std::string_view message)
{
    CalcOutcome outcome;
    outcome.message = std::string(message);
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
    const double rxx = textToNumber(aText);
    const double k = textToNumber(bText, NumberForm::Fraction);
    const double rest = textToNumber(abText);

    // A reliability and a change take precedence over whatever the modified
    // reliability field holds.
    if (rxx > 0 && k > 0) {
        if (k > 100)
            return messageOutcome(kProportionalChangeRange);
        if (rxx >= 1)
            return messageOutcome(kCurrentReliabilityRange);
        return fieldOutcome(
            ResultField::ABFld, formatWithMask(predictedReliability(rxx, k), ".0000"));
    }

    if (rest > 0 && rxx > 0) {
        if (rest < 1 && rxx < 1) {
            const double change = requiredFactor(rxx, rest);
            // Only a modified reliability a hair below 1 over a vanishing
            // original one overflows; such values are far outside the range
            // the message names, and there is no change to show.
            if (std::isfinite(change))
                return fieldOutcome(ResultField::BFld, formatWithMask(change, "###.00"));
        }
        return messageOutcome(kModifiedReliabilityRange);
    }

    CalcOutcome outcome = messageOutcome(kInstructions);
    outcome.beep = true;
    return outcome;
}
