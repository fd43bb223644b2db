/*
 * Reads a score file or pasted cells into ItemData and turns every fault of the lower readers into
 * a translated message that names its place. readItemData checks the path and loads the quantile
 * module first. It then sends workbooks and statistics files to readTableFile, which is fed
 * through the readers' sink callbacks, and sends text to readText, which pulls rows from
 * DelimitedText. In both, TableEdges holds back the titles and notes around the table, and the
 * remaining rows go into a ScoreTable. Either reader may pass over the file more than once: again
 * with the column kinds the first pass settled, and for table files once more after labelled
 * missing codes turn up. A stamp taken at the start is checked before each later pass. result()
 * then builds the items, the left-out columns, the statistics and the notes from the finished
 * table.
 */
#include "ItemData.h"

#include "CountedText.h"
#include "DelimitedText.h"
#include "Modules.h"
#include "ScoreTable.h"
#include "TableEdges.h"
#include "Tables.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>
#include <exception>
#include <memory>

namespace {

// How a message names the place of a fault in one kind of source.
struct Place
{
    // Picks the word a message uses for a position: readTableFile sets Rows for spreadsheets and
    // Cases for statistics files, and text keeps Lines.
    enum class Lines
    {
        Lines, // a text file's lines
        Rows, // a spreadsheet's rows
        Cases, // a .sav file's cases
    };

    // The first argument of every message built here.
    QString source; // "data.csv", or the pasted cells
    Lines lines = Lines::Lines;
    // Set only by readTableFile, for table files that are not statistics kinds.
    bool letters = false; // columns as a spreadsheet names them (A, B, ..., AA)
    // Filled from the sink's columns callback and indexed by column − 1, so column 1 is names[0].
    std::vector<std::string> names; // a .sav file's columns go by their names

