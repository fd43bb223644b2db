#pragma once

#include "HistogramBins.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

// The histogram of the persons' total scores, as the data window shows it, copies it and
// prints it: its bars with their labels ("12", "10–14"), and the same in words for those who
// do not see it (its accessible name and description, a line of the copied text).
class TotalsHistogram
{
    Q_DECLARE_TR_FUNCTIONS(TotalsHistogram)

public:
    // From the totals with the persons at each; empty where there are none.
    explicit TotalsHistogram(const std::vector<std::pair<double, long>>& counts = {});

    bool isEmpty() const { return m_bins.empty(); }
    const std::vector<HistogramBin>& bins() const { return m_bins; }
    const QStringList& labels() const { return m_labels; }

    static QString name();
    static QString totalAxisTitle();
    static QString personsAxisTitle();
    // "1,000 persons' total scores, 3 to 47: 0–4: 12 persons; 5–9: 80 persons; …"
    QString description() const;

private:
    std::vector<HistogramBin> m_bins;
    QStringList m_labels;
    long m_persons = 0;
    double m_lowest = 0;
    double m_highest = 0;
    bool m_whole = true; // every total whole
};
