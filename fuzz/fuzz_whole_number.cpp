// Reading a command-line value: a number only when it is the whole text, plain or as a
// fraction (checked by a state machine of the oracle's own and its long reading), and then
// the same exact number as the fields' reading of it.

#include "Oracle.h"

#include "NumberText.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const bool fraction : {false, true}) {
        const NumberForm form = fraction ? NumberForm::Fraction : NumberForm::Plain;
        const std::optional<ExactNumber> whole = readWholeNumber(text, form);
        const bool expected = isWholeNumberText(text, fraction) && exactReadingOf(text, fraction);
        const std::string detail = std::string(text) + (fraction ? " as a fraction" : "")
            + (whole ? " gives a number" : " gives none")
            + (expected ? ", the whole text is one" : ", the whole text is none");
        require(whole.has_value() == expected,
            "readWholeNumber finds a number exactly where the whole text is one", detail);
        if (!whole)
            continue;
        const std::optional<ExactNumber> start = readExactNumber(text, form);
        require(start && start->negative == whole->negative && start->magnitude == whole->magnitude,
            "a whole number reads as the fields read it", detail);
    }
    return 0;
}
