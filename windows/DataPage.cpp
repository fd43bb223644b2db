/*
 * Lays the data report out down one page, advancing y by each block's drawn height. The order is
 * heading, coefficients, the total-score summary with its histogram to the right, halves, items,
 * then drops, warnings and notes. The trailing text is measured before the item table is drawn, so
 * the items take whatever room is left. Their type shrinks from 11 toward 6, and rows that still
 * do not fit are counted instead. drawCellTable and drawWords both return the height they used;
 * the painter's state is saved on entry and restored at the end.
 */
#include "DataPage.h"

#include "BarPlot.h"
#include "CountedText.h"
#include "Fonts.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace {

// A table drawn cell by cell, the header row and first column bold; returns its height.
qreal drawCellTable(QPainter& painter, QPointF at, const CellTable& table, int fontSize)
{
    const QFont plain = tk::systemFont({.size = fontSize});
    const QFont bold = tk::systemFont({.size = fontSize, .bold = true});
    const QFontMetricsF plainMetrics(plain), boldMetrics(bold);
    std::vector<qreal> widths;
    for (std::size_t r = 0; r < table.size(); ++r) {
        // Rows may have different lengths, so a column's width grows whenever a longer row reaches
        // it.
        for (qsizetype c = 0; c < table[r].size(); ++c) {
            // Width is the text plus fontSize of padding. Example: at size 11, a 40-point-wide
            // text gives a 51-point column.
            const qreal width
                = (r == 0 || c == 0 ? boldMetrics : plainMetrics).horizontalAdvance(table[r][c])
                + fontSize;
            if (qsizetype(widths.size()) <= c)
                widths.push_back(width);
            else
                widths[c] = std::max(widths[c], width);
        }
    }
    // Every row has the same height: the bold line height plus half the font size.
    const qreal height = boldMetrics.height() + fontSize / 2.0;
    for (std::size_t r = 0; r < table.size(); ++r) {
        qreal x = at.x();
        for (qsizetype c = 0; c < table[r].size(); ++c) {
            const QRectF cell(x, at.y() + r * height, widths[c], height);
            painter.setPen(QPen(QColor(0x99, 0x99, 0x99), 0.5));
            painter.drawRect(cell);
            painter.setPen(Qt::black);
            painter.setFont(r == 0 || c == 0 ? bold : plain);
            // Half the font size of padding on each side uses up the fontSize that was added to
            // the width.
            painter.drawText(cell.adjusted(fontSize / 2.0, 0, -fontSize / 2.0, 0),
                (c == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter, table[r][c]);
            x += widths[c];
        }
    }
    // The height is rows times the row height, so an empty table uses no room.
    return height * table.size();
}

qreal drawWords(QPainter& painter, const QRectF& room, const QString& words, int fontSize)
{
    painter.setFont(tk::systemFont({.size = fontSize}));
    // The wrapped height comes from the room's width; the caller adds it to y.
    const QRectF box = painter.boundingRect(room, Qt::TextWordWrap, words);
    painter.drawText(box, Qt::TextWordWrap, words);
    return box.height();
}

} // namespace

