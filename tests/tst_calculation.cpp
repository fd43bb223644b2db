/*
 * Tests the reliability calculator's arithmetic and text handling with QTest: whole numbers of any
 * size, exact fractions read from typed text, rounding to display masks, the prediction formula
 * and its inverse, the planner for whole item counts, and the full calculate entry point with its
 * messages. Most checks are data driven: each slot ending in _data adds columns and rows, and the
 * slot of the same name without the suffix fetches one row per run. Expected values come from
 * outside the code under test: hand-worked fractions, the plain-integer helpers Ratio and halfUp,
 * or whole-number loops. main hands the object to runUnderEachLocale, and ignoresCommaLocale
 * switches the C locale itself, with LocaleRestorer putting it back.
 */
#include "BigUnsigned.h"
#include "CalcTexts.h"
#include "EachLocale.h"
#include "Fraction.h"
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
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>

// Registers ResultField with Qt's meta-type system so calculate_data can add it as a column and
// calculate can QFETCH it.
Q_DECLARE_METATYPE(ResultField)

// Found by QTest through argument-dependent lookup, for readable failures.
char* toString(ResultField field)
{
    // QTest deletes the returned string with delete[], so every branch returns a fresh qstrdup
    // copy; a value outside the three listed cases falls through to "?".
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

// The four messages, as the user reads them (in English, which loads no translation).
const QByteArray kChangeRange("Proportional change must range from .01 to 100.");
// These texts are compared byte for byte with CalcTexts::message(...).toUtf8() in calculate, so
// any change to the wording or punctuation of a message must be made here as well.
const QByteArray kCurrentRange("Current reliability must range from .01 to .99.");
const QByteArray kModifiedRange("Modified test reliability must range from .01 to .99.");
// Expected in the rows built by the instructions helper in calculate_data, which are the only rows
// that expect a beep.
const QByteArray kInstructionsText(
    "Enter reliability of original test and proportion change to get reliability of modified "
    "test. Alternatively, enter reliability of original and modified tests to get proportion "
    "change needed.");

// The length is passed explicitly because a string_view need not end in a NUL, and text may hold
// any bytes.
QByteArray bytes(std::string_view text)
{
    // qsizetype is signed, hence the cast from size_t.
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

// The view borrows the array's storage and stays valid only while that array lives unchanged; the
// call sites pass it straight into a call, so a temporary array lives through the full expression.
std::string_view view(const QByteArray& text)
{
    return std::string_view(text.constData(), static_cast<std::size_t>(text.size()));
}

QByteArray repeated(char c, int count)
{
    // Builds the long digit runs that push readings past a double's range or precision.
    return QByteArray(count, c);
}

// 10^-exponent written out in full, e.g. tinyPower(3) is "0.001".
QByteArray tinyPower(int exponent)
{
    // exponent 1 gives "0." + "" + "1" = "0.1"; tinyPower(400) has 399 zeros between the point and
    // the final 1.
    return "0." + repeated('0', exponent - 1) + "1";
}

// Expected result where reading the text overflows a double, in either sign.
constexpr double infinity = std::numeric_limits<double>::infinity();

BigUnsigned big(const QByteArray& digits)
{
    // Leading zeros are accepted, as the "leading zeros" row of bigUnsigned_data shows with
    // "000120".
    return BigUnsigned::fromDigits(view(digits));
}

QByteArray digitsOf(const BigUnsigned& number)
{
    // Results are compared as digit strings so that a failed QCOMPARE prints readable numbers.
    return bytes(number.toDigits());
}

// "numerator/denominator" in decimal digits.
Fraction fraction(const QByteArray& text)
{
    // Splits on every slash; only the first two parts are used.
    const QList<QByteArray> parts = text.split('/');
    // With no slash, value(1, "1") gives a denominator of 1, so "3" reads as 3/1 and "0/7" stays
    // 0/7.
    return Fraction(big(parts.at(0)), big(parts.value(1, "1")));
}

// A decimal as written in a field, "a/b" included, as a fraction of whole numbers: worked
// out here with plain integers, apart from the code under test.
struct Ratio
{
    // Plain long long with no overflow check: only short decimals such as those in
    // calculateRoundsExactValue_data keep the products in halfUp within range.
    long long numerator;
    long long denominator;
};

// Works with digits, a point or comma, and at most a slash, as the test rows use; for example
// ".40" gives 40/100 and "60/20" gives 60/20, never reduced.
Ratio ratioOf(const QByteArray& text)
{
    // Splits at the first slash; each side is read on its own by recursion.
    if (const qsizetype slash = text.indexOf('/'); slash >= 0) {
        const Ratio top = ratioOf(text.left(slash));
        const Ratio bottom = ratioOf(text.mid(slash + 1));
        // (a/b) / (c/d) = ad / bc, left unreduced: "1,5/0.25" gives (15·100) / (10·25) = 1500/250.
        return {top.numerator * bottom.denominator, top.denominator * bottom.numerator};
    }
    // Starts at 0/1, so an empty side reads as zero.
    Ratio ratio{0, 1};
    bool afterPoint = false;
    for (const char c : text) {
        // A point and a comma count alike; a second one only sets the flag again.
        if (c == '.' || c == ',') {
            afterPoint = true;
            continue;
        }
        // Every other byte is taken as a digit by subtracting '0', with no check that it is one.
        ratio.numerator = ratio.numerator * 10 + (c - '0');
        // Each digit after the point adds one power of ten below: ",51" gives 51/100.
        if (afterPoint)
            ratio.denominator *= 10;
    }
    return ratio;
}

// n / d rounded half up to the given decimals, written as the calculator writes a positive
// number under ".0000" or "###.00": no integer zero, every decimal.
QByteArray halfUp(long long n, long long d, int decimals, bool* tie)
{
    // scale is 10^decimals, e.g. 10000 for four decimals.
    long long scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    // Doubling keeps the half in whole numbers: the exact value n·scale/d lies exactly halfway
    // between two integers when 2·n·scale leaves a remainder of d after division by 2d.
    const long long twice = 2 * n * scale;
    *tie = twice % (2 * d) == d;
    // (2·n·scale + d) / (2d) is floor(n·scale/d + 1/2), round half up. For 84375/100000 at four
    // decimals: twice = 1,687,500,000, 2d = 200,000, the remainder is 100,000 = d (a tie) and
    // rounded = 1,687,600,000 / 200,000 = 8438.
    const long long rounded = (twice + d) / (2 * d);
    // The integer part is left out when it is zero, giving ".8438" rather than "0.8438".
    QByteArray text = rounded / scale ? QByteArray::number(rounded / scale) : QByteArray();
    // The remainder is padded on the left to the full width: rounded = 100 at four decimals prints
    // as ".0100".
    return text + '.' + QByteArray::number(rounded % scale).rightJustified(decimals, '0');
}

// Puts the locale of the run back even when a check fails half way.
class LocaleRestorer
{
public:
    // Setting back the saved name in the destructor means a QSKIP or a failed check, which both
    // return from the slot, still leaves the locale as it was.
    ~LocaleRestorer() { std::setlocale(LC_ALL, m_locale.constData()); }

private:
    // setlocale with a null name only queries the current locale; its result points to storage
    // that later calls may overwrite, so it is copied into a QByteArray at construction, before
    // any change.
    const QByteArray m_locale = std::setlocale(LC_ALL, nullptr);
};

} // namespace

// QTest runs the private slots in the order declared, feeding each slot the rows of the _data slot
// of the same name.
class TestCalculation : public QObject
{
    Q_OBJECT

private slots:
    void bigUnsigned_data();
    void bigUnsigned();
    void bigUnsignedDivisionHolds();
    void readExactNumber_data();
    void readExactNumber();
    void formatExact_data();
    void formatExact();
    void textToNumber_data();
    void textToNumber();
    void readFraction_data();
    void readFraction();
    void formatWithMask_data();
    void formatWithMask();
    void resultShownAndPlanned_data();
    void resultShownAndPlanned();
    void formatHugeValue_data();
    void formatHugeValue();
    void calculate_data();
    void calculate();
    void calculateRoundsExactValue_data();
    void calculateRoundsExactValue();
    void ignoresCommaLocale();
    void formulas_data();
    void formulas();
    void wholeItemsNeeded_data();
    void wholeItemsNeeded();
    void wholeItemsNeededExact_data();
    void wholeItemsNeededExact();
    // Has no _data slot: it loops over its whole grid itself and stops at the first mismatch.
    void wholeItemsNeededOnExactGrid();
};

// Expected values from Python's whole numbers.
void TestCalculation::bigUnsigned_data()
{
    QTest::addColumn<QByteArray>("a");
    QTest::addColumn<QByteArray>("b");
    QTest::addColumn<QByteArray>("sum");
    QTest::addColumn<QByteArray>("product");
    // Subtraction has no negative result, so these rows expect a std::domain_error instead.
    QTest::addColumn<QByteArray>("difference"); // empty: b is larger
    QTest::addColumn<QByteArray>("quotient"); // empty: b is zero
    QTest::addColumn<QByteArray>("remainder");

    // clang-format off
    QTest::newRow("zero") << QByteArray("0") << QByteArray("0") << QByteArray("0") << QByteArray("0") << QByteArray("0") << QByteArray() << QByteArray();
    // The digit texts carry leading zeros, which must read as 120 and 7 in every operation.
    QTest::newRow("leading zeros") << QByteArray("000120") << QByteArray("0007") << QByteArray("127") << QByteArray("840") << QByteArray("113") << QByteArray("17") << QByteArray("1");
    // With a smaller than b, division gives quotient 0 and a as the remainder.
    QTest::newRow("smaller minus larger") << QByteArray("7") << QByteArray("120") << QByteArray("127") << QByteArray("840") << QByteArray() << QByteArray("0") << QByteArray("7");
    // As the row name says, the sum carries past 64 bits, so it needs an extra limb.
    QTest::newRow("carry past 64 bits") << QByteArray("18446744073709551615") << QByteArray("1")
        << QByteArray("18446744073709551616") << QByteArray("18446744073709551615")
        << QByteArray("18446744073709551614") << QByteArray("18446744073709551615") << QByteArray("0");
    // As the row name says, the divisor takes two limbs, so the quotient is worked out limb by
    // limb rather than by a single-limb division.
    QTest::newRow("two-limb divisor") << QByteArray("18446744073709551617") << QByteArray("4294967299")
        << QByteArray("18446744078004518916") << QByteArray("79228162569604569818967572483")
        << QByteArray("18446744069414584318") << QByteArray("4294967293") << QByteArray("10");
    QTest::newRow("powers of ten") << QByteArray("10000000000000000000000000000000000000007") << QByteArray("99999999999999999997")
        << QByteArray("10000000000000000000100000000000000000004")
        << QByteArray("999999999999999999970000000000000000000699999999999999999979")
        << QByteArray("9999999999999999999900000000000000000010")
        << QByteArray("100000000000000000003") << QByteArray("16");
    QTest::newRow("3^200 and 7^50 + 11")
        << QByteArray("265613988875874769338781322035779626829233452653394495974574961739092490901302182994384699044001")
        << QByteArray("1798465042647412146620280340569649349251260")
        << QByteArray("265613988875874769338781322035779626829233452653394497773040004386504637521582523564034048295261")
        << QByteArray("477697473831399372536117010088760004430137173865002462952619776376400506735448493229388214129858196960461586108847916205485191487144691260")
        << QByteArray("265613988875874769338781322035779626829233452653394494176109919091680344281021842424735349792741")
        << QByteArray("147689269781346654697366079240021362541981755346143192") << QByteArray("436962868515199282423750828162530752622081");
    // Equal operands: the difference "0" makes bigUnsigned also check that == holds, and the
    // quotient is 1.
    QTest::newRow("equal") << QByteArray("1000000000000000000000000000000") << QByteArray("1000000000000000000000000000000")
        << QByteArray("2000000000000000000000000000000") << QByteArray("1000000000000000000000000000000000000000000000000000000000000")
        << QByteArray("0") << QByteArray("1") << QByteArray("0");
    // 0x7fffffff8 followed by 23 hex zeros over 0x800000000000000000000001: the first
    // estimated quotient limb is one too large and the divisor is added back.
    QTest::newRow("quotient limb one too large")
        << QByteArray("170141183420855150474555134919112130560") << QByteArray("39614081257132168796771975169")
        << QByteArray("170141183460469231731687303715884105729")
        << QByteArray("6739986665218384514820083580966101496028224652084109394079006064640")
        << QByteArray("170141183381241069217422966122340155391")
        << QByteArray("4294967294") << QByteArray("39614081257132168792477007874");
    // clang-format on
}

void TestCalculation::bigUnsigned()
{
    QFETCH(QByteArray, a);
    QFETCH(QByteArray, b);
    QFETCH(QByteArray, sum);
    QFETCH(QByteArray, product);
    QFETCH(QByteArray, difference);
    QFETCH(QByteArray, quotient);
    QFETCH(QByteArray, remainder);

    // Each operation is run in both operand orders, so addition and multiplication must also give
    // the same digits when swapped.
    QCOMPARE(digitsOf(big(a) + big(b)), sum);
    QCOMPARE(digitsOf(big(b) + big(a)), sum);
    QCOMPARE(digitsOf(big(a) * big(b)), product);
    QCOMPARE(digitsOf(big(b) * big(a)), product);
    // An empty difference column means b is larger, so a - b must throw std::domain_error.
    if (difference.isEmpty())
        QVERIFY_THROWS_EXCEPTION(std::domain_error, big(a) - big(b));
    else
        QCOMPARE(digitsOf(big(a) - big(b)), difference);
    // An empty quotient column means b is zero, so divide must throw before returning.
    if (quotient.isEmpty()) {
        QVERIFY_THROWS_EXCEPTION(std::domain_error, BigUnsigned::divide(big(a), big(b)));
    } else {
        // divide returns the quotient and the remainder together.
        const auto [q, r] = BigUnsigned::divide(big(a), big(b));
        QCOMPARE(digitsOf(q), quotient);
        QCOMPARE(digitsOf(r), remainder);
    }
    // The order is not stored in the table: a < b must hold exactly when the row expects no
    // difference.
    QCOMPARE(big(a) < big(b), difference.isEmpty());
    // Equality is likewise derived: only a row whose difference is "0" has equal operands.
    QCOMPARE(big(a) == big(b), difference == "0");
}

// Division against multiplication and addition over many numbers of up to 40 limbs, with
// runs of all-ones and all-zeros limbs, where estimated quotient limbs go wrong.
void TestCalculation::bigUnsignedDivisionHolds()
{
    // A fixed seed gives the same numbers on every run, so a failure can be reproduced.
    std::mt19937_64 random(22);
    const auto number = [&random](int limbs) {
        BigUnsigned value;
        // base is 0xffffffff + 1, one more than the largest 32-bit limb.
        const BigUnsigned base = BigUnsigned(1) + BigUnsigned(0xffffffffULL);
        for (int i = 0; i < limbs; ++i) {
            // random() % 4 picks one of four limb patterns with about equal chance.
            const std::uint64_t kind = random() % 4;
            // A zero limb, an all-ones limb, a limb with only its top bit set, or the top 32 bits
            // of a fresh random draw.
            const std::uint64_t limb = kind == 0 ? 0
                : kind == 1                      ? 0xffffffffULL
                : kind == 2                      ? 0x80000000ULL
                                                 : random() >> 32;
            // Multiplying by base and adding shifts the number up one limb and appends the new
            // limb at the bottom; zero limbs drawn first leave the number shorter, or zero.
            value = value * base + BigUnsigned(limb);
        }
        return value;
    };
    // 2000 rounds, with dividends of up to 40 limbs and divisors of up to 20, so both a smaller
    // and a larger dividend occur.
    for (int round = 0; round < 2000; ++round) {
        const BigUnsigned a = number(1 + int(random() % 40));
        const BigUnsigned b = number(1 + int(random() % 20));
        // A zero divisor would throw, as bigUnsigned checks, so such draws are skipped.
        if (b.isZero())
            continue;
        const auto [q, r] = BigUnsigned::divide(a, b);
        // Checks the defining identity of division rather than stored results: a remainder below
        // the divisor and q·b + r equal to a.
        QVERIFY(r < b);
        QVERIFY(q * b + r == a);
        // Also checks that writing the number as decimal digits and reading it back gives the same
        // value.
        QCOMPARE(BigUnsigned::fromDigits(a.toDigits()), a);
    }
}

void TestCalculation::readExactNumber_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("fractionForm");
    // The sign is kept apart from the magnitude in ExactNumber, hence the leading "-" rather than
    // a signed fraction.
    QTest::addColumn<QByteArray>("expected"); // "-": no number; a leading "-" for negatives

    // clang-format off
    QTest::newRow("leading point") << QByteArray(".40") << false << QByteArray("40/100");
    QTest::newRow("comma") << QByteArray("0,7") << false << QByteArray("7/10");
    QTest::newRow("integer") << QByteArray("21") << false << QByteArray("21/1");
    QTest::newRow("trailing point") << QByteArray("2.") << false << QByteArray("2/1");
    QTest::newRow("negative") << QByteArray("-.5") << false << QByteArray("-1/2");
    // A minus sign before zero still sets the negative flag, with a zero magnitude.
    QTest::newRow("negative zero") << QByteArray("-0") << false << QByteArray("-0/1");
    // Reading stops at the 'e', so only the 2 is taken.
    QTest::newRow("exponent not read") << QByteArray("2e3") << false << QByteArray("2/1");
    // In the plain form the slash ends the number, so "1/3" reads as 1.
    QTest::newRow("plain stops at slash") << QByteArray("1/3") << false << QByteArray("1/1");
    QTest::newRow("third") << QByteArray("1/3") << true << QByteArray("1/3");
    QTest::newRow("60/20") << QByteArray("60/20") << true << QByteArray("3/1");
    // Both sides may carry a point or a comma: 1.5 / 0.25 = 6.
    QTest::newRow("decimals both sides") << QByteArray("1,5/0.25") << true << QByteArray("6/1");
    QTest::newRow("thirty digits") << QByteArray(".123456789012345678901234567890") << false
        << QByteArray("123456789012345678901234567890/1000000000000000000000000000000");
    QTest::newRow("many leading zeros") << repeated('0', 4000) + "2.5" << false << QByteArray("5/2");
    // 10^400 is read exactly, where a double would overflow.
    QTest::newRow("past a double's range") << "1" + repeated('0', 400) << false << "1" + repeated('0', 400) + "/1";
    // Where a double has no number: both sides past its range, or a divisor too small for it.
    QTest::newRow("huge over huge") << "3" + repeated('0', 400) + "/1" + repeated('0', 400) << true << QByteArray("3/1");
    // 1 over 10^-400 is exactly 10^400.
    QTest::newRow("over a tiny divisor") << "1/" + tinyPower(400) << true << "1" + repeated('0', 400) + "/1";
    QTest::newRow("over zero") << QByteArray("1/0") << true << QByteArray("-");
    QTest::newRow("over point zero") << QByteArray("1/.000") << true << QByteArray("-");
    QTest::newRow("nothing after slash") << QByteArray("1/") << true << QByteArray("-");
    // A sign is allowed only before the numerator; a signed divisor gives no number.
    QTest::newRow("signed divisor") << QByteArray("1/-2") << true << QByteArray("-");
    QTest::newRow("lone point") << QByteArray(".") << false << QByteArray("-");
    // Leading blanks are not skipped.
    QTest::newRow("leading space") << QByteArray(" 5") << false << QByteArray("-");
    QTest::newRow("empty") << QByteArray() << true << QByteArray("-");
    // clang-format on
}

