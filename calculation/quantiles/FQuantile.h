#pragma once

// The entry of the quantile module: the value below which the share p of the F distribution
// with df1 and df2 degrees of freedom lies; NaN where there is none.
inline constexpr const char* kFQuantileSymbol = "quendle_f_quantile";

extern "C" double quendle_f_quantile(double p, double df1, double df2);
