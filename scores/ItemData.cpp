#include "ItemData.h"

#include "CountedText.h"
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

// How a message names the place of a fault in one kind of source.
struct Place
{
    enum class Lines
    {
        Lines, // a text file's lines
        Rows, // a spreadsheet's rows
        Cases, // a .sav file's cases
    };

    QString source; // "data.csv", or the pasted cells
    Lines lines = Lines::Lines;
    bool letters = false; // columns as a spreadsheet names them (A, B, ..., AA)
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
            return ItemData::tr("%1, line %2, variable %3")
                .arg(source, QString::number(line), name);
        }
        QString name = QString::number(column);
        if (letters) {
            name.clear();
            for (long n = column; n > 0; n = (n - 1) / 26)
                name.prepend(QChar(u'A' + static_cast<char16_t>((n - 1) % 26)));
        }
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
        fail(ItemData::tr(
            "Item scores cannot be analysed: the module for alpha's interval could not be "
            "loaded.\n\n%1")
                 .arg(why));
    }
}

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
    fail(ItemData::tr("%1: the row is too long for a table of scores.").arg(place.at(error.line)));
}

[[noreturn]] void failTable(const ScoreTableError& error, const Place& place)
{
    using Kind = ScoreTableError::Kind;
    switch (error.kind) {
    case Kind::Empty:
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
        fail(countedText("ItemData",
            QT_TRANSLATE_N_NOOP("ItemData", "%1: there are %n items; at least 2 are needed."),
            "%1: there is only %n item; at least 2 are needed.", int(error.count))
                 .arg(place.source));
    case Kind::TooFewComplete:
        fail(ItemData::tr(
            "%1: complete persons (with a score on every item): %2 of %3; at least 3 are "
            "needed.")
                 .arg(place.source, QString::number(error.count), QString::number(error.expected)));
    case Kind::NoSuchItem:
        break;
    }
    fail(ItemData::tr("%1: there is no item %2; there are %3.")
             .arg(place.source, QString::number(error.count + 1), QString::number(error.expected)));
}

void checkCancelled(const ReadControl& control)
{
    if (control.cancelled && control.cancelled->load(std::memory_order_relaxed))
        throw ReadCancelled();
}

ItemData result(const ScoreTable& table, const QString& file,
    const std::vector<std::optional<std::pair<double, double>>>& scales,
    const QStringList& labels = {})
{
    ItemData data;
    data.file = file;
    data.persons = table.persons();
    data.complete = table.complete();
    const auto& names = table.names();
    for (const std::size_t column : table.items()) {
        ItemColumn item;
        // Names of columns without one are names too, as a file would give them: the command
        // line takes them (--items "item 3") whatever the language.
        item.name = names[column].empty() ? QStringLiteral("item %1").arg(column + 1)
                                          : QString::fromStdString(names[column]);
        if (column < scales.size())
            item.scale = scales[column];
        item.label = labels.value(qsizetype(column));
        data.items.push_back(std::move(item));
    }
    for (std::size_t column = 0; column < table.kinds().size(); ++column) {
        if (table.kinds()[column] == ScoreColumnKind::Text
            || table.kinds()[column] == ScoreColumnKind::Empty)
            data.leftOut.push_back(names[column].empty()
                    ? QStringLiteral("column %1").arg(column + 1)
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
    for (int pass = 0; pass < 2; ++pass) {
        try {
            ByteSource source = open();
            std::uint64_t read = 0;
            DelimitedText text([&](char* buffer, std::size_t length) {
                checkCancelled(control);
                const std::size_t got = source(buffer, length);
                read += got;
                if (control.progress && size > 0)
                    control.progress(std::min(1.0, double(read) / double(size)));
                return got;
            });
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
    fail(ItemData::tr("%1 could not be read.").arg(place.source));
}

ItemData readTableFile(const QString& path, const Place& basePlace,
    const std::optional<std::vector<std::size_t>>& only, const ReadControl& control)
{
    Place place = basePlace;
    const QString kind = readers::tableKind(path);
    if (kind != QLatin1String("sav")) {
        place.lines = Place::Lines::Rows;
        place.letters = true;
    } else {
        place.lines = Place::Lines::Cases;
    }
    readers::setTableModule(modulePath(QStringLiteral("readers")));
    ScoreTableOptions options;
    options.only = only;
    options.shortRows = true;
    for (int pass = 0; pass < 2; ++pass) {
        std::unique_ptr<ScoreTable> table;
        std::vector<std::optional<std::pair<double, double>>> scales;
        QStringList labels;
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
        sink.columns = [&](const std::vector<readers::TableColumn>& columns) {
            return guarded([&] {
                std::vector<std::string> names;
                for (const readers::TableColumn& column : columns) {
                    names.push_back(column.name.toStdString());
                    scales.push_back(column.scale);
                    labels.push_back(column.label);
                }
                place.names = names;
                options.names = std::move(names);
                table = std::make_unique<ScoreTable>(options);
            });
        };
        sink.row = [&](const std::vector<readers::TableCell>& row, long number) {
            return guarded([&] {
                checkCancelled(control);
                if (!table)
                    table = std::make_unique<ScoreTable>(options);
                cells.resize(row.size());
                texts.resize(row.size());
                for (std::size_t i = 0; i < row.size(); ++i) {
                    const readers::TableCell& cell = row[i];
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
        const readers::TableRead outcome = readers::readTable(path, sink, &why);
        try {
            if (failure)
                std::rethrow_exception(failure);
            if (outcome == readers::TableRead::Failed)
                fail(ItemData::tr("%1 could not be read: %2").arg(place.source, why));
            if (!table)
                table = std::make_unique<ScoreTable>(options);
            if (table->finish()) {
                if (control.progress)
                    control.progress(1.0);
                return result(*table, path, scales, labels);
            }
            options.kinds = table->kinds();
            options.names.reset();
        } catch (const ScoreTableError& error) {
            failTable(error, place);
        }
    }
    fail(ItemData::tr("%1 could not be read.").arg(place.source));
}

} // namespace

ItemData readItemData(const QString& path, const std::optional<std::vector<std::size_t>>& only,
    const ReadControl& control)
{
    needQuantiles();
    const QFileInfo info(path);
    Place place{info.fileName()};
    if (!info.exists())
        fail(ItemData::tr("%1: there is no such file.").arg(QDir::toNativeSeparators(path)));
    if (info.isDir())
        fail(ItemData::tr("%1 is a folder, not a file of scores.")
                 .arg(QDir::toNativeSeparators(path)));
    auto file = std::make_shared<QFile>(path);
    if (!file->open(QIODevice::ReadOnly))
        fail(ItemData::tr("%1 cannot be read: %2")
                 .arg(QDir::toNativeSeparators(path), file->errorString()));
    if (readers::isTableFile(path)) {
        file.reset();
        return readTableFile(path, place, only, control);
    }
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
    return readText(open, static_cast<std::uint64_t>(file->size()), place, path, only, control);
}

ItemData readItemText(const QString& text, const std::optional<std::vector<std::size_t>>& only,
    const ReadControl& control)
{
    needQuantiles();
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
        open, static_cast<std::uint64_t>(bytes->size()), place, QString(), only, control);
}