void TestCalculation::readExactNumber()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, fractionForm);
    QFETCH(QByteArray, expected);

    // The table's bool picks the form: Fraction allows one slash, Plain stops at it.
    const NumberForm form = fractionForm ? NumberForm::Fraction : NumberForm::Plain;
    const std::optional<ExactNumber> number = ::readExactNumber(view(text), form);
    // "-" in the expected column means the reading must give no number at all.
    QCOMPARE(number.has_value(), expected != "-");
    if (!number) {
        // Where no number is read, textToFraction gives a zero fraction.
        QVERIFY(::textToFraction(view(text), form).isZero());
        return;
    }
    // The sign is taken from the expected text and stripped before the rest is parsed as a
    // fraction.
    const bool negative = expected.startsWith('-');
    QCOMPARE(number->negative, negative);
    const Fraction magnitude = fraction(negative ? expected.mid(1) : expected);
    // Compared with Fraction's ==, so "60/20" must equal the stored "3/1".
    QVERIFY(number->magnitude == magnitude);
    // The calculation takes a negative number as absent.
    QVERIFY(::textToFraction(view(text), form) == (negative ? Fraction() : magnitude));
}

void TestCalculation::formatExact_data()
{
    QTest::addColumn<QByteArray>("value"); // "numerator/denominator"
    QTest::addColumn<QByteArray>("mask");
    QTest::addColumn<QByteArray>("expected");

    // clang-format off
    QTest::newRow("tie up") << QByteArray("84375/100000") << QByteArray(".0000") << QByteArray(".8438");
    QTest::newRow("just below a tie") << QByteArray("84374999/100000000") << QByteArray(".0000") << QByteArray(".8437");
    // The deciding digits lie beyond a double's precision, so only exact rounding gets these two
    // rows right.
    QTest::newRow("below a tie past a double's digits") << QByteArray("12344999999999999999999999/100000000000000000000000000") << QByteArray(".0000") << QByteArray(".1234");
    QTest::newRow("tie past a double's digits") << QByteArray("1234500000000000000000000000000/10000000000000000000000000000000") << QByteArray(".0000") << QByteArray(".1235");
    QTest::newRow("smallest tie") << QByteArray("5/100000") << QByteArray(".0000") << QByteArray(".0001");
    // Rounding up carries into the integer part, which then appears as "1".
    QTest::newRow("tie carries to one") << QByteArray("99995/100000") << QByteArray(".0000") << QByteArray("1.0000");
    QTest::newRow("third") << QByteArray("1/3") << QByteArray(".0000") << QByteArray(".3333");
    QTest::newRow("two thirds") << QByteArray("2/3") << QByteArray(".0000") << QByteArray(".6667");
    // Zero prints as ".0000", without an integer digit.
    QTest::newRow("zero") << QByteArray("0/7") << QByteArray(".0000") << QByteArray(".0000");
    // A '#' integer place is left out when the integer part is zero.
    QTest::newRow("eighth") << QByteArray("1/8") << QByteArray("###.00") << QByteArray(".13");
    QTest::newRow("three eighths") << QByteArray("3/8") << QByteArray("###.00") << QByteArray(".38");
    QTest::newRow("thirteen eighths") << QByteArray("13/8") << QByteArray("###.00") << QByteArray("1.63");
    QTest::newRow("101 eighths") << QByteArray("101/8") << QByteArray("###.00") << QByteArray("12.63");
    QTest::newRow("tie carries into the integer") << QByteArray("999995/1000") << QByteArray("###.00") << QByteArray("1000.00");
    // A '0' integer place forces the zero to be shown.
    QTest::newRow("zero with a forced integer") << QByteArray("0/1") << QByteArray("0.00") << QByteArray("0.00");
    // A mask with no point prints no decimals; 5/2 = 2.5 rounds half up to 3.
    QTest::newRow("half, no decimals") << QByteArray("5/2") << QByteArray("###") << QByteArray("3");
    // (2·10^40 + 1) / 2 = 10^40 + 0.5, which rounds up to 10^40 + 1: the integer part is written
    // in full, with no exponent.
    QTest::newRow("forty-one digits") << "2" + repeated('0', 39) + "1/2" << QByteArray("0") << "1" + repeated('0', 39) + "1";
    // ".00##" keeps two decimals always and up to two more when they are not zero: .705 shows
    // three.
    QTest::newRow("typed reliability") << QByteArray("705/1000") << QByteArray(".00##") << QByteArray(".705");
    QTest::newRow("typed reliability, two digits") << QByteArray("7/10") << QByteArray(".00##") << QByteArray(".70");
    // 0.70001 rounds to .7000 at four decimals, and the two optional zeros are then dropped.
    QTest::newRow("optional decimals rounded away") << QByteArray("70001/100000") << QByteArray(".00##") << QByteArray(".70");
    // At a tie, .70005 rounds up to .7001, so the optional decimal stays.
    QTest::newRow("optional decimal at a tie") << QByteArray("70005/100000") << QByteArray(".00##") << QByteArray(".7001");
    // clang-format on
}

