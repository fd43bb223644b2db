/*
 * Builds each row twice in step, as a tab-separated line and as an HTML table row, so text() and
 * html() describe the same table. Every add call appends both forms at once. Neither form is put
 * together until text() or html() is called.
 */
#include "CopiedTable.h"

CopiedTable::CopiedTable(const QLocale& locale)
    : m_locale(locale)
{ }

void CopiedTable::addLine(const QString& text)
{
    m_lines << text;
    // An empty line still makes an empty row, which separates the blocks.
    m_rows += text.isEmpty() ? QStringLiteral("<tr><td></td></tr>")
                             : QStringLiteral("<tr><td>%1</td></tr>").arg(text.toHtmlEscaped());
}

void CopiedTable::addRow(const QStringList& cells)
{
    QStringList pastedCells;
    m_rows += QStringLiteral("<tr>");
    for (const QString& cell : cells) {
        pastedCells << pasted(cell, m_locale);
        m_rows += htmlCell(cell, false);
    }
    m_rows += QStringLiteral("</tr>");
    m_lines << pastedCells.join(u'\t');
}

void CopiedTable::addTable(const std::vector<QStringList>& table)
{
    for (std::size_t r = 0; r < table.size(); ++r) {
        QStringList pastedCells;
        m_rows += QStringLiteral("<tr>");
        for (qsizetype c = 0; c < table[r].size(); ++c) {
            pastedCells << pasted(table[r][c], m_locale);
            // Row 0 and column 0 become th cells.
            m_rows += htmlCell(table[r][c], r == 0 || c == 0);
        }
        m_rows += QStringLiteral("</tr>");
        m_lines << pastedCells.join(u'\t');
    }
}

QString CopiedTable::text() const
{
    // Every row ends in a line break, the last one included.
    return m_lines.join(u'\n') + u'\n';
}

QString CopiedTable::html() const
{
    return QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body><table>") + m_rows
        + QStringLiteral("</table></body></html>");
}

bool CopiedTable::isNumber(const QString& text)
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
    // "-.5" has one digit and one point, so it passes; "1.", "-", "1.2.3" and "1e5" all fail.
    return digits > 0 && points <= 1 && !text.endsWith(u'.');
}

QString CopiedTable::pasted(const QString& text, const QLocale& locale)
{
    if (!isNumber(text))
        return text;
    QString pasted = text;
    // Only the dot and a leading minus change: "-1.5" becomes "-1,5" in German, with that locale's
    // minus sign.
    pasted.replace(u'.', locale.decimalPoint());
    if (pasted.startsWith(u'-'))
        pasted.replace(0, 1, locale.negativeSign());
    return pasted;
}

QString CopiedTable::htmlCell(const QString& text, bool header) const
{
    const QString tag = header ? QStringLiteral("th") : QStringLiteral("td");
    if (!isNumber(text))
        return QStringLiteral("<%1>%2</%1>").arg(tag, text.toHtmlEscaped());
    QString value = text;
    // sdval gets a leading zero, so ".5" becomes "0.5" and "-.5" becomes "-0.5", while the shown
    // text keeps the locale form.
    if (value.startsWith(u'.') || value.startsWith(QStringLiteral("-.")))
        value.insert(value.indexOf(u'.'), u'0');
    return QStringLiteral("<%1 align=\"right\" sdval=\"%2\" sdnum=\"1033;\">%3</%1>")
        .arg(tag, value, pasted(text, m_locale));
}
