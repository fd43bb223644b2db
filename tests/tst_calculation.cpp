#include "NumberText.h"
#include "SpearmanBrown.h"
#include "WholeItems.h"

#include <QByteArray>
#include <QString>
#include <QTest>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

Q_DECLARE_METATYPE(ResultField)

// Found by QTest through argument-dependent lookup, for readable failures.
char* toString(ResultField field)
{
    switch (field) {
    case ResultField::None:
        return qstrdup("None");
    case ResultField::BFld:
        return qstrdup("BFld");
    case ResultField::ABFld:
        return qstrdup("ABFld");
    }
    return qstrdup("?");
}

namespace {

// The four messages, as the user reads them.
const QByteArray kChangeRange("Proportional change must range from .01 to 100.");
const QByteArray kCurrentRange("Current reliability must range from .01 to .99.");
const QByteArray kModifiedRange("Modified test reliability must range from .01 to .99.");
const QByteArray kInstructionsText(
    "Enter reliability of original test and proportion change to get reliability of modified "
    "test. Alternatively, enter reliability of original and modified tests to get proportion "
    "change needed.");

QByteArray bytes(std::string_view text)
{
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

std::string_view view(const QByteArray& text)
{
    return std::string_view(text.constData(), static_cast<std::size_t>(text.size()));
}

QByteArray repeated(char c, int count)
{
    return QByteArray(count, c);
}

// 10^-exponent written out in full, e.g. tinyPower(3) is "0.001".
QByteArray tinyPower(int exponent)
{
    return "0." + repeated('0', exponent - 1) + "1";
}

constexpr double infinity = std::numeric_limits<double>::infinity();

// Puts the C locale back even when a check fails half way.
class LocaleRestorer
{
public:
    ~LocaleRestorer() { std::setlocale(LC_ALL, "C"); }
};

} // namespace

class TestCalculation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void textToNumber_data();
    void textToNumber();
    void readFraction_data();
    void readFraction();
    void formatWithMask_data();
    void formatWithMask();
    void formatHugeValue_data();
    void formatHugeValue();
    void calculate_data();
    void calculate();
    void ignoresCommaLocale();
    void predictedReliability();
    void wholeItemsNeeded_data();
    void wholeItemsNeeded();
    void wholeItemsNeededOnExactGrid();
};

void TestCalculation::initTestCase()
{
    // Like the program, which Qt puts under the user's locale; the suite runs under several.
    const QByteArray wanted = qgetenv("LC_ALL");
    const char* inForce = std::setlocale(LC_ALL, "");
    if (!wanted.isEmpty())
        QCOMPARE(QByteArray(inForce), wanted);
}

void TestCalculation::textToNumber_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<double>("expected");

    // clang-format off
    QTest::newRow("leading point") << QByteArray(".40") << 0.4;
    QTest::newRow("zero before point") << QByteArray("0.5") << 0.5;
    QTest::newRow("integer") << QByteArray("2") << 2.0;
    QTest::newRow("hundred") << QByteArray("100") << 100.0;
    QTest::newRow("trailing point") << QByteArray("2.") << 2.0;
    QTest::newRow("stops at slash") << QByteArray("1/2") << 1.0;
    QTest::newRow("stops at letter") << QByteArray(".5x") << 0.5;
    QTest::newRow("stops at second point") << QByteArray("1.25.3") << 1.25;
    QTest::newRow("comma as point") << QByteArray("0,5") << 0.5;
    QTest::newRow("leading comma") << QByteArray(",40") << 0.4;
    QTest::newRow("stops at second comma") << QByteArray("1,25,3") << 1.25;
    QTest::newRow("stops at point after comma") << QByteArray("1,25.3") << 1.25;
    QTest::newRow("lone comma") << QByteArray(",") << 0.0;
    QTest::newRow("exponent not read") << QByteArray("2e3") << 2.0;
    QTest::newRow("minus") << QByteArray("-.5") << -0.5;
    QTest::newRow("plus") << QByteArray("+1.25") << 1.25;
    QTest::newRow("empty") << QByteArray("") << 0.0;
    QTest::newRow("letters") << QByteArray("abc") << 0.0;
    QTest::newRow("lone point") << QByteArray(".") << 0.0;
    QTest::newRow("lone minus") << QByteArray("-") << 0.0;
    QTest::newRow("sign and point") << QByteArray("+.x") << 0.0;
    QTest::newRow("double sign") << QByteArray("--1") << 0.0;
    QTest::newRow("leading space") << QByteArray(" 5") << 0.0;
    QTest::newRow("inf text") << QByteArray("inf") << 0.0;
    QTest::newRow("nan text") << QByteArray("nan") << 0.0;
    QTest::newRow("many leading zeros") << repeated('0', 4000) + "2.5" << 2.5;
    QTest::newRow("many insignificant decimals") << "0.5" + repeated('0', 4000) + "1" << 0.5;
    QTest::newRow("many threes") << "0." + repeated('3', 3000) << 1.0 / 3.0;
    QTest::newRow("largest power of ten") << "1" + repeated('0', 308) << 1e308;
    QTest::newRow("overflow") << repeated('9', 5000) << infinity;
    QTest::newRow("negative overflow") << "-1" + repeated('0', 400) << -infinity;
    QTest::newRow("subnormal") << tinyPower(320) << 1e-320;
    QTest::newRow("underflow") << tinyPower(5000) << 0.0;
    QTest::newRow("negative underflow") << "-" + tinyPower(400) << 0.0;
    // clang-format on
}

