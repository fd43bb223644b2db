#pragma once

#include "CoMoments.h"
#include "ScoreTable.h"
#include "TotalScores.h"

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
    // What the item asks, where the file says (a .sav variable's label); else empty.
    QString label;
    // Item, or why a column of numbers is left out (it can still be chosen).
    ScoreColumnKind kind = ScoreColumnKind::Item;
    long missing = 0; // persons without a score (an empty cell, NA, a missing code)
    double lowest = 0; // of its scores
    double highest = 0;
    bool keyed = false; // scored from an answer key: 1 right, 0 wrong
};

// A column that is not taken as an item, and why.
struct LeftOutColumn
{
    QString name;
    ScoreColumnKind why = ScoreColumnKind::Text;
    std::optional<std::size_t> item; // into ItemData::items where it could be chosen
};

// What reading takes from the person beyond the file.
struct ItemReadOptions
{
    std::vector<double> missingCodes; // numbers that mean a missing answer (-9, 99)
    // The persons complete over the items asked for are all that is wanted (one item chosen):
    // one item, or fewer than three complete persons, are no fault.
    bool countOnly = false;
    // The persons' totals wanted over these items (those gathered), some reversed: reading
    // then gathers them, a second time over the file where the first cannot answer.
    std::optional<TotalChoice> totals;
    // Answers scored from a key as they are read (AnswerKey): by item, or in the columns' order.
    std::vector<ScoreKeyAnswer> key;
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
    QStringList sheets; // of a workbook, the names of all its sheets, in order
    QStringList notes; // what reading did that the person should know (a title row passed over)
    long persons = 0; // rows of scores
    long complete = 0; // rows with every item (of those asked for) present
    // Every column of numbers, in the file's order: the items, and those left out that could
    // be items (kind says which).
    std::vector<ItemColumn> items;
    QStringList leftOut; // names of columns that are not taken as items (an ID, a name)
    std::vector<LeftOutColumn> leftOutColumns; // the same with why, in the file's order
    std::vector<double> missingCodes; // declared, and those below
    // Codes a .sav file labels outside the items' scale (-9 "refused"), read as missing.
    std::vector<std::pair<double, QString>> labelledMissing;
    // Scores in the items far outside the range most share (-9, 99 among 1 to 5): perhaps
    // codes nobody declared.
    std::vector<double> farValues;
    std::pair<double, double> sharedRange{0, 0};
    // Over the items asked for (all by default), in that order, from the complete rows.
    std::vector<std::size_t> gathered; // indexes into items
    CoMoments moments;
    // The persons' totals over the gathered items as asked for (ItemReadOptions::totals), or
    // unreversed where the first pass over the file could give them; else none.
    std::optional<TotalScores> totals;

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
    const ReadControl& control = {}, const ItemReadOptions& options = {});
// The same for cells copied from a spreadsheet (tab-separated text).
ItemData readItemText(const QString& text, const std::optional<std::vector<std::size_t>>& only = {},
    const ReadControl& control = {}, const ItemReadOptions& options = {});

// The chosen items (indexes into items) as columns of the moments gathered, in the chosen
// order; nothing where those moments cannot answer for them: an item was not gathered, or
// persons were left out listwise over other items. Then the file is read again with the
// chosen items as `only`.
std::optional<std::vector<std::size_t>> gatheredColumns(
    const ItemData& data, const std::vector<std::size_t>& chosen);

// The totals read for the chosen items (indexes into items) reversed as given, in any order;
// none where reading gathered them for others.
const TotalScores* totalsFor(const ItemData& data, const std::vector<std::size_t>& chosen,
    const std::vector<bool>& reversed);

// The scale to reverse an item on: the file's own (a .sav file's value labels), else the one
// given (--scale, the window's field); none leaves the lowest and highest score over the
// chosen items.
std::optional<std::pair<double, double>> itemScale(
    const ItemColumn& item, const std::optional<std::pair<double, double>>& given);

// Why a column is left out, as scripts read it: "text", "empty", "id", "date", "decimals",
// "range", "total", "person"; "item" for an item.
QString columnKindKey(ScoreColumnKind kind);

class ReadCancelled : public std::exception
{
};