void TestCalculation::formatExact()
{
    QFETCH(QByteArray, value);
    QFETCH(QByteArray, mask);
    QFETCH(QByteArray, expected);

    // The Fraction overload of formatWithMask is used here; the double overload is checked in
    // formatWithMask.
    QCOMPARE(bytes(::formatWithMask(fraction(value), view(mask))), expected);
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
    // The plain reading stops at the slash and yields 1.
    QTest::newRow("stops at slash") << QByteArray("1/2") << 1.0;
    QTest::newRow("stops at letter") << QByteArray(".5x") << 0.5;
    QTest::newRow("stops at second point") << QByteArray("1.25.3") << 1.25;
    QTest::newRow("comma as point") << QByteArray("0,5") << 0.5;
    QTest::newRow("leading comma") << QByteArray(",40") << 0.4;
    QTest::newRow("stops at second comma") << QByteArray("1,25,3") << 1.25;
    // Once a comma has served as the point, a later point ends the number.
    QTest::newRow("stops at point after comma") << QByteArray("1,25.3") << 1.25;
    // A separator with no digit reads as zero.
    QTest::newRow("lone comma") << QByteArray(",") << 0.0;
    // No exponent is read: the text stops at 'e'.
    QTest::newRow("exponent not read") << QByteArray("2e3") << 2.0;
    QTest::newRow("minus") << QByteArray("-.5") << -0.5;
    QTest::newRow("plus") << QByteArray("+1.25") << 1.25;
    QTest::newRow("empty") << QByteArray("") << 0.0;
    QTest::newRow("letters") << QByteArray("abc") << 0.0;
    QTest::newRow("lone point") << QByteArray(".") << 0.0;
    QTest::newRow("lone minus") << QByteArray("-") << 0.0;
    QTest::newRow("sign and point") << QByteArray("+.x") << 0.0;
    // Only one sign is accepted; a second makes the whole text read as zero.
    QTest::newRow("double sign") << QByteArray("--1") << 0.0;
    QTest::newRow("leading space") << QByteArray(" 5") << 0.0;
    // The words inf and nan are not read as special values.
    QTest::newRow("inf text") << QByteArray("inf") << 0.0;
    QTest::newRow("nan text") << QByteArray("nan") << 0.0;
    QTest::newRow("many leading zeros") << repeated('0', 4000) + "2.5" << 2.5;
    // Digits far beyond a double's precision must not change the rounding of 0.5.
    QTest::newRow("many insignificant decimals") << "0.5" + repeated('0', 4000) + "1" << 0.5;
    // 3000 threes must round to the same double as 1.0 / 3.0.
    QTest::newRow("many threes") << "0." + repeated('3', 3000) << 1.0 / 3.0;
    QTest::newRow("largest power of ten") << "1" + repeated('0', 308) << 1e308;
    // Too large for a double reads as infinity, keeping the sign.
    QTest::newRow("overflow") << repeated('9', 5000) << infinity;
    QTest::newRow("negative overflow") << "-1" + repeated('0', 400) << -infinity;
    // 10^-320 falls in the subnormal range and must still be read, not flushed to zero.
    QTest::newRow("subnormal") << tinyPower(320) << 1e-320;
    QTest::newRow("underflow") << tinyPower(5000) << 0.0;
    // QCOMPARE_EQ compares with ==, and -0.0 == 0.0, so the sign of a zero is not checked here.
    QTest::newRow("negative underflow") << "-" + tinyPower(400) << 0.0;
    // clang-format on
}

