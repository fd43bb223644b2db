/*
 * Reads persons' item scores into ItemData, from delimited text, from a workbook or .sav file
 * through the table library, or from pasted cells, and turns every reader's fault into one
 * translated ItemDataError. readItemData and readItemText first require the quantile module, then
 * feed bytes through DelimitedText, or cells through tk::readTable, into a ScoreTable that judges
 * the columns and gathers the moments; result() copies what the table found into ItemData. Each
 * reader makes at most two passes, the second with the column kinds the first left. A set cancel
 * flag throws ReadCancelled from inside a read, and progress goes out as a fraction of bytes or as
 * the table library reports it.
 */
#include "ItemData.h"

#include "DelimitedText.h"
#include "Modules.h"
#include "ScoreTable.h"
#include "Tables.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <exception>
#include <memory>

namespace {

// The context is ItemData, so these messages are translated apart from the window's own.
QString tr(const char* text)
{
    return QCoreApplication::translate("ItemData", text);
}

// How a message names the place of a fault in one kind of source.
struct Place
{
    QString source; // "data.csv", or the pasted cells
    QString line; // "line %1", "row %1" or "case %1"
    bool letters = false; // columns as a spreadsheet names them (A, B, ..., AA)
    std::vector<std::string> names; // a .sav file's columns go by their names

