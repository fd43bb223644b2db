/*
 * Puts an invisible word joiner after a point or comma that opens a number, and strips those
 * joiners again from text meant for copying.
 */
#include "WholeNumbers.h"

namespace {

constexpr QChar kJoin(0x2060);

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

QString withNumbersKeptWhole(const QString& text)
{
    QString whole;
    whole.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // The character is appended first, so the joiner falls between the point and its digit:
        // "-.04" becomes "-.", joiner, "04", while in "3.14" the point follows a digit and gets
        // none.
        whole += c;
        // A point (or comma) that starts a number: ".9010", "-.0412", "(.40".
        if ((c == u'.' || c == u',') && i + 1 < text.size() && isDigit(text.at(i + 1))
            && (i == 0 || !isDigit(text.at(i - 1))))
            whole += kJoin;
    }
    return whole;
}

QString withoutJoins(const QString& text)
{
    QString plain = text;
    return plain.remove(kJoin);
}
