#include "WholeItems.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

bool isProperReliability(double value)
{
    return value > 0 && value < 1; // false for NaN
}

// A test of n items, made from one of `items` items with reliability r, is
// predicted to reach t when n*r*(1-t) >= items*t*(1-r) (the Spearman-Brown
// prediction rearranged, its denominators being positive).
//
// A small shortfall still counts. The inputs are decimals the user typed,
// each rounded to a double (half an ulp); 1 - t multiplies the rounding of t
// by t/(1-t), 1 - r that of r by r/(1-r), and the three operations on each
// side add half an ulp each. So where exact arithmetic on the decimals gives
// a tie, the two sides differ by at most (8 + r/(1-r) + t/(1-t)) half-ulps;
// the tolerance is twice that. A genuine shortfall is far larger: for decimals
// of d places both sides are whole multiples of 10^-2d, and for four places,
// reliabilities up to .99 and up to 100000 items the tolerance stays below a
// third of that.
//
// The decision rests on this comparison, not on a ceiling of the closed form
// for n: at a tie that one is a whole number, and its rounding often lands
// just above it, so a plain ceiling gives one item too many (.10 to .40 from
// 10 items: 61, not 60).
bool reaches(double r, long items, long n, double t)
{
    const double have = static_cast<double>(n) * (r * (1 - t));
    const double need = static_cast<double>(items) * (t * (1 - r));
    // Within about 2e-4 of 1, past the .99 that the calculation allows, the scaled
    // tolerance would grow past the last bits (towards accepting anything); it stops at
    // 1e-12 there.
    const double tolerance
        = std::min(std::numeric_limits<double>::epsilon() * (8 + r / (1 - r) + t / (1 - t)), 1e-12);
    return have >= need * (1 - tolerance);
}

} // namespace

double predictedReliability(double reliability, double factor)
{
    return factor * reliability / ((factor - 1) * reliability + 1);
}

double requiredFactor(double reliability, double target)
{
    return (1 - reliability) * target / ((1 - target) * reliability);
}

std::optional<long> wholeItemsNeeded(double reliability, long items, double target, long maxItems)
{
    if (!isProperReliability(reliability) || !isProperReliability(target) || items < 1
        || maxItems < 1)
        return std::nullopt;

    // The prediction grows with n, so the fewest n that reaches the target is found by
    // halving: at most 64 steps, whatever the numbers.
    if (!reaches(reliability, items, maxItems, target))
        return std::nullopt;
    long low = 0; // reaches nothing
    long high = maxItems; // reaches the target
    while (high - low > 1) {
        const long middle = low + (high - low) / 2;
        if (reaches(reliability, items, middle, target))
            high = middle;
        else
            low = middle;
    }
    return high;
}
