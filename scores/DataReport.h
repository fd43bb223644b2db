#pragma once

#include "CopiedTable.h"
#include "ItemData.h"
#include "Reliability.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

class QMimeData;

// Rows of cells as shown: the first row names the columns.
using CellTable = std::vector<QStringList>;

// What the data window shows, copies and prints, and what the command line prints: the file
// and its counts, the coefficients, the total score and the correlations between items, the
// drop sequence, the split halves, the chosen items' statistics, the
// warnings in words and what the coefficients assume. Made from the data, the choice of items
// and the report over them, so every way out says the same.
class DataReport
{
    Q_DECLARE_TR_FUNCTIONS(DataReport)

public:
    // The words people read, or the source words, which never change with the language (what
    // scripts read).
    enum class Words
    {
        Translated,
        Source,
    };

    DataReport(const ItemData& data, const ItemChoice& choice, const ReliabilityReport& report);

    // The report as the command line prints it: aligned columns, numbers with a point.
    QString plainText() const;
    // Tab-separated cells for the clipboard, numbers in the locale's form.
    QString tabSeparated() const;
    // The same as one HTML table.
    QString html() const;
    QMimeData* mimeData() const;

    // "200 persons, 196 complete"
    QString countsText() const;
    long persons() const { return m_persons; }
    long complete() const { return m_complete; }
    // "Left out (not item scores): ID (an ID), name (text)", or nothing.
    QString leftOutText() const;
    // The missing codes declared and those a .sav file labels outside the scale, or nothing.
    QString missingText() const { return m_missing; }
    // Why a column is left out, in a few words ("an ID", "text").
    static QString leftOutReason(ScoreColumnKind why, Words words = Words::Translated);
    // What the data tell apart from the coefficients: persons dropped listwise, scores far
    // outside the items' range (perhaps codes nobody declared).
    static QStringList dataWarnings(
        const ItemData& data, long complete, Words words = Words::Translated);
    // Cronbach's alpha, standardized alpha and lambda 2, with alpha's interval.
    const CellTable& coefficients() const { return m_coefficients; }
    // Why omega is missing, or nothing.
    const QString& omegaNote() const { return m_omegaNote; }
    // The total score (mean, SD, lowest, highest: "–" where reading did not gather them for
    // this choice) and the correlations between items (mean, lowest, highest).
    const CellTable& summary() const { return m_summary; }
    // "SEM: 2.45 (SD × √(1 − alpha))", or nothing where alpha lies outside 0 to 1.
    const QString& semText() const { return m_sem; }
    // The items dropped one after another while alpha rises, each with alpha without it and
    // those before; only the header where none helps.
    const CellTable& dropSequence() const { return m_drops; }
    // The drop sequence in a sentence: "Dropping raises alpha: A1 (.7180), then A4 (.7192)",
    // or "Dropping no item raises alpha."
    const QString& dropText() const { return m_dropText; }
    // Odd-even and first-second halves.
    const CellTable& halves() const { return m_halves; }
    // The chosen items, in the chosen order.
    const CellTable& items() const { return m_items; }
    // Each warning of the report in words, naming the item; fewer than two chosen items too.
    const QStringList& warnings() const { return m_warnings; }

    // What the coefficients assume.
    static QString notes();
    static QString title();
    // Each warning of the report in words, naming the chosen items by names (in the chosen
    // order); fewer than two chosen items too.
    static QStringList warningTexts(const ItemChoice& choice, const ReliabilityReport& report,
        const QStringList& names, Words words = Words::Translated);
    // The words of one warning about the named item (its item-rest r where negative).
    static QString warningText(const ItemWarning& warning, const QString& itemName,
        const std::optional<double>& itemRestR = {}, Words words = Words::Translated);
    // "Choose at least two items."
    static QString tooFewItemsText(Words words = Words::Translated);

    // A reliability or correlation to four decimals (".7355", "-.1234"), "–" where undefined.
    static QString reliabilityText(const std::optional<double>& value);
    // A share as per cent to one decimal ("8.3").
    static QString shareText(double share);
    // A mean or standard deviation to two decimals.
    static QString scoreText(double value);
    static QString intervalText(const std::optional<std::pair<double, double>>& interval);
    // Why there is no omega, in words; nothing where there is one.
    static QString omegaFaultText(OmegaFault fault);

    // The file as given; empty for pasted cells.
    const QString& file() const { return m_file; }
    // "File: data.csv"
    QString fileText(const QString& name) const;
    // "200 persons, 196 complete, 20 items"
    QString countsWithItemsText() const;
    // Of a workbook, "Sheet: Scores"; else nothing.
    QString sheetText() const;
    // What reading did that the person should know (a title row passed over, an encoding).
    const QStringList& readingNotes() const { return m_readingNotes; }

    // What Copy and Print say of the choice: the date the report was made (where set), the
    // items chosen of those read ("12 of 15 items chosen"), those left out by the person and
    // those reversed.
    QStringList choiceLines() const;
    void setDate(const QDateTime& when) { m_date = when; }
    // The scale given for reversing (--scale, the window's field), said among the choice.
    void setScale(const std::optional<std::pair<double, double>>& scale) { m_scale = scale; }

private:
    // The text translated, or as written (source marked with QT_TR_NOOP).
    static QString inWords(const char* source, Words words);
    CopiedTable copied() const;

    QString m_file;
    QString m_sheet;
    QStringList m_readingNotes;
    long m_persons = 0;
    long m_complete = 0;
    QString m_leftOut;
    QString m_missing;
    std::size_t m_itemCount = 0;
    CellTable m_coefficients;
    QString m_omegaNote;
    CellTable m_summary;
    QString m_sem;
    CellTable m_drops;
    QString m_dropText;
    CellTable m_halves;
    CellTable m_items;
    QStringList m_warnings;
    QDateTime m_date;
    std::optional<std::pair<double, double>> m_scale;
    std::size_t m_itemsRead = 0;
    QStringList m_notChosen;
    QStringList m_reversed;
};