void TestCalculation::textToNumber()
{
    QFETCH(QByteArray, text);
    QFETCH(double, expected);

    // An exact == comparison, so the reading must give the nearest double, and infinity must match
    // infinity.
    QCOMPARE_EQ(::textToNumber(view(text)), expected);
}

void TestCalculation::readFraction_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<double>("expected"); // NaN: no number

    // NaN serves only as the marker for "no number"; no row expects a NaN value.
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
    // A sign on the numerator is allowed; 464 and 465 show it is not on the divisor.
    QTest::newRow("signed numerator") << QByteArray("-1/2") << -0.5;
    // Reading ends at the second slash: 1/2 is taken and "/3" is ignored.
    QTest::newRow("rest ignored") << QByteArray("1/2/3") << 0.5;
    QTest::newRow("zero over two") << QByteArray("0/2") << 0.0;
    // The numerator overflows to infinity, and dividing by 2 keeps it there.
    QTest::newRow("huge over two") << "1" + repeated('0', 400) + "/2" << infinity;
    // A divisor that overflows to infinity gives zero.
    QTest::newRow("one over huge") << "1/1" + repeated('0', 400) << 0.0;
    QTest::newRow("lone slash") << QByteArray("/") << none;
    QTest::newRow("nothing after") << QByteArray("1/") << none;
    QTest::newRow("nothing before") << QByteArray("/2") << none;
    QTest::newRow("over zero") << QByteArray("1/0") << none;
    QTest::newRow("over point zero") << QByteArray("1/.0") << none;
    // A divisor that underflows to zero gives no number, as a literal zero divisor does.
    QTest::newRow("over underflow") << "1/" + tinyPower(400) << none;
    QTest::newRow("lone point over two") << QByteArray("./2") << none;
    QTest::newRow("over a point") << QByteArray("1/.") << none;
    QTest::newRow("signed divisor") << QByteArray("1/-2") << none;
    QTest::newRow("plus divisor") << QByteArray("1/+2") << none;
    QTest::newRow("letter divisor") << QByteArray("1/x") << none;
    // Both sides overflow, so there is no double quotient; readExactNumber_data shows the exact
    // reading does give one.
    QTest::newRow("huge over huge") << "1" + repeated('0', 400) + "/1" + repeated('0', 400) << none;
    QTest::newRow("empty") << QByteArray() << none;
    // clang-format on
}

