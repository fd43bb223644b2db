#pragma once

#include <QString>

// Qt may break a line between the point of a number written without its zero and the digits
// (".\n9010"). Shown text keeps such numbers whole with a word joiner (U+2060), which takes no
// room; what is copied never carries one.
QString withNumbersKeptWhole(const QString& text);
// The text without those joins.
QString withoutJoins(const QString& text);