    QString at(long line) const
    {
        return QStringLiteral("%1, %2").arg(source, this->line.arg(line));
    }
    // Names a 1-based column: by its .sav variable name where one is known for it, else by number,
    // else in spreadsheet letters. Letters are bijective base 26: for 28, (27 % 26) gives B and n
    // becomes 27 / 26 = 1, which puts A in front, so AB; 26 gives Z alone.
    QString column(long column) const
    {
        if (column >= 1 && static_cast<std::size_t>(column) <= names.size())
            return tr("variable %1").arg(QString::fromStdString(names[column - 1]));
        if (!letters)
            return tr("column %1").arg(column);
        QString name;
        for (long n = column; n > 0; n = (n - 1) / 26)
            name.prepend(QChar(u'A' + static_cast<char16_t>((n - 1) % 26)));
        return tr("column %1").arg(name);
    }
    QString at(long line, long column) const
    {
        return QStringLiteral("%1, %2").arg(at(line), this->column(column));
    }
};

// Every failure in this file leaves it as an ItemDataError that carries the translated message as
// a std::string.
[[noreturn]] void fail(const QString& message)
{
    throw ItemDataError(message.toStdString());
}

// Alpha's interval needs the quantile module; reading does not go on without it, so no
// report ever lacks the interval for want of it.
void needQuantiles()
{
    QString why;
    if (!loadQuantiles(&why)) {
        fail(tr("Item scores cannot be analysed: the module for alpha's interval could not be "
                "loaded.\n\n%1")
                 .arg(why));
    }
}

// The reader's offsets start at zero, so the byte named is offset + 1. RowTooLong and any kind not
// listed reach the message after the switch, which names the line only.
[[noreturn]] void failText(const DelimitedTextError& error, const Place& place)
{
    using Kind = DelimitedTextError::Kind;
    switch (error.kind) {
    case Kind::ZeroByte:
        fail(tr("%1: this is no text file of scores (a zero byte at byte %2).")
                 .arg(place.at(error.line, error.column))
                 .arg(error.offset + 1));
    case Kind::NotUtf8:
        fail(tr("%1: the text is not UTF-8 (byte %2).")
                 .arg(place.at(error.line, error.column))
                 .arg(error.offset + 1));
    case Kind::QuoteNotClosed:
        fail(tr("%1: a quoted cell has no closing quote before the end.")
                 .arg(place.at(error.line, error.column)));
    case Kind::AfterQuote:
        fail(tr("%1: a quoted cell goes on after its closing quote.")
                 .arg(place.at(error.line, error.column)));
    case Kind::RowTooLong:
        break;
    }
    fail(tr("%1: the row is too long for a table of scores.").arg(place.at(error.line)));
}

// Each case ends in fail(), so none falls through. NoSuchItem and any kind not listed reach the
// last message, which shows count + 1 beside expected.
[[noreturn]] void failTable(const ScoreTableError& error, const Place& place)
{
    using Kind = ScoreTableError::Kind;
    switch (error.kind) {
    case Kind::Empty:
        fail(tr("%1: there are no rows of scores.").arg(place.source));
    case Kind::HeaderOnly:
        fail(tr("%1: there are names but no rows of scores.").arg(place.source));
    case Kind::Ragged:
        fail(tr("%1: the row has %2 cells where the first row has %3.")
                 .arg(place.at(error.line))
                 .arg(error.count)
                 .arg(error.expected));
    case Kind::NotAScore:
        fail(tr("%1: '%2' is not a score.")
                 .arg(place.at(error.line, error.column), QString::fromStdString(error.cell)));
    case Kind::TooManyItems:
        fail(tr("%1: there are %2 items; at most %3 can be read.")
                 .arg(place.source)
                 .arg(error.count)
                 .arg(ScoreTable::kMaxItems));
    case Kind::TooFewItems:
        if (error.count == 1)
            fail(tr("%1: there is only 1 item; at least 2 are needed.").arg(place.source));
        fail(tr("%1: there are %2 items; at least 2 are needed.")
                 .arg(place.source)
                 .arg(error.count));
    case Kind::TooFewComplete:
        fail(tr("%1: complete persons (with a score on every item): %2 of %3; at least 3 are "
                "needed.")
                 .arg(place.source)
                 .arg(error.count)
                 .arg(error.expected));
    case Kind::NoSuchItem:
        break;
    }
    fail(tr("%1: there is no item %2; there are %3.")
             .arg(place.source)
             .arg(error.count + 1)
             .arg(error.expected));
}

// Without a flag the read cannot be cancelled. Neither reader below catches ReadCancelled, so it
// leaves the read and goes to the caller.
void checkCancelled(const ReadControl& control)
{
    if (control.cancelled && control.cancelled->load(std::memory_order_relaxed))
        throw ReadCancelled();
}

// Items are named by their column in the file, so a nameless third column is "item 3" even when
// earlier columns were left out. Scales are looked up by that same column index and are absent for
// text, which passes none. leftOut lists only the columns the table judged Text or Empty.
ItemData result(const ScoreTable& table, const QString& file,
    const std::vector<std::optional<std::pair<double, double>>>& scales)
{
    ItemData data;
    data.file = file;
    data.persons = table.persons();
    data.complete = table.complete();
    const auto& names = table.names();
    for (const std::size_t column : table.items()) {
        ItemColumn item;
        item.name = names[column].empty() ? tr("item %1").arg(column + 1)
                                          : QString::fromStdString(names[column]);
        if (column < scales.size())
            item.scale = scales[column];
        data.items.push_back(std::move(item));
    }
    for (std::size_t column = 0; column < table.kinds().size(); ++column) {
        if (table.kinds()[column] == ScoreColumnKind::Text
            || table.kinds()[column] == ScoreColumnKind::Empty)
            data.leftOut.push_back(names[column].empty() ? tr("column %1").arg(column + 1)
                                                         : QString::fromStdString(names[column]));
    }
    data.gathered = table.gathered();
    data.moments = table.moments();
    return data;
}

// Text through the delimited reader, a second time when the first pass left a column's kind
// open for too long.
ItemData readText(const std::function<ByteSource()>& open, std::uint64_t size, const Place& place,
    const QString& file, const std::optional<std::vector<std::size_t>>& only,
    const ReadControl& control)
{
    ScoreTableOptions options;
    options.only = only;
    // A pass whose finish() returns false hands its column kinds to the next pass; after two such
    // passes the read fails.
    for (int pass = 0; pass < 2; ++pass) {
        try {
            // open() runs again on each pass, so every pass starts from the first byte.
            ByteSource source = open();
            std::uint64_t read = 0;
            // Each chunk is preceded by a cancel check. Progress is the bytes read over size,
            // capped at 1, and none is reported when size is 0.
            DelimitedText text([&](char* buffer, std::size_t length) {
                checkCancelled(control);
                const std::size_t got = source(buffer, length);
                read += got;
                if (control.progress && size > 0)
                    control.progress(std::min(1.0, double(read) / double(size)));
                return got;
            });
            // The decimal comma is taken from the reader before the table is made, since the table
            // takes its options when it is created.
            options.decimalComma = text.decimalComma();
            ScoreTable table(options);
            std::vector<std::string_view> fields;
            while (text.next(fields))
                table.addFields(fields, text.fieldLines());
            if (table.finish())
                return result(table, file, {});
            options.kinds = table.kinds();
        } catch (const DelimitedTextError& error) {
            failText(error, place);
        } catch (const ScoreTableError& error) {
            failTable(error, place);
        }
    }
    fail(tr("%1 could not be read.").arg(place.source));
}

ItemData readTableFile(const QString& path, const Place& basePlace,
    const std::optional<std::vector<std::size_t>>& only, const ReadControl& control)
{
    Place place = basePlace;
    // Any source but a .sav file names rows and lettered columns as a spreadsheet does. A .sav
    // file names cases, and names its columns by variable name once they are known.
    const QString kind = tk::tableKind(path);
    if (kind != QLatin1String("sav")) {
        place.line = tr("row %1");
        place.letters = true;
    } else {
        place.line = tr("case %1");
    }
    tk::setTableModule(modulePath(QStringLiteral("tktables")));
    ScoreTableOptions options;
    options.only = only;
    options.shortRows = true;
    for (int pass = 0; pass < 2; ++pass) {
        std::unique_ptr<ScoreTable> table;
        std::vector<std::optional<std::pair<double, double>>> scales;
        std::exception_ptr failure;
        // cells and texts are reused from row to row; texts holds each text cell's converted
        // string beside its cell until the next row.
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
        tk::TableSink sink;
        // When the library gives columns, the table is made with their names, and each column's
        // scale is kept in order for result().
        sink.columns = [&](const std::vector<tk::TableColumn>& columns) {
            return guarded([&] {
                std::vector<std::string> names;
                for (const tk::TableColumn& column : columns) {
                    names.push_back(column.name.toStdString());
                    scales.push_back(column.scale);
                }
                place.names = names;
                options.names = std::move(names);
                table = std::make_unique<ScoreTable>(options);
            });
        };
        sink.row = [&](const std::vector<tk::TableCell>& row, long number) {
            return guarded([&] {
                checkCancelled(control);
                // A source that gave no columns gets its table, made without names, at its first
                // row.
                if (!table)
                    table = std::make_unique<ScoreTable>(options);
                cells.resize(row.size());
                texts.resize(row.size());
                for (std::size_t i = 0; i < row.size(); ++i) {
                    const tk::TableCell& cell = row[i];
                    // Each cell is reset first, so a cell that is neither a number nor text stays
                    // a default ScoreCell.
                    cells[i] = ScoreCell();
                    if (cell.kind == tk::TableCell::Kind::Number) {
                        cells[i].kind = ScoreCell::Kind::Number;
                        cells[i].number = cell.number;
                    } else if (cell.kind == tk::TableCell::Kind::Text) {
                        texts[i] = cell.text.toStdString();
                        cells[i].kind = ScoreCell::Kind::Text;
                        cells[i].text = texts[i];
                    }
                }
                table->addCells(cells, number);
            });
        };
        sink.progress = [&](double fraction) {
            return guarded([&] {
                checkCancelled(control);
                if (control.progress)
                    control.progress(fraction);
            });
        };
        QString why;
        const tk::TableRead outcome = tk::readTable(path, sink, &why);
        // A kept exception is rethrown first, so a cancel or a table fault raised in a callback is
        // reported as itself and not as the library's failure.
        try {
            if (failure)
                std::rethrow_exception(failure);
            if (outcome == tk::TableRead::Failed)
                fail(tr("%1 could not be read: %2").arg(place.source, why));
            // With no columns and no rows, an empty table still goes through finish() and its
            // checks.
            if (!table)
                table = std::make_unique<ScoreTable>(options);
            if (table->finish()) {
                if (control.progress)
                    control.progress(1.0);
                return result(*table, path, scales);
            }
            // The second pass keeps the kinds but drops the names, which the columns call gives
            // again.
            options.kinds = table->kinds();
            options.names.reset();
        } catch (const ScoreTableError& error) {
            failTable(error, place);
        }
    }
    fail(tr("%1 could not be read.").arg(place.source));
}

} // namespace

