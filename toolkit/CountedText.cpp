/*
 * Picks between a count text's translation and its English one- or many-form, with %n replaced by
 * the count in either case.
 */
#include "CountedText.h"

#include <QCoreApplication>

QString countedText(const char* context, const char* many, const char* one, int n)
{
    const QString translated = QCoreApplication::translate(context, many, nullptr, n);
    const QString untranslated
        = QString::fromUtf8(many).replace(QStringLiteral("%n"), QString::number(n));
    // A result equal to the plain substitution means no translation applied; for n = 1, "%n items"
    // gives "1 items", so the one-form is used instead.
    if (translated != untranslated)
        return translated;
    return QString::fromUtf8(n == 1 ? one : many).replace(QStringLiteral("%n"), QString::number(n));
}