void TestCalculation::textToNumber()
{
    QFETCH(QByteArray, text);
    QFETCH(double, expected);

    QCOMPARE_EQ(::textToNumber(view(text)), expected);
}

void TestCalculation::readFraction_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<double>("expected"); // NaN: no number

    const double none = std::numeric_limits<double>::quiet_NaN();
    // clang-format off
    QTest::newRow("half") << QByteArray("1/2") << 0.5;
    QTest::newRow("three halves") << QByteArray("3/2") << 1.5;
    QTest::newRow("three quarters") << QByteArray("3/4") << 0.75;
    QTest::newRow("20 items to 60") << QByteArray("60/20") << 3.0;
    QTest::newRow("decimals both sides") << QByteArray(".5/.25") << 2.0;
    QTest::newRow("commas both sides") << QByteArray("1,5/0,5") << 3.0;
    QTest::newRow("plain number") << QByteArray("2") << 2.0;
    QTest::newRow("plain with comma") << QByteArray("0,5") << 0.5;
    QTest::newRow("signed numerator") << QByteArray("-1/2") << -0.5;
    QTest::newRow("rest ignored") << QByteArray("1/2/3") << 0.5;
    QTest::newRow("zero over two") << QByteArray("0/2") << 0.0;
    QTest::newRow("huge over two") << "1" + repeated('0', 400) + "/2" << infinity;
    QTest::newRow("one over huge") << "1/1" + repeated('0', 400) << 0.0;
    QTest::newRow("lone slash") << QByteArray("/") << none;
    QTest::newRow("nothing after") << QByteArray("1/") << none;
    QTest::newRow("nothing before") << QByteArray("/2") << none;
    QTest::newRow("over zero") << QByteArray("1/0") << none;
    QTest::newRow("over point zero") << QByteArray("1/.0") << none;
    QTest::newRow("over underflow") << "1/" + tinyPower(400) << none;
    QTest::newRow("lone point over two") << QByteArray("./2") << none;
    QTest::newRow("over a point") << QByteArray("1/.") << none;
    QTest::newRow("signed divisor") << QByteArray("1/-2") << none;
    QTest::newRow("plus divisor") << QByteArray("1/+2") << none;
    QTest::newRow("letter divisor") << QByteArray("1/x") << none;
    QTest::newRow("huge over huge") << "1" + repeated('0', 400) + "/1" + repeated('0', 400) << none;
    QTest::newRow("empty") << QByteArray() << none;
    // clang-format on
}

void TestCalculation::readFraction()
{
    QFETCH(QByteArray, text);
    QFETCH(double, expected);

    const std::optional<double> value = ::readNumber(view(text), NumberForm::Fraction);
    if (std::isnan(expected)) {
        QVERIFY2(!value, qPrintable(QString::number(value.value_or(0))));
        QCOMPARE_EQ(::textToNumber(view(text), NumberForm::Fraction), 0.0);
    } else {
        QVERIFY(value);
        QCOMPARE_EQ(*value, expected);
    }
    // A reliability takes no fraction: the plain reading stops at the slash.
    QCOMPARE_EQ(::textToNumber(view(text)), ::textToNumber(view(text.split('/').first())));
}

