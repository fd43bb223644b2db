/*
 * Reads an Excel 97-2003 workbook through FreeXL and passes the rows of one sheet to the sink's
 * callbacks. readXlsFile opens the file, collects the sheet names and picks a sheet. It takes the
 * one named or numbered in sink.sheet; otherwise the first sheet with a row holding at least two
 * numbers; otherwise sheet 0. It then reports the chosen name and all names, and sends each
 * non-empty row in turn. cellAt turns one FreeXL cell into a TableCell, rowAt builds a row from
 * those cells, and holdsScores tests a row during the search. A scope guard closes the FreeXL
 * handle on every return.
 */
#include "XlsReader.h"

#include <QCoreApplication>
#include <QFile>
#include <QScopeGuard>

#include <freexl.h>

#include <algorithm>
#include <vector>

namespace {

// A sheet's cells as FreeXL keeps them, for rows * columns; more than this is no table of
// scores a person keeps in an old workbook.
constexpr unsigned long long kMaxCells = 50'000'000;

// A failed read, or a type not listed below, returns the cell as default-constructed.
readers::TableCell cellAt(const void* handle, unsigned int row, unsigned short column)
{
    readers::TableCell cell;
    FreeXL_CellValue value;
    if (freexl_get_cell_value(handle, row, column, &value) != FREEXL_OK)
        return cell;
    switch (value.type) {
    case FREEXL_CELL_INT:
        cell.kind = readers::TableCell::Kind::Number;
        cell.number = value.value.int_value;
        break;
    case FREEXL_CELL_DOUBLE:
        cell.kind = readers::TableCell::Kind::Number;
        cell.number = value.value.double_value;
        break;
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
        cell.kind = readers::TableCell::Kind::Text;
        cell.text = QString::fromUtf8(value.value.text_value);
        break;
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME:
        // A date is no score: the column is taken as text.
        cell.kind = readers::TableCell::Kind::Text;
        cell.text = QStringLiteral("date");
        break;
    default:
        break;
    }
    return cell;
}

// The cells of a row, without the empty ones at its end.
std::vector<readers::TableCell> rowAt(const void* handle, unsigned int row, unsigned short columns)
{
    // Reads from whichever worksheet was last made active, so the caller must select the sheet
    // first. With 5 columns and cells Number, Text, Empty, Empty, Empty, the result has size 2. An
    // all-empty row comes back empty.
    std::vector<readers::TableCell> cells(columns);
    for (unsigned short column = 0; column < columns; ++column)
        cells[column] = cellAt(handle, row, column);
    while (!cells.empty() && cells.back().kind == readers::TableCell::Kind::Empty)
        cells.pop_back();
    return cells;
}

// Dates count as text here, not numbers. "Ann", 12, 15 qualifies; "Ann", 12 does not.
bool holdsScores(const std::vector<readers::TableCell>& cells)
{
    return std::count_if(cells.begin(), cells.end(), [](const readers::TableCell& cell) {
        return cell.kind == readers::TableCell::Kind::Number;
    }) >= 2;
}

} // namespace

readers::TableRead readXlsFile(const QString& path, const readers::TableSink& sink, QString* error)
{
    const void* handle = nullptr;
    const int opened = freexl_open(QFile::encodeName(path).constData(), &handle);
    const auto close = qScopeGuard([&handle] {
        if (handle)
            freexl_close(handle);
    });
    if (opened != FREEXL_OK) {
        *error = QCoreApplication::translate(
            "readers::Tables", "FreeXL takes it for no Excel 97-2003 workbook (its code %1).")
                     .arg(opened);
        return readers::TableRead::Failed;
    }
    unsigned int sheets = 0;
    freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &sheets);
    QStringList names;
    // Names are capped at 10000, which keeps each index inside the unsigned short that FreeXL
    // takes.
    for (unsigned int i = 0; i < sheets && i < 10000; ++i) {
        const char* name = nullptr;
        freexl_get_worksheet_name(handle, static_cast<unsigned short>(i), &name);
        names << QString::fromUtf8(name ? name : "");
    }
    // Selecting the sheet also makes it the one that rowAt reads.
    const auto dimensions = [&](unsigned int sheet, unsigned int& rows, unsigned short& columns) {
        rows = 0;
        columns = 0;
        if (freexl_select_active_worksheet(handle, static_cast<unsigned short>(sheet)) != FREEXL_OK
            || freexl_worksheet_dimensions(handle, &rows, &columns) != FREEXL_OK)
            return false;
        return true;
    };
    int chosen = -1;
    if (!sink.sheet.isEmpty()) {
        bool number = false;
        const int wanted = sink.sheet.toInt(&number);
        // A number is a 1-based position: "2" picks index 1. "0", or a number past the count,
        // fails and is not tried as a name.
        chosen = number ? (wanted >= 1 && wanted <= names.size() ? wanted - 1 : -1)
                        : static_cast<int>(names.indexOf(sink.sheet));
        if (chosen < 0) {
            *error = QCoreApplication::translate(
                "readers::Tables", "it has no sheet %1; its sheets are: %2.")
                         .arg(sink.sheet, names.join(QLatin1String(", ")));
            return readers::TableRead::Failed;
        }
    } else {
        // Every row of a sheet may be read before it is passed over. A sheet whose dimensions
        // cannot be read is skipped.
        for (unsigned int sheet = 0; sheet < sheets && chosen < 0; ++sheet) {
            unsigned int rows = 0;
            unsigned short columns = 0;
            if (!dimensions(sheet, rows, columns))
                continue;
            for (unsigned int row = 0; row < rows && chosen < 0; ++row) {
                if (holdsScores(rowAt(handle, row, columns)))
                    chosen = static_cast<int>(sheet);
            }
        }
        if (chosen < 0)
            chosen = 0;
    }
    unsigned int rows = 0;
    unsigned short columns = 0;
    // This selects the chosen sheet again, since the search may have left another sheet active. A
    // workbook with no sheets ends as Done without any callback.
    if (sheets == 0 || !dimensions(static_cast<unsigned int>(chosen), rows, columns))
        return readers::TableRead::Done;
    // The product is taken in 64 bits so it cannot wrap. For example, 1,000,000 rows × 100 columns
    // is 100,000,000 cells, which fails.
    if (static_cast<unsigned long long>(rows) * columns > kMaxCells) {
        *error
            = QCoreApplication::translate("readers::Tables",
                "its sheet has %1 rows of %2 columns, more than are read (%3 cells).")
                  .arg(QString::number(rows), QString::number(columns), QString::number(kMaxCells));
        return readers::TableRead::Failed;
    }
    // Both callbacks are optional, and both run before the first row.
    if (sink.sheetName)
        sink.sheetName(names.value(chosen));
    if (sink.sheets)
        sink.sheets(names);
    for (unsigned int row = 0; row < rows; ++row) {
        const std::vector<readers::TableCell> cells = rowAt(handle, row, columns);
        if (cells.empty())
            continue;
        // Row numbers are 1-based, and skipped empty rows keep their place, so the numbers match
        // the sheet. A false return from the sink stops the read.
        if (!sink.row(cells, static_cast<long>(row) + 1))
            return readers::TableRead::Stopped;
        // Progress is reported at rows 0, 1024, 2048 and so on, but not when that row is empty and
        // was skipped.
        if (sink.progress && row % 1024 == 0 && !sink.progress(double(row) / double(rows)))
            return readers::TableRead::Stopped;
    }
    return readers::TableRead::Done;
}
