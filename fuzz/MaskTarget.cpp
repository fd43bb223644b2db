/*
 * Splits a fuzz input at its first line feed, reads the first line as a double under a C locale
 * created once, and hands back the rest.
 */
#include "MaskTarget.h"

#include <locale.h>
#include <stdlib.h>

double maskTargetValue(const std::uint8_t* data, std::size_t size, std::string_view* rest)
{
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t lineEnd = input.find('\n');
    if (rest)
        *rest = lineEnd == std::string_view::npos ? std::string_view() : input.substr(lineEnd + 1);
    const std::string line(input.substr(0, lineEnd));
    return strtod_l(line.c_str(), nullptr, cLocale);
}
