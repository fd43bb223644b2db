#pragma once

#include "DataReport.h"

#include <QRectF>

class QPainter;

namespace tk {
class BarPlot;
}

// The data window's report on one printed page: heading, counts, coefficients, the total score
// with its histogram (where one is given with bars), halves, items, warnings and notes. Many
// items are drawn smaller, and past what the page holds, counted.
void renderDataPage(const DataReport& report, QPainter& painter, const QRectF& page,
    const tk::BarPlot* histogram = nullptr);