void TestCalculation::readFraction()
{
    QFETCH(QByteArray, text);
    QFETCH(double, expected);

    // readNumber is the double reading that can fail, unlike textToNumber, which falls back to
    // zero.
    const std::optional<double> value = ::readNumber(view(text), NumberForm::Fraction);
    if (std::isnan(expected)) {
        // When a number was read but none was expected, the failure message shows it.
        QVERIFY2(!value, qPrintable(QString::number(value.value_or(0))));
        // The fallback reading gives zero wherever readNumber gives none.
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
    // Rounding carries into the integer part and shows "1.0000".
    QTest::newRow("4 decimals reach one") << 0.99999 << QByteArray(".0000") << QByteArray("1.0000");
    QTest::newRow("4 decimals keep zeros") << 0.01 << QByteArray(".0000") << QByteArray(".0100");
    QTest::newRow("4 decimals zero") << 0.0 << QByteArray(".0000") << QByteArray(".0000");
    // The integer part is shown however many places the mask has.
    QTest::newRow("4 decimals integer") << 12.0 << QByteArray(".0000") << QByteArray("12.0000");
    // clang-format on
    // A double stands for its shortest decimal, which is rounded half up: 1/32 and 3/32 are
    // ties in binary as in decimal, 0.00005 lies just above its decimal and 0.00015 just
    // below, yet both are ties.
    // clang-format off
    QTest::newRow("4 decimals tie up") << 0.03125 << QByteArray(".0000") << QByteArray(".0313");
    QTest::newRow("4 decimals tie up, odd") << 0.09375 << QByteArray(".0000") << QByteArray(".0938");
    QTest::newRow("4 decimals tie, binary above") << 0.00005 << QByteArray(".0000") << QByteArray(".0001");
    QTest::newRow("4 decimals tie, binary below") << 0.00015 << QByteArray(".0000") << QByteArray(".0002");
    // Just below the tie at .00015, so it rounds down.
    QTest::newRow("4 decimals below a tie") << 0.000149999 << QByteArray(".0000") << QByteArray(".0001");
    // clang-format on

    // clang-format off
    QTest::newRow("2 decimals") << 2.0204 << QByteArray("###.00") << QByteArray("2.02");
    QTest::newRow("2 decimals below one") << 0.1111 << QByteArray("###.00") << QByteArray(".11");
    // Rounding carries through the decimals into the integer: 9801.00.
    QTest::newRow("2 decimals carry") << 9800.9999 << QByteArray("###.00") << QByteArray("9801.00");
    QTest::newRow("2 decimals round to zero") << 0.0001 << QByteArray("###.00") << QByteArray(".00");
    // The integer has more digits than the mask's three '#' and is still written in full.
    QTest::newRow("2 decimals beyond mask width") << 1234567.891 << QByteArray("###.00") << QByteArray("1234567.89");
    QTest::newRow("2 decimals tie") << 0.125 << QByteArray("###.00") << QByteArray(".13");
    QTest::newRow("2 decimals tie, odd") << 0.375 << QByteArray("###.00") << QByteArray(".38");
    QTest::newRow("2 decimals tie above one") << 1.625 << QByteArray("###.00") << QByteArray("1.63");
    // A negative value takes a leading "-", and its tie rounds away from zero.
    QTest::newRow("2 decimals negative tie") << -0.125 << QByteArray("###.00") << QByteArray("-.13");
    QTest::newRow("2 decimals negative tie away from zero") << -0.005 << QByteArray("###.00") << QByteArray("-.01");
    QTest::newRow("2 decimals negative") << -2.5 << QByteArray("###.00") << QByteArray("-2.50");
    // A negative value that rounds to zero shows no sign.
    QTest::newRow("2 decimals negative to zero") << -0.001 << QByteArray("###.00") << QByteArray(".00");
    // clang-format on

    // clang-format off
    QTest::newRow("forced integer zero") << 0.5 << QByteArray("0.00") << QByteArray("0.50");
    QTest::newRow("optional integer zero") << 0.5 << QByteArray("#.00") << QByteArray(".50");
    // Each '0' integer place is always shown, padding with zeros.
    QTest::newRow("forced integer padding") << 7.0 << QByteArray("000") << QByteArray("007");
    // '#' decimals appear only when not zero.
    QTest::newRow("optional decimal shown") << 1.5 << QByteArray("0.##") << QByteArray("1.5");
    // With every decimal dropped, the point goes too.
    QTest::newRow("optional decimals dropped") << 2.0 << QByteArray("0.##") << QByteArray("2");
    // A forced '0' decimal keeps the point and its zero.
    QTest::newRow("optional after forced") << 2.0 << QByteArray("0.0#") << QByteArray("2.0");
    QTest::newRow("no decimals rounds") << 2.5 << QByteArray("###") << QByteArray("3");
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

// A worked-out reliability as it is shown, and whether the planner can take it as shown.
void TestCalculation::resultShownAndPlanned_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QByteArray>("shown");
    QTest::addColumn<bool>("plannable");

    // clang-format off
    QTest::newRow("four decimals") << 0.5714285 << QByteArray(".5714") << true;
    QTest::newRow("a tie rounds up") << 0.90095 << QByteArray(".9010") << true;
    QTest::newRow("the least above zero") << 0.00005 << QByteArray(".0001") << true;
    QTest::newRow("the most below one") << 0.99994999 << QByteArray(".9999") << true;
    QTest::newRow("rounds to one") << 0.99996 << QByteArray("1.0000") << false;
    QTest::newRow("rounds to zero") << 0.00004 << QByteArray(".0000") << false;
    // Like formatWithMask, a negative value that rounds to zero shows no minus sign.
    QTest::newRow("below zero, rounds to zero") << -0.00004 << QByteArray(".0000") << false;
    QTest::newRow("below zero") << -0.04115 << QByteArray("-.0412") << false;
    QTest::newRow("above one") << 1.5 << QByteArray("1.5000") << false;
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << QByteArray() << false;
    // clang-format on
}

void TestCalculation::resultShownAndPlanned()
{
    QFETCH(double, value);
    QFETCH(QByteArray, shown);
    QFETCH(bool, plannable);

    // resultText writes a computed reliability with four decimals, as the rows show.
    QCOMPARE(bytes(::resultText(value)), shown);
    // plannableAsShown judges the text, so a value rounded to 1.0000 or .0000 is refused even
    // though the double lay inside the range.
    QCOMPARE(::plannableAsShown(view(shown)), plannable);
}

void TestCalculation::formatHugeValue_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QByteArray>("mask");
    // The number of integer digits: 1e300 has 301 digits.
    QTest::addColumn<int>("integerDigits");
    QTest::addColumn<QByteArray>("decimals");

    // clang-format off
    QTest::newRow("1e300") << 1e300 << QByteArray("###.00") << 301 << QByteArray(".00");
    // The largest double has 309 integer digits.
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
    // The text has exactly the integer digits and the mask's decimals, with no separator, sign or
    // exponent.
    QCOMPARE(text.size(), integerDigits + decimals.size());
    const QByteArray integerPart = text.left(integerDigits);
    // Every integer character must be a digit, so no exponent form is used.
    for (const char c : integerPart)
        QVERIFY2(c >= '0' && c <= '9', text.constData());
    // The decimals of these integers must all be zero.
    QCOMPARE(text.mid(integerDigits), decimals);
    // Every integer digit is exact, so reading the text back gives the value.
    QCOMPARE_EQ(::textToNumber(view(integerPart)), value);
}

