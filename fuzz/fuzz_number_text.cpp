// Reading a field's text to a number, plain or as a fraction, with a point or a comma, agrees
// with the C library's reading; read exactly, it is the number as written, to the last digit.

#include "Oracle.h"

#include "NumberText.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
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

    for (const bool fraction : {false, true}) {
        const std::optional<double> read
            = readNumber(text, fraction ? NumberForm::Fraction : NumberForm::Plain);
        const std::optional<double> oracle = cReadingOf(text, fraction);
        const std::string detail = std::string(text) + (fraction ? " as a fraction" : "")
            + " gives " + (read ? describe(*read) : "no number") + ", strtod_l "
            + (oracle ? describe(*oracle) : "no number");
        require(read.has_value() == oracle.has_value(),
            "readNumber finds a number where strtod_l does", detail);
        if (read)
            require(std::memcmp(&*read, &*oracle, sizeof(double)) == 0,
                "readNumber agrees with strtod_l under the C locale", detail);

        const std::optional<ExactNumber> exact
            = readExactNumber(text, fraction ? NumberForm::Fraction : NumberForm::Plain);
        const std::optional<ExactReading> digits = exactReadingOf(text, fraction);
        const std::string exactDetail = std::string(text) + (fraction ? " as a fraction" : "")
            + (digits ? " is " + digits->numerator.digits() + "/" + digits->denominator.digits()
                      : " has no number");
        require(exact.has_value() == digits.has_value(),
            "readExactNumber finds a number where the long reading does", exactDetail);
        if (!exact)
            continue;
        require(exact->negative == digits->negative, "readExactNumber keeps the sign", exactDetail);
        // Two fractions over denominators below 10^n differ by more than 10^-2n, so rounded to
        // 2n + 2 places they tell apart.
        const std::size_t decimals = 2 * digits->denominator.digits().size() + 2;
        const std::string shown
            = formatWithMask(exact->magnitude, "0." + std::string(decimals, '0'));
        require(roundsHalfUp(shown, digits->numerator, digits->denominator, decimals),
            "readExactNumber reads the number as written, exactly", exactDetail + " read " + shown);
    }
    return 0;
}
