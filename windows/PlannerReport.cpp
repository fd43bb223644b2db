/*
 * Holds the planner's inputs, message, sentence and two tables as texts, filled once by the
 * constructor, and turns them into clipboard data or a printed page. readPlannerInputs parses the
 * field strings; only when it yields inputs does PlannerTexts build the sentence and the table
 * cells. copied() assembles the parts into a CopiedTable that plainText and html both render,
 * mimeData adds the curve's image, and renderPage draws the same parts. Both paths show a message
 * in place of the sentence, curve and tables.
 */
#include "PlannerReport.h"

#include "CalcTexts.h"
#include "CopiedTable.h"
#include "Fonts.h"
#include "LengthPlanner.h"
#include "LinePlot.h"
#include "PlannerTexts.h"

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
    QT_TRANSLATE_NOOP("PlannerReport", "Reliability of current test"),
    QT_TRANSLATE_NOOP("PlannerReport", "Number of items"),
    QT_TRANSLATE_NOOP("PlannerReport", "Target reliability"),
};

QString cellText(const std::string& text)
{
    return QString::fromStdString(text);
}

// A table drawn cell by cell, headers bold; returns its height.
qreal drawTable(QPainter& painter, QPointF at, const std::vector<QStringList>& table)
{
    QFont plain = tk::systemFont({.size = 11});
    QFont bold = tk::systemFont({.size = 11, .bold = true});
    const QFontMetricsF plainMetrics(plain), boldMetrics(bold);
    std::vector<qreal> widths;
    for (std::size_t r = 0; r < table.size(); ++r) {
        for (std::size_t c = 0; c < std::size_t(table[r].size()); ++c) {
            // Each cell's width is its text's advance in the font it is drawn in (bold for the
            // header row and first column) plus 12, the 6 of padding on each side that the
            // adjusted rectangle below leaves.
            const qreal width = (r == 0 || c == 0 ? boldMetrics : plainMetrics)
                                    .horizontalAdvance(table[r][qsizetype(c)])
                + 12;
            // Rows may differ in length, so the widths list grows to the longest row and each
            // column keeps its widest cell.
            if (widths.size() <= c)
                widths.push_back(width);
            else
                widths[c] = std::max(widths[c], width);
        }
    }
    const qreal height = boldMetrics.height() + 6;
    for (std::size_t r = 0; r < table.size(); ++r) {
        qreal x = at.x();
        for (std::size_t c = 0; c < std::size_t(table[r].size()); ++c) {
            // Row r sits r heights down: with a height of 20, the third row (r = 2) starts 40
            // below at.
            const QRectF cell(x, at.y() + r * height, widths[c], height);
            painter.setPen(QPen(QColor(0x99, 0x99, 0x99), 0.5));
            painter.drawRect(cell);
            painter.setPen(Qt::black);
            painter.setFont(r == 0 || c == 0 ? bold : plain);
            painter.drawText(cell.adjusted(6, 0, -6, 0),
                (c == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter,
                table[r][qsizetype(c)]);
            x += widths[c];
        }
    }
    return height * table.size();
}

} // namespace

PlannerReport::PlannerReport(const QString& reliability, const QString& items,
    const QString& target, const QString& lower, const QString& upper,
    const PlannerDataCase& dataCase)
{
    const std::array<QString, 3> values{reliability, items, target};
    for (std::size_t i = 0; i < values.size(); ++i)
        m_inputs.emplace_back(tr(kInputNames[i]), values[i]);
    // The typed strings are parsed here; the rows above keep them as typed even when parsing
    // fails.
    const PlannerReading reading = readPlannerInputs(reliability.toStdString(), items.toStdString(),
        target.toStdString(), lower.toStdString(), upper.toStdString());
    if (reading.inputs && reading.inputs->interval) {
        const ReliabilityInterval& interval = *reading.inputs->interval;
        m_inputs.emplace_back(
            tr("Lower end of 95 % interval"), cellText(resultText(interval.lower)));
        m_inputs.emplace_back(tr("Upper end of 95 % interval"),
            cellText(resultText(ExactNumber{.magnitude = interval.upper})));
    }
    m_message = CalcTexts::message(reading.message);
    // The sentence and both tables need read inputs; without them they stay empty and only the
    // message can be shown.
    if (reading.inputs) {
        m_sentence = PlannerTexts::sentence(*reading.inputs, dataCase);
        m_lengths = PlannerTexts::lengthsTable(*reading.inputs).cells;
        m_targets = PlannerTexts::targetsTable(*reading.inputs).cells;
    }
}

QString PlannerReport::title()
{
    return tr("Length Planner");
}

CopiedTable PlannerReport::copied() const
{
    CopiedTable copied;
    for (const auto& [name, value] : m_inputs)
        copied.addRow({name, value});
    // A message takes the place of the sentence and tables; a blank line separates each part.
    if (!m_message.isEmpty()) {
        copied.addLine();
        copied.addLine(m_message);
    } else if (!m_sentence.isEmpty()) {
        copied.addLine();
        copied.addLine(m_sentence);
        copied.addLine();
        copied.addTable(m_lengths);
        copied.addLine();
        copied.addTable(m_targets);
    }
    return copied;
}

QString PlannerReport::plainText() const
{
    return copied().text();
}

QString PlannerReport::html() const
{
    return copied().html();
}

QMimeData* PlannerReport::mimeData(const tk::LinePlot& curve) const
{
    // Allocated here and not deleted; the receiver of the pointer takes it over.
    auto* data = new QMimeData;
    data->setText(plainText());
    data->setHtml(html());
    data->setImageData(curve.image(kCurveSize, 2));
    return data;
}

void PlannerReport::renderPage(
    QPainter& painter, const QRectF& page, const tk::LinePlot& curve) const
{
    // Saved and restored so the pen and font changes here do not reach the caller's painter.
    painter.save();
    qreal y = page.top();
    painter.setPen(Qt::black);
    painter.setFont(tk::systemFont({.size = 18, .bold = true}));
    painter.drawText(QRectF(page.left(), y, page.width(), 28), Qt::AlignLeft, title());
    y += 36;
    painter.setFont(tk::systemFont({.size = 12}));
    for (const auto& [name, value] : m_inputs) {
        //: An input's name before its value on the printed page
        painter.drawText(QRectF(page.left(), y, 260, 18), Qt::AlignLeft, tr("%1:").arg(name));
        painter.drawText(QRectF(page.left() + 260, y, 200, 18), Qt::AlignLeft,
            value.isEmpty() ? QStringLiteral("–") : value);
        y += 20;
    }
    y += 10;
    painter.setFont(tk::systemFont({.size = 13}));
    const QString words = m_message.isEmpty() ? m_sentence : m_message;
    // The 200-high box only seeds the measurement; y advances by the wrapped text's real height so
    // the curve starts below it.
    const QRectF wordsBox
        = painter.boundingRect(QRectF(page.left(), y, page.width(), 200), Qt::TextWordWrap, words);
    painter.drawText(wordsBox, Qt::TextWordWrap, words);
    y += wordsBox.height() + 14;
    if (m_message.isEmpty() && !m_sentence.isEmpty()) {
        const QRectF curveBox(page.left(), y, page.width(), 300);
        curve.render(painter, curveBox);
        y += curveBox.height() + 16;
        // drawTable's returned height puts the targets table 16 below the lengths table.
        y += drawTable(painter, {page.left(), y}, m_lengths) + 16;
        drawTable(painter, {page.left(), y}, m_targets);
    }
    painter.restore();
}
