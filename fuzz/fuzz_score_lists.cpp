// The numbers a person types for item data, in the window's fields and on the command line:
// missing codes ("-9, 99") and the items' scale ("1-5", "1 to 5"). Whatever the text: no
// crash; a number taken is finite, and where the text is a plain decimal it is the C
// library's reading of it; a list is taken only when each of its parts is a number, and gives
// one code a part; a scale taken runs upwards.

#include "Oracle.h"

#include "ScoreLists.h"

#include <QString>
#include <QStringList>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// Optional minus, digits, optional point and digits, at least one digit: what strtod_l reads
// whole under the C locale.
bool isPlainNumber(const std::string& text)
{
    std::size_t at = text.empty() || text[0] != '-' ? 0 : 1;
    std::size_t digits = 0;
    bool point = false;
    for (; at < text.size(); ++at) {
        if (text[at] >= '0' && text[at] <= '9')
            ++digits;
        else if (text[at] == '.' && !point)
            point = true;
        else
            return false;
    }
    return digits > 0;
}

void checkNumber(const QString& text)
{
    const std::optional<double> number = ScoreLists::plainNumber(text);
    const std::string trimmed = text.trimmed().toStdString();
    if (number)
        require(std::isfinite(*number), "a number taken is finite", trimmed);
    if (isPlainNumber(trimmed)) {
        const std::optional<double> expected = cReadingOf(trimmed, false);
        if (expected && std::isfinite(*expected)) {
            require(number.has_value(), "a plain decimal is taken", trimmed);
            require(
                *number == *expected, "a plain decimal reads as the C library reads it", trimmed);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::string whole = text.toStdString();
    checkNumber(text);

    const auto codes = ScoreLists::missingCodes(text);
    if (text.trimmed().isEmpty()) {
        require(codes && codes->empty(), "no text gives no codes", whole);
    } else {
        const QStringList parts = text.split(u',');
        bool each = true;
        for (const QString& part : parts) {
            checkNumber(part);
            each = each && ScoreLists::plainNumber(part).has_value();
        }
        require(codes.has_value() == each, "a list is taken when each part is a number", whole);
        if (codes)
            require(codes->size() == std::size_t(parts.size()), "one code a part", whole);
    }

    if (const auto scale = ScoreLists::scaleRange(text)) {
        require(std::isfinite(scale->first) && std::isfinite(scale->second),
            "a scale's ends are finite", whole);
        require(scale->first < scale->second, "a scale runs upwards", whole);
    }
    return 0;
}
