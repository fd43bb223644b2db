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
    const double tolerance
        = std::numeric_limits<double>::epsilon() * (8 + r / (1 - r) + t / (1 - t));
    return have >= need * (1 - tolerance);
}

} // namespace

double predictedReliability(double reliability, double factor)
{
    return factor * reliability / ((factor - 1) * reliability + 1);
}

std::optional<long> wholeItemsNeeded(double reliability, long items, double target, long maxItems)
{
    if (!isProperReliability(reliability) || !isProperReliability(target) || items < 1
        || maxItems < 1)
        return std::nullopt;

    // The closed form starts within an item of the answer; the comparison
    // decides.
    const double estimate
        = static_cast<double>(items) * (target * (1 - reliability)) / (reliability * (1 - target));
    long n = maxItems;
    if (estimate < static_cast<double>(maxItems))
        n = std::max(1L, static_cast<long>(std::ceil(estimate)));

    while (n > 1 && reaches(reliability, items, n - 1, target))
        --n;
    while (!reaches(reliability, items, n, target)) {
        if (n == maxItems)
            return std::nullopt;
        ++n;
    }
    return n;
}
