/*
 * Turns a reliability and its optional interval into whole item counts for a target. Each value is
 * first rounded to the text shown and read back exactly, then passed to wholeItemsNeeded.
 */
#include "ItemsWithInterval.h"

#include "NumberText.h"
#include "WholeItems.h"

#include <cmath>

namespace {

std::optional<long> neededAt(double reliability, long items, const Fraction& target, long maxItems)
{
    if (!std::isfinite(reliability))
        return std::nullopt;
    // The digits shown, read back exactly: what a person would type into the planner.
    const std::optional<ExactNumber> shown = readExactNumber(resultText(reliability));
    // A value whose shown text cannot be read back, or is negative, yields no count.
    if (!shown || shown->negative)
        return std::nullopt;
    return wholeItemsNeeded(shown->magnitude, items, target, maxItems);
}

} // namespace

ItemsWithInterval wholeItemsWithInterval(double reliability,
    const std::optional<std::pair<double, double>>& interval, long items, const Fraction& target,
    long maxItems)
{
    ItemsWithInterval result;
    result.items = neededAt(reliability, items, target, maxItems);
    if (interval) {
        // The higher reliability at the interval's upper end needs the fewest items.
        result.lowest = neededAt(interval->second, items, target, maxItems);
        result.highest = neededAt(interval->first, items, target, maxItems);
    }
    return result;
}

ItemsWithInterval wholeItemsWithInterval(double reliability,
    const std::optional<std::pair<double, double>>& interval, long items, double target,
    long maxItems)
{
    // A non-finite or negative target leaves all three counts empty.
    if (!std::isfinite(target) || target < 0)
        return {};
    return wholeItemsWithInterval(reliability, interval, items, shortestDecimal(target), maxItems);
}
