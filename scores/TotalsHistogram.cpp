#include "TotalsHistogram.h"

#include "CountedText.h"
#include "DataReport.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

int countOf(long count)
{
    return int(std::min<long>(count, std::numeric_limits<int>::max()));
}

// Whole totals as whole numbers; where some have decimals, all with two.
QString totalText(double value, bool whole)
{
    return whole ? QString::number(static_cast<qlonglong>(value)) : DataReport::scoreText(value);
}

} // namespace

TotalsHistogram::TotalsHistogram(const std::vector<std::pair<double, long>>& counts)
    : m_bins(histogramBins(counts))
{
    if (m_bins.empty())
        return;
    const auto [low, high] = std::minmax_element(counts.begin(), counts.end());
    m_lowest = low->first;
    m_highest = high->first;
    for (const auto& each : counts)
        m_persons += each.second;
    m_whole = wholeTotals(counts);
    for (const HistogramBin& bin : m_bins) {
        m_labels << (m_whole && bin.from == bin.to
                ? totalText(bin.from, m_whole)
                //: The totals a bar of the histogram holds: "10–14"
                : tr("%1–%2").arg(totalText(bin.from, m_whole), totalText(bin.to, m_whole)));
    }
}

QString TotalsHistogram::name()
{
    return tr("Histogram of the total scores");
}

QString TotalsHistogram::totalAxisTitle()
{
    return tr("Total score");
}

QString TotalsHistogram::personsAxisTitle()
{
    return tr("Persons");
}

QString TotalsHistogram::description() const
{
    if (m_bins.empty())
        return {};
    QStringList bars;
    for (std::size_t i = 0; i < m_bins.size(); ++i) {
        //: A bar of the histogram in words: its totals and how many persons have them
        bars << countedText("TotalsHistogram",
            QT_TRANSLATE_N_NOOP("TotalsHistogram", "%1: %n persons"), "%1: %n person",
            countOf(m_bins[i].count))
                    .arg(m_labels[qsizetype(i)]);
    }
    //: The histogram in words: the persons, the lowest and highest total, then each bar
    return countedText("TotalsHistogram",
        QT_TRANSLATE_N_NOOP("TotalsHistogram", "%n persons' total scores, %1 to %2: %3."),
        "%n person's total score, %1 to %2: %3.", countOf(m_persons))
        .arg(totalText(m_lowest, m_whole), totalText(m_highest, m_whole),
            bars.join(QStringLiteral("; ")));
}
