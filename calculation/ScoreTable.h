#pragma once

#include "CoMoments.h"

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Rows of cells (persons) into item columns and their co-moments, one row at a time.
// A first row that is not all numbers or missing holds the columns' names. A column whose
// first cell that is not missing is a number is an item; one whose first such cell is text (an
// ID, a name) is left out, as is a column with no cell at all. A text cell in an item column
// is a fault. Missing: an empty cell, NA and ".". The moments are gathered over the items
// asked for, from the rows that have all of them (listwise).
//
// While some column has had only missing cells, it is not known whether it is an item: the
// rows wait (up to Options::pendingCells cells). Past that, the table reads on to learn the
// columns only, and finish() asks for a second pass over the same rows with kinds() given.

// One cell of a table whose cells come typed (a spreadsheet); text is read as a text field is.
struct ScoreCell
{
    enum class Kind
    {
        Missing,
        Number,
        Text,
    };
    Kind kind = Kind::Missing;
    double number = 0;
    std::string_view text;
};

struct ScoreTableError : std::runtime_error
{
    enum class Kind
    {
        Empty, // no rows
        HeaderOnly, // names and no scores
        Ragged, // a row with more or fewer cells than the first (count, expected)
        NotAScore, // text in an item column (cell)
        TooManyItems, // more than kMaxItems (count)
        TooFewItems, // fewer than two items to gather (count)
        TooFewComplete, // fewer than three complete rows (count; expected: the persons)
        NoSuchItem, // an item asked for that the table lacks (count: its index)
    };

    ScoreTableError(Kind kind, long line = 0, long column = 0, long count = 0, long expected = 0,
        std::string cell = {});

    Kind kind;
    long line; // of the file, from 1; 0 where the fault is the whole table's
    long column; // from 1
    long count;
    long expected;
    std::string cell;
};

enum class ScoreColumnKind
{
    Undecided,
    Item,
    Text, // not scores: left out
    Empty, // no cell at all: left out
};

struct ScoreTableOptions
{
    bool decimalComma = false; // "2,5" is a number
    // Names given apart from the rows (a file that names its variables): then the first
    // row is scores, and rows are as wide as the names.
    std::optional<std::vector<std::string>> names;
    // Rows may be shorter than the first (the missing cells at their end left out), as
    // in a spreadsheet; text past the width is still a fault.
    bool shortRows = false;
    // Indexes into the items, in the order to gather; all items when not given.
    std::optional<std::vector<std::size_t>> only;
    // The kinds found by a first pass over the same rows.
    std::optional<std::vector<ScoreColumnKind>> kinds;
    std::size_t pendingCells = std::size_t(1) << 20;
};

class ScoreTable
{
public:
    static constexpr std::size_t kMaxItems = 1000;

    using ColumnKind = ScoreColumnKind;
    using Options = ScoreTableOptions;

    explicit ScoreTable(Options options = {});

    // A row of text fields, each with the file's line where it begins.
    void addFields(const std::vector<std::string_view>& fields, const std::vector<long>& lines);
    // A row of typed cells, on the given line (row) of the file.
    void addCells(const std::vector<ScoreCell>& cells, long line);

    // After the last row: false when a second pass is needed (see above). Throws
    // ScoreTableError for a table that gives no moments.
    bool finish();

    const std::vector<std::string>& names() const { return m_names; } // empty: unnamed
    const std::vector<ColumnKind>& kinds() const { return m_kinds; }
    const std::vector<std::size_t>& items() const { return m_items; } // columns, from 0
    const std::vector<std::size_t>& gathered() const { return m_gathered; } // into items()
    long persons() const { return m_persons; }
    long complete() const { return m_moments.count(); }
    const CoMoments& moments() const { return m_moments; }

    // The reading of one text field; exposed for the tests' own re-count.
    static ScoreCell::Kind classify(std::string_view field, bool decimalComma, double& number);

private:
    void addRow(long line);
    void takeHeader();
    void decide();
    void gather(const double* row);

    Options m_options;
    std::vector<std::string> m_names;
    std::vector<ColumnKind> m_kinds;
    std::vector<std::size_t> m_items;
    std::vector<std::size_t> m_gathered;
    std::size_t m_width = 0;
    std::size_t m_undecided = 0;
    bool m_started = false;
    bool m_decided = false;
    bool m_overflow = false;
    long m_persons = 0;
    CoMoments m_moments;
    // The row at hand: a number or NaN per column, and the cells that are text.
    std::vector<double> m_values;
    std::vector<ScoreCell::Kind> m_cellKinds;
    std::vector<std::string_view> m_texts;
    std::vector<std::string> m_numberTexts; // texts of numbers that may be names
    std::vector<long> m_lines;
    std::vector<double> m_pending; // rows waiting for the columns to be known
    std::vector<double> m_row;
};
