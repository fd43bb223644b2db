// Prints how long the calculation takes; a figure to watch, never a pass or fail.
#include "SpearmanBrown.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

int main()
{
    // Each triple holds the texts of the a, b and ab fields.
    const std::vector<std::array<std::string, 3>> inputs{{".40", "2", ""}, {".34", "", ".51"},
        {".01", "", ".99"}, {"", "2", ".5"}, {".5", "150", ""}};
    constexpr int rounds = 200000;
    // Summing the result lengths puts every result to use in the printed line.
    std::size_t written = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < rounds; ++i) {
        for (const auto& [a, b, ab] : inputs)
            written += calculate(a, b, ab).text.size();
    }
    const std::chrono::duration<double, std::nano> elapsed
        = std::chrono::steady_clock::now() - start;
    // With 200000 rounds of 5 inputs, the elapsed time is divided over 1,000,000 presses.
    std::printf("calculate: %.0f ns per press (%d presses, %zu characters written)\n",
        elapsed.count() / (rounds * double(inputs.size())), rounds * int(inputs.size()), written);
}