    QString at(long line) const
    {
        switch (lines) {
        case Lines::Rows:
            //: The place of a fault: the file, then the spreadsheet's row
            return ItemData::tr("%1, row %2").arg(source, QString::number(line));
        case Lines::Cases:
            //: The place of a fault: the file, then the SPSS file's case (a person)
            return ItemData::tr("%1, case %2").arg(source, QString::number(line));
        case Lines::Lines:
            break;
        }
        //: The place of a fault: the file, then the text's line
        return ItemData::tr("%1, line %2").arg(source, QString::number(line));
    }
    // A column by its name where the file names its variables, else its letters or number.
    QString columnName(long column) const
    {
        // Columns count from 1 here; a column the file names goes by that name, and any other goes
        // by its number or letters.
        if (column >= 1 && static_cast<std::size_t>(column) <= names.size())
            return QString::fromStdString(names[column - 1]);
        QString name = QString::number(column);
        if (letters) {
            name.clear();
            // Letters in bijective base 26: for column 28, (27 % 26) gives 'B' and n becomes 1,
            // then (0 % 26) gives 'A', so the name is "AB"; for column 26 the loop gives only 'Z'.
            for (long n = column; n > 0; n = (n - 1) / 26)
                name.prepend(QChar(u'A' + static_cast<char16_t>((n - 1) % 26)));
        }
        return name;
    }
    // A column the file names is called a "variable" in the message; any other is called a
    // "column" and goes by columnName.
    QString at(long line, long column) const
    {
        if (column >= 1 && static_cast<std::size_t>(column) <= names.size()) {
            const QString name = QString::fromStdString(names[column - 1]);
            switch (lines) {
            case Lines::Rows:
                //: The place of a fault: the file, the row and the column's name
                return ItemData::tr("%1, row %2, variable %3")
                    .arg(source, QString::number(line), name);
            case Lines::Cases:
                //: The place of a fault: the SPSS file, the case and the variable's name
                return ItemData::tr("%1, case %2, variable %3")
                    .arg(source, QString::number(line), name);
            case Lines::Lines:
                break;
            }
            // A text file's named column: line wording, variable name.
            return ItemData::tr("%1, line %2, variable %3")
                .arg(source, QString::number(line), name);
        }
        const QString name = columnName(column);
        switch (lines) {
        case Lines::Rows:
            //: The place of a fault: the file, the row and the column (a number or letters)
            return ItemData::tr("%1, row %2, column %3").arg(source, QString::number(line), name);
        case Lines::Cases:
            return ItemData::tr("%1, case %2, column %3").arg(source, QString::number(line), name);
        case Lines::Lines:
            break;
        }
        //: The place of a fault: the file, the line and the column (a number)
        return ItemData::tr("%1, line %2, column %3").arg(source, QString::number(line), name);
    }
};

// Each fault read here leaves as ItemDataError, with the message converted to a std::string.
[[noreturn]] void fail(const QString& message)
{
    throw ItemDataError(message.toStdString());
}

// Alpha's interval needs the quantile module; reading does not go on without it, so no
// report ever lacks the interval for want of it.
void needQuantiles()
{
    // Filled by loadQuantiles with its reason, which is shown below the message.
    QString why;
    if (!loadQuantiles(&why)) {
        fail(ItemData::tr(
            "Item scores cannot be analysed: the module for alpha's interval could not be "
            "loaded.\n\n%1")
                 .arg(why));
    }
}

// Maps the delimited reader's faults to messages; the reader's byte offset counts from 0, so it is
// shown plus 1.
[[noreturn]] void failText(const DelimitedTextError& error, const Place& place)
{
    using Kind = DelimitedTextError::Kind;
    switch (error.kind) {
    case Kind::ZeroByte:
        fail(ItemData::tr("%1: this is no text file of scores (a zero byte at byte %2).")
                 .arg(place.at(error.line, error.column), QString::number(error.offset + 1)));
    case Kind::NotUtf8:
        fail(ItemData::tr("%1: the text is not UTF-8 (byte %2).")
                 .arg(place.at(error.line, error.column), QString::number(error.offset + 1)));
    case Kind::QuoteNotClosed:
        fail(ItemData::tr("%1: a quoted cell has no closing quote before the end.")
                 .arg(place.at(error.line, error.column)));
    case Kind::AfterQuote:
        fail(ItemData::tr("%1: a quoted cell goes on after its closing quote.")
                 .arg(place.at(error.line, error.column)));
    case Kind::RowTooLong:
        break;
    }
    // A row too long is placed by its line alone, without a column.
    fail(ItemData::tr("%1: the row is too long for a table of scores.").arg(place.at(error.line)));
}

// Maps the score table's faults to messages placed by source, row or cell as each kind allows.
[[noreturn]] void failTable(const ScoreTableError& error, const Place& place)
{
    using Kind = ScoreTableError::Kind;
    switch (error.kind) {
    case Kind::Empty:
        // No single row is at fault for an empty or header-only table, so only the source is
        // named.
        fail(ItemData::tr("%1: there are no rows of scores.").arg(place.source));
    case Kind::HeaderOnly:
        fail(ItemData::tr("%1: there are names but no rows of scores.").arg(place.source));
    case Kind::Ragged:
        fail(ItemData::tr("%1: the row has %2 cells where the first row has %3.")
                 .arg(place.at(error.line), QString::number(error.count),
                     QString::number(error.expected)));
    case Kind::NotAScore:
        fail(ItemData::tr("%1: '%2' is not a score.")
                 .arg(place.at(error.line, error.column), QString::fromStdString(error.cell)));
    case Kind::TooManyItems:
        fail(ItemData::tr("%1: there are %2 items; at most %3 can be read.")
                 .arg(place.source, QString::number(error.count),
                     QString::number(ScoreTable::kMaxItems)));
    case Kind::TooFewItems:
        // Two source wordings are given, one for many items and one for a single item, chosen by
        // the count.
        fail(countedText("ItemData",
            QT_TRANSLATE_N_NOOP("ItemData", "%1: there are %n items; at least 2 are needed."),
            "%1: there is only %n item; at least 2 are needed.", int(error.count))
                 .arg(place.source));
    case Kind::TooFewComplete:
        fail(ItemData::tr(
            "%1: complete persons (with a score on every item): %2 of %3; at least 3 are "
            "needed.")
                 .arg(place.source, QString::number(error.count), QString::number(error.expected)));
    case Kind::TooLarge:
        fail(ItemData::tr("%1: the score %2 in column %3 is too large: sums of such scores "
                          "overflow.")
                 .arg(place.source, QString::fromStdString(error.cell),
                     place.columnName(error.column)));
    case Kind::KeyUnknownItem:
        //: %1 is the data file, %2 an item's name the answer key gives
        fail(ItemData::tr("%1: the answer key names '%2', which is no column of the file.")
                 .arg(place.source, QString::fromStdString(error.cell)));
    case Kind::KeyLength:
        //: %1 is the data file; %2 answers typed in order, %3 the file's columns for them
        fail(ItemData::tr("%1: the answer key gives %2 answers in order, but the file has %3 "
                          "columns of answers (without IDs and a person's particulars).")
                 .arg(place.source, QString::number(error.count), QString::number(error.expected)));
    // error.count is a 0-based item index: count 19 with expected 15 reads "there is no item 20;
    // there are 15".
    case Kind::NoSuchItem:
        break;
    }
    fail(ItemData::tr("%1: there is no item %2; there are %3.")
             .arg(place.source, QString::number(error.count + 1), QString::number(error.expected)));
}

// A file counts as unchanged only while both its size and its last-modified time are the same.
FileStamp stampOf(const QString& path)
{
    const QFileInfo info(path);
    return {info.size(), info.lastModified()};
}

// A file is read twice (a second pass, or again for other items): what changed between the
// two would mix two files' rows.
void checkUnchanged(const QString& path, const FileStamp& stamp, const Place& place)
{
    // Any difference in size or time stops the read instead of mixing rows from two versions of
    // the file.
    if (stampOf(path) != stamp)
        fail(ItemData::tr("%1 has changed since it was read; open it again to read it as it is "
                          "now.")
                 .arg(place.source));
}

// What a key tells of a table around which titles and notes may stand: the names of the
// items it scores (the row that holds them is the names), and its answers (lower case), which
// are scores.
struct KeyHints
{
    // Item names the key gives; an entry given only by its order adds no name.
    QStringList names;
    // Trimmed and lower-cased, so textKind compares a cell the same way: a key answer "B" matches
    // the cell " b ".
    QStringList answers;

