#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <optional>
#include <vector>

// Items named in a list, as --items and --reverse take them: names separated by commas (a
// space after a comma allowed), a name holding commas or spaces in double quotes as in CSV
// ("Frage 1, Schule", a quote in it doubled), and ranges, "q1-q12" or "q1 to q12", for the
// columns from the first named to the last in the file's order.
struct ItemName
{
    QString text;
    bool quoted = false; // a quoted name is taken as written, never as a range
};

class ItemNames
{
    Q_DECLARE_TR_FUNCTIONS(ItemNames)

public:
    // The names of a list given to the option (its name without dashes), or nothing with the
    // fault in error (an empty name, an open quote).
    static std::optional<std::vector<ItemName>> split(
        const QString& option, const QString& list, QString* error);

    struct Resolved
    {
        // Each name's columns (indexes into the columns given), in the order named.
        std::vector<std::size_t> columns;
        // The first name that is neither a column nor a range of columns; its fault, if any,
        // is in error.
        QString unknown;
        QString error;
    };
    // Finds the names among the columns. A name that is a column as written is that column,
    // though it looks like a range; otherwise a range whose ends are columns. A name given
    // to more than one column is an error, as is a range that runs backwards.
    static Resolved resolve(const std::vector<ItemName>& names, const QStringList& columns);

    // The text with its control characters (C0, DEL and C1) written out, "\x1B" and "\u009B",
    // so that a name from a file cannot drive the terminal it is printed on; line breaks are
    // kept where asked (a message of several lines).
    enum class LineBreaks
    {
        Escape,
        Keep,
    };
    static QString printable(const QString& text, LineBreaks lineBreaks = LineBreaks::Escape);
};
