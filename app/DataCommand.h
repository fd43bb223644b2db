#pragma once

#include "Fraction.h"
#include "ItemNames.h"
#include "ScoreTable.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

class DataReport;
class QTextStream;
struct ItemData;
struct ReliabilityReport;

// What --data asks for, its options already checked.
struct DataRequest
{
    QString file;
    // By name or range, in this order; empty for all of the file's items.
    std::vector<ItemName> items;
    std::vector<ItemName> reversed;
    // The reliability wanted, exactly as typed and as the nearest double.
    std::optional<Fraction> target;
    double targetValue = 0;
    QString targetText;
    bool json = false;
    std::vector<double> missingCodes; // scores that mean a missing answer
    // The items' lowest and highest score, for those whose file does not say.
    std::optional<std::pair<double, double>> scale;
    QString sheet; // of a workbook: its name or number from 1; empty: the first with scores
    std::vector<ScoreKeyAnswer> key; // answers scored from a key as they are read
};

// quendle --data: the reliability of the item scores in a file, worked out as the data window
// does, printed as its report or as one JSON object. Needs no display.
class DataCommand
{
    Q_DECLARE_TR_FUNCTIONS(DataCommand)

public:
    DataCommand(QString programName, DataRequest request);

    // 0 once the report is printed; 2 after a message on err (a file that cannot be read, an
    // item it does not have); 1 after an unexpected error.
    int run(QTextStream& out, QTextStream& err) const;

private:
    int fail(QTextStream& err, const QString& message) const;
    QString jsonText(const ItemData& data, const QStringList& names,
        const std::vector<std::size_t>& chosen, const ReliabilityReport& report,
        const QStringList& warnings) const;
    QString plainText(const DataReport& shown, const ReliabilityReport& report) const;

    QString m_programName;
    DataRequest m_request;
};
