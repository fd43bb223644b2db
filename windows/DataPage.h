#pragma once

#include "DataReport.h"

#include <QRectF>

class QPainter;

// The data window's report on one printed page: heading, counts, coefficients, halves, items,
// warnings and notes. Many items are drawn smaller, and past what the page holds, counted.
void renderDataPage(const DataReport& report, QPainter& painter, const QRectF& page);
