/*
 * Turns read item data, the chosen items and a reliability report into finished texts and cell
 * tables, all built once in the constructor and kept in members; the other methods only arrange
 * them. plainText lays the tables out as space-aligned columns, while copied() fills a CopiedTable
 * whose text and html back tabSeparated, html and mimeData. Static helpers format single values
 * and messages, and those taking Words give either the translated text or the untranslated source
 * of the same QT_TR_NOOP string. An absent or non-finite value shows as a dash.
 */
#include "DataReport.h"

#include "CopiedTable.h"
#include "CountedText.h"
#include "DisplayWidth.h"
#include "NumberText.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QMimeData>

#include <algorithm>
#include <cmath>

namespace {

// Shown in place of any value that is absent or not finite, and for whole rows that cannot be
// computed.
const QString kUndefined = QStringLiteral("–");

// Columns padded with spaces: the first to the left, numbers to the right. Widths are
// counted in a terminal's columns, where a Chinese character takes two.
QString alignedRows(const CellTable& table)
{
    // One width per column index, the widest cell over all rows; rows differ in length, so the
    // vector grows when a longer row is met. For rows {"Coefficient", "Value"} and {"Standardized
    // alpha", ".81"}, widths become 18 and 5.
    std::vector<qsizetype> widths;
    for (const QStringList& row : table) {
        for (qsizetype c = 0; c < row.size(); ++c) {
            if (qsizetype(widths.size()) <= c)
                widths.push_back(0);
            widths[c] = std::max(widths[c], displayWidth(row[c]));
        }
    }
    QStringList lines;
    for (const QStringList& row : table) {
        QString line;
        for (qsizetype c = 0; c < row.size(); ++c) {
            if (c == 0)
                line += paddedToWidth(row[c], widths[c]);
            else
                line += QStringLiteral("  ") + paddedToWidth(row[c], widths[c], true);
        }
        // A row whose last cell is empty, such as an item not reversed, would end in padding only;
        // trimming drops it.
        lines << line.trimmed();
    }
    // No newline after the last row; plainText adds the one that ends the whole text.
    return lines.join(u'\n');
}

// One row of the split-halves table, in the column order of its header: name, r, Spearman-Brown,
// Horst's unequal length, Guttman, each absent value as the dash.
QStringList halfRow(const QString& name, const SplitHalf& half)
{
    return {name, DataReport::reliabilityText(half.r),
        DataReport::reliabilityText(half.spearmanBrown),
        DataReport::reliabilityText(half.spearmanBrownUnequal),
        DataReport::reliabilityText(half.guttman)};
}

} // namespace

