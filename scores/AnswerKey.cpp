#include "AnswerKey.h"

#include "DelimitedText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <string_view>

namespace {

[[noreturn]] void keyFault(const QString& message)
{
    throw AnswerKeyError(message.toStdString());
}

// A byte-order mark (a zero-width space) inside the text is taken out: it cannot be seen, and
// Qt drops it at the start of any text it decodes, so a name would not stay the same.
QString withoutMarks(QString text)
{
    return text.remove(QChar(0xFEFF));
}

QString trimmedText(std::string_view text)
{
    return withoutMarks(QString::fromUtf8(text.data(), qsizetype(text.size()))).trimmed();
}

bool isKeyNumber(const QString& text)
{
    double number = 0;
    const std::string bytes = text.toStdString();
    return ScoreTable::classify(bytes, true, number) == ScoreCell::Kind::Number;
}

// The item named twice, if any, with where it was named first (from 1).
void checkKeyTwice(const std::vector<ScoreKeyAnswer>& answers, const std::vector<long>& lines,
    const QString& source)
{
    for (std::size_t i = 0; i < answers.size(); ++i) {
        if (answers[i].item.empty())
            continue;
        for (std::size_t j = 0; j < i; ++j) {
            if (answers[j].item != answers[i].item)
                continue;
            const QString name = QString::fromStdString(answers[i].item);
            if (lines.size() == answers.size())
                //: %1 is the key file, %2 an item's name, %3 and %4 the lines that name it
                keyFault(
                    AnswerKey::tr("%1: the key names '%2' twice, on lines %3 and %4.")
                        .arg(source, name, QString::number(lines[j]), QString::number(lines[i])));
            //: %1 an item's name in a typed answer key
            keyFault(AnswerKey::tr("The key names '%1' twice.").arg(name));
        }
    }
}

} // namespace

AnswerKey AnswerKey::readFile(const QString& path)
{
    const QFileInfo info(path);
    const QString shown = QDir::toNativeSeparators(path);
    if (!info.exists())
        keyFault(tr("%1: there is no such key file.").arg(shown));
    if (!info.isFile())
        keyFault(tr("%1 is not a key file but a folder, a pipe or a device.").arg(shown));
    if (info.size() > kMaxFileBytes)
        keyFault(tr("%1 is too large for a key of answers.").arg(shown));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        keyFault(tr("%1 cannot be read: %2").arg(shown, file.errorString()));
    const QByteArray bytes = file.read(kMaxFileBytes + 1);
    if (bytes.size() > kMaxFileBytes)
        keyFault(tr("%1 is too large for a key of answers.").arg(shown));
    return fromBytes(bytes, info.fileName());
}

AnswerKey AnswerKey::fromBytes(const QByteArray& bytes, const QString& source)
{
    qsizetype at = 0;
    DelimitedText text([&](char* buffer, std::size_t size) -> std::size_t {
        const qsizetype count = std::min<qsizetype>(qsizetype(size), bytes.size() - at);
        std::copy_n(bytes.constData() + at, count, buffer);
        at += count;
        return std::size_t(count);
    });
    struct Row
    {
        QString item;
        QString answer;
        long line = 0;
    };
    std::vector<Row> rows;
    try {
        std::vector<std::string_view> fields;
        while (text.next(fields)) {
            Row row;
            row.line = text.rowLine();
            row.item = fields.empty() ? QString() : trimmedText(fields[0]);
            row.answer = fields.size() < 2 ? QString() : trimmedText(fields[1]);
            // A row of separators only is no row (a spreadsheet's empty row saved as CSV).
            if (row.item.isEmpty() && row.answer.isEmpty()
                && std::all_of(fields.begin(), fields.end(),
                    [](std::string_view field) { return trimmedText(field).isEmpty(); }))
                continue;
            if (row.item.isEmpty())
                //: %1 is the key file, %2 its line
                keyFault(tr("%1, line %2: the answer has no item's name before it.")
                             .arg(source, QString::number(row.line)));
            if (row.answer.isEmpty())
                //: %1 is the key file, %2 its line, %3 an item's name
                keyFault(tr("%1, line %2: the item '%3' has no answer after it.")
                             .arg(source, QString::number(row.line), row.item));
            rows.push_back(row);
        }
    } catch (const DelimitedTextError& error) {
        keyFault(tr("%1, line %2: this is no key of answers as text (CSV or tab-separated).")
                     .arg(source, QString::number(error.line)));
    }
    // The first row names the columns where its answer cannot be one: a word (not one letter,
    // not a number) that no other row gives as an answer.
    if (!rows.empty()) {
        const QString& first = rows.front().answer;
        const bool word = first.size() > 1 && !isKeyNumber(first);
        const bool given = std::any_of(rows.begin() + 1, rows.end(),
            [&](const Row& row) { return row.answer.compare(first, Qt::CaseInsensitive) == 0; });
        if (word && !given)
            rows.erase(rows.begin());
    }
    if (rows.empty())
        keyFault(tr("%1: the key holds no answers (a row each: the item's name, its right answer).")
                     .arg(source));
    AnswerKey key;
    std::vector<long> lines;
    for (const Row& row : rows) {
        key.m_answers.push_back({row.item.toStdString(), row.answer.toStdString()});
        lines.push_back(row.line);
    }
    checkKeyTwice(key.m_answers, lines, source);
    return key;
}

