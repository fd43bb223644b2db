#pragma once

#include "CoMoments.h"

#include <QCoreApplication>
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
};

struct ItemData
{
    QString file; // the path as given; empty for pasted cells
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
};

// Reads a file: CSV and tab-separated text (the separator detected; UTF-8, with or without a
// byte-order mark), SPSS .sav, Excel .xlsx and LibreOffice .ods (the first sheet). The moments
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