void TestCalculation::calculate_data()
{
    // Going by the rows: a is the current reliability, b the proportional change, and ab the
    // modified test's reliability.
    QTest::addColumn<QByteArray>("a");
    QTest::addColumn<QByteArray>("b");
    QTest::addColumn<QByteArray>("ab");
    QTest::addColumn<bool>("beep");
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<ResultField>("field");
    QTest::addColumn<QByteArray>("text");

    // A row with a result: no beep, no message, and the text placed in the given field.
    const auto result = [](const char* name, const QByteArray& a, const QByteArray& b,
                            const QByteArray& ab, ResultField field, const QByteArray& text) {
        QTest::newRow(name) << a << b << ab << false << QByteArray() << field << text;
    };
    // A row with a range message: no beep, no field and no text.
    const auto message = [](const char* name, const QByteArray& a, const QByteArray& b,
                             const QByteArray& ab, const QByteArray& text) {
        QTest::newRow(name) << a << b << ab << false << text << ResultField::None << QByteArray();
    };
    // A row where the input is not usable: beep, the instructions text, and no field.
    const auto instructions
        = [](const char* name, const QByteArray& a, const QByteArray& b, const QByteArray& ab) {
              QTest::newRow(name) << a << b << ab << true << kInstructionsText << ResultField::None
                                  << QByteArray();
          };

    // With a and b usable, the forward path runs and ab is ignored whatever it holds, as the next
    // two rows show.
    result("forward", ".40", "2", "", ResultField::ABFld, ".5714");
    result("forward ignores modified", ".40", "2", ".99", ResultField::ABFld, ".5714");
    result("forward ignores modified text", ".40", "2", "abc", ResultField::ABFld, ".5714");
    result("forward shortened test", ".8", ".5", "", ResultField::ABFld, ".6667");
    // A change of 100 is the top of the allowed range.
    result("forward largest change", ".5", "100", "", ResultField::ABFld, ".9901");
    // The change may be a fraction: with change 1/2, .4·.5 / (.4·.5 + .6) = .25.
    result("forward change a fraction", ".4", "1/2", "", ResultField::ABFld, ".2500");
    result("forward change three halves", ".4", "3/2", "", ResultField::ABFld, ".5000");
    result("forward change 60/20", ".4", "60/20", "", ResultField::ABFld, ".6667");
    result("forward change with comma", ".4", "0,5", "", ResultField::ABFld, ".2500");
    result("forward commas", "0,40", "2", "", ResultField::ABFld, ".5714");
    // A fraction is checked against the range after division: 300/2 = 150 is too large.
    message("fraction above range", ".4", "300/2", "", kChangeRange);
    // A malformed fraction in b, with no ab to fall back on, gives the instructions rather than a
    // range message.
    instructions("change a lone slash", ".4", "/", "");
    instructions("change nothing after slash", ".4", "1/", "");
    instructions("change nothing before slash", ".4", "/2", "");
    instructions("change over zero", ".4", "1/0", "");
    // .01 / 1.005 = .00995…, which rounds up to .0100.
    result("forward small reliability", ".005", "2", "", ResultField::ABFld, ".0100");
    // The prediction rounds to 1.0000 in the shown text.
    result("forward rounds to one", ".9999", "100", "", ResultField::ABFld, "1.0000");
    result("forward change just above zero", ".5", ".0001", "", ResultField::ABFld, ".0001");
    message("change above range", ".40", "150", "", kChangeRange);
    message("change just above range", ".40", "100.0001", "", kChangeRange);
    // A change that overflows a double still gets the range message, not the instructions.
    message("change overflows", ".40", repeated('9', 400), "", kChangeRange);
    // With both a and b out of range, the message is about the change.
    message("change checked before reliability", "1", "150", "", kChangeRange);
    message("reliability of one", "1", "2", "", kCurrentRange);
    // A usable change chooses the forward path even though ab is given, so the message is about
    // the current reliability.
    message("reliability above one with modified", "1.5", "2", ".5", kCurrentRange);

    // With b empty and ab given, the backward path runs and writes the change with two decimals
    // into BFld.
    result("backward", ".34", "", ".51", ResultField::BFld, "2.02");
    result("backward commas", "0,34", "", ",51", ResultField::BFld, "2.02");
    // A malformed b does not block the backward path when ab is given.
    result("backward over a bad fraction", ".34", "1/0", ".51", ResultField::BFld, "2.02");
    // The reliability takes no fraction: "1/2" reads as 1, which is out of range.
    message("reliability no fraction", "1/2", "2", "", kCurrentRange);
    // A change of zero is not usable for the forward path, so the backward path runs.
    result("backward with zero change", ".34", "0", ".51", ResultField::BFld, "2.02");
    result("backward with negative change", ".5", "-2", ".8", ResultField::BFld, "4.00");
    result("backward below one", ".5", "", ".1", ResultField::BFld, ".11");
    result("backward quarter", ".8", "", ".5", ResultField::BFld, ".25");
    result("backward large change", ".01", "", ".99", ResultField::BFld, "9801.00");
    // A change far below one rounds to ".00".
    result("backward change rounds to zero", ".99", "", ".01", ResultField::BFld, ".00");
    message("modified of one", ".5", "", "1", kModifiedRange);
    // On the backward path, an original reliability out of range also produces the
    // modified-reliability message.
    message("original of one", "1", "", ".5", kModifiedRange);
    message("both above one", "2", "", "3", kModifiedRange);
    // The required change overflows, and the result is reported with the modified-reliability
    // message.
    message("backward change overflows", tinyPower(300), "", "0.9999999999999999", kModifiedRange);

    // Without an original reliability there is no result on either path.
    instructions("only change and modified", "", "2", ".5");
    instructions("only original", ".40", "", "");
    instructions("all empty", "", "", "");
    instructions("all text", "abc", "def", "ghi");
    // A negative reliability is taken as absent, so the row gets the instructions, not a range
    // message.
    instructions("negative original", "-.5", "2", "");
    instructions("negative original with modified", "-.5", "", ".5");
    // Zero is likewise taken as no reliability.
    instructions("zero original", "0", "2", ".5");
    // Exact, 10^-400 is a reliability above zero, where a double had none.
    result(
        "original past a double's range", tinyPower(400), "2", ".5", ResultField::ABFld, ".0000");
    // A negative change is not usable, and with no ab there is no other path.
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

    // One call gives the beep, the message, the target field and the text together.
    const CalcOutcome outcome = ::calculate(view(a), view(b), view(ab));
    QCOMPARE(outcome.beep, beep);
    // The message id is turned into text through CalcTexts and compared with the English constants
    // above.
    QCOMPARE(CalcTexts::message(outcome.message).toUtf8(), message);
    QCOMPARE(outcome.field, field);
    QCOMPARE(bytes(outcome.text), text);
}

