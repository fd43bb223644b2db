#pragma once

#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

// Which items add up to the persons' totals, and which of them count reversed.
struct TotalChoice
{
    std::vector<std::size_t> items; // indexes into the table's items (ScoreTable::items())
    std::vector<bool> reversed; // one per item; empty means none

    // The same items reversed the same way, in any order: the totals do not change.
    bool sameAs(
        const std::vector<std::size_t>& otherItems, const std::vector<bool>& otherReversed) const;
};

// The persons' totals over some items, gathered one complete row at a time in memory that
// does not grow with the persons: the lowest, the highest and how many persons have each
// total, while there are no more than kMaxValues different totals (then only the lowest and
// highest). A reversed item adds minus its score: the constant that reversal adds to every
// total (its scale's lowest plus highest) is left to the analysis, which knows the scale.
class TotalScores
{
public:
    static constexpr std::size_t kMaxValues = 10000;

    TotalScores() = default;
    explicit TotalScores(TotalChoice choice);

    void add(double total);

    const TotalChoice& choice() const { return m_choice; }
    void setChoice(TotalChoice choice) { m_choice = std::move(choice); }
    long count() const { return m_count; }
    double lowest() const { return m_lowest; }
    double highest() const { return m_highest; }
    // Whether there were more different totals than are counted: counts() is then empty.
    bool countsDropped() const { return m_dropped; }
    // The persons with each total, in the order of the totals.
    std::vector<std::pair<double, long>> counts() const;

private:
    TotalChoice m_choice;
    long m_count = 0;
    double m_lowest = 0;
    double m_highest = 0;
    bool m_dropped = false;
    std::unordered_map<double, long> m_counts;
};