// m_itemCount counts the chosen columns, not the items read, which m_itemsRead holds.
DataReport::DataReport(
    const ItemData& data, const ItemChoice& choice, const ReliabilityReport& report)
    : m_file(data.file)
    , m_sheet(data.sheet)
    , m_readingNotes(data.notes)
    , m_persons(data.persons)
    , m_complete(report.complete)
    , m_itemCount(choice.columns.size())
{
    // The left-out line exists only when reading set columns aside; each column is named with its
    // reason.
    if (!data.leftOutColumns.empty()) {
        QStringList named;
        for (const LeftOutColumn& column : data.leftOutColumns) {
            //: A column left out: its name, then why ("age (a range far from the items')")
            named << tr("%1 (%2)").arg(column.name, leftOutReason(column.why));
        }
        m_leftOut = tr("Left out (not item scores): %1").arg(named.join(QStringLiteral(", ")));
    }
    // A code both declared and labelled is listed once, with its label. With missingCodes {-9, 99}
    // and labelledMissing {(-9, "refused")}, the lines are "Missing codes: 99" and "Read as
    // missing: -9 "refused" ...".
    QStringList declared;
    for (const double code : data.missingCodes) {
        if (std::none_of(data.labelledMissing.begin(), data.labelledMissing.end(),
                [code](const auto& labelled) { return labelled.first == code; }))
            declared << QString::number(code);
    }
    QStringList lines;
    if (!declared.isEmpty())
        lines << tr("Missing codes: %1").arg(declared.join(QStringLiteral(", ")));
    if (!data.labelledMissing.empty()) {
        QStringList labelled;
        for (const auto& [code, label] : data.labelledMissing)
            labelled << QStringLiteral("%1 \"%2\"").arg(QString::number(code), label);
        //: %1 lists codes with their value labels: -9 "refused", 99 "not asked"
        lines << tr("Read as missing: %1 (labelled outside the items' scale)")
                     .arg(labelled.join(QStringLiteral(", ")));
    }
    // Up to two lines joined by a newline; copied() splits them again to add each as its own line.
    m_missing = lines.join(u'\n');

    // These give one end of an optional interval, so an absent interval gives an absent end, shown
    // as the dash.
    const auto lower = [](const std::optional<std::pair<double, double>>& interval) {
        return interval ? std::optional<double>(interval->first) : std::nullopt;
    };
    const auto upper = [](const std::optional<std::pair<double, double>>& interval) {
        return interval ? std::optional<double>(interval->second) : std::nullopt;
    };
    // The alpha and omega rows carry their interval ends; the standardized alpha and lambda 2 rows
    // have two cells only, and both layouts accept shorter rows.
    m_coefficients = {
        {tr("Coefficient"), tr("Value"), tr("Lower 95 %"), tr("Upper 95 %")},
        //: Alpha of items scored 0 or 1 only, which is Kuder-Richardson's formula 20
        {report.dichotomous ? tr("Cronbach's alpha (KR-20)") : tr("Cronbach's alpha"),
            reliabilityText(report.alpha),
            reliabilityText(report.alphaInterval
                    ? std::optional<double>(report.alphaInterval->first)
                    : std::nullopt),
            reliabilityText(report.alphaInterval
                    ? std::optional<double>(report.alphaInterval->second)
                    : std::nullopt)},
        {tr("Standardized alpha"), reliabilityText(report.alphaStandardized)},
        {tr("Guttman's lambda 2"), reliabilityText(report.lambda2)},
        {tr("McDonald's omega"), reliabilityText(report.omega),
            reliabilityText(lower(report.omegaInterval)),
            reliabilityText(upper(report.omegaInterval))},
    };
    // Empty for OmegaFault::None, so no note line is added.
    m_omegaNote = omegaFaultText(report.omegaFault);

    // The total's lowest and highest where reading gathered them for this choice.
    const auto scoreOrNone
        = [](const std::optional<double>& value) { return value ? scoreText(*value) : kUndefined; };
    // totalMean is a plain number, so the dash stands in for it when there are no item statistics;
    // the other cells follow their optionals.
    m_summary = {
        {tr("Summary"), tr("Mean"), tr("SD"), tr("Lowest"), tr("Highest")},
        {tr("Total score"),
            report.itemStatistics.empty() ? kUndefined : scoreText(report.totalMean),
            scoreOrNone(report.totalSd), scoreOrNone(report.totalLowest),
            scoreOrNone(report.totalHighest)},
    };
    // The SD cell stays empty rather than a dash, as no spread of the inter-item correlations is
    // given; with none at all, the other three cells are dashes.
    if (report.interItemR) {
        m_summary.push_back({tr("Inter-item r"), reliabilityText(report.interItemR->mean),
            QString(), reliabilityText(report.interItemR->lowest),
            reliabilityText(report.interItemR->highest)});
    } else {
        m_summary.push_back({tr("Inter-item r"), kUndefined, QString(), kUndefined, kUndefined});
    }
    // Left empty when there is no SEM, which plainText and copied() then skip.
    if (report.sem)
        //: The standard error of measurement of the total score
        m_sem = tr("SEM: %1 (SD × √(1 − alpha))").arg(scoreText(*report.sem));
    m_halves = {
        {tr("Split halves"), tr("r"), tr("Spearman-Brown"), tr("Unequal length (Horst)"),
            tr("Guttman")},
        halfRow(tr("Odd–even"), report.oddEven),
        halfRow(tr("First–second"), report.firstSecond),
    };

    // The chosen items' names, in the chosen order.
    QStringList names;
    // A chosen column maps through gathered to an item where it fits and is taken as the item
    // itself beyond it; an item past the list gives an empty name. With gathered {0, 2, 3}, column
    // 1 names items[2].
    for (const std::size_t column : choice.columns) {
        const std::size_t item = column < data.gathered.size() ? data.gathered[column] : column;
        names << (item < data.items.size() ? data.items[item].name : QString());
    }
    m_items = {{tr("Item"), tr("Mean"), tr("SD"), tr("Item-rest r"), tr("Alpha if deleted"),
        tr("Missing %"), tr("Reversed")}};
    // Right/wrong items: the share right, after the mean.
    if (report.dichotomous)
        //: The share of persons who answered the item right (0 to 1)
        m_items.front().insert(2, tr("Difficulty"));
    // Bounded by both lists, so neither statistics nor names are read past their end.
    for (std::size_t i = 0; i < report.itemStatistics.size() && i < std::size_t(names.size());
         ++i) {
        const ItemStatistic& statistic = report.itemStatistics[i];
        // Indexed by position in the choice, as the statistics are, not by the item read.
        const bool reversed = i < choice.reversed.size() && choice.reversed[i];
        const std::size_t column = choice.columns[i];
        const std::size_t item = column < data.gathered.size() ? data.gathered[column] : column;
        // Missing items over all persons read, not the complete ones; with no persons the share is
        // 0, which avoids a division by zero. 3 missing of 120 persons gives 0.025, shown after
        // shareText scales it to 2.5.
        const double missing = item < data.items.size() && data.persons > 0
            ? double(data.items[item].missing) / double(data.persons)
            : 0.0;
        m_items.push_back({names[qsizetype(i)], scoreText(statistic.mean), scoreText(statistic.sd),
            reliabilityText(statistic.itemRestR), reliabilityText(statistic.alphaIfDeleted),
            shareText(missing), reversed ? tr("reversed") : QString()});
        if (report.dichotomous)
            m_items.back().insert(2, reliabilityText(statistic.difficulty));
    }

    // A heading row plus one row per step; step.item is a position in the chosen names.
    m_drops = {{tr("Drop in turn"), tr("Alpha without")}};
    QStringList dropped;
    for (const DropStep& step : report.dropSequence) {
        const QString name
            = step.item < std::size_t(names.size()) ? names[qsizetype(step.item)] : QString();
        m_drops.push_back({name, reliabilityText(step.alpha)});
        //: An item dropped and alpha without it: "A1 (.7180)"
        dropped << tr("%1 (%2)").arg(name, reliabilityText(step.alpha));
    }
    // Without alpha there is no drop sentence; with alpha but no steps, it says that dropping no
    // item raises alpha.
    if (report.alpha) {
        m_dropText = dropped.isEmpty()
            ? tr("Dropping no item raises alpha.")
            //: %1 lists the items dropped in turn, each with alpha after: "A1 (.7180), A4 (.7192)"
            : tr("Dropping in turn raises alpha: %1").arg(dropped.join(QStringLiteral(", ")));
    }

    // Warnings on the choice and its statistics come first, then those on the data read.
    m_warnings = warningTexts(choice, report, names) + dataWarnings(data, report.complete);

    // The choice in words: the items read but not chosen, in the file's order, and those
    // reversed, in the chosen order.
    m_itemsRead = data.items.size();
    // Flags by the same column-to-item mapping as the names, so the items not chosen are listed in
    // the file's order.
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
    // Reversed items by their position in the choice, in the chosen order.
    for (std::size_t i = 0; i < choice.reversed.size() && i < std::size_t(names.size()); ++i) {
        if (choice.reversed[i])
            m_reversed << names[qsizetype(i)];
    }
}

