#pragma once

#include <QString>
#include <QStringView>

// The columns a text takes in a terminal, for tables printed there: East Asian wide and
// full-width characters (Chinese, Japanese, Korean, full-width forms, most emoji) take two,
// combining marks and format characters none, every other character one.
qsizetype displayWidth(QStringView text);

// The text with spaces after it (or before it, right aligned) up to width columns.
QString paddedToWidth(const QString& text, qsizetype width, bool rightAligned = false);
