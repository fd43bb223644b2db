// One of the masks of the results over any double: the entry FUZZ_MASK of the table below
// (0 in fuzz_mask_rest, 1 in fuzz_mask_change).

#include "MaskTarget.h"
#include "Oracle.h"

#include "NumberText.h"

#include <cmath>
#include <string_view>

namespace {

struct Mask
{
    std::string_view text;
    std::size_t decimals;
};

constexpr Mask masks[] = {{".0000", 4}, {"###.00", 2}};
constexpr Mask mask = masks[FUZZ_MASK];

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const double value = maskTargetValue(data, size, nullptr);
    const std::string text = formatWithMask(value, mask.text);
    checkFormatted(value, mask.text, text);
    if (std::isfinite(value)) {
        const std::string_view unsignedText
            = text.starts_with('-') ? std::string_view(text).substr(1) : std::string_view(text);
        require(isPlainDecimal(unsignedText, mask.decimals),
            "a finite value gives a minus or not, integer digits without a leading zero or none, "
            "\".\" and the mask's decimals",
            text);
    }
    return 0;
}