ItemData readItemData(const QString& path, const std::optional<std::vector<std::size_t>>& only,
    const ReadControl& control)
{
    // The module is checked before the file, so without the module nothing is read at all.
    needQuantiles();
    const QFileInfo info(path);
    Place place{info.fileName(), tr("line %1")};
    // Paths in these messages are shown with the platform's separators.
    if (!info.exists())
        fail(tr("%1: there is no such file.").arg(QDir::toNativeSeparators(path)));
    if (info.isDir())
        fail(tr("%1 is a folder, not a file of scores.").arg(QDir::toNativeSeparators(path)));
    auto file = std::make_shared<QFile>(path);
    if (!file->open(QIODevice::ReadOnly))
        fail(tr("%1 cannot be read: %2").arg(QDir::toNativeSeparators(path), file->errorString()));
    // The handle opened only to test the file is closed before the table library opens the path
    // itself.
    if (tk::isTableFile(path)) {
        file.reset();
        return readTableFile(path, place, only, control);
    }
    // The lambdas share the file, which keeps it open for both passes; the seek to 0 lets the
    // second pass read from the start. A negative read is a failure, and 0 is the end.
    const auto open = [file, place]() -> ByteSource {
        if (!file->seek(0))
            fail(tr("%1 cannot be read: %2").arg(place.source, file->errorString()));
        return [file, place](char* buffer, std::size_t size) -> std::size_t {
            const qint64 got = file->read(buffer, static_cast<qint64>(size));
            if (got < 0)
                fail(tr("%1 cannot be read: %2").arg(place.source, file->errorString()));
            return static_cast<std::size_t>(got);
        };
    };
    return readText(open, static_cast<std::uint64_t>(file->size()), place, path, only, control);
}

ItemData readItemText(const QString& text, const std::optional<std::vector<std::size_t>>& only,
    const ReadControl& control)
{
    needQuantiles();
    // The text is read as its UTF-8 bytes. Each open() gives a source at offset 0, so a second
    // pass reads everything again; the file name is left empty for pasted cells.
    const auto bytes = std::make_shared<QByteArray>(text.toUtf8());
    Place place{tr("Pasted cells"), tr("line %1")};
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
        open, static_cast<std::uint64_t>(bytes->size()), place, QString(), only, control);
}