void TestCalculation::formatWithMask_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QByteArray>("mask");
    QTest::addColumn<QByteArray>("expected");

    // clang-format off
    QTest::newRow("4 decimals") << 0.5714285 << QByteArray(".0000") << QByteArray(".5714");
    QTest::newRow("4 decimals round up") << 0.57145001 << QByteArray(".0000") << QByteArray(".5715");
    QTest::newRow("4 decimals reach one") << 0.99999 << QByteArray(".0000") << QByteArray("1.0000");
    QTest::newRow("4 decimals keep zeros") << 0.01 << QByteArray(".0000") << QByteArray(".0100");
    QTest::newRow("4 decimals zero") << 0.0 << QByteArray(".0000") << QByteArray(".0000");
    QTest::newRow("4 decimals integer") << 12.0 << QByteArray(".0000") << QByteArray("12.0000");
    // clang-format on
    // 1/32 and 3/32 are exact binary ties at the fifth decimal.
    // clang-format off
    QTest::newRow("4 decimals tie to even down") << 0.03125 << QByteArray(".0000") << QByteArray(".0312");
    QTest::newRow("4 decimals tie to even up") << 0.09375 << QByteArray(".0000") << QByteArray(".0938");
    // clang-format on
    // Neither is a tie in binary: 0.00005 lies just above, 0.00015 just below.
    // clang-format off
    QTest::newRow("4 decimals just above half") << 0.00005 << QByteArray(".0000") << QByteArray(".0001");
    QTest::newRow("4 decimals just below half") << 0.00015 << QByteArray(".0000") << QByteArray(".0001");
    // clang-format on

    // clang-format off
    QTest::newRow("2 decimals") << 2.0204 << QByteArray("###.00") << QByteArray("2.02");
    QTest::newRow("2 decimals below one") << 0.1111 << QByteArray("###.00") << QByteArray(".11");
    QTest::newRow("2 decimals carry") << 9800.9999 << QByteArray("###.00") << QByteArray("9801.00");
    QTest::newRow("2 decimals round to zero") << 0.0001 << QByteArray("###.00") << QByteArray(".00");
    QTest::newRow("2 decimals beyond mask width") << 1234567.891 << QByteArray("###.00") << QByteArray("1234567.89");
    QTest::newRow("2 decimals tie to even down") << 0.125 << QByteArray("###.00") << QByteArray(".12");
    QTest::newRow("2 decimals tie to even up") << 0.375 << QByteArray("###.00") << QByteArray(".38");
    QTest::newRow("2 decimals negative") << -2.5 << QByteArray("###.00") << QByteArray("-2.50");
    QTest::newRow("2 decimals negative to zero") << -0.001 << QByteArray("###.00") << QByteArray(".00");
    // clang-format on

    // clang-format off
    QTest::newRow("forced integer zero") << 0.5 << QByteArray("0.00") << QByteArray("0.50");
    QTest::newRow("optional integer zero") << 0.5 << QByteArray("#.00") << QByteArray(".50");
    QTest::newRow("forced integer padding") << 7.0 << QByteArray("000") << QByteArray("007");
    QTest::newRow("optional decimal shown") << 1.5 << QByteArray("0.##") << QByteArray("1.5");
    QTest::newRow("optional decimals dropped") << 2.0 << QByteArray("0.##") << QByteArray("2");
    QTest::newRow("optional after forced") << 2.0 << QByteArray("0.0#") << QByteArray("2.0");
    QTest::newRow("no decimals rounds") << 2.5 << QByteArray("###") << QByteArray("2");
    // clang-format on

    // clang-format off
    QTest::newRow("infinity") << infinity << QByteArray(".0000") << QByteArray();
    QTest::newRow("negative infinity") << -infinity << QByteArray("###.00") << QByteArray();
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << QByteArray(".0000") << QByteArray();
    // clang-format on
}

void TestCalculation::formatWithMask()
{
    QFETCH(double, value);
    QFETCH(QByteArray, mask);
    QFETCH(QByteArray, expected);

    QCOMPARE(bytes(::formatWithMask(value, view(mask))), expected);
}

