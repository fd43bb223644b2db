// Reading a command-line value: a number only when it is the whole text, plain or as a
// fraction, and then the same number as the fields' reading of it.

#include "Oracle.h"

#include "NumberText.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const bool fraction : {false, true}) {
        const NumberForm form = fraction ? NumberForm::Fraction : NumberForm::Plain;
        const std::optional<double> whole = readWholeNumber(text, form);
        const std::optional<double> oracle
            = isWholeNumberText(text, fraction) ? cReadingOf(text, fraction) : std::nullopt;
        const std::string detail = std::string(text) + (fraction ? " as a fraction" : "")
            + " gives " + (whole ? describe(*whole) : "no number") + ", expected "
            + (oracle ? describe(*oracle) : "no number");
        require(whole.has_value() == oracle.has_value(),
            "readWholeNumber finds a number exactly where the whole text is one", detail);
        if (!whole)
            continue;
        require(std::memcmp(&*whole, &*oracle, sizeof(double)) == 0,
            "readWholeNumber agrees with strtod_l under the C locale", detail);
        const std::optional<double> start = readNumber(text, form);
        require(start && std::memcmp(&*whole, &*start, sizeof(double)) == 0,
            "a whole number reads as the fields read it", detail);
    }
    return 0;
}
