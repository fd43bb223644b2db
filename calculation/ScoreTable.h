#pragma once

#include "CoMoments.h"
#include "TotalScores.h"

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

// Rows of cells (persons) into item columns and their co-moments, one row at a time.
// A first row that is not all numbers or missing holds the columns' names. Missing: an empty
// cell, NA, N/A, na, NaN, ".", "-", #NULL!, #N/A and a spreadsheet's error cells (#DIV/0!,
// #VALUE!, ...), and any number among the declared missing codes.
//
// Which columns are items is decided once all rows are read, from each column's cells: a
// column of mostly text is left out (as dates where the text is mostly dates), as are IDs
// (named ID or Code, or ten or more distinct whole numbers, more than the shared range
// holds), columns with decimals finer than halves where most columns are whole, columns
// whose range lies far from the one most columns share (an age beside answers of 1 to 5),
// a total (each row the sum of some of the items), and columns named as a person's
// particulars (gender, age, education). A column of mostly numbers with some text is an
// item with a fault at its first text cell. The first pass gathers the moments over the
// columns that start as numbers; where the items chosen are not those, or cells were
// missing, finish() asks for a second pass over the same rows with kinds() given (listwise
// over the items).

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
        TooLarge, // scores so large that their sums overflow (column; cell: the score)
        KeyUnknownItem, // the answer key names a column the table lacks (cell: the name)
        KeyLength, // a key by position with another number of answers (count) than columns
                   // (expected)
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
    Id, // named ID or Code, or ten or more distinct whole numbers: left out
    Date, // text that is mostly dates: left out
    Decimals, // decimals finer than halves where most columns hold whole numbers: left out
    OffRange, // a range far from the one most columns share: left out
    Total, // each row the sum of some of the items: left out
    Person, // named as a person's particulars (gender, age, education): left out
};

// What the first pass learns of one column, over all its cells.
struct ScoreColumnStats
{
    static constexpr std::size_t kCountedValues = 64;

    long numbers = 0; // cells that are numbers (not declared missing)
    long texts = 0;
    long dates = 0; // texts that look like dates
    long coded = 0; // numbers taken as missing for a declared code
    double lowest = 0;
    double highest = 0;
    bool whole = true; // every number whole
    bool halves = true; // every number a multiple of one half
    bool repeats = false; // some number came twice
    long firstTextLine = 0;
    std::string firstText;
    // The distinct numbers with their cells, while there are at most kCountedValues of them.
    std::vector<std::pair<double, long>> counts;
    bool countsFull = false;
    // The lowest and highest of the values most cells hold (codes far off left out).
    std::pair<double, double> core() const;
};

// The right answer to one item; a cell that equals it scores 1, any other answer 0. The
// item by its column's name, or empty where the answers go to the columns in order.
struct ScoreKeyAnswer
{
    std::string item;
    std::string answer;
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
    // The persons' totals wanted over these items (the same as those gathered, in any order),
    // some reversed. Without it, the first pass's totals over the items unreversed are kept
    // where they answer.
    std::optional<TotalChoice> totals;
    // The kinds found by a first pass over the same rows.
    std::optional<std::vector<ScoreColumnKind>> kinds;
    // Numbers that mean a missing answer (-9, 99).
    std::vector<double> missingCodes;
    // Columns whose numbers the file shows as dates (a .sav file's date formats).
    std::vector<bool> dateColumns;
    // Only the complete rows over the items gathered are wanted (a count, no analysis): one
    // item, or fewer than three complete rows, stand.
    bool countOnly = false;
    // Items scored from a key while reading (right 1, wrong 0, blank missing): by name, or,
    // where no answer names its item, the columns in order, those named as IDs or a person's
    // particulars passed over. A keyed column is an item whatever its answers look like.
    std::vector<ScoreKeyAnswer> key;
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
    // ScoreTableError for a table that gives no moments; where fewer than two columns look
    // like items but more could be chosen, the table stands with those it took.
    bool finish();

