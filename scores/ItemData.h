#pragma once

#include "CoMoments.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

// Item scores as read from a file or from pasted cells: rows are persons, columns are items.
// Reading keeps no rows: it gathers the items' means and co-moments over the complete persons
// (CoMoments), so memory grows with the items, not with the persons.

struct ItemColumn
{
    QString name; // from the first row, or "item 1", "item 2", ... in any language
    // Lowest and highest possible score where the file says (a .sav file's value labels).
    std::optional<std::pair<double, double>> scale;
};

// A file's size and time of change when it was read: reading it again notices a change.
struct FileStamp
{
    qint64 size = -1;
    QDateTime modified;

    bool operator==(const FileStamp&) const = default;
};

struct ItemData
{
    QString file; // the path as given; empty for pasted cells
    FileStamp stamp; // of the file as read
    QString sheet; // of a workbook, the sheet read
    QStringList notes; // what reading did that the person should know (a title row passed over)
    long persons = 0; // rows of scores
    long complete = 0; // rows with every item (of those asked for) present
    std::vector<ItemColumn> items; // every item column, in the file's order
    QStringList leftOut; // names of columns that are not item scores (an ID, a name)
    // Over the items asked for (all by default), in that order, from the complete rows.
    std::vector<std::size_t> gathered; // indexes into items
    CoMoments moments;

    // The words of reading's messages.
    Q_DECLARE_TR_FUNCTIONS(ItemData)
};

// A problem with the data, in words that name where it lies (file, line, column).
class ItemDataError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Where reading stands, and a way to stop it. progress gets a fraction from 0 to 1 now and
// then; cancelled is looked at as often. Both may be called from the reading thread.
struct ReadControl
{
    std::function<void(double)> progress;
    const std::atomic<bool>* cancelled = nullptr;
    // Of a workbook, the sheet to read: its name or its number from 1; empty: the first that
    // holds scores.
    QString sheet;
    // The file as read before: a file changed since is refused (ItemDataError).
    std::optional<FileStamp> unchanged;
};

// Reads a file: CSV and tab-separated text (the separator detected; UTF-8, UTF-16 with a
// byte-order mark, else Windows-1252, with a note), SPSS .sav, .zsav and .por, Stata .dta, SAS
// .sas7bdat and .xpt, Excel .xlsx and .xls, LibreOffice .ods (the sheet asked for, else the
// first with scores; title rows above the names passed over, with a note), the kind told by
// the file's first bytes. Pipes and devices are refused. The moments
// are gathered over the items named by `only` (indexes into the file's item columns, in that
// order), or all of them, with missing data left out listwise over those items. Throws
// ItemDataError with the message; a cancelled read throws ReadCancelled.
ItemData readItemData(const QString& path, const std::optional<std::vector<std::size_t>>& only = {},
    const ReadControl& control = {});
// The same for cells copied from a spreadsheet (tab-separated text).
ItemData readItemText(const QString& text, const std::optional<std::vector<std::size_t>>& only = {},
    const ReadControl& control = {});

class ReadCancelled : public std::exception
{
};
