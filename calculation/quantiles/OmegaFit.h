#pragma once

#include <cstddef>

// The entry of the quantile module that fits omega: see OmegaFit in Reliability.h.
inline constexpr const char* kOmegaFitSymbol = "quendle_omega_fit";

extern "C" int quendle_omega_fit(
    const double* covariances, std::size_t k, long persons, double* result);
