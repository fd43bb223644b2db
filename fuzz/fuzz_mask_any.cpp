// The formatter with any mask: the first line of the input is the value, the rest the mask.

#include "MaskTarget.h"
#include "Oracle.h"

#include "NumberText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view mask;
    const double value = maskTargetValue(data, size, &mask);
    checkFormatted(value, mask, formatWithMask(value, mask));
    return 0;
}