void renderDataPage(
    const DataReport& report, QPainter& painter, const QRectF& page, const tk::BarPlot* histogram)
{
    painter.save();
    painter.setPen(Qt::black);
    qreal y = page.top();
    painter.setFont(tk::systemFont({.size = 18, .bold = true}));
    painter.drawText(QRectF(page.left(), y, page.width(), 28), Qt::AlignLeft, DataReport::title());
    // The title is drawn 28 high, and y moves 34 to leave a gap.
    y += 34;
    // Only the file's name goes into the heading, not its full path.
    QString head = report.fileText(QFileInfo(report.file()).fileName());
    if (!report.sheetText().isEmpty())
        head += u'\n' + report.sheetText();
    for (const QString& note : report.readingNotes())
        head += u'\n' + note;
    head += u'\n' + report.countsWithItemsText();
    for (const QString& line : report.choiceLines())
        head += u'\n' + line;
    if (!report.leftOutText().isEmpty())
        head += u'\n' + report.leftOutText();
    if (!report.missingText().isEmpty())
        head += u'\n' + report.missingText();
    // 200 is only the room offered for the heading; y advances by the text's wrapped height plus
    // 12.
    y += drawWords(painter, QRectF(page.left(), y, page.width(), 200), head, 12) + 12;
    y += drawCellTable(painter, {page.left(), y}, report.coefficients(), 11) + 4;
    if (!report.omegaNote().isEmpty())
        y += drawWords(painter, QRectF(page.left(), y, page.width(), 60), report.omegaNote(), 10);
    y += 8;
    // The total score, with its histogram at the right.
    const qreal summaryTop = y;
    y += drawCellTable(painter, {page.left(), y}, report.summary(), 11) + 4;
    // The SEM text keeps to the left 55 % of the width, so it stays clear of the histogram, which
    // starts at 58 %.
    if (!report.semText().isEmpty())
        y += drawWords(
            painter, QRectF(page.left(), y, page.width() * 0.55, 30), report.semText(), 10);
    // The histogram is drawn only when given with bars. It starts at summaryTop, in the right 42 %
    // and 120 high, and y ends up below whichever of the two columns reaches lower.
    if (histogram && !histogram->bars().empty()) {
        const QRectF room(page.left() + page.width() * 0.58, summaryTop, page.width() * 0.42, 120);
        histogram->render(painter, room);
        y = std::max(y, room.bottom());
    }
    y += 8;
    y += drawCellTable(painter, {page.left(), y}, report.halves(), 11) + 12;

    // What follows the items is measured first, so the items take the room that is left; many
    // warnings are counted past the first few.
    constexpr qsizetype kWarningsOnPage = 6;
    // Example: with 9 warnings, six are listed and a seventh line says there are 3 more.
    QStringList warnings = report.warnings().mid(0, kWarningsOnPage);
    if (report.warnings().size() > kWarningsOnPage) {
        warnings << countedText("DataReport",
            QT_TRANSLATE_N_NOOP("DataReport", "… and %n more warnings; Copy takes them all."),
            // English has read so for one warning too; it stays as it was.
            "… and %n more warnings; Copy takes them all.",
            int(report.warnings().size() - kWarningsOnPage));
    }
    // Drop text, warnings and notes are joined with blank lines, which appear only between parts
    // that are present.
    QString after = report.dropText();
    if (!warnings.isEmpty())
        after += (after.isEmpty() ? QString() : QStringLiteral("\n\n")) + warnings.join(u'\n');
    if (!after.isEmpty())
        after += QStringLiteral("\n\n");
    after += DataReport::notes();
    painter.setFont(tk::systemFont({.size = 10}));
    // Measured at size 10, the same size used to draw it at the end.
    const qreal afterHeight
        = painter.boundingRect(QRectF(0, 0, page.width(), page.height()), Qt::TextWordWrap, after)
              .height();
    // The 16 is the 4 added after the item table plus the 12 before the trailing text.
    const qreal room = page.bottom() - y - afterHeight - 16;
    // Many items are drawn smaller; past what the smallest type holds, the rest are counted.
    CellTable items = report.items();
    int fontSize = 11;
    // Uses the same row height as drawCellTable, so the fit test matches what is drawn.
    auto heightOf = [](std::size_t rows, int size) {
        return (QFontMetricsF(tk::systemFont({.size = size, .bold = true})).height() + size / 2.0)
            * rows;
    };
    while (fontSize > 6 && heightOf(items.size(), fontSize) > room)
        --fontSize;
    std::size_t more = 0;
    // Counting one row more leaves room for the "more items" line, and at least two rows stay.
    // Example: if the room holds 20 rows at size 6 and the table has 30, rows are popped down to
    // 19, so more is 11.
    while (items.size() > 2 && heightOf(items.size() + 1, fontSize) > room) {
        items.pop_back();
        ++more;
    }
    y += drawCellTable(painter, {page.left(), y}, items, fontSize) + 4;
    if (more > 0) {
        // The count line uses the same type size as the shrunk table.
        y += drawWords(painter, QRectF(page.left(), y, page.width(), 40),
            countedText("DataReport",
                QT_TRANSLATE_N_NOOP("DataReport", "… and %n more items; Copy takes them all."),
                "… and %n more item; Copy takes it.", int(more)),
            fontSize);
    }
    y += 12;
    // The trailing text gets all the height left down to the page's bottom.
    drawWords(painter, QRectF(page.left(), y, page.width(), page.bottom() - y), after, 10);
    painter.restore();
}
