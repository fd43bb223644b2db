#pragma once

#include <cstddef>
#include <utility>
#include <vector>

// The bars of a histogram of totals: equal intervals of a round width (1, 2, 5, 10, ... or,
// for totals with decimals, also 0.5, 2.5, ..., never finer than the two closest totals) that
// start on a multiple of it, as few as keep to most bars. Whole totals in a bar run from
// `from` to `to` inclusive (10 to 14); totals with decimals from `from` up to, not including,
// `to`.
struct HistogramBin
{
    double from = 0;
    double to = 0;
    long count = 0;
};

// Whether every total is whole (then the bars hold whole totals).
bool wholeTotals(const std::vector<std::pair<double, long>>& counts);

// The bars over totals given with the persons at each (in any order); none for none.
std::vector<HistogramBin> histogramBins(
    const std::vector<std::pair<double, long>>& counts, std::size_t most = 20);
