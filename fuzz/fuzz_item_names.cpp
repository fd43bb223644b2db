// The list of item names the command line takes (--items, --reverse): split as CSV, found
// among columns named by the input itself, and names made printable. Whatever the text: no
// crash; a name split out is never empty; a name that is not an item is named; every column
// found is one of the columns; a printed name holds no control character.

#include "Oracle.h"

#include "ItemNames.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    // Before the first line break, the list; after it, the columns, one a line.
    const qsizetype cut = text.indexOf(u'\n');
    const QString list = cut < 0 ? text : text.left(cut);
    const QStringList columns = cut < 0 ? QStringList() : text.mid(cut + 1).split(u'\n');

    QString error;
    const std::optional<std::vector<ItemName>> names
        = ItemNames::split(QStringLiteral("items"), list, &error);
    require(names.has_value() || !error.isEmpty(), "a list is split or its fault is said",
        list.toStdString());
    if (names) {
        for (const ItemName& name : *names) {
            if (name.text.isEmpty())
                require(false, "a name is never empty", list.toStdString());
        }
        const ItemNames::Resolved resolved = ItemNames::resolve(*names, columns);
        for (const std::size_t column : resolved.columns) {
            if (column >= std::size_t(columns.size()))
                require(false, "a column found is one of the columns", text.toStdString());
        }
        if (resolved.unknown.isEmpty() && resolved.error.isEmpty())
            require(resolved.columns.size() >= names->size(), "each name gives a column at least",
                text.toStdString());
    }
    for (const auto breaks : {ItemNames::LineBreaks::Escape, ItemNames::LineBreaks::Keep}) {
        const QString printed = ItemNames::printable(text, breaks);
        for (const QChar c : printed) {
            const char16_t code = c.unicode();
            const bool control = code < 0x20 || (code >= 0x7F && code <= 0x9F);
            // The text for the report only where the rule breaks: made at each character, its
            // copies filled the sanitizer's quarantine past the memory bound.
            if (control && !(code == u'\n' && breaks == ItemNames::LineBreaks::Keep))
                require(false, "a printed text holds no control character", printed.toStdString());
        }
    }
    return 0;
}
