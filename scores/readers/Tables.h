#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace readers {

// Tables from files of statistics and spreadsheet programs (SPSS .sav, .xlsx, .ods), read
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
};

enum class TableRead
{
    Done,
    Stopped, // a call of the sink returned false
    Failed,
};

void setTableModule(const QString& path);

// Whether readTable reads the file, by its suffix.
bool isTableFile(const QString& path);
// Which kind a file is, by its suffix: "sav", "xlsx", "ods" or empty.
QString tableKind(const QString& path);

// Reads the file (of a spreadsheet its first sheet). Failed puts why in error: the library's
// own message, or why the module could not be loaded. May be called from any thread.
TableRead readTable(const QString& path, const TableSink& sink, QString* error);

} // namespace readers
