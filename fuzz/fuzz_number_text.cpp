// Reading a field's text to a number agrees with the C library's reading.

#include "Oracle.h"

#include "NumberText.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double value = textToNumber(text);
    const double expected = cReading(text);
    // Compared bit for bit, so -0 and +0 differ as well.
    require(std::memcmp(&value, &expected, sizeof value) == 0,
        "textToNumber agrees with strtod_l under the C locale",
        std::string(text) + " gives " + describe(value) + ", strtod_l " + describe(expected));
    return 0;
}
