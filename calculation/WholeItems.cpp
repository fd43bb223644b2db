#include "WholeItems.h"

#include "NumberText.h"
#include "SpearmanBrown.h"

#include <algorithm>
#include <cmath>

namespace {

bool isProperReliability(const Fraction& value)
{
    return !value.isZero() && value.numerator() < value.denominator();
}

} // namespace

std::optional<long> wholeItemsNeeded(
    const Fraction& reliability, long items, const Fraction& target, long maxItems)
{
    if (!isProperReliability(reliability) || !isProperReliability(target) || items < 1
        || maxItems < 1)
        return std::nullopt;
    // N items reach the target when N / items is at least the factor it requires; in exact
    // arithmetic the ceiling is the fewest, ties included.
    const BigUnsigned fewest = (requiredFactor(reliability, target) * items).ceiling();
    const std::optional<std::uint64_t> whole = fewest.toUint64();
    if (!whole || *whole > static_cast<std::uint64_t>(maxItems))
        return std::nullopt;
    return std::max(1L, static_cast<long>(*whole));
}

std::optional<long> wholeItemsNeeded(double reliability, long items, double target, long maxItems)
{
    if (!std::isfinite(reliability) || !std::isfinite(target) || reliability < 0 || target < 0)
        return std::nullopt;
    return wholeItemsNeeded(shortestDecimal(reliability), items, shortestDecimal(target), maxItems);
}
