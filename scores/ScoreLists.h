#pragma once

#include <QString>

#include <optional>
#include <utility>
#include <vector>

// Numbers as a person writes them for item data, in the window's fields and on the command
// line alike: the missing codes ("-9, 99") and the items' scale ("1-5", "1 to 5"). Read
// without the C locale: a point, no thousands.
class ScoreLists
{
public:
    // One number as a data file writes it; nothing for anything else.
    static std::optional<double> plainNumber(const QString& text);
    // Numbers separated by commas, spaces around them allowed; nothing where one is not a
    // number. Empty text gives no codes.
    static std::optional<std::vector<double>> missingCodes(const QString& text);
    // "1-5", "-2-2" or "1 to 5": the lowest and highest score, the lowest below the highest.
    static std::optional<std::pair<double, double>> scaleRange(const QString& text);
};