void TestCalculation::formatHugeValue_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QByteArray>("mask");
    QTest::addColumn<int>("integerDigits");
    QTest::addColumn<QByteArray>("decimals");

    // clang-format off
    QTest::newRow("1e300") << 1e300 << QByteArray("###.00") << 301 << QByteArray(".00");
    QTest::newRow("largest double") << std::numeric_limits<double>::max() << QByteArray(".0000") << 309 << QByteArray(".0000");
    QTest::newRow("largest exact power of ten") << 1e22 << QByteArray("###.00") << 23 << QByteArray(".00");
    // clang-format on
}

void TestCalculation::formatHugeValue()
{
    QFETCH(double, value);
    QFETCH(QByteArray, mask);
    QFETCH(int, integerDigits);
    QFETCH(QByteArray, decimals);

    const QByteArray text = bytes(::formatWithMask(value, view(mask)));
    QCOMPARE(text.size(), integerDigits + decimals.size());
    const QByteArray integerPart = text.left(integerDigits);
    for (const char c : integerPart)
        QVERIFY2(c >= '0' && c <= '9', text.constData());
    QCOMPARE(text.mid(integerDigits), decimals);
    // Every integer digit is exact, so reading the text back gives the value.
    QCOMPARE_EQ(::textToNumber(view(integerPart)), value);
}

void TestCalculation::calculate_data()
{
    QTest::addColumn<QByteArray>("a");
    QTest::addColumn<QByteArray>("b");
    QTest::addColumn<QByteArray>("ab");
    QTest::addColumn<bool>("beep");
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<ResultField>("field");
    QTest::addColumn<QByteArray>("text");

    const auto result = [](const char* name, const QByteArray& a, const QByteArray& b,
                            const QByteArray& ab, ResultField field, const QByteArray& text) {
        QTest::newRow(name) << a << b << ab << false << QByteArray() << field << text;
    };
    const auto message = [](const char* name, const QByteArray& a, const QByteArray& b,
                             const QByteArray& ab, const QByteArray& text) {
        QTest::newRow(name) << a << b << ab << false << text << ResultField::None << QByteArray();
    };
    const auto instructions
        = [](const char* name, const QByteArray& a, const QByteArray& b, const QByteArray& ab) {
              QTest::newRow(name) << a << b << ab << true << kInstructionsText << ResultField::None
                                  << QByteArray();
          };

    result("forward", ".40", "2", "", ResultField::ABFld, ".5714");
    result("forward ignores modified", ".40", "2", ".99", ResultField::ABFld, ".5714");
    result("forward ignores modified text", ".40", "2", "abc", ResultField::ABFld, ".5714");
    result("forward shortened test", ".8", ".5", "", ResultField::ABFld, ".6667");
    result("forward largest change", ".5", "100", "", ResultField::ABFld, ".9901");
    result("forward change a fraction", ".4", "1/2", "", ResultField::ABFld, ".2500");
    result("forward change three halves", ".4", "3/2", "", ResultField::ABFld, ".5000");
    result("forward change 60/20", ".4", "60/20", "", ResultField::ABFld, ".6667");
    result("forward change with comma", ".4", "0,5", "", ResultField::ABFld, ".2500");
    result("forward commas", "0,40", "2", "", ResultField::ABFld, ".5714");
    message("fraction above range", ".4", "300/2", "", kChangeRange);
    instructions("change a lone slash", ".4", "/", "");
    instructions("change nothing after slash", ".4", "1/", "");
    instructions("change nothing before slash", ".4", "/2", "");
    instructions("change over zero", ".4", "1/0", "");
    result("forward small reliability", ".005", "2", "", ResultField::ABFld, ".0100");
    result("forward rounds to one", ".9999", "100", "", ResultField::ABFld, "1.0000");
    result("forward change just above zero", ".5", ".0001", "", ResultField::ABFld, ".0001");
    message("change above range", ".40", "150", "", kChangeRange);
    message("change just above range", ".40", "100.0001", "", kChangeRange);
    message("change overflows", ".40", repeated('9', 400), "", kChangeRange);
    message("change checked before reliability", "1", "150", "", kChangeRange);
    message("reliability of one", "1", "2", "", kCurrentRange);
    message("reliability above one with modified", "1.5", "2", ".5", kCurrentRange);

    result("backward", ".34", "", ".51", ResultField::BFld, "2.02");
    result("backward commas", "0,34", "", ",51", ResultField::BFld, "2.02");
    result("backward over a bad fraction", ".34", "1/0", ".51", ResultField::BFld, "2.02");
    message("reliability no fraction", "1/2", "2", "", kCurrentRange);
    result("backward with zero change", ".34", "0", ".51", ResultField::BFld, "2.02");
    result("backward with negative change", ".5", "-2", ".8", ResultField::BFld, "4.00");
    result("backward below one", ".5", "", ".1", ResultField::BFld, ".11");
    result("backward quarter", ".8", "", ".5", ResultField::BFld, ".25");
    result("backward large change", ".01", "", ".99", ResultField::BFld, "9801.00");
    result("backward change rounds to zero", ".99", "", ".01", ResultField::BFld, ".00");
    message("modified of one", ".5", "", "1", kModifiedRange);
    message("original of one", "1", "", ".5", kModifiedRange);
    message("both above one", "2", "", "3", kModifiedRange);
    message("backward change overflows", tinyPower(300), "", "0.9999999999999999", kModifiedRange);

    instructions("only change and modified", "", "2", ".5");
    instructions("only original", ".40", "", "");
    instructions("all empty", "", "", "");
    instructions("all text", "abc", "def", "ghi");
    instructions("negative original", "-.5", "2", "");
    instructions("negative original with modified", "-.5", "", ".5");
    instructions("zero original", "0", "2", ".5");
    instructions("original underflows", tinyPower(400), "2", ".5");
    instructions("negative change without modified", ".5", "-2", "");
    instructions("negative modified", ".5", "", "-.5");
}

