#include "DataReport.h"

#include "CopiedTable.h"
#include "CountedText.h"
#include "NumberText.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QMimeData>

#include <algorithm>
#include <cmath>

namespace {

const QString kUndefined = QStringLiteral("–");

// Columns padded with spaces: the first to the left, numbers to the right.
QString alignedRows(const CellTable& table)
{
    std::vector<qsizetype> widths;
    for (const QStringList& row : table) {
        for (qsizetype c = 0; c < row.size(); ++c) {
            if (qsizetype(widths.size()) <= c)
                widths.push_back(0);
            widths[c] = std::max(widths[c], row[c].size());
        }
    }
    QStringList lines;
    for (const QStringList& row : table) {
        QString line;
        for (qsizetype c = 0; c < row.size(); ++c) {
            if (c == 0)
                line += row[c].leftJustified(widths[c]);
            else
                line += QStringLiteral("  ") + row[c].rightJustified(widths[c]);
        }
        lines << line.trimmed();
    }
    return lines.join(u'\n');
}

QStringList halfRow(const QString& name, const SplitHalf& half)
{
    return {name, DataReport::reliabilityText(half.r),
        DataReport::reliabilityText(half.spearmanBrown),
        DataReport::reliabilityText(half.spearmanBrownUnequal),
        DataReport::reliabilityText(half.guttman)};
}

} // namespace

DataReport::DataReport(
    const ItemData& data, const ItemChoice& choice, const ReliabilityReport& report)
    : m_file(data.file)
    , m_persons(data.persons)
    , m_complete(report.complete)
    , m_itemCount(choice.columns.size())
{
    if (!data.leftOut.isEmpty())
        m_leftOut
            = tr("Left out (not item scores): %1").arg(data.leftOut.join(QStringLiteral(", ")));

    m_coefficients = {
        {tr("Coefficient"), tr("Value"), tr("Lower 95 %"), tr("Upper 95 %")},
        {tr("Cronbach's alpha"), reliabilityText(report.alpha),
            reliabilityText(report.alphaInterval
                    ? std::optional<double>(report.alphaInterval->first)
                    : std::nullopt),
            reliabilityText(report.alphaInterval
                    ? std::optional<double>(report.alphaInterval->second)
                    : std::nullopt)},
        {tr("Standardized alpha"), reliabilityText(report.alphaStandardized)},
        {tr("Guttman's lambda 2"), reliabilityText(report.lambda2)},
    };
    m_halves = {
        {tr("Split halves"), tr("r"), tr("Spearman-Brown"), tr("Unequal length (Horst)"),
            tr("Guttman")},
        halfRow(tr("Odd–even"), report.oddEven),
        halfRow(tr("First–second"), report.firstSecond),
    };

    // The chosen items' names, in the chosen order.
    QStringList names;
    for (const std::size_t column : choice.columns) {
        const std::size_t item = column < data.gathered.size() ? data.gathered[column] : column;
        names << (item < data.items.size() ? data.items[item].name : QString());
    }
    m_items = {{tr("Item"), tr("Mean"), tr("SD"), tr("Item-rest r"), tr("Alpha if deleted"),
        tr("Reversed")}};
    for (std::size_t i = 0; i < report.itemStatistics.size() && i < std::size_t(names.size());
         ++i) {
        const ItemStatistic& statistic = report.itemStatistics[i];
        const bool reversed = i < choice.reversed.size() && choice.reversed[i];
        m_items.push_back({names[qsizetype(i)], scoreText(statistic.mean), scoreText(statistic.sd),
            reliabilityText(statistic.itemRestR), reliabilityText(statistic.alphaIfDeleted),
            reversed ? tr("reversed") : QString()});
    }

    m_warnings = warningTexts(choice, report, names);

    // The choice in words: the items read but not chosen, in the file's order, and those
    // reversed, in the chosen order.
    m_itemsRead = data.items.size();
    std::vector<bool> chosen(data.items.size(), false);
    for (const std::size_t column : choice.columns) {
        const std::size_t item = column < data.gathered.size() ? data.gathered[column] : column;
        if (item < chosen.size())
            chosen[item] = true;
    }
    for (std::size_t item = 0; item < data.items.size(); ++item) {
        if (!chosen[item])
            m_notChosen << data.items[item].name;
    }
    for (std::size_t i = 0; i < choice.reversed.size() && i < std::size_t(names.size()); ++i) {
        if (choice.reversed[i])
            m_reversed << names[qsizetype(i)];
    }
}

QStringList DataReport::warningTexts(const ItemChoice& choice, const ReliabilityReport& report,
    const QStringList& names, Words words)
{
    QStringList texts;
    if (choice.columns.size() < 2)
        texts << tooFewItemsText(words);
    for (const ItemWarning& warning : report.warnings) {
        const bool named = warning.warning != ReliabilityWarning::NegativeAlpha
            && warning.item < std::size_t(names.size());
        std::optional<double> r;
        if (named && warning.item < report.itemStatistics.size())
            r = report.itemStatistics[warning.item].itemRestR;
        texts << warningText(warning, named ? names[qsizetype(warning.item)] : QString(), r, words);
    }
    return texts;
}

QString DataReport::title()
{
    return tr("Item Data");
}

QString DataReport::notes()
{
    return tr("Alpha assumes essentially tau-equivalent items (each measures the same true score, "
              "up to a constant); otherwise it is a lower bound of the reliability. "
              "Spearman-Brown assumes parallel halves; Horst's correction allows halves of "
              "unequal length, and Guttman's split-half coefficient halves of unequal variance.");
}

