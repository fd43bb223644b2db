#pragma once

#include "Fraction.h"

#include <QString>
#include <QStringList>

#include <optional>

class QTextStream;

// What --data asks for, its options already checked.
struct DataRequest
{
    QString file;
    QStringList items; // by name, in this order; empty for all of the file's items
    QStringList reversed; // by name
    // The reliability wanted, exactly as typed and as the nearest double.
    std::optional<Fraction> target;
    double targetValue = 0;
    bool json = false;
};

// quendle --data: the reliability of the item scores in a file, worked out as the data window
// does, printed as its report or as one JSON object. Needs no display.
class DataCommand
{
public:
    DataCommand(QString programName, DataRequest request);

    // 0 once the report is printed; 2 after a message on err (a file that cannot be read, an
    // item it does not have); 1 after an unexpected error.
    int run(QTextStream& out, QTextStream& err) const;

private:
    int fail(QTextStream& err, const QString& message) const;

    QString m_programName;
    DataRequest m_request;
};
