#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The value of a fuzz input for the mask targets: the number at its start as strtod_l
// reads it under the C locale, so "nan", "-inf", "1e300" and hex floats reach every
// double. The rest of the input, after the first line feed, is returned in rest.
double maskTargetValue(const std::uint8_t* data, std::size_t size, std::string_view* rest);