void TestCalculation::calculateRoundsExactValue_data()
{
    QTest::addColumn<QByteArray>("a");
    QTest::addColumn<QByteArray>("b");
    QTest::addColumn<QByteArray>("ab");
    // Whether the exact value lies exactly halfway at the shown decimals, as worked out by halfUp.
    QTest::addColumn<bool>("tie");
    QTest::addColumn<QByteArray>("expected");

    // The ties printed .8437, .9187, .37 and 1.62 when rounded from doubles.
    // clang-format off
    QTest::newRow(".90 at .6") << QByteArray(".90") << QByteArray(".6") << QByteArray() << true << QByteArray(".8438");
    QTest::newRow(".15 at 30.6") << QByteArray(".15") << QByteArray("30.6") << QByteArray() << true << QByteArray(".8438");
    QTest::newRow(".35 at 21") << QByteArray(".35") << QByteArray("21") << QByteArray() << true << QByteArray(".9188");
    QTest::newRow(".40 at 2") << QByteArray(".40") << QByteArray("2") << QByteArray() << false << QByteArray(".5714");
    QTest::newRow(".40 at 1/2") << QByteArray(".40") << QByteArray("1/2") << QByteArray() << false << QByteArray(".2500");
    // ",5" at change 1/3: (1/6) / (1/6 + 1/2) = .25 exactly, with no tie.
    QTest::newRow(".5 at 1/3") << QByteArray(",5") << QByteArray("1/3") << QByteArray() << false << QByteArray(".2500");
    QTest::newRow(".9999 at 100") << QByteArray(".9999") << QByteArray("100") << QByteArray() << false << QByteArray("1.0000");
    QTest::newRow(".32 to .15") << QByteArray(".32") << QByteArray() << QByteArray(".15") << true << QByteArray(".38");
    QTest::newRow(".40 to .52") << QByteArray(".40") << QByteArray() << QByteArray(".52") << true << QByteArray("1.63");
    QTest::newRow(".192 to .75") << QByteArray(".192") << QByteArray() << QByteArray(".75") << true << QByteArray("12.63");
    QTest::newRow(".34 to .51") << QByteArray(".34") << QByteArray() << QByteArray(".51") << false << QByteArray("2.02");
    // .99·.99 / (.01·.01) = 9801 exactly.
    QTest::newRow(".01 to .99") << QByteArray(".01") << QByteArray() << QByteArray(".99") << false << QByteArray("9801.00");
    // clang-format on
}

// The result is the exact value of the texts as typed, rounded half up: with r = a/A,
// k = p/q and t = c/C, the prediction is pa / ((A - a)q + pa) and the factor
// c(A - a) / (a(C - c)).
void TestCalculation::calculateRoundsExactValue()
{
    QFETCH(QByteArray, a);
    QFETCH(QByteArray, b);
    QFETCH(QByteArray, ab);
    QFETCH(bool, tie);
    QFETCH(QByteArray, expected);

    // The original reliability as a/A, unreduced.
    const Ratio r = ratioOf(a);
    bool exactTie = false;
    QByteArray exact;
    // A non-empty change column means the forward path, checked at four decimals.
    if (!b.isEmpty()) {
        const Ratio k = ratioOf(b);
        // top = p·a. For ".90 at .6": 6·90 = 540, the divisor is (100 − 90)·10 + 540 = 640, and
        // 540/640 = .84375, a tie giving .8438.
        const long long top = k.numerator * r.numerator;
        exact = halfUp(top, (r.denominator - r.numerator) * k.denominator + top, 4, &exactTie);
    } else {
        const Ratio t = ratioOf(ab);
        // Backward, at two decimals: for ".34 to .51", 51·66 / (34·49) = 3366 / 1666 = 2.0204…,
        // which gives 2.02 with no tie.
        exact = halfUp(t.numerator * (r.denominator - r.numerator),
            r.numerator * (t.denominator - t.numerator), 2, &exactTie);
    }
    // Checking the tie flag keeps each row testing what it claims: a real halfway case or not.
    QCOMPARE(exactTie, tie);
    QCOMPARE(exact, expected);
    // The calculator's own text must match the value worked out here in whole numbers.
    QCOMPARE(bytes(::calculate(view(a), view(b), view(ab)).text), expected);
}

void TestCalculation::ignoresCommaLocale()
{
    // Declared first so its destructor runs after everything below, even on QSKIP or a failed
    // check.
    LocaleRestorer restorer;
    // The locale may not be installed, so the test is skipped rather than failed.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
        QSKIP("de_DE.UTF-8 locale not available");
    // Makes sure the C library really uses a comma as the point, or the checks below would prove
    // nothing.
    QCOMPARE(std::strcmp(std::localeconv()->decimal_point, ","), 0);

    // Reading, formatting and calculating must give the same results as under the default C
    // locale.
    QCOMPARE_EQ(::textToNumber(".40"), 0.4);
    QCOMPARE_EQ(::textToNumber("0,5"), 0.5);
    QCOMPARE(bytes(::formatWithMask(0.5714285, ".0000")), QByteArray(".5714"));
    QCOMPARE(bytes(::formatWithMask(1234567.891, "###.00")), QByteArray("1234567.89"));
    QCOMPARE(bytes(::calculate(".40", "2", "").text), QByteArray(".5714"));
    QCOMPARE(bytes(::calculate(".01", "", ".99").text), QByteArray("9801.00"));
}

void TestCalculation::formulas_data()
{
    QTest::addColumn<QByteArray>("reliability");
    QTest::addColumn<QByteArray>("factor");
    QTest::addColumn<QByteArray>("predicted"); // exact, worked out by hand

    // clang-format off
    QTest::newRow("doubled") << QByteArray("40/100") << QByteArray("2") << QByteArray("4/7");
    QTest::newRow("78 of 20 items") << QByteArray("70/100") << QByteArray("78/20") << QByteArray("91/101");
    QTest::newRow("halved") << QByteArray("8/10") << QByteArray("1/2") << QByteArray("2/3");
    QTest::newRow("as is") << QByteArray("3/10") << QByteArray("1") << QByteArray("3/10");
    QTest::newRow("a tie") << QByteArray("90/100") << QByteArray("6/10") << QByteArray("84375/100000");
    // A factor of 10^30 does not fit in 64-bit integers; (10^30/3) / (1 + (10^30 − 1)/3) = 10^30 /
    // (10^30 + 2).
    QTest::newRow("thirty digits") << QByteArray("1/3") << QByteArray("1000000000000000000000000000000") << QByteArray("1000000000000000000000000000000/1000000000000000000000000000002");
    // clang-format on
}

