#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <vector>

// What Copy puts on the clipboard, as tab-separated text and as one HTML table with the same
// rows: LibreOffice lays separate tables over one grid of columns, merging cells to fit, and
// Gnumeric drops what stands outside a table, so blocks are parted by empty rows (empty lines
// in the text). A cell that reads as a number goes out with the locale's decimal separator
// and minus (",5385" in German; both spreadsheets read it), and in the HTML with its value in
// sdval as well, which LibreOffice reads in the language sdnum names whatever language it
// runs in. Every other text goes as written.
class CopiedTable
{
public:
    explicit CopiedTable(const QLocale& locale = QLocale());

    // A row of one text, or an empty row between blocks.
    void addLine(const QString& text = QString());
    // A row of plain cells.
    void addRow(const QStringList& cells);
    // A table whose first row and first column are headers.
    void addTable(const std::vector<QStringList>& table);

    // The text, a line a row, each ending in a line break.
    QString text() const;
    // The HTML, declaring UTF-8.
    QString html() const;

    // A cell that reads as a number: an optional minus, digits with at most one decimal point
    // (".5385", "1.71", "20", "-.0412").
    static bool isNumber(const QString& text);
    // The cell as a spreadsheet in that locale reads it.
    static QString pasted(const QString& text, const QLocale& locale);

private:
    QString htmlCell(const QString& text, bool header) const;

    QLocale m_locale;
    QStringList m_lines;
    QString m_rows;
};
