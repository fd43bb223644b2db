#include "HistogramBins.h"

#include <algorithm>
#include <cmath>

namespace {

// Bars of this width from a multiple of it at or below low up to high; a little is allowed
// for binary noise in totals with decimals (0.3 / 0.1 is 2.9999...).
std::size_t barsOf(double low, double high, double width)
{
    const double start = std::floor(low / width + 1e-9) * width;
    return static_cast<std::size_t>(std::floor((high - start) / width + 1e-9)) + 1;
}

// The least round width (steps times a power of ten: whole for whole totals, else no finer
// than the closest two totals) that covers the range in at most `most` bars.
double roundWidth(double low, double high, double closest, std::size_t most, bool whole)
{
    static constexpr double kSteps[] = {1, 2, 2.5, 5};
    for (double power = whole ? 1 : 0.01;; power *= 10) {
        for (const double step : kSteps) {
            const double width = step * power;
            if (whole ? width != std::floor(width) : width < closest * (1 - 1e-9))
                continue;
            if (barsOf(low, high, width) <= most)
                return width;
        }
    }
}

} // namespace

bool wholeTotals(const std::vector<std::pair<double, long>>& counts)
{
    return std::all_of(counts.begin(), counts.end(),
        [](const std::pair<double, long>& each) { return each.first == std::floor(each.first); });
}

std::vector<HistogramBin> histogramBins(
    const std::vector<std::pair<double, long>>& counts, std::size_t most)
{
    if (counts.empty() || most == 0)
        return {};
    std::vector<double> totals;
    for (const auto& each : counts)
        totals.push_back(each.first);
    std::sort(totals.begin(), totals.end());
    totals.erase(std::unique(totals.begin(), totals.end()), totals.end());
    double closest = 0;
    for (std::size_t i = 1; i < totals.size(); ++i) {
        const double gap = totals[i] - totals[i - 1];
        closest = closest == 0 ? gap : std::min(closest, gap);
    }
    const bool whole = wholeTotals(counts);
    const double low = totals.front(), high = totals.back();
    const double width = roundWidth(low, high, closest, most, whole);
    const double start = std::floor(low / width + 1e-9) * width;
    const std::size_t bars = barsOf(low, high, width);
    std::vector<HistogramBin> bins(bars);
    for (std::size_t i = 0; i < bars; ++i) {
        bins[i].from = start + double(i) * width;
        bins[i].to = whole ? bins[i].from + width - 1 : bins[i].from + width;
    }
    for (const auto& [total, persons] : counts) {
        const auto bar = static_cast<std::size_t>(std::floor((total - start) / width + 1e-9));
        bins[std::min(bar, bars - 1)].count += persons;
    }
    return bins;
}