void TestCalculation::calculate()
{
    QFETCH(QByteArray, a);
    QFETCH(QByteArray, b);
    QFETCH(QByteArray, ab);
    QFETCH(bool, beep);
    QFETCH(QByteArray, message);
    QFETCH(ResultField, field);
    QFETCH(QByteArray, text);

    const CalcOutcome outcome = ::calculate(view(a), view(b), view(ab));
    QCOMPARE(outcome.beep, beep);
    QCOMPARE(bytes(outcome.message), message);
    QCOMPARE(outcome.field, field);
    QCOMPARE(bytes(outcome.text), text);
}

void TestCalculation::ignoresCommaLocale()
{
    LocaleRestorer restorer;
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
        QSKIP("de_DE.UTF-8 locale not available");
    QCOMPARE(std::strcmp(std::localeconv()->decimal_point, ","), 0);

    QCOMPARE_EQ(::textToNumber(".40"), 0.4);
    QCOMPARE_EQ(::textToNumber("0,5"), 0.5);
    QCOMPARE(bytes(::formatWithMask(0.5714285, ".0000")), QByteArray(".5714"));
    QCOMPARE(bytes(::formatWithMask(1234567.891, "###.00")), QByteArray("1234567.89"));
    QCOMPARE(bytes(::calculate(".40", "2", "").text), QByteArray(".5714"));
    QCOMPARE(bytes(::calculate(".01", "", ".99").text), QByteArray("9801.00"));
}

void TestCalculation::predictedReliability()
{
    QCOMPARE(
        bytes(::formatWithMask(::predictedReliability(0.40, 2), ".0000")), QByteArray(".5714"));
    QCOMPARE(bytes(::formatWithMask(::predictedReliability(0.70, 78 / 20.0), ".0000")),
        QByteArray(".9010"));
    QCOMPARE(
        bytes(::formatWithMask(::predictedReliability(0.8, 0.5), ".0000")), QByteArray(".6667"));
    QCOMPARE_EQ(::predictedReliability(0.3, 1), 0.3);
}