// Fewer than two chosen columns puts the "choose at least two" text first. A negative alpha
// warning names no item; another is named only when its index lies within names, and gets its
// item-rest r only when the index lies within the statistics.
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

// Undecided and Item give no reason, so the result is empty for them.
QString DataReport::leftOutReason(ScoreColumnKind why, Words words)
{
    switch (why) {
    case ScoreColumnKind::Undecided:
    case ScoreColumnKind::Item:
        break;
    case ScoreColumnKind::Text:
        return inWords(QT_TR_NOOP("text"), words);
    case ScoreColumnKind::Empty:
        return inWords(QT_TR_NOOP("empty"), words);
    case ScoreColumnKind::Id:
        return inWords(QT_TR_NOOP("an ID"), words);
    case ScoreColumnKind::Date:
        return inWords(QT_TR_NOOP("dates"), words);
    case ScoreColumnKind::Decimals:
        return inWords(QT_TR_NOOP("decimals where the items are whole"), words);
    case ScoreColumnKind::OffRange:
        return inWords(QT_TR_NOOP("a range far from the items'"), words);
    case ScoreColumnKind::Total:
        return inWords(QT_TR_NOOP("the sum of the items"), words);
    case ScoreColumnKind::Person:
        //: A column named gender, age or education: about the person, not an answer
        return inWords(QT_TR_NOOP("about the person"), words);
    }
    return {};
}