    // Every key entry adds an answer, whether or not it names its item.
    explicit KeyHints(const std::vector<ScoreKeyAnswer>& key = {})
    {
        for (const ScoreKeyAnswer& answer : key) {
            if (!answer.item.empty())
                names << QString::fromStdString(answer.item);
            answers << QString::fromStdString(answer.answer).trimmed().toLower();
        }
    }
    // A key without item names still counts as keyed.
    bool keyed() const { return !answers.isEmpty(); }
    // A row that holds a name of the key's items holds the names.
    bool isNames(int named) const { return named > 0; }
};

// A cell's text as the table will read it: a key's answer is a score.
ScoreCell::Kind textKind(std::string_view text, bool decimalComma, const KeyHints& key)
{
    // A text cell that equals one of the key's answers counts as a number, so rows of letter
    // answers look like rows of scores to TableEdges and are not passed over as titles or notes.
    double number = 0;
    const ScoreCell::Kind kind = ScoreTable::classify(text, decimalComma, number);
    if (kind == ScoreCell::Kind::Text && key.keyed()
        && key.answers.contains(
            QString::fromUtf8(text.data(), qsizetype(text.size())).trimmed().toLower()))
        return ScoreCell::Kind::Number;
    return kind;
}

// A row's shape as what is written around a table is told by: kindOf gives a cell's kind as the
// table will read it, textOf its text.
template <typename Row, typename KindOf, typename TextOf>
RowShape rowShape(const Row& row, const KeyHints& key, KindOf kindOf, TextOf textOf)
{
    // Counts the number cells and the text cells and keeps each text trimmed; names is set once
    // any text equals a name of the key's items, compared case-sensitively.
    RowShape shape;
    int named = 0;
    for (const auto& cell : row) {
        const ScoreCell::Kind kind = kindOf(cell);
        // The comparison adds 1 for a number and 0 otherwise; missing cells count toward neither
        // total.
        shape.numbers += kind == ScoreCell::Kind::Number;
        if (kind == ScoreCell::Kind::Text) {
            ++shape.texts;
            shape.textCells.push_back(textOf(cell));
            // Looks up the text just stored, so a name counts only after trimming.
            named += key.names.contains(shape.textCells.back());
        }
    }
    shape.names = key.isNames(named);
    return shape;
}

// A row's texts where it holds no number (most rows are told at their first few cells).
// Answer sheets scored from a key are all text: no row of them is taken for a note.
template <typename Row, typename KindOf, typename TextOf>
std::optional<std::vector<QString>> rowNote(
    const Row& row, const KeyHints& key, KindOf kindOf, TextOf textOf)
{
    // With a key, every row returns no note.
    if (key.keyed())
        return std::nullopt;
    std::vector<QString> texts;
    for (const auto& cell : row) {
        const ScoreCell::Kind kind = kindOf(cell);
        // The first number anywhere in the row means it is no note; missing cells are skipped and
        // do not break a row of texts.
        if (kind == ScoreCell::Kind::Number)
            return std::nullopt;
        if (kind == ScoreCell::Kind::Text)
            texts.push_back(textOf(cell));
    }
    return texts;
}

// A workbook's rows as the reader hands them, for what is written around the table.
struct CellRowTraits
{
    using View = std::vector<readers::TableCell>;
    using Row = View;

    // Built from the same key the table reads with, so the edges see cells as the table will.
    KeyHints key;

    // Workbook rows are copied whole when TableEdges holds them.
    Row copy(const View& row) const { return row; }
    ScoreCell::Kind kindOf(const readers::TableCell& cell) const
    {
        // Typed numbers are kept, text is classified like a text file's field, and an empty cell
        // is missing.
        switch (cell.kind) {
        case readers::TableCell::Kind::Number:
            return ScoreCell::Kind::Number;
        case readers::TableCell::Kind::Text:
            // A workbook's text is read with a decimal point, never a comma.
            return textKind(cell.text.toStdString(), false, key);
        case readers::TableCell::Kind::Empty:
            break;
        }
        return ScoreCell::Kind::Missing;
    }
    static QString textOf(const readers::TableCell& cell) { return cell.text.trimmed(); }
    RowShape shape(const View& row) const
    {
        return rowShape(
            row, key, [this](const auto& cell) { return kindOf(cell); }, &CellRowTraits::textOf);
    }
    std::optional<std::vector<QString>> note(const View& row) const
    {
        return rowNote(
            row, key, [this](const auto& cell) { return kindOf(cell); }, &CellRowTraits::textOf);
    }
};

// A text file's row: its fields, each with the line where it begins.
struct TextRow
{
    // Owned copies, so a row held by TableEdges outlives the reader's buffer for the current row.
    std::vector<std::string> fields;
    // The line where each field begins, parallel to fields, for placing a fault within a quoted
    // multi-line cell.
    std::vector<long> lines;
};

struct TextRowView
{
    // References to the reader's current row; a held row is copied to a TextRow through copy.
    const std::vector<std::string_view>& fields;
    const std::vector<long>& lines;
    bool decimalComma = false;
};

struct TextRowTraits
{
    using View = TextRowView;
    using Row = TextRow;

    KeyHints key;

