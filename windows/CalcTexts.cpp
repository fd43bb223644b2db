/*
 * Turns each calculation message code into its translated sentence. The items range takes its
 * upper bound from kMaxItems, so the sentence follows that constant.
 */
#include "CalcTexts.h"

#include "LengthPlanner.h"

QString CalcTexts::message(CalcMessage code)
{
    switch (code) {
    case CalcMessage::None:
        return {};
    case CalcMessage::ProportionalChangeRange:
        return tr("Proportional change must range from .01 to 100.");
    case CalcMessage::CurrentReliabilityRange:
        return tr("Current reliability must range from .01 to .99.");
    case CalcMessage::ModifiedReliabilityRange:
        return tr("Modified test reliability must range from .01 to .99.");
    case CalcMessage::Instructions:
        return tr("Enter reliability of original test and proportion change to get reliability "
                  "of modified test. Alternatively, enter reliability of original and modified "
                  "tests to get proportion change needed.");
    case CalcMessage::ItemsRange:
        //: %1 is the most items a test may have, 100000.
        return tr("Number of items must range from 1 to %1.").arg(kMaxItems);
    }
    // Reached only by a value outside the listed cases, such as one cast from an integer. It gives
    // the same empty text as None.
    return {};
}