AnswerKey AnswerKey::fromRow(const QString& typed)
{
    const QString row = withoutMarks(typed);
    // The row's parts, split at commas or semicolons outside double quotes; each may be
    // "name=answer", the name quoted as in CSV.
    struct Part
    {
        QString name;
        QString answer;
        bool named = false;
    };
    std::vector<Part> parts;
    Part part;
    QString field;
    bool quoted = false;
    bool wasQuoted = false;
    const auto endField = [&] {
        if (!wasQuoted)
            field = field.trimmed();
        wasQuoted = false;
    };
    const auto endPart = [&] {
        endField();
        part.answer = field;
        parts.push_back(part);
        part = Part();
        field.clear();
    };
    for (qsizetype i = 0; i < row.size(); ++i) {
        const QChar c = row.at(i);
        if (quoted) {
            if (c == u'"' && i + 1 < row.size() && row.at(i + 1) == u'"') {
                field += c;
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == u'"' && field.trimmed().isEmpty()) {
            field.clear();
            quoted = true;
            wasQuoted = true;
        } else if (c == u',' || c == u';') {
            endPart();
        } else if (c == u'=' && !part.named) {
            endField();
            part.name = field;
            part.named = true;
            field.clear();
        } else {
            field += c;
        }
    }
    if (quoted)
        keyFault(tr("A quote in the key is not closed."));
    endPart();
    // A comma at the end adds nothing.
    if (parts.size() > 1 && !parts.back().named && parts.back().answer.isEmpty())
        parts.pop_back();
    if (parts.size() == 1 && !parts.front().named && parts.front().answer.isEmpty())
        parts.clear();
    if (parts.empty())
        keyFault(tr("The key holds no answers: type them in the items' order, such as B, D, A."));
    const bool named = parts.front().named;
    AnswerKey key;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const Part& each = parts[i];
        if (each.named != named)
            keyFault(tr("Give every answer with its item (q1=B, q2=D) or none (B, D)."));
        if (named && each.name.isEmpty())
            //: %1 counts the answers of a typed key from 1
            keyFault(tr("Answer %1 of the key has no item's name before its '='.").arg(i + 1));
        if (each.answer.isEmpty())
            //: %1 counts the answers of a typed key from 1
            keyFault(tr("Answer %1 of the key is blank.").arg(i + 1));
        key.m_answers.push_back({each.name.toStdString(), each.answer.toStdString()});
    }
    checkKeyTwice(key.m_answers, {}, QString());
    return key;
}

QString AnswerKey::toRow() const
{
    // Quoted where the text would otherwise split, lose its spaces or name an item.
    const auto written = [](const std::string& bytes) {
        const QString text = QString::fromStdString(bytes);
        const bool plain = text == text.trimmed() && !text.contains(u',') && !text.contains(u';')
            && !text.contains(u'=') && !text.startsWith(u'"');
        if (plain)
            return text;
        return u'"' + QString(text).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
    };
    QStringList parts;
    for (const ScoreKeyAnswer& answer : m_answers) {
        if (answer.item.empty())
            parts << written(answer.answer);
        else
            parts << written(answer.item) + u'=' + written(answer.answer);
    }
    return parts.join(QStringLiteral(", "));
}
