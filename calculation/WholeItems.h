#pragma once

#include <optional>

// Spearman-Brown: the reliability of a test whose length is factor times that
// of a test with the given reliability, r*k / (1 + (k-1)*r).
double predictedReliability(double reliability, double factor);

// Spearman-Brown the other way: the factor by which a test of the given
// reliability must change in length to reach target, t(1-r) / (r(1-t)).
double requiredFactor(double reliability, double target);

// The fewest whole items N in 1..maxItems for which a test of N items, made
// from a test of `items` items with the given reliability, is predicted to
// reach target. A prediction that falls short of the target only in the last
// bits of a double counts as reaching it, so that .70 and .90 from 20 items
// give the 78 that exact arithmetic gives. Nothing when more than maxItems
// items are needed, and when reliability or target is outside (0, 1) or items
// or maxItems is below 1.
std::optional<long> wholeItemsNeeded(
    double reliability, long items, double target, long maxItems = 100000);