// Warns on listwise deletion only when more than a tenth of the persons are dropped, compared in
// whole numbers: of 120 persons, 12 dropped gives 120 > 120, no warning; 13 gives 130 > 120, a
// warning.
QStringList DataReport::dataWarnings(const ItemData& data, long complete, Words words)
{
    QStringList texts;
    const long dropped = data.persons - complete;
    if (dropped > 0 && dropped * 10 > data.persons) {
        //: %1 persons left out of %2 read, for a missing score on a chosen item
        texts << inWords(QT_TR_NOOP("Listwise deletion leaves out %1 of %2 persons: each misses "
                                    "a score on a chosen item."),
            words)
                     .arg(QString::number(dropped), QString::number(data.persons));
    }
    if (!data.farValues.empty()) {
        QStringList values;
        QStringList codes;
        // The same numbers twice: joined with ", " for reading and with "," alone, as the
        // --missing option takes them.
        for (const double value : data.farValues) {
            values << QString::number(value);
            codes << QString::number(value);
        }
        //: %1 lists scores (-9, 99), %2 and %3 the range most items share, %4 the codes
        texts << inWords(QT_TR_NOOP("%1 lie far outside the scores of most items (%2 to %3): if "
                                    "they are codes for missing answers, declare them "
                                    "(--missing %4)."),
            words)
                     .arg(values.join(QStringLiteral(", ")),
                         QString::number(data.sharedRange.first),
                         QString::number(data.sharedRange.second), codes.join(QStringLiteral(",")));
    }
    return texts;
}

// Empty for None, so callers add no omega note.
QString DataReport::omegaFaultText(OmegaFault fault)
{
    switch (fault) {
    case OmegaFault::None:
        break;
    case OmegaFault::Unavailable:
        return tr("No omega: the model fit could not be loaded.");
    case OmegaFault::TooFewItems:
        return tr("No omega: a one-factor model needs at least three items.");
    case OmegaFault::TooManyItems:
        //: %1 is the most items omega is fitted for
        return tr("No omega: the one-factor model is fitted for at most %1 items.")
            .arg(kMaxOmegaItems);
    case OmegaFault::NotPositiveDefinite:
        return tr("No omega: the items' covariances are singular (an item that does not vary, "
                  "or items that repeat others).");
    case OmegaFault::NotConverged:
        return tr("No omega: the one-factor model did not converge.");
    case OmegaFault::Heywood:
        return tr("No omega: the one-factor model gives an item a negative unique variance (a "
                  "Heywood case).");
    }
    return {};
}

// A share from 0 to 1 as a percentage through the mask "0.0", with no percent sign.
QString DataReport::shareText(double share)
{
    return QString::fromStdString(formatWithMask(100 * share, "0.0"));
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
    case ReliabilityWarning::BarelyRelated:
        if (itemRestR) {
            //: %1 is the item's name, %2 its correlation with the rest of the items
            return inWords(QT_TR_NOOP("%1 is barely related to the rest: is it an item of this "
                                      "scale? (item-rest r %2)"),
                words)
                .arg(itemName, reliabilityText(itemRestR));
        }
        //: %1 is the item's name
        return inWords(
            QT_TR_NOOP("%1 is barely related to the rest: is it an item of this scale?"), words)
            .arg(itemName);
    case ReliabilityWarning::NegativeAlpha:
        return inWords(QT_TR_NOOP("Alpha is below zero: the items share little, or some are "
                                  "keyed the other way."),
            words);
    }
    return {};
}

// The source is marked with QT_TR_NOOP where it is written, so tr can translate it here; otherwise
// it is returned as written.
QString DataReport::inWords(const char* source, Words words)
{
    return words == Words::Translated ? tr(source) : QString::fromUtf8(source);
}

// Absent, NaN or infinite values all give the dash; others are formatted by resultText.
QString DataReport::reliabilityText(const std::optional<double>& value)
{
    if (!value || !std::isfinite(*value))
        return kUndefined;
    return QString::fromStdString(resultText(*value));
}

// A non-finite score gives the dash; others use the mask "0.00".
QString DataReport::scoreText(double value)
{
    if (!std::isfinite(value))
        return kUndefined;
    return QString::fromStdString(formatWithMask(value, "0.00"));
}

