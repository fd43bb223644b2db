#include "ItemNames.h"

#include <algorithm>
#include <utility>

namespace {

// The two ends of a name read as a range, at the places it can be cut where both ends are
// columns; two at most, as a second already makes the name unclear. The ends are looked up
// as views: a name of many dashes would otherwise make a copy of itself at each.
std::vector<std::pair<QString, QString>> rangeEnds(const QString& name, const QStringList& columns)
{
    std::vector<std::pair<QString, QString>> ends;
    const QStringView whole(name);
    const auto cutAt = [&](qsizetype at, qsizetype length) {
        const QStringView first = whole.left(at).trimmed();
        const QStringView last = whole.mid(at + length).trimmed();
        if (!first.isEmpty() && !last.isEmpty() && columns.contains(first)
            && columns.contains(last))
            ends.emplace_back(first.toString(), last.toString());
        return ends.size() < 2;
    };
    for (qsizetype at = name.indexOf(u'-'); at >= 0; at = name.indexOf(u'-', at + 1)) {
        if (!cutAt(at, 1))
            return ends;
    }
    const QString to = QStringLiteral(" to ");
    for (qsizetype at = name.indexOf(to); at >= 0; at = name.indexOf(to, at + 1)) {
        if (!cutAt(at, to.size()))
            return ends;
    }
    return ends;
}

} // namespace

std::optional<std::vector<ItemName>> ItemNames::split(
    const QString& option, const QString& list, QString* error)
{
    std::vector<ItemName> names;
    qsizetype at = 0;
    const qsizetype end = list.size();
    while (true) {
        // A space after a comma (or before the first name) is no part of the name.
        while (at < end && list[at].isSpace())
            ++at;
        ItemName name;
        if (at < end && list[at] == u'"') {
            name.quoted = true;
            ++at;
            bool closed = false;
            while (at < end) {
                if (list[at] == u'"') {
                    if (at + 1 < end && list[at + 1] == u'"') {
                        name.text += u'"';
                        at += 2;
                        continue;
                    }
                    ++at;
                    closed = true;
                    break;
                }
                name.text += list[at++];
            }
            if (!closed) {
                if (error)
                    //: %1 is an option's name: items or reverse; %2 the names given.
                    *error = tr("--%1 has a quote that is not closed in '%2'").arg(option, list);
                return std::nullopt;
            }
            while (at < end && list[at].isSpace())
                ++at;
            if (at < end && list[at] != u',') {
                if (error)
                    //: %1 is an option's name: items or reverse; %2 the names given.
                    *error = tr("--%1 takes a comma after a quoted name, not more text, in '%2'")
                                 .arg(option, list);
                return std::nullopt;
            }
        } else {
            const qsizetype comma = list.indexOf(u',', at);
            const qsizetype stop = comma < 0 ? end : comma;
            name.text = list.mid(at, stop - at).trimmed();
            at = stop;
        }
        // No column is named by nothing (a column without a name is "item 3").
        if (name.text.isEmpty()) {
            if (error)
                //: %1 is an option's name: items or reverse; %2 the names given.
                *error
                    = tr("--%1 takes item names separated by commas, not '%2'").arg(option, list);
            return std::nullopt;
        }
        names.push_back(std::move(name));
        if (at >= end)
            break;
        ++at; // the comma
    }
    return names;
}

ItemNames::Resolved ItemNames::resolve(
    const std::vector<ItemName>& names, const QStringList& columns)
{
    Resolved resolved;
    // The one column of that name, or nothing with the fault said.
    const auto columnOf = [&](const QString& name) -> std::optional<std::size_t> {
        const qsizetype at = columns.indexOf(name);
        if (at < 0)
            return std::nullopt;
        if (columns.indexOf(name, at + 1) >= 0) {
            resolved.error = tr("there is more than one item '%1'").arg(name);
            return std::nullopt;
        }
        return std::size_t(at);
    };
    for (const ItemName& name : names) {
        if (columns.contains(name.text)) {
            const std::optional<std::size_t> column = columnOf(name.text);
            if (!column)
                return resolved;
            resolved.columns.push_back(*column);
            continue;
        }
        // A range: the cut whose two ends are both columns; more than one such cut is unclear.
        std::optional<std::pair<QString, QString>> range;
        if (!name.quoted) {
            for (const auto& ends : rangeEnds(name.text, columns)) {
                if (range) {
                    //: %1 is a range of items as given ("q1-q12")
                    resolved.error = tr("'%1' can be read as more than one range of items; "
                                        "put a name in quotes")
                                         .arg(name.text);
                    return resolved;
                }
                range = ends;
            }
        }
        if (!range) {
            resolved.unknown = name.text;
            return resolved;
        }
        const std::optional<std::size_t> first = columnOf(range->first);
        const std::optional<std::size_t> last = first ? columnOf(range->second) : std::nullopt;
        if (!first || !last)
            return resolved;
        if (*last < *first) {
            //: %1 is a range of items as given ("q12-q1"), %2 and %3 its ends
            resolved.error = tr("the range '%1' runs backwards: %2 comes after %3")
                                 .arg(name.text, range->first, range->second);
            return resolved;
        }
        for (std::size_t column = *first; column <= *last; ++column)
            resolved.columns.push_back(column);
    }
    return resolved;
}

QString ItemNames::printable(const QString& text, LineBreaks lineBreaks)
{
    const auto isControl = [&](char16_t c) {
        if (c == u'\n' && lineBreaks == LineBreaks::Keep)
            return false;
        return c < 0x20 || (c >= 0x7F && c <= 0x9F);
    };
    if (std::none_of(text.begin(), text.end(), [&](QChar c) { return isControl(c.unicode()); }))
        return text;
    QString written;
    written.reserve(text.size() + 8);
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        if (!isControl(code))
            written += c;
        else if (code < 0x80)
            written += QStringLiteral("\\x")
                + QString::number(code, 16).toUpper().rightJustified(2, u'0');
        else
            written += QStringLiteral("\\u")
                + QString::number(code, 16).toUpper().rightJustified(4, u'0');
    }
    return written;
}
