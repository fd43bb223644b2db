#include "CalcTexts.h"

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
        return tr("Number of items must range from 1 to 100000.");
    }
    return {};
}
