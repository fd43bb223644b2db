#pragma once

#include "Fraction.h"

#include <optional>
#include <utility>

// The whole items needed to reach a target from a reliability known with an interval (alpha
// from item scores): at the reliability itself and at the interval's two ends. Each value is
// taken as shown (resultText), so that every place that shows them plans from the same
// numbers.
struct ItemsWithInterval
{
    std::optional<long> items; // at the reliability
    std::optional<long> lowest; // at the interval's upper end
    std::optional<long> highest; // at the interval's lower end
};

// wholeItemsNeeded() for each value rounded to four decimals; a value that rounds to 0 or
// below, or to 1 or above, needs no count (empty).
ItemsWithInterval wholeItemsWithInterval(double reliability,
    const std::optional<std::pair<double, double>>& interval, long items, const Fraction& target,
    long maxItems = 100000);
// The same with the target as the decimal the double stands for (its shortestDecimal).
ItemsWithInterval wholeItemsWithInterval(double reliability,
    const std::optional<std::pair<double, double>>& interval, long items, double target,
    long maxItems = 100000);