QString DataReport::tooFewItemsText(Words words)
{
    return inWords(QT_TR_NOOP("Choose at least two items."), words);
}

QString DataReport::warningText(const ItemWarning& warning, const QString& itemName,
    const std::optional<double>& itemRestR, Words words)
{
    switch (warning.warning) {
    case ReliabilityWarning::ZeroVariance:
        //: %1 is the item's name
        return inWords(QT_TR_NOOP("%1 does not vary: it counts as an item, but its correlation "
                                  "with the rest is undefined."),
            words)
            .arg(itemName);
    case ReliabilityWarning::NegativeItemRest:
        if (itemRestR) {
            //: %1 is the item's name, %2 its correlation with the rest of the items
            return inWords(QT_TR_NOOP("%1 correlates negatively with the rest (item-rest r %2): "
                                      "if it is keyed the other way, reverse it."),
                words)
                .arg(itemName, reliabilityText(itemRestR));
        }
        //: %1 is the item's name
        return inWords(QT_TR_NOOP("%1 correlates negatively with the rest: if it is keyed the "
                                  "other way, reverse it."),
            words)
            .arg(itemName);
    case ReliabilityWarning::NegativeAlpha:
        return inWords(QT_TR_NOOP("Alpha is below zero: the items share little, or some are "
                                  "keyed the other way."),
            words);
    }
    return {};
}

QString DataReport::inWords(const char* source, Words words)
{
    return words == Words::Translated ? tr(source) : QString::fromUtf8(source);
}

QString DataReport::reliabilityText(const std::optional<double>& value)
{
    if (!value || !std::isfinite(*value))
        return kUndefined;
    return QString::fromStdString(formatWithMask(*value, ".0000"));
}

QString DataReport::scoreText(double value)
{
    if (!std::isfinite(value))
        return kUndefined;
    return QString::fromStdString(formatWithMask(value, "0.00"));
}

QString DataReport::intervalText(const std::optional<std::pair<double, double>>& interval)
{
    if (!interval)
        return kUndefined;
    return tr("%1 to %2").arg(reliabilityText(interval->first), reliabilityText(interval->second));
}

QString DataReport::countsText() const
{
    return countedText("DataReport", QT_TRANSLATE_N_NOOP("DataReport", "%n persons, %1 complete"),
        "%n person, %1 complete", int(m_persons))
        .arg(m_complete);
}

QString DataReport::leftOutText() const
{
    return m_leftOut;
}

QString DataReport::fileText(const QString& name) const
{
    if (m_file.isEmpty())
        return tr("File: pasted cells");
    //: %1 is the file's name
    return tr("File: %1").arg(name);
}

QString DataReport::countsWithItemsText() const
{
    //: The persons read, those with every item, and the items chosen
    return countedText("DataReport",
        QT_TRANSLATE_N_NOOP("DataReport", "%1 persons, %2 complete, %n items"),
        "%1 persons, %2 complete, %n item", int(m_itemCount))
        .arg(QString::number(m_persons), QString::number(m_complete));
}

QStringList DataReport::choiceLines() const
{
    QStringList lines;
    if (m_date.isValid())
        //: %1 is the date and time the report was made
        lines << tr("Date: %1").arg(QLocale().toString(m_date, QLocale::ShortFormat));
    //: %n items chosen of the %1 items read
    lines << tr("%n of %1 items chosen", nullptr, int(m_itemCount)).arg(m_itemsRead);
    if (!m_notChosen.isEmpty())
        //: The items the person left out of the analysis
        lines << tr("Left out (not chosen): %1").arg(m_notChosen.join(QStringLiteral(", ")));
    if (!m_reversed.isEmpty())
        //: The items scored in reverse
        lines << tr("Reversed: %1").arg(m_reversed.join(QStringLiteral(", ")));
    // The scale of the items and the missing codes follow here, where known.
    return lines;
}

QString DataReport::plainText() const
{
    QStringList lines;
    lines << title();
    lines << fileText(m_file);
    lines << countsWithItemsText();
    if (!m_leftOut.isEmpty())
        lines << m_leftOut;
    lines << QString() << alignedRows(m_coefficients) << QString() << alignedRows(m_halves)
          << QString() << alignedRows(m_items);
    if (!m_warnings.isEmpty())
        lines << QString() << m_warnings;
    lines << QString() << notes();
    return lines.join(u'\n') + u'\n';
}

CopiedTable DataReport::copied() const
{
    CopiedTable copied;
    copied.addRow({tr("File"), m_file.isEmpty() ? tr("pasted cells") : m_file});
    copied.addLine(countsText());
    for (const QString& line : choiceLines())
        copied.addLine(line);
    if (!m_leftOut.isEmpty())
        copied.addLine(m_leftOut);
    for (const CellTable* table : {&m_coefficients, &m_halves, &m_items}) {
        copied.addLine();
        copied.addTable(*table);
    }
    if (!m_warnings.isEmpty()) {
        copied.addLine();
        for (const QString& warning : m_warnings)
            copied.addLine(warning);
    }
    copied.addLine();
    copied.addLine(notes());
    return copied;
}

QString DataReport::tabSeparated() const
{
    return copied().text();
}

QString DataReport::html() const
{
    return copied().html();
}

QMimeData* DataReport::mimeData() const
{
    auto* data = new QMimeData;
    data->setText(tabSeparated());
    data->setHtml(html());
    return data;
}
