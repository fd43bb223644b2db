/*
 * Gathers running statistics of totals fed one at a time. add always updates the count, lowest and
 * highest, and tallies each distinct total until more than kMaxValues appear, at which point the
 * tally is cleared for good. counts() returns the tally sorted by total.
 */
#include "TotalScores.h"

#include <algorithm>

namespace {

// A flag past the end of reversed counts as not reversed, so an empty reversed matches a list of
// all-false flags for the same items.
std::vector<std::pair<std::size_t, bool>> sortedPairs(
    const std::vector<std::size_t>& items, const std::vector<bool>& reversed)
{
    std::vector<std::pair<std::size_t, bool>> pairs;
    for (std::size_t i = 0; i < items.size(); ++i)
        pairs.emplace_back(items[i], i < reversed.size() && reversed[i]);
    std::sort(pairs.begin(), pairs.end());
    return pairs;
}

} // namespace

bool TotalChoice::sameAs(
    const std::vector<std::size_t>& otherItems, const std::vector<bool>& otherReversed) const
{
    return sortedPairs(items, reversed) == sortedPairs(otherItems, otherReversed);
}

TotalScores::TotalScores(TotalChoice choice)
    : m_choice(std::move(choice))
{ }

void TotalScores::add(double total)
{
    ++m_count;
    if (m_count == 1) {
        m_lowest = total;
        m_highest = total;
    } else {
        m_lowest = std::min(m_lowest, total);
        m_highest = std::max(m_highest, total);
    }
    if (m_dropped)
        return;
    ++m_counts[total];
    // The tally is cleared rather than trimmed, so counts() never reports a partial tally;
    // m_dropped keeps later totals from refilling it.
    if (m_counts.size() > kMaxValues) {
        m_dropped = true;
        m_counts = {};
    }
}

std::vector<std::pair<double, long>> TotalScores::counts() const
{
    std::vector<std::pair<double, long>> sorted(m_counts.begin(), m_counts.end());
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}