// One formula each way, exact for fractions and close for doubles, and each the other's
// inverse.
void TestCalculation::formulas()
{
    QFETCH(QByteArray, reliability);
    QFETCH(QByteArray, factor);
    QFETCH(QByteArray, predicted);

    const Fraction r = fraction(reliability);
    const Fraction k = fraction(factor);
    // The exact prediction, compared with the hand-worked fraction.
    const Fraction exact = ::predictedReliability(r, k);
    // On failure, the exact result is printed as numerator/denominator.
    QVERIFY2(exact == fraction(predicted),
        (digitsOf(exact.numerator()) + "/" + digitsOf(exact.denominator())).constData());
    // The inverse must give back exactly the factor that was put in.
    QVERIFY(::requiredFactor(r, exact) == k);
    const double approximate = ::predictedReliability(r.toDouble(), k.toDouble());
    // The double version must agree with the exact value to within 1e-15.
    QVERIFY(qAbs(approximate - exact.toDouble()) < 1e-15);
    // The inverse is checked only when the double prediction stays below one.
    if (approximate < 1) {
        const double back = ::requiredFactor(r.toDouble(), approximate);
        // A relative tolerance, since factors range up to 10^30.
        QVERIFY(qAbs(back - k.toDouble()) < 1e-12 * k.toDouble());
    }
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
    // A target already reached returns the current number of items.
    QTest::newRow("target already met") << 0.40 << 20L << 0.40 << 100000L << 20L;
    // A target below the current reliability still needs at least one item.
    QTest::newRow("one item is enough") << 0.99 << 1L << 0.01 << 100000L << 1L;
    QTest::newRow("largest change") << 0.01 << 1L << 0.99 << 100000L << 9801L;
    // The limit is inclusive: 4 items are allowed with a limit of 4, none with 3.
    QTest::newRow("at the limit") << 0.50 << 1L << 0.80 << 4L << 4L;
    QTest::newRow("past the limit") << 0.50 << 1L << 0.80 << 3L << 0L;
    // 9801 per item times 11 items is past the limit of 100000.
    QTest::newRow("past the default limit") << 0.01 << 11L << 0.99 << 100000L << 0L;
    QTest::newRow("target a hair below one") << 0.5 << 1L << 0.9999999999999999 << 100000L << 0L;
    // A limit as large as long allows still gives the right answer when the target equals the
    // reliability.
    QTest::newRow("beyond whole doubles") << 0.5 << 1L << 0.5 << std::numeric_limits<long>::max() << 1L;
    // Reliabilities and targets of zero or one, no items, or NaN give no answer.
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

    // The overload taking doubles, with an explicit limit.
    const std::optional<long> needed = ::wholeItemsNeeded(reliability, items, target, maxItems);
    // value_or(0) maps "no answer" to the 0 used in the table.
    QCOMPARE(needed.value_or(0), expected);
}

void TestCalculation::wholeItemsNeededExact_data()
{
    QTest::addColumn<QByteArray>("reliability");
    QTest::addColumn<long>("items");
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<long>("maxItems");
    QTest::addColumn<long>("expected"); // 0: none

    // Worked out by hand: the fewest n with n r (1 - t) >= items t (1 - r).
    // clang-format off
    QTest::newRow("example") << QByteArray(".70") << 20L << QByteArray(".90") << 100000L << 78L;
    // (1 - 10^-10) / 10^-10 = 9999999999 exactly.
    QTest::newRow("tie at ten digits") << QByteArray(".0000000001") << 1L << QByteArray(".5") << 20000000000L << 9999999999L;
    // One unit in the 25th decimal of the target more than .5 needs one item more.
    QTest::newRow("just past a tie") << QByteArray(".2") << 20L << QByteArray(".5000000000000000000000001") << 100000L << 81L;
    // n·.2·.5 >= 20·.5·.8 gives n·.1 >= 8, exactly 80 with no item to spare.
    QTest::newRow("tie") << QByteArray(".2") << 20L << QByteArray(".5") << 100000L << 80L;
    // n·(1/3)·(1/3) >= 3·(2/3)·(2/3) gives n/9 >= 4/3, so n = 12.
    QTest::newRow("fraction over thirds") << QByteArray("1/3") << 3L << QByteArray("2/3") << 100000L << 12L;
    QTest::newRow("past the limit") << QByteArray(".01") << 11L << QByteArray(".99") << 100000L << 0L;
    QTest::newRow("reliability one") << QByteArray("1") << 20L << QByteArray(".5") << 100000L << 0L;
    QTest::newRow("reliability zero") << QByteArray("0") << 20L << QByteArray(".5") << 100000L << 0L;
    // clang-format on
}

void TestCalculation::wholeItemsNeededExact()
{
    QFETCH(QByteArray, reliability);
    QFETCH(long, items);
    QFETCH(QByteArray, target);
    QFETCH(long, maxItems);
    QFETCH(long, expected);

    // Both are read in the fraction form, so "1/3" and long decimals are taken exactly.
    const std::optional<long> needed
        = ::wholeItemsNeeded(textToFraction(view(reliability), NumberForm::Fraction), items,
            textToFraction(view(target), NumberForm::Fraction), maxItems);
    QCOMPARE(needed.value_or(0), expected);
}

// Every pair of two-decimal reliabilities, against whole-number arithmetic: with r = a/100 and
// t = b/100, n items reach t when n*a*(100-b) >= items*b*(100-a). As fractions, and as the
// doubles the decimals stand for.
void TestCalculation::wholeItemsNeededOnExactGrid()
{
    // 99 · 99 · 6 = 58806 cases, each checked with both overloads.
    for (long a = 1; a <= 99; ++a) {
        for (long b = 1; b <= 99; ++b) {
            for (const long items : {1L, 3L, 7L, 20L, 60L, 1000L}) {
                // The items times ones needed, and what each item adds, from the inequality above,
                // scaled by 100·100.
                const long need = items * b * (100 - a);
                const long step = a * (100 - b);
                // Ceiling division, with at least one item: a = 70, b = 90, 20 items gives need =
                // 54000, step = 700, and ceil(77.1…) = 78.
                const long exact = std::max(1L, (need + step - 1) / step);
                // The three-argument calls are expected to use a limit of 100000.
                const long expected = exact <= 100000 ? exact : 0;
                // a / 100.0 is the nearest double, not the exact decimal, so the double overload
                // must still land on the exact answer.
                const std::optional<long> fromDoubles
                    = ::wholeItemsNeeded(a / 100.0, items, b / 100.0);
                const std::optional<long> fromFractions
                    = ::wholeItemsNeeded(Fraction(a, 100), items, Fraction(b, 100));
                // The first mismatch stops the whole grid with QFAIL, showing both results next to
                // the expected one.
                if (fromDoubles.value_or(0) != expected || fromFractions.value_or(0) != expected)
                    QFAIL(
                        qPrintable(QStringLiteral("r .%1, target .%2, %3 items: %4 and %5, not %6")
                                       .arg(a, 2, 10, QLatin1Char('0'))
                                       .arg(b, 2, 10, QLatin1Char('0'))
                                       .arg(items)
                                       .arg(fromDoubles.value_or(0))
                                       .arg(fromFractions.value_or(0))
                                       .arg(expected)));
            }
        }
    }
}

int main(int argc, char** argv)
{
    TestCalculation test;
    // The whole test object is handed to runUnderEachLocale, and its return value becomes the exit
    // status.
    return runUnderEachLocale(&test, argc, argv);
}
#include "tst_calculation.moc"