void TestCalculation::wholeItemsNeeded_data()
{
    QTest::addColumn<double>("reliability");
    QTest::addColumn<long>("items");
    QTest::addColumn<double>("target");
    QTest::addColumn<long>("maxItems");
    QTest::addColumn<long>("expected"); // 0: none

    // Worked out in exact fractions of the decimals. The "tie" rows are those where the exact
    // answer is a whole number and the closed form, rounded up, gives one item more.
    // clang-format off
    QTest::newRow("example") << 0.70 << 20L << 0.90 << 100000L << 78L;
    QTest::newRow("tie .10 .40") << 0.10 << 10L << 0.40 << 100000L << 60L;
    QTest::newRow("tie .50 .80") << 0.50 << 1L << 0.80 << 100000L << 4L;
    QTest::newRow("tie .60 .90") << 0.60 << 10L << 0.90 << 100000L << 60L;
    QTest::newRow("tie .10 .80") << 0.10 << 1L << 0.80 << 100000L << 36L;
    QTest::newRow("tie .01 .52") << 0.01 << 4L << 0.52 << 100000L << 429L;
    QTest::newRow("tie .05 .90") << 0.05 << 10L << 0.90 << 100000L << 1710L;
    QTest::newRow("tie .10 .55") << 0.10 << 3L << 0.55 << 100000L << 33L;
    QTest::newRow("tie .01 .34") << 0.01 << 100L << 0.34 << 100000L << 5100L;
    QTest::newRow("shorter test") << 0.80 << 20L << 0.50 << 100000L << 5L;
    QTest::newRow("target already met") << 0.40 << 20L << 0.40 << 100000L << 20L;
    QTest::newRow("one item is enough") << 0.99 << 1L << 0.01 << 100000L << 1L;
    QTest::newRow("largest change") << 0.01 << 1L << 0.99 << 100000L << 9801L;
    QTest::newRow("at the limit") << 0.50 << 1L << 0.80 << 4L << 4L;
    QTest::newRow("past the limit") << 0.50 << 1L << 0.80 << 3L << 0L;
    QTest::newRow("past the default limit") << 0.01 << 11L << 0.99 << 100000L << 0L;
    QTest::newRow("target a hair below one") << 0.5 << 1L << 0.9999999999999999 << 100000L << 0L;
    QTest::newRow("beyond whole doubles") << 0.5 << 1L << 0.5 << std::numeric_limits<long>::max() << 1L;
    QTest::newRow("reliability zero") << 0.0 << 20L << 0.5 << 100000L << 0L;
    QTest::newRow("reliability one") << 1.0 << 20L << 0.5 << 100000L << 0L;
    QTest::newRow("target one") << 0.5 << 20L << 1.0 << 100000L << 0L;
    QTest::newRow("target zero") << 0.5 << 20L << 0.0 << 100000L << 0L;
    QTest::newRow("no items") << 0.5 << 0L << 0.8 << 100000L << 0L;
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << 20L << 0.8 << 100000L << 0L;
    // clang-format on
}

void TestCalculation::wholeItemsNeeded()
{
    QFETCH(double, reliability);
    QFETCH(long, items);
    QFETCH(double, target);
    QFETCH(long, maxItems);
    QFETCH(long, expected);

    const std::optional<long> needed = ::wholeItemsNeeded(reliability, items, target, maxItems);
    QCOMPARE(needed.value_or(0), expected);
}

// Every pair of two-decimal reliabilities, against whole-number arithmetic: with r = a/100 and
// t = b/100, n items reach t when n*a*(100-b) >= items*b*(100-a).
void TestCalculation::wholeItemsNeededOnExactGrid()
{
    for (long a = 1; a <= 99; ++a) {
        for (long b = 1; b <= 99; ++b) {
            for (const long items : {1L, 3L, 7L, 20L, 60L, 1000L}) {
                const long need = items * b * (100 - a);
                const long step = a * (100 - b);
                const long exact = std::max(1L, (need + step - 1) / step);
                const std::optional<long> needed = ::wholeItemsNeeded(a / 100.0, items, b / 100.0);
                const long expected = exact <= 100000 ? exact : 0;
                if (needed.value_or(0) != expected)
                    QFAIL(qPrintable(QStringLiteral("r .%1, target .%2, %3 items: %4, not %5")
                                         .arg(a, 2, 10, QLatin1Char('0'))
                                         .arg(b, 2, 10, QLatin1Char('0'))
                                         .arg(items)
                                         .arg(needed.value_or(0))
                                         .arg(expected)));
            }
        }
    }
}

QTEST_APPLESS_MAIN(TestCalculation)
#include "tst_calculation.moc"
