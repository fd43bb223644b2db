#pragma once

#include "SpearmanBrown.h"

#include <QCoreApplication>
#include <QString>

// The words of what the calculation tells the person instead of a result.
class CalcTexts
{
    Q_DECLARE_TR_FUNCTIONS(CalcTexts)

public:
    // The message for a code; empty for None.
    static QString message(CalcMessage code);
};
