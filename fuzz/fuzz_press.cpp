// One press of Calculate over three arbitrary field texts, given as the input's lines:
// original reliability, proportional change (which may be a fraction), modified reliability.

#include "Oracle.h"

#include "NumberText.h"
#include "SpearmanBrown.h"

#include <array>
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

// What a press must give for the three numbers: the message, or the field with the exact
// value (numerator / denominator) whose rounding the text must be. Worked out in long
// arithmetic on the digits typed, in the order of checks the calculation is defined with.
struct Expected
{
    CalcMessage message = CalcMessage::None;
    ResultField field = ResultField::None;
    LongNumber numerator;
    LongNumber denominator;
};

Expected messageOnly(CalcMessage message)
{
    Expected expected;
    expected.message = message;
    return expected;
}

// The exact reading of a field's text, zero when there is none or it is negative: absent.
ExactReading presentValue(std::string_view text, bool fraction)
{
    std::optional<ExactReading> value = exactReadingOf(text, fraction);
    if (!value || value->negative)
        return {false, LongNumber(), LongNumber(1)};
    return *value;
}

// a/b against the whole number n.
int compareWith(const ExactReading& value, std::uint64_t n)
{
    return LongNumber::compare(value.numerator, value.denominator * LongNumber(n));
}

Expected expectedOutcome(std::string_view aText, std::string_view bText, std::string_view abText)
{
    const ExactReading r = presentValue(aText, false);
    const ExactReading k = presentValue(bText, true);
    const ExactReading t = presentValue(abText, false);
    const bool haveR = !r.numerator.isZero();
    if (haveR && !k.numerator.isZero()) {
        if (compareWith(k, 100) > 0)
            return messageOnly(CalcMessage::ProportionalChangeRange);
        if (compareWith(r, 1) >= 0)
            return messageOnly(CalcMessage::CurrentReliabilityRange);
        // With r = a/A and k = p/q: pa / ((A - a) q + pa).
        const LongNumber top = k.numerator * r.numerator;
        return {{}, ResultField::ABFld, top, (r.denominator - r.numerator) * k.denominator + top};
    }
    if (haveR && !t.numerator.isZero()) {
        if (compareWith(t, 1) < 0 && compareWith(r, 1) < 0) {
            // With r = a/A and t = c/C: c(A - a) / (a(C - c)).
            const LongNumber top = t.numerator * (r.denominator - r.numerator);
            const LongNumber bottom = r.numerator * (t.denominator - t.numerator);
            // A change past the largest double is not shown.
            const LongNumber largest
                = LongNumber::fromDigits("17976931348623157") * LongNumber::powerOfTen(292);
            if (top <= largest * bottom)
                return {{}, ResultField::BFld, top, bottom};
        }
        return messageOnly(CalcMessage::ModifiedReliabilityRange);
    }
    return messageOnly(CalcMessage::Instructions);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto [aText, bText, abText]
        = fieldTexts(std::string_view(reinterpret_cast<const char*>(data), size));
    const CalcOutcome outcome = calculate(aText, bText, abText);
    const std::string context = "fields \"" + std::string(aText) + "\", \"" + std::string(bText)
        + "\", \"" + std::string(abText) + "\" gave field " + std::to_string(int(outcome.field))
        + " \"" + outcome.text + "\", message " + std::to_string(int(outcome.message));

    const bool knownMessage = outcome.message == CalcMessage::ProportionalChangeRange
        || outcome.message == CalcMessage::CurrentReliabilityRange
        || outcome.message == CalcMessage::ModifiedReliabilityRange
        || outcome.message == CalcMessage::Instructions;
    if (outcome.field == ResultField::None) {
        require(knownMessage && outcome.text.empty(),
            "without a field, a press gives one of the four messages and no text", context);
    } else {
        require(outcome.message == CalcMessage::None && !outcome.text.empty(),
            "a press that writes a field writes a text and shows no message", context);
    }
    require(outcome.beep == (outcome.message == CalcMessage::Instructions),
        "a press beeps exactly when it shows the instructions", context);
    require(!contains(outcome.text, "inf") && !contains(outcome.text, "nan"),
        "a result is never \"inf\" or \"nan\"", context);

    const Expected expected = expectedOutcome(aText, bText, abText);
    require(outcome.field == expected.field && outcome.message == expected.message,
        "the press takes the direction and gives the message its three numbers call for", context);

    const std::string exact
        = context + " exact " + expected.numerator.digits() + "/" + expected.denominator.digits();
    switch (outcome.field) {
    case ResultField::ABFld:
        require(outcome.text == "1.0000"
                || (outcome.text.size() == 5 && isPlainDecimal(outcome.text, 4)),
            "a forward result is \".\" and four digits, or \"1.0000\"", context);
        require(roundsHalfUp(outcome.text, expected.numerator, expected.denominator, 4),
            "a forward result is the exact prediction rounded half up", exact);
        break;
    case ResultField::BFld:
        require(isPlainDecimal(outcome.text, 2), "a backward result has two decimals", context);
        require(roundsHalfUp(outcome.text, expected.numerator, expected.denominator, 2),
            "a backward result is the exact factor rounded half up", exact);
        break;
    case ResultField::None:
        break;
    }
    return 0;
}
