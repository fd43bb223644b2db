/*
 * Reads numbers that a person types, through from_chars so the C locale never applies.
 * missingCodes and scaleRange both pass each piece through plainNumber.
 */
#include "ScoreLists.h"

#include <QStringList>

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

std::optional<double> ScoreLists::plainNumber(const QString& text)
{
    std::string digits = text.trimmed().toStdString();
    // from_chars does not take a leading plus sign.
    if (!digits.empty() && digits.front() == '+')
        digits.erase(0, 1);
    double number = 0;
    const auto read = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The whole text must be read, so "5x" is refused. "inf" and "nan", which from_chars accepts,
    // are refused as well.
    if (digits.empty() || read.ec != std::errc() || read.ptr != digits.data() + digits.size()
        || !std::isfinite(number))
        return std::nullopt;
    return number;
}

std::optional<std::vector<double>> ScoreLists::missingCodes(const QString& text)
{
    std::vector<double> codes;
    if (text.trimmed().isEmpty())
        return codes;
    // "1,,2" fails on its empty piece.
    for (const QString& code : text.split(u',')) {
        const std::optional<double> number = plainNumber(code);
        if (!number)
            return std::nullopt;
        codes.push_back(*number);
    }
    return codes;
}

std::optional<std::pair<double, double>> ScoreLists::scaleRange(const QString& text)
{
    const QString trimmed = text.trimmed();
    // " to " is tried first, so in "-2 to 2" the minus stays part of the number.
    qsizetype at = trimmed.indexOf(QLatin1String(" to "));
    qsizetype length = 4;
    if (at < 0) {
        // The search starts at 1 so a leading minus is no separator: "-2-2" cuts at 2 into -2 and
        // 2.
        at = trimmed.indexOf(u'-', 1);
        length = 1;
    }
    if (at < 0)
        return std::nullopt;
    const auto low = plainNumber(trimmed.left(at));
    const auto high = plainNumber(trimmed.mid(at + length));
    // "5-1" and "3-3" are refused.
    if (!low || !high || !(*low < *high))
        return std::nullopt;
    return std::make_pair(*low, *high);
}