    // Copies the fields and at most as many line numbers as there are fields.
    Row copy(const View& row) const
    {
        return {std::vector<std::string>(row.fields.begin(), row.fields.end()),
            std::vector<long>(row.lines.begin(),
                row.lines.begin()
                    + static_cast<std::ptrdiff_t>(std::min(row.lines.size(), row.fields.size())))};
    }
    static QString textOf(std::string_view field)
    {
        // Fields are UTF-8 (decodingSource converts other encodings first) and are trimmed like
        // workbook text.
        return QString::fromUtf8(field.data(), qsizetype(field.size())).trimmed();
    }
    RowShape shape(const View& row) const
    {
        return rowShape(
            row.fields, key,
            [&](std::string_view field) { return textKind(field, row.decimalComma, key); },
            &TextRowTraits::textOf);
    }
    std::optional<std::vector<QString>> note(const View& row) const
    {
        return rowNote(
            row.fields, key,
            [&](std::string_view field) { return textKind(field, row.decimalComma, key); },
            &TextRowTraits::textOf);
    }
};

// The notes on what was passed over around the table.
void noteEdges(QStringList& notes, const Place& place,
    const std::vector<std::pair<long, QString>>& titles,
    const std::vector<std::pair<long, QString>>& below)
{
    // Each title or note passed over is reported with its row's place, titles first, then notes
    // below the table.
    for (const auto& [at, title] : titles) {
        //: A note: a row above the names, taken as a title and not read
        notes << ItemData::tr("%1: '%2' is taken as a title and passed over.")
                     .arg(place.at(at), title);
    }
    for (const auto& [at, note] : below) {
        //: A note: a row below the scores with one text cell (a source, a footnote), not read
        notes << ItemData::tr("%1: '%2' is taken as a note below the table and passed over.")
                     .arg(place.at(at), note);
    }
}

// A relaxed load is enough for a stop flag; the ReadCancelled thrown here is caught by neither
// catch in readText, so it leaves the read as it is.
void checkCancelled(const ReadControl& control)
{
    if (control.cancelled && control.cancelled->load(std::memory_order_relaxed))
        throw ReadCancelled();
}

// Builds ItemData from a finished table; scales and labels come only from table files, and text
// passes none.
ItemData result(const ScoreTable& table, const QString& file,
    const std::vector<std::optional<std::pair<double, double>>>& scales,
    const ItemReadOptions& options, const QStringList& labels = {})
{
    ItemData data;
    data.file = file;
    data.persons = table.persons();
    data.complete = table.complete();
    const auto& names = table.names();
    const auto& kinds = table.kinds();
    // Unnamed left-out columns are called "column N", counting from 1, while unnamed items below
    // are called "item N".
    const auto nameOf = [&](std::size_t column) {
        return names[column].empty() ? QStringLiteral("column %1").arg(column + 1)
                                     : QString::fromStdString(names[column]);
    };
    // data.items follows the order of table.items(), so an index into it is an item index and not
    // a column index.
    for (const std::size_t column : table.items()) {
        ItemColumn item;
        // Names of columns without one are names too, as a file would give them: the command
        // line takes them (--items "item 3") whatever the language.
        item.name = names[column].empty() ? QStringLiteral("item %1").arg(column + 1)
                                          : QString::fromStdString(names[column]);
        // Scales come from a table file's labels, by column; columns beyond them keep no scale.
        if (column < scales.size())
            item.scale = scales[column];
        item.kind = kinds[column];
        // Missing is persons less the numbers counted: 200 persons with 193 numbers gives 7.
        if (column < table.stats().size()) {
            const ScoreColumnStats& stats = table.stats()[column];
            item.missing = table.persons() - stats.numbers;
            item.lowest = stats.lowest;
            item.highest = stats.highest;
        }
        // QStringList::value yields an empty label for a column beyond those read.
        item.label = labels.value(qsizetype(column));
        // Keyed items are scored 0 or 1, so their scale is fixed at 0 to 1 whatever their labels
        // give.
        if (column < table.keyed().size() && table.keyed()[column]) {
            // Scored right or wrong, whatever scale the answers had.
            item.keyed = true;
            item.scale = std::make_pair(0.0, 1.0);
        }
        data.items.push_back(std::move(item));
    }
    // Every column whose kind is not Item becomes a left-out column, in column order.
    for (std::size_t column = 0; column < kinds.size(); ++column) {
        const ScoreColumnKind kind = kinds[column];
        if (kind == ScoreColumnKind::Item)
            continue;
        LeftOutColumn left;
        // A left-out column that is also among the table's items points at that item and shares
        // its name.
        const auto at = std::find(table.items().begin(), table.items().end(), column);
        if (at != table.items().end()) {
            left.item = std::size_t(at - table.items().begin());
            left.name = data.items[*left.item].name;
        } else {
            left.name = nameOf(column);
        }
        // A column of text named as IDs are is left out as one.
        left.why = kind == ScoreColumnKind::Text && ScoreTable::isIdName(names[column])
            ? ScoreColumnKind::Id
            : kind;
        // leftOut keeps the names alone; leftOutColumns keeps the reasons too.
        data.leftOut << left.name;
        data.leftOutColumns.push_back(std::move(left));
    }
    data.gathered = table.gathered();
    data.moments = table.moments();
    data.totals = table.totals();
    data.missingCodes = options.missingCodes;
    data.farValues = table.farValues();
    data.sharedRange = table.sharedRange();
    // The note on keyed scoring is added only where at least one column was scored from the key.
    const auto keyed = std::count(table.keyed().begin(), table.keyed().end(), true);
    if (keyed > 0) {
        //: A note: how the answers were scored from the answer key
        data.notes << countedText("ItemData",
            QT_TRANSLATE_N_NOOP("ItemData",
                "%n items scored from the answer key: the key's answer 1, any other 0, a blank "
                "missing."),
            "%n item scored from the answer key: the key's answer 1, any other 0, a blank "
            "missing.",
            int(keyed));
    }
    return data;
}

// Text through the delimited reader, a second time when the first pass left a column's kind
// open for too long.
enum class TextEncoding
{
    // UTF-8 text goes to the delimited reader as it is; the other encodings go through
    // decodingSource.
    Utf8,
    Utf16LE, // with its byte-order mark
    Utf16BE,
    Windows1252,
};

// Text in another encoding as UTF-8, as the delimited reader takes it.
ByteSource decodingSource(ByteSource raw, TextEncoding encoding)
{
    // Held in a shared pointer, so each copy of the returned source shares one decoder, one buffer
    // and one position.
    struct State
    {
        ByteSource raw;
        QStringDecoder decoder;
        // Raw bytes are pulled in chunks of 64 KiB.
        std::vector<char> in = std::vector<char>(std::size_t(1) << 16);
        QByteArray out;
        qsizetype at = 0;
        bool done = false;
    };
    auto state = std::make_shared<State>();
    state->raw = std::move(raw);
    switch (encoding) {
    case TextEncoding::Utf16LE:
        state->decoder = QStringDecoder(QStringConverter::Utf16LE);
        break;
    case TextEncoding::Utf16BE:
        state->decoder = QStringDecoder(QStringConverter::Utf16BE);
        break;
    case TextEncoding::Windows1252:
    case TextEncoding::Utf8:
        // Windows-1252 where Qt has it (with ICU); Latin-1 differs only in 0x80 to 0x9F.
        state->decoder = QStringDecoder("windows-1252");
        if (!state->decoder.isValid())
            state->decoder = QStringDecoder(QStringConverter::Latin1);
        break;
    }
    return [state](char* buffer, std::size_t size) -> std::size_t {
        // Refills until there is decoded output or the raw source is spent: a chunk can decode to
        // nothing, such as half of a UTF-16 unit, and the loop then reads on. The read that
        // returns 0 still feeds the decoder once more, with empty input.
        while (state->at == state->out.size() && !state->done) {
            const std::size_t got = state->raw(state->in.data(), state->in.size());
            state->done = got == 0;
            state->out = QString(state->decoder(QByteArrayView(state->in.data(), qsizetype(got))))
                             .toUtf8();
            state->at = 0;
        }
        // Hands out at most size bytes; once the raw source is spent and the output drained, it
        // returns 0, which ends the text.
        const qsizetype count
            = std::min<qsizetype>(static_cast<qsizetype>(size), state->out.size() - state->at);
        std::copy_n(state->out.constData() + state->at, count, buffer);
        state->at += count;
        return static_cast<std::size_t>(count);
    };
}

// A file's text that is not UTF-8, found on the first pass: it is read again as Windows-1252.
struct NotUtf8Text
{
};

// Reads delimited text in up to two passes: the first settles what it can, and a second runs with
// the column kinds the first pass found.
ItemData readText(const std::function<ByteSource()>& open, std::uint64_t size, const Place& place,
    const QString& file, const std::optional<std::vector<std::size_t>>& only,
    const ReadControl& control, const ItemReadOptions& readOptions,
    TextEncoding encoding = TextEncoding::Utf8)
{
    ScoreTableOptions options;
    options.only = only;
    options.missingCodes = readOptions.missingCodes;
    options.countOnly = readOptions.countOnly;
    options.totals = readOptions.totals;
    options.key = readOptions.key;
    // Pasted text has no file, so it has no stamp and no check for changes.
    const FileStamp stamp = file.isEmpty() ? FileStamp() : stampOf(file);
    for (int pass = 0; pass < 2; ++pass) {
        try {
            // Each later pass reads the file again from the start through open, which seeks to 0.
            if (pass > 0 && !file.isEmpty())
                checkUnchanged(file, stamp, place);
            ByteSource source = open();
            std::uint64_t read = 0;
            // Each pull checks for a stop and reports the share of raw bytes read, capped at 1;
            // with a size of 0 it reports no progress.
            ByteSource counted = [&](char* buffer, std::size_t length) {
                checkCancelled(control);
                const std::size_t got = source(buffer, length);
                read += got;
                if (control.progress && size > 0)
                    control.progress(std::min(1.0, double(read) / double(size)));
                return got;
            };
            DelimitedText text(encoding == TextEncoding::Utf8
                    ? counted
                    : decodingSource(std::move(counted), encoding));
            // The reader decides from the text whether a comma is the decimal mark; the table, the
            // edges and textKind all follow it.
            options.decimalComma = text.decimalComma();
            ScoreTable table(options);
            TableEdges<TextRowTraits> edges(TextRowTraits{KeyHints(options.key)});
            std::vector<std::string_view> fields;
            // Reused for each held row; it views the strings of the TextRow that TableEdges
            // returned.
            std::vector<std::string_view> heldFields;
            const auto addHeld = [&](const std::vector<std::pair<TextRow, long>>& rows) {
                for (const auto& [row, at] : rows) {
                    heldFields.assign(row.fields.begin(), row.fields.end());
                    table.addFields(heldFields, row.lines);
                }
            };
            while (text.next(fields)) {
                // take returns false while TableEdges holds the row or passes over it; when it is
                // true, the held rows go in first, so the table gets them in file order.
                if (!edges.take({fields, text.fieldLines(), options.decimalComma}, text.rowLine()))
                    continue;
                addHeld(edges.release());
                table.addFields(fields, text.fieldLines());
            }
            // Rows still held at the end of the text are settled here.
            addHeld(edges.finish());
            // finish() false means some column's kind was left open; the kinds found so far are
            // fixed for the second pass.
            if (table.finish()) {
                ItemData data = result(table, file, {}, readOptions);
                data.stamp = stamp;
                noteEdges(data.notes, place, edges.titles(), edges.notes());
                return data;
            }
            options.kinds = table.kinds();
        } catch (const DelimitedTextError& error) {
            // A file that is not UTF-8 on the first pass of a UTF-8 read goes back to readItemData
            // to be read as Windows-1252. Pasted text, and a fault on a later pass, get the
            // message instead.
            if (error.kind == DelimitedTextError::Kind::NotUtf8 && pass == 0 && !file.isEmpty()
                && encoding == TextEncoding::Utf8)
                throw NotUtf8Text();
            failText(error, place);
        } catch (const ScoreTableError& error) {
            failTable(error, place);
        }
    }
    // Reached only when both passes end without a finished table.
    fail(ItemData::tr("%1 could not be read.").arg(place.source));
}

// Labelled values of the items far outside the range their scores share (-9 "refused",
// 99 "not asked" beside 1 to 5) that the file holds: codes for missing answers.
std::vector<std::pair<double, QString>> labelledCodes(const ScoreTable& table,
    const std::vector<std::vector<std::pair<double, QString>>>& labels,
    const std::vector<double>& declared)
{
    // Finds the labelled values of item columns that lie more than 1 outside the range their
    // scores share: with the range 1 to 5, −9 (below 0) and 99 (above 6) are codes, but 6 is not.
    std::vector<std::pair<double, QString>> codes;
    const auto [lowest, highest] = table.sharedRange();
    for (std::size_t column = 0; column < labels.size() && column < table.kinds().size();
         ++column) {
        if (table.kinds()[column] != ScoreColumnKind::Item)
            continue;
        const ScoreColumnStats& stats = table.stats()[column];
        for (const auto& [value, label] : labels[column]) {
            // With countsFull set, every label counts as held; otherwise only values found among
            // the column's counts do.
            const bool held = stats.countsFull
                || std::any_of(stats.counts.begin(), stats.counts.end(),
                    [value](const std::pair<double, long>& each) { return each.first == value; });
            // A value already declared, or found in an earlier column, is not listed again, so
            // each code appears once with the first column's label.
            const bool known = std::find(declared.begin(), declared.end(), value) != declared.end()
                || std::any_of(
                    codes.begin(), codes.end(), [value](const std::pair<double, QString>& code) {
                        return code.first == value;
                    });
            if (held && !known && (value < lowest - 1 || value > highest + 1))
                codes.emplace_back(value, label);
        }
    }
    // Codes are listed from lowest to highest value.
    std::sort(
        codes.begin(), codes.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return codes;
}

// Reads workbooks and statistics files through the readers' callbacks, in up to three passes, each
// rebuilding the table and the edges from scratch.
ItemData readTableFile(const QString& path, const Place& basePlace,
    const std::optional<std::vector<std::size_t>>& only, const ReadControl& control,
    const ItemReadOptions& readOptions)
{
    Place place = basePlace;
    // Statistics files are placed by case and variable name; other table files by row and column
    // letters.
    const QString kind = readers::tableKind(path);
    if (!readers::isStatisticsKind(kind)) {
        place.lines = Place::Lines::Rows;
        place.letters = true;
    } else {
        place.lines = Place::Lines::Cases;
    }
    readers::setTableModule(modulePath(QStringLiteral("readers")));
    ScoreTableOptions options;
    options.only = only;
    options.shortRows = true;
    options.missingCodes = readOptions.missingCodes;
    options.countOnly = readOptions.countOnly;
    options.totals = readOptions.totals;
    options.key = readOptions.key;
    // The options given to result: as given, plus any labelled codes found, so ItemData reports
    // them among the missing codes.
    ItemReadOptions taken = readOptions;
    std::vector<std::pair<double, QString>> labelled;
    const FileStamp stamp = stampOf(path);
    // A first pass; another where labelled codes turn out to be missing; one listwise.
    for (int pass = 0; pass < 3; ++pass) {
        if (pass > 0)
            checkUnchanged(path, stamp, place);
        std::unique_ptr<ScoreTable> table;
        // Rebuilt on each pass with the key, so held rows never carry over from one pass to the
        // next.
        TableEdges<CellRowTraits> edges(CellRowTraits{KeyHints(options.key)});
        QString sheet;
        QStringList sheets;
        std::vector<std::optional<std::pair<double, double>>> scales;
        std::vector<std::vector<std::pair<double, QString>>> labels;
        QStringList itemLabels;
        std::exception_ptr failure;
        std::vector<ScoreCell> cells;
        std::vector<std::string> texts;
        // No exception may pass through the libraries' C code: the first is kept and the
        // reading stopped.
        const auto guarded = [&failure](const auto& work) {
            try {
                work();
                return true;
            } catch (...) {
                failure = std::current_exception();
                return false;
            }
        };
        readers::TableSink sink;
        // Records each column's name, date flag, scale, labels and label, then makes the table
        // with the names.
        sink.columns = [&](const std::vector<readers::TableColumn>& columns) {
            return guarded([&] {
                std::vector<std::string> names;
                options.dateColumns.clear();
                for (const readers::TableColumn& column : columns) {
                    names.push_back(column.name.toStdString());
                    options.dateColumns.push_back(column.date);
                    scales.push_back(column.scale);
                    labels.push_back(column.labels);
                    itemLabels.push_back(column.label);
                }
                // From here on, messages name this file's columns by their variable names.
                place.names = names;
                options.names = std::move(names);
                table = std::make_unique<ScoreTable>(options);
            });
        };
        // Makes the table on demand when no columns callback came first.
        const auto addRow = [&](const std::vector<readers::TableCell>& row, long number) {
            if (!table)
                table = std::make_unique<ScoreTable>(options);
            // texts holds each text cell's string beside cells for the call to addCells.
            cells.resize(row.size());
            texts.resize(row.size());
            for (std::size_t i = 0; i < row.size(); ++i) {
                const readers::TableCell& cell = row[i];
                // Reset first, so an empty reader cell adds a default ScoreCell and no value from
                // the previous row.
                cells[i] = ScoreCell();
                if (cell.kind == readers::TableCell::Kind::Number) {
                    cells[i].kind = ScoreCell::Kind::Number;
                    cells[i].number = cell.number;
                } else if (cell.kind == readers::TableCell::Kind::Text) {
                    texts[i] = cell.text.toStdString();
                    cells[i].kind = ScoreCell::Kind::Text;
                    cells[i].text = texts[i];
                }
            }
            table->addCells(cells, number);
        };
        sink.row = [&](const std::vector<readers::TableCell>& row, long number) {
            return guarded([&] {
                checkCancelled(control);
                // Only spreadsheets look for titles and notes around the table; the cases of a
                // statistics file go straight in.
                if (place.lines == Place::Lines::Rows && !edges.take(row, number))
                    return;
                for (const auto& [held, at] : edges.release())
                    addRow(held, at);
                addRow(row, number);
            });
        };
        // Lets the reader ask between steps whether to stop.
        sink.carryOn = [&] { return guarded([&] { checkCancelled(control); }); };
        sink.sheetName = [&sheet](const QString& name) { sheet = name; };
        sink.sheets = [&sheets](const QStringList& names) { sheets = names; };
        sink.sheet = control.sheet;
        sink.progress = [&](double fraction) {
            return guarded([&] {
                checkCancelled(control);
                if (control.progress)
                    control.progress(fraction);
            });
        };
        QString why;
        // The reader calls the sink above while it reads; nothing may throw until it returns.
        const readers::TableRead outcome = readers::readTable(path, sink, &why);
        try {
            // The first fault stored by a callback, such as a stop or a table fault, is thrown
            // here, outside the reader.
            if (failure)
                std::rethrow_exception(failure);
            if (outcome == readers::TableRead::Failed)
                fail(ItemData::tr("%1 could not be read: %2").arg(place.source, why));
            // Rows still held when the sheet ends are settled as in readText.
            for (const auto& [held, at] : edges.finish())
                addRow(held, at);
            if (!table)
                table = std::make_unique<ScoreTable>(options);
            const bool done = table->finish();
            // Only on the first pass, while no kinds are fixed and no codes have been found:
            // labelled codes become missing codes, and the file is read again from the start.
            if (!options.kinds && labelled.empty()) {
                labelled = labelledCodes(*table, labels, options.missingCodes);
                if (!labelled.empty()) {
                    for (const auto& code : labelled) {
                        options.missingCodes.push_back(code.first);
                        taken.missingCodes.push_back(code.first);
                    }
                    // Cleared so the columns callback fills the names again on the next pass.
                    options.names.reset();
                    continue;
                }
            }
            // On a finished table, progress is set to its end before the data are built.
            if (done) {
                if (control.progress)
                    control.progress(1.0);
                // The scale runs over the labelled answers, not over the codes (declared, or
                // labelled far outside the scores, held or not).
                for (std::size_t column = 0; column < scales.size() && column < labels.size();
                     ++column) {
                    std::vector<double> answers;
                    const auto [lowest, highest] = table->sharedRange();
                    for (const auto& [value, label] : labels[column]) {
                        const bool code = std::find(options.missingCodes.begin(),
                                              options.missingCodes.end(), value)
                                != options.missingCodes.end()
                            || value < lowest - 1 || value > highest + 1;
                        if (!code)
                            answers.push_back(value);
                    }
                    // On an empty list the iterators are end iterators; they are dereferenced only
                    // when there are at least two answers.
                    const auto [low, high] = std::minmax_element(answers.begin(), answers.end());
                    if (answers.size() != labels[column].size())
                        scales[column] = answers.size() >= 2 && *low < *high
                            ? std::make_optional(std::make_pair(*low, *high))
                            : std::nullopt;
                }
                ItemData data = result(*table, path, scales, taken, itemLabels);
                data.labelledMissing = labelled;
                data.stamp = stamp;
                data.sheet = sheet;
                data.sheets = sheets;
                noteEdges(data.notes, place, edges.titles(), edges.notes());
                return data;
            }
            // The next pass reads with these kinds; the names are cleared so the columns callback
            // sets them again.
            options.kinds = table->kinds();
            options.names.reset();
        } catch (const ScoreTableError& error) {
            failTable(error, place);
        }
    }
    // Reached only when all three passes end without a finished table.
    fail(ItemData::tr("%1 could not be read.").arg(place.source));
}

} // namespace

// Reads a file of scores, choosing the reader by the kind of file and, for text, by its encoding.
ItemData readItemData(const QString& path, const std::optional<std::vector<std::size_t>>& only,
    const ReadControl& control, const ItemReadOptions& options)
{
    // Loaded before anything else, so no path is checked if the interval cannot be computed.
    needQuantiles();
    const QFileInfo info(path);
    // Messages name the file by its name alone, without its folder.
    Place place{info.fileName()};
    if (!info.exists())
        fail(ItemData::tr("%1: there is no such file.").arg(QDir::toNativeSeparators(path)));
    if (info.isDir())
        fail(ItemData::tr("%1 is a folder, not a file of scores.")
                 .arg(QDir::toNativeSeparators(path)));
    // A pipe or a device would be waited on, or read without end.
    if (!info.isFile())
        fail(ItemData::tr("%1 is not a file of scores but a pipe or a device; such are not "
                          "read.")
                 .arg(QDir::toNativeSeparators(path)));
    // A stamp the caller passes must still match before any reading starts.
    if (control.unchanged)
        checkUnchanged(path, *control.unchanged, place);
    // Shared by the open function and each source it makes, so the file stays open through every
    // pass.
    auto file = std::make_shared<QFile>(path);
    if (!file->open(QIODevice::ReadOnly))
        fail(ItemData::tr("%1 cannot be read: %2")
                 .arg(QDir::toNativeSeparators(path), file->errorString()));
    // Table files are read by path, so this QFile serves only to learn whether the file can be
    // opened.
    if (readers::isTableFile(path)) {
        file.reset();
        return readTableFile(path, place, only, control, options);
    }
    if (const QString kind = readers::foreignKind(path); !kind.isEmpty()) {
        //: %2 names a kind of file (PDF, PNG)
        fail(ItemData::tr("%1: %2 files are not read; save the scores as CSV, as a workbook "
                          "(.xlsx, .ods, .xls) or as an SPSS, Stata or SAS file.")
                 .arg(place.source, kind));
    }
    // Each call seeks to the start, so every pass reads the whole file; a failed seek or read
    // stops with the file's error.
    const auto open = [file, place]() -> ByteSource {
        if (!file->seek(0))
            fail(ItemData::tr("%1 cannot be read: %2").arg(place.source, file->errorString()));
        return [file, place](char* buffer, std::size_t size) -> std::size_t {
            const qint64 got = file->read(buffer, static_cast<qint64>(size));
            if (got < 0)
                fail(ItemData::tr("%1 cannot be read: %2").arg(place.source, file->errorString()));
            return static_cast<std::size_t>(got);
        };
    };
    const auto size = static_cast<std::uint64_t>(file->size());
    // peek leaves the position alone; only the two UTF-16 byte-order marks are looked for.
    const QByteArray start = file->peek(2);
    TextEncoding encoding = TextEncoding::Utf8;
    if (start == QByteArrayView("\xFF\xFE"))
        encoding = TextEncoding::Utf16LE;
    else if (start == QByteArrayView("\xFE\xFF"))
        encoding = TextEncoding::Utf16BE;
    // UTF-16 is decoded on every pass, and a note tells that it was.
    if (encoding != TextEncoding::Utf8) {
        ItemData data = readText(open, size, place, path, only, control, options, encoding);
        //: A note: the text file's encoding, which is not the usual one
        data.notes << ItemData::tr("%1 is UTF-16 text (with a byte-order mark) and was read as "
                                   "such.")
                          .arg(place.source);
        return data;
    }
    // UTF-8 is tried first; on NotUtf8Text the whole file is read again as Windows-1252, with a
    // note asking the person to check the names.
    try {
        return readText(open, size, place, path, only, control, options);
    } catch (const NotUtf8Text&) {
        ItemData data
            = readText(open, size, place, path, only, control, options, TextEncoding::Windows1252);
        //: A note: the text file's encoding, which is not the usual one
        data.notes << ItemData::tr("%1 is not UTF-8 text; it was read as Windows-1252 (Western "
                                   "European): see that its names read right.")
                          .arg(place.source);
        return data;
    }
}

// Reads pasted cells as UTF-8 text; with no file there is no stamp and no fallback encoding.
ItemData readItemText(const QString& text, const std::optional<std::vector<std::size_t>>& only,
    const ReadControl& control, const ItemReadOptions& options)
{
    needQuantiles();
    // Shared, so each source made by open reads the same bytes, starting from its own position 0.
    const auto bytes = std::make_shared<QByteArray>(text.toUtf8());
    Place place{ItemData::tr("Pasted cells")};
    const auto open = [bytes]() -> ByteSource {
        return [bytes, at = qsizetype(0)](char* buffer, std::size_t size) mutable -> std::size_t {
            const qsizetype count
                = std::min<qsizetype>(static_cast<qsizetype>(size), bytes->size() - at);
            std::copy_n(bytes->constData() + at, count, buffer);
            at += count;
            return static_cast<std::size_t>(count);
        };
    };
    return readText(
        open, static_cast<std::uint64_t>(bytes->size()), place, QString(), only, control, options);
}

// Maps the chosen item indexes to their positions among the columns reading gathered statistics
// for: with gathered {0, 2, 5} and chosen {5, 0}, it gives {2, 0}. It gives nothing when a chosen
// item was not gathered, or when some persons are incomplete and the choice is not exactly the
// gathered one.
std::optional<std::vector<std::size_t>> gatheredColumns(
    const ItemData& data, const std::vector<std::size_t>& chosen)
{
    const std::vector<std::size_t>& gathered = data.gathered;
    if (data.complete < data.persons && chosen != gathered)
        return std::nullopt;
    std::vector<std::size_t> columns;
    for (const std::size_t item : chosen) {
        const auto at = std::find(gathered.begin(), gathered.end(), item);
        if (at == gathered.end())
            return std::nullopt;
        columns.push_back(std::size_t(at - gathered.begin()));
    }
    return columns;
}

// Totals count only when they were made for this very choice and these reversals; otherwise null.
const TotalScores* totalsFor(
    const ItemData& data, const std::vector<std::size_t>& chosen, const std::vector<bool>& reversed)
{
    if (!data.totals || !data.totals->choice().sameAs(chosen, reversed))
        return nullptr;
    return &*data.totals;
}

// The item's own scale, from the file's labels or fixed at 0 to 1 by a key, comes before the one
// given.
std::optional<std::pair<double, double>> itemScale(
    const ItemColumn& item, const std::optional<std::pair<double, double>>& given)
{
    return item.scale ? item.scale : given;
}

// Fixed lower-case keys that stay the same in every language; Undecided and Item both give "item".
QString columnKindKey(ScoreColumnKind kind)
{
    switch (kind) {
    case ScoreColumnKind::Undecided:
    case ScoreColumnKind::Item:
        break;
    case ScoreColumnKind::Text:
        return QStringLiteral("text");
    case ScoreColumnKind::Empty:
        return QStringLiteral("empty");
    case ScoreColumnKind::Id:
        return QStringLiteral("id");
    case ScoreColumnKind::Date:
        return QStringLiteral("date");
    case ScoreColumnKind::Decimals:
        return QStringLiteral("decimals");
    case ScoreColumnKind::OffRange:
        return QStringLiteral("range");
    case ScoreColumnKind::Total:
        return QStringLiteral("total");
    case ScoreColumnKind::Person:
        return QStringLiteral("person");
    }
    return QStringLiteral("item");
}
