#include "PlannerReport.h"

#include "Fonts.h"
#include "LinePlot.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QMimeData>
#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <array>

namespace {

// The clipboard image's size, whatever the window's (drawn at twice the size).
const QSize kCurveSize(720, 280);

// The inputs as the planner names them outside the window.
constexpr std::array<const char*, 3> kInputNames{
    "Reliability of current test",
    "Number of items",
    "Target reliability",
};

QString cellText(const std::string& text)
{
    return QString::fromStdString(text);
}

// A table drawn cell by cell, headers bold; returns its height.
qreal drawTable(QPainter& painter, QPointF at, const TextTable& table)
{
    QFont plain = tk::systemFont({.size = 11});
    QFont bold = tk::systemFont({.size = 11, .bold = true});
    const QFontMetricsF plainMetrics(plain), boldMetrics(bold);
    std::vector<qreal> widths;
    for (std::size_t r = 0; r < table.size(); ++r) {
        for (std::size_t c = 0; c < table[r].size(); ++c) {
            const qreal width = (r == 0 || c == 0 ? boldMetrics : plainMetrics)
                                    .horizontalAdvance(cellText(table[r][c]))
                + 12;
            if (widths.size() <= c)
                widths.push_back(width);
            else
                widths[c] = std::max(widths[c], width);
        }
    }
    const qreal height = boldMetrics.height() + 6;
    for (std::size_t r = 0; r < table.size(); ++r) {
        qreal x = at.x();
        for (std::size_t c = 0; c < table[r].size(); ++c) {
            const QRectF cell(x, at.y() + r * height, widths[c], height);
            painter.setPen(QPen(QColor(0x99, 0x99, 0x99), 0.5));
            painter.drawRect(cell);
            painter.setPen(Qt::black);
            painter.setFont(r == 0 || c == 0 ? bold : plain);
            painter.drawText(cell.adjusted(6, 0, -6, 0),
                (c == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter,
                cellText(table[r][c]));
            x += widths[c];
        }
    }
    return height * table.size();
}

// A cell that reads as a number: digits with at most one decimal point, as the planner shows
// its counts, factors and reliabilities (".5385", "1.71", "20"), and a minus before an
// interval's lower end ("-.0412").
bool isNumber(const QString& text)
{
    qsizetype digits = 0;
    qsizetype points = 0;
    const QStringView unsignedPart = QStringView(text).sliced(text.startsWith(u'-') ? 1 : 0);
    for (const QChar c : unsignedPart) {
        if (c == u'.')
            ++points;
        else if (c >= u'0' && c <= u'9')
            ++digits;
        else
            return false;
    }
    return digits > 0 && points <= 1 && !text.endsWith(u'.');
}

// Spreadsheets read a pasted number in the locale they run in: its digits as shown, with that
// locale's decimal separator (",5385" in German; both Gnumeric and LibreOffice take it).
QString pastedText(const QString& text, const QLocale& locale)
{
    if (!isNumber(text))
        return text;
    QString pasted = text;
    return pasted.replace(u'.', locale.decimalPoint());
}

QString tabSeparated(const TextTable& table, const QLocale& locale)
{
    QStringList lines;
    for (const auto& row : table) {
        QStringList cells;
        for (const std::string& cell : row)
            cells << pastedText(cellText(cell), locale);
        lines << cells.join(u'\t');
    }
    return lines.join(u'\n');
}

// One cell of the HTML table. A number also carries its value for LibreOffice, which reads
// sdval in the language that sdnum names (1033, US English) whatever language it runs in; the
// cell's text, in the locale's form, is what Gnumeric and other readers take.
QString htmlCell(const QString& text, bool header, const QLocale& locale)
{
    const QString tag = header ? QStringLiteral("th") : QStringLiteral("td");
    if (!isNumber(text))
        return QStringLiteral("<%1>%2</%1>").arg(tag, text.toHtmlEscaped());
    QString value = text;
    if (value.startsWith(u'.') || value.startsWith(QStringLiteral("-.")))
        value.insert(value.indexOf(u'.'), u'0');
    return QStringLiteral("<%1 align=\"right\" sdval=\"%2\" sdnum=\"1033;\">%3</%1>")
        .arg(tag, value, pastedText(text, locale));
}

// A row of one cell, or an empty row between blocks.
QString htmlLine(const QString& text = QString())
{
    if (text.isEmpty())
        return QStringLiteral("<tr><td></td></tr>");
    return QStringLiteral("<tr><td>%1</td></tr>").arg(text.toHtmlEscaped());
}

QString htmlRows(const TextTable& table, const QLocale& locale)
{
    QString html;
    for (std::size_t r = 0; r < table.size(); ++r) {
        html += QStringLiteral("<tr>");
        for (std::size_t c = 0; c < table[r].size(); ++c)
            html += htmlCell(cellText(table[r][c]), r == 0 || c == 0, locale);
        html += QStringLiteral("</tr>");
    }
    return html;
}

} // namespace

PlannerReport::PlannerReport(const QString& reliability, const QString& items,
    const QString& target, const QString& lower, const QString& upper)
{
    const std::array<QString, 3> values{reliability, items, target};
    for (std::size_t i = 0; i < values.size(); ++i)
        m_inputs.emplace_back(QString::fromLatin1(kInputNames[i]), values[i]);
    const PlannerReading reading = readPlannerInputs(reliability.toStdString(), items.toStdString(),
        target.toStdString(), lower.toStdString(), upper.toStdString());
    if (reading.inputs && reading.inputs->interval) {
        const ReliabilityInterval& interval = *reading.inputs->interval;
        m_inputs.emplace_back(
            QStringLiteral("Lower end of 95 % interval"), cellText(resultText(interval.lower)));
        m_inputs.emplace_back(QStringLiteral("Upper end of 95 % interval"),
            cellText(resultText(ExactNumber{.magnitude = interval.upper})));
    }
    m_message = cellText(reading.message);
    if (reading.inputs) {
        m_sentence = cellText(plannerSentence(*reading.inputs));
        m_lengths = lengthsTable(*reading.inputs);
        m_targets = targetsTable(*reading.inputs);
    }
}

QString PlannerReport::title()
{
    return QStringLiteral("Length Planner");
}

QString PlannerReport::plainText() const
{
    const QLocale locale;
    QStringList lines;
    for (const auto& [name, value] : m_inputs)
        lines << name + u'\t' + pastedText(value, locale);
    lines << QString();
    if (!m_message.isEmpty())
        return (lines << m_message).join(u'\n') + u'\n';
    if (m_sentence.isEmpty())
        return lines.join(u'\n');
    lines << m_sentence << QString() << tabSeparated(m_lengths, locale) << QString()
          << tabSeparated(m_targets, locale);
    return lines.join(u'\n') + u'\n';
}

// One table whose blocks are parted by empty rows, as the text parts them by empty lines:
// LibreOffice lays separate tables over one grid of columns, merging cells to fit, and
// Gnumeric drops what stands outside a table.
QString PlannerReport::html() const
{
    const QLocale locale;
    QString html = QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body><table>");
    for (const auto& [name, value] : m_inputs) {
        html += QStringLiteral("<tr>") + htmlCell(name, false, locale)
            + htmlCell(value, false, locale) + QStringLiteral("</tr>");
    }
    if (!m_message.isEmpty())
        html += htmlLine() + htmlLine(m_message);
    else if (!m_sentence.isEmpty()) {
        html += htmlLine() + htmlLine(m_sentence) + htmlLine() + htmlRows(m_lengths, locale)
            + htmlLine() + htmlRows(m_targets, locale);
    }
    return html + QStringLiteral("</table></body></html>");
}

QMimeData* PlannerReport::mimeData(const tk::LinePlot& curve) const
{
    auto* data = new QMimeData;
    data->setText(plainText());
    data->setHtml(html());
    data->setImageData(curve.image(kCurveSize, 2));
    return data;
}

void PlannerReport::renderPage(
    QPainter& painter, const QRectF& page, const tk::LinePlot& curve) const
{
    painter.save();
    qreal y = page.top();
    painter.setPen(Qt::black);
    painter.setFont(tk::systemFont({.size = 18, .bold = true}));
    painter.drawText(QRectF(page.left(), y, page.width(), 28), Qt::AlignLeft, title());
    y += 36;
    painter.setFont(tk::systemFont({.size = 12}));
    for (const auto& [name, value] : m_inputs) {
        painter.drawText(QRectF(page.left(), y, 260, 18), Qt::AlignLeft, name + u':');
        painter.drawText(QRectF(page.left() + 260, y, 200, 18), Qt::AlignLeft,
            value.isEmpty() ? QStringLiteral("–") : value);
        y += 20;
    }
    y += 10;
    painter.setFont(tk::systemFont({.size = 13}));
    const QString words = m_message.isEmpty() ? m_sentence : m_message;
    const QRectF wordsBox
        = painter.boundingRect(QRectF(page.left(), y, page.width(), 200), Qt::TextWordWrap, words);
    painter.drawText(wordsBox, Qt::TextWordWrap, words);
    y += wordsBox.height() + 14;
    if (m_message.isEmpty() && !m_sentence.isEmpty()) {
        const QRectF curveBox(page.left(), y, page.width(), 300);
        curve.render(painter, curveBox);
        y += curveBox.height() + 16;
        y += drawTable(painter, {page.left(), y}, m_lengths) + 16;
        drawTable(painter, {page.left(), y}, m_targets);
    }
    painter.restore();
}