// Each end passes through reliabilityText, so a non-finite end shows as a dash inside "a to b".
QString DataReport::intervalText(const std::optional<std::pair<double, double>>& interval)
{
    if (!interval)
        return kUndefined;
    return tr("%1 to %2").arg(reliabilityText(interval->first), reliabilityText(interval->second));
}

// countedText chooses the plural or singular form by the persons read; the complete persons then
// fill %1.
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

// The name shown is the argument, so a caller may pass a shorter name than m_file; an empty m_file
// means the cells were pasted.
QString DataReport::fileText(const QString& name) const
{
    if (m_file.isEmpty())
        return tr("File: pasted cells");
    //: %1 is the file's name
    return tr("File: %1").arg(name);
}

QString DataReport::sheetText() const
{
    if (m_sheet.isEmpty())
        return {};
    //: %1 is the name of the workbook's sheet read
    return tr("Sheet: %1").arg(m_sheet);
}

// The form is chosen by the count of chosen items, %n; persons and complete persons fill %1 and
// %2.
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
    // The date line appears only when m_date holds a valid date and time.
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
    // The scale line appears only when m_scale is set.
    if (m_scale)
        //: The items' lowest and highest score, as given for reversing
        lines << tr("Scale: %1 to %2")
                     .arg(QString::number(m_scale->first), QString::number(m_scale->second));
    // The missing codes follow, where there are any.
    return lines;
}

// Blocks are separated by empty lines; m_readingNotes adds each note as its own line. Only the
// drop sentence appears here, never the drop table, and choiceLines() is not used.
QString DataReport::plainText() const
{
    QStringList lines;
    lines << title();
    lines << fileText(m_file);
    if (!m_sheet.isEmpty())
        lines << sheetText();
    lines << m_readingNotes;
    lines << countsWithItemsText();
    if (!m_leftOut.isEmpty())
        lines << m_leftOut;
    if (!m_missing.isEmpty())
        lines << m_missing;
    lines << QString() << alignedRows(m_coefficients);
    if (!m_omegaNote.isEmpty())
        lines << m_omegaNote;
    lines << QString() << alignedRows(m_summary);
    if (!m_sem.isEmpty())
        lines << m_sem;
    lines << QString() << alignedRows(m_halves) << QString() << alignedRows(m_items);
    if (!m_dropText.isEmpty())
        lines << QString() << m_dropText;
    if (!m_warnings.isEmpty())
        lines << QString() << m_warnings;
    lines << QString() << notes();
    // The final newline ends the last line of the notes.
    return lines.join(u'\n') + u'\n';
}

CopiedTable DataReport::copied() const
{
    CopiedTable copied;
    // A report on pasted cells shows "pasted cells" where the file's name would be.
    copied.addRow({tr("File"), m_file.isEmpty() ? tr("pasted cells") : m_file});
    if (!m_sheet.isEmpty())
        copied.addRow({tr("Sheet"), m_sheet});
    for (const QString& note : m_readingNotes)
        copied.addLine(note);
    copied.addLine(countsText());
    for (const QString& line : choiceLines())
        copied.addLine(line);
    if (!m_leftOut.isEmpty())
        copied.addLine(m_leftOut);
    if (!m_missing.isEmpty()) {
        for (const QString& line : m_missing.split(u'\n'))
            copied.addLine(line);
    }
    copied.addLine();
    copied.addTable(m_coefficients);
    if (!m_omegaNote.isEmpty())
        copied.addLine(m_omegaNote);
    copied.addLine();
    copied.addTable(m_summary);
    if (!m_sem.isEmpty())
        copied.addLine(m_sem);
    for (const CellTable* table : {&m_halves, &m_items}) {
        copied.addLine();
        copied.addTable(*table);
    }
    // The table when any item was dropped in turn, otherwise the sentence alone, such as that
    // dropping no item raises alpha.
    if (m_drops.size() > 1) {
        copied.addLine();
        copied.addTable(m_drops);
    } else if (!m_dropText.isEmpty()) {
        copied.addLine();
        copied.addLine(m_dropText);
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
    // Builds the whole CopiedTable afresh on each call; html() does too, so mimeData builds it
    // twice.
    return copied().text();
}

QString DataReport::html() const
{
    return copied().html();
}

QMimeData* DataReport::mimeData() const
{
    // Returned new and not kept here, so the caller owns it.
    auto* data = new QMimeData;
    data->setText(tabSeparated());
    data->setHtml(html());
    return data;
}
