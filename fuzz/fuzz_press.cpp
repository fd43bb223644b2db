// One press of Calculate over three arbitrary field texts, given as the input's lines:
// original reliability, proportional change (which may be a fraction), modified reliability.

#include "Oracle.h"

#include "NumberText.h"
#include "SpearmanBrown.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

std::array<std::string_view, 3> fieldTexts(std::string_view input)
{
    std::array<std::string_view, 3> texts;
    for (std::string_view& text : texts) {
        const std::size_t end = input.find('\n');
        text = input.substr(0, end);
        input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
    }
    return texts;
}

bool contains(std::string_view text, std::string_view word)
{
    for (std::size_t i = 0; i + word.size() <= text.size(); ++i) {
        bool same = true;
        for (std::size_t j = 0; j < word.size() && same; ++j)
            same = (text[i + j] | 0x20) == word[j];
        if (same)
            return true;
    }
    return false;
}

// What a press must give for the three numbers: the message, or the field with the value
// to write there, computed in the order of operations the calculation is defined with.
struct Expected
{
    std::string_view message;
    ResultField field = ResultField::None;
    double value = 0;
};

Expected expectedOutcome(double rxx, double k, double rest)
{
    if (rxx > 0 && k > 0) {
        if (k > 100)
            return {kProportionalChangeRange};
        if (rxx >= 1)
            return {kCurrentReliabilityRange};
        const double numerator = k * rxx;
        const double divisor = (k - 1) * rxx + 1;
        return {{}, ResultField::ABFld, numerator / divisor};
    }
    if (rest > 0 && rxx > 0) {
        if (rest < 1 && rxx < 1) {
            const double numerator = (1 - rxx) * rest;
            const double divisor = (1 - rest) * rxx;
            // An infinite change cannot be written; it is far out of range.
            if (std::isfinite(numerator / divisor))
                return {{}, ResultField::BFld, numerator / divisor};
        }
        return {kModifiedReliabilityRange};
    }
    return {kInstructions};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto [aText, bText, abText]
        = fieldTexts(std::string_view(reinterpret_cast<const char*>(data), size));
    const CalcOutcome outcome = calculate(aText, bText, abText);
    const std::string context = "fields \"" + std::string(aText) + "\", \"" + std::string(bText)
        + "\", \"" + std::string(abText) + "\" gave field " + std::to_string(int(outcome.field))
        + " \"" + outcome.text + "\", message \"" + outcome.message + "\"";

    const bool knownMessage = outcome.message == kProportionalChangeRange
        || outcome.message == kCurrentReliabilityRange
        || outcome.message == kModifiedReliabilityRange || outcome.message == kInstructions;
    if (outcome.field == ResultField::None) {
        require(knownMessage && outcome.text.empty(),
            "without a field, a press gives one of the four messages and no text", context);
    } else {
        require(outcome.message.empty() && !outcome.text.empty(),
            "a press that writes a field writes a text and shows no message", context);
    }
    require(outcome.beep == (outcome.message == kInstructions),
        "a press beeps exactly when it shows the instructions", context);
    require(!contains(outcome.text, "inf") && !contains(outcome.text, "nan"),
        "a result is never \"inf\" or \"nan\"", context);

    const Expected expected
        = expectedOutcome(cReading(aText), cReadingOf(bText, true).value_or(0.0), cReading(abText));
    require(outcome.field == expected.field && outcome.message == expected.message,
        "the press takes the direction and gives the message its three numbers call for", context);

    switch (outcome.field) {
    case ResultField::ABFld:
        require(outcome.text == "1.0000"
                || (outcome.text.size() == 5 && isPlainDecimal(outcome.text, 4)),
            "a forward result is \".\" and four digits, or \"1.0000\"", context);
        checkFormatted(expected.value, ".0000", outcome.text);
        break;
    case ResultField::BFld:
        require(isPlainDecimal(outcome.text, 2), "a backward result has two decimals", context);
        checkFormatted(expected.value, "###.00", outcome.text);
        break;
    case ResultField::None:
        break;
    }
    return 0;
}
