#pragma once

#include "Fraction.h"

#include <optional>

// The fewest whole items N in 1..maxItems for which a test of N items, made from a test of
// `items` items with the given reliability, is predicted to reach target, in exact arithmetic:
// a prediction that meets the target exactly reaches it (.70 and .90 from 20 items give 78).
// Nothing when more than maxItems items are needed, and when reliability or target is outside
// (0, 1) or items or maxItems is below 1.
std::optional<long> wholeItemsNeeded(
    const Fraction& reliability, long items, const Fraction& target, long maxItems = 100000);

// The same for reliabilities given as doubles, each taken as the decimal it stands for (its
// shortestDecimal): 0.7 is seven tenths, not the double's binary value.
std::optional<long> wholeItemsNeeded(
    double reliability, long items, double target, long maxItems = 100000);
