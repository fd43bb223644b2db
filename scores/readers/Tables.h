#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace readers {

// Tables from files of statistics and spreadsheet programs (SPSS .sav, .zsav and .por, Stata
// .dta, SAS .sas7bdat and .xpt, Excel .xlsx and .xls, LibreOffice .ods), read
// by a module of their own that is loaded on first use, so that their libraries are no part
// of start-up. The owner names the module's file before the first read.

struct TableCell
{
    enum class Kind
    {
        Empty, // also a value the file marks as missing
        Number,
        Text,
    };
    Kind kind = Kind::Empty;
    double number = 0;
    QString text;
};

struct TableColumn
{
    QString name;
    // Lowest and highest of the values the file gives labels (not counting missing values).
    std::optional<std::pair<double, double>> scale;
    // The values the file gives labels, with their labels (not counting missing values).
    std::vector<std::pair<double, QString>> labels;
    bool date = false; // numbers the file shows as dates or times
    // What the column holds, in words, where the file says (a .sav variable's label).
    QString label;
};

// What the reading hands on, row by row; each call may stop the reading by returning false.
struct TableSink
{
    // The columns, where the file names them, before the first row.
    std::function<bool(const std::vector<TableColumn>& columns)> columns;
    // One row's cells from the first column on (a row may end early), with its number in
    // the file (from 1). Rows without cells are left out.
    std::function<bool(const std::vector<TableCell>& cells, long row)> row;
    // The share of the file read, where the file tells.
    std::function<bool(double fraction)> progress;
    // Asked now and then where no row comes for long (a workbook's first passes); false stops
    // the reading.
    std::function<bool()> carryOn;
    // Of a workbook, the name of the sheet read, before its first row.
    std::function<void(const QString& name)> sheetName;
    // Of a workbook, the names of all its sheets, in order, once they are known.
    std::function<void(const QStringList& names)> sheets;
    // Of a workbook, the sheet to read: its name, or its number from 1. Empty: the first
    // sheet with a row of two scores or more (a sheet of notes before the data is passed
    // over), or else the first.
    QString sheet;
};

enum class TableRead
{
    Done,
    Stopped, // a call of the sink returned false
    Failed,
};

void setTableModule(const QString& path);

// Whether readTable reads the file, by its kind.
bool isTableFile(const QString& path);
// Which kind a file is, by its first bytes (else by its suffix): "sav" (also .zsav), "dta",
// "por", "sas7bdat", "xpt", "xlsx", "ods", "xls", or empty (text).
QString tableKind(const QString& path);
// Whether a kind is a statistics program's file (rows are cases, columns named variables).
// Inline: the module asks too.
inline bool isStatisticsKind(const QString& kind)
{
    return kind == QLatin1String("sav") || kind == QLatin1String("dta")
        || kind == QLatin1String("por") || kind == QLatin1String("sas7bdat")
        || kind == QLatin1String("xpt");
}
// The name of a kind of file that holds no table at all (PDF, PNG, ...), by its first bytes;
// empty for any other.
QString foreignKind(const QString& path);

// Reads the file (of a spreadsheet its first sheet). Failed puts why in error: the library's
// own message, or why the module could not be loaded. May be called from any thread.
TableRead readTable(const QString& path, const TableSink& sink, QString* error);

} // namespace readers