    const std::vector<std::string>& names() const { return m_names; } // empty: unnamed
    const std::vector<ColumnKind>& kinds() const { return m_kinds; }
    // Columns of numbers, from 0: the items and the columns left out that could be items.
    const std::vector<std::size_t>& items() const { return m_items; }
    const std::vector<ScoreColumnStats>& stats() const { return m_stats; }
    // The lowest and highest score most columns share (their medians).
    std::pair<double, double> sharedRange() const { return m_shared; }
    // Numbers in the items far outside the shared range (-9, 99 among 1 to 5): perhaps codes.
    std::vector<double> farValues() const;
    const std::vector<std::size_t>& gathered() const { return m_gathered; } // into items()
    // Per column, whether the key scored it.
    const std::vector<bool>& keyed() const { return m_keyed; }
    long persons() const { return m_persons; }
    long complete() const { return m_moments.count(); }
    const CoMoments& moments() const { return m_moments; }
    // The totals over the complete rows as asked for (Options::totals), or over the items
    // gathered unreversed; none where this reading did not gather them.
    const std::optional<TotalScores>& totals() const { return m_totals; }

    // The reading of one text field; exposed for the tests' own re-count.
    static ScoreCell::Kind classify(std::string_view field, bool decimalComma, double& number);
    // Whether a column's name says it holds IDs (ID, Code, in any case).
    static bool isIdName(const std::string& name);
    // Whether a column's name says it holds a person's particulars (gender, sex, age,
    // education, in a few languages, in any case).
    static bool isPersonName(const std::string& name);

private:
    void addRow(long line);
    void takeHeader();
    void count(std::size_t column, long line);
    void countNumber(std::size_t column, double value, long cells);
    void foldSmallScores();
    void decideKinds();
    bool isTotal(std::size_t column, const std::vector<std::size_t>& items) const;
    void decide();
    void gather(const double* row);
    bool takeFirstPass();
    bool canChooseMore() const;
    void checkSums() const;
    void resolveKey();
    void scoreKeyed();

    Options m_options;
    std::vector<std::string> m_names;
    std::vector<ColumnKind> m_kinds;
    std::vector<std::size_t> m_items;
    std::vector<std::size_t> m_gathered;
    std::vector<ScoreColumnStats> m_stats;
    std::vector<std::unordered_set<double>> m_seen; // for repeats, while few enough
    // The cells holding each whole score from 0 to kSmallScores - 1, per column: nearly every
    // cell of an item, counted without a look at the column's statistics.
    static constexpr std::size_t kSmallScores = 16;
    std::vector<long> m_smallScores;
    std::pair<double, double> m_shared{0, 0};
    std::size_t m_width = 0;
    bool m_started = false;
    bool m_firstRow = true;
    long m_persons = 0;
    CoMoments m_moments;
    // The first pass: the columns that start as numbers, and their moments.
    std::vector<std::size_t> m_candidates;
    bool m_gatherCandidates = false;
    CoMoments m_candidateMoments;
    TotalScores m_candidateTotals; // the candidates' sums over their complete rows
    // Where the totals asked for are gathered: positions in the row of the items gathered,
    // and whether each counts reversed.
    std::vector<std::pair<std::size_t, bool>> m_totalParts;
    std::optional<TotalScores> m_totals;
    // The row at hand: a number or NaN per column, and the cells that are text.
    std::vector<double> m_values;
    std::vector<ScoreCell::Kind> m_cellKinds;
    std::vector<std::string_view> m_texts;
    std::vector<std::string> m_numberTexts; // texts of numbers that may be names
    std::vector<long> m_lines;
    std::vector<double> m_row;
    // The key's answer per column (keyed columns only), as text and, where it is one, a number.
    std::vector<bool> m_keyed;
    std::vector<std::string> m_keyTexts;
    std::vector<std::optional<double>> m_keyNumbers;
};
