// The mask ".0000" over any double.

#include "MaskTarget.h"
#include "Oracle.h"

#include "NumberText.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const double value = maskTargetValue(data, size, nullptr);
    const std::string text = formatWithMask(value, ".0000");
    checkFormatted(value, ".0000", text);
    // Non-finite values give an empty text, which checkFormatted already covers, so only finite
    // ones get the shape check.
    if (std::isfinite(value)) {
        // Only a leading minus is dropped, so "-12.3400" is checked as "12.3400".
        const std::string_view unsignedText
            = text.starts_with('-') ? std::string_view(text).substr(1) : std::string_view(text);
        require(isPlainDecimal(unsignedText, 4),
            "a finite value gives a minus or not, integer digits without a leading zero or none, "
            "\".\" and four decimals",
            text);
    }
    return 0;
}
