/*
 * Checks the length planner's free functions through Qt Test's data-driven slots. Each *_data slot
 * fills a table whose rows QTest feeds one by one to the slot of the same name, read back with
 * QFETCH. readPlannerInputs turns typed text into exact fractions or a CalcMessage, plannerCurve
 * turns those inputs into sampled points, a crossing and a band, caseFromCalculator turns
 * calculator fields into planner text, and roundUp picks a rounded value. Exact expectations are
 * written as "numerator/denominator" text and compared as Fraction values, never as doubles.
 */
#include "BigUnsigned.h"
#include "Fraction.h"
#include "LengthPlanner.h"
#include "PlannerCases.h"
#include "SpearmanBrown.h"

#include <QStringList>
#include <QTest>

#include <optional>
#include <string>

// Registers CalcMessage with Qt's meta-type system so that addColumn<CalcMessage> and QFETCH can
// carry it in a row.
Q_DECLARE_METATYPE(CalcMessage)

// Expected values were worked out in exact fractions (Python's fractions module): whole
// items as the ceiling of items x t(1 - r) / (r(1 - t)), reliabilities and factors rounded
// half up. None of them comes from the code under test.

namespace {

using planner_cases::inputs;

// An exact fraction written "numerator/denominator" in decimal digits.
Fraction fraction(const QString& text)
{
    // Expects exactly one slash, e.g. "7/10" splits into {"7", "10"}. Callers only pass non-empty
    // expected text, because empty columns are skipped before this is reached.
    const QStringList parts = text.split(u'/');
    return Fraction(BigUnsigned::fromDigits(parts.at(0).toStdString()),
        BigUnsigned::fromDigits(parts.at(1).toStdString()));
}

} // namespace

// QTest runs the private slots in the order they are declared here.
class TestLengthPlanner : public QObject
{
    Q_OBJECT

private slots:
    void reading_data();
    void reading();
    void intervalReading_data();
    void intervalReading();
    void intervalBand();
    void curveRange_data();
    void curveRange();
    void curvePoints();
    void caseFromCalculator_data();
    void caseFromCalculator();
    void roundUp_data();
    void roundUp();
};

void TestLengthPlanner::reading_data()
{
    QTest::addColumn<QString>("reliability");
    QTest::addColumn<QString>("items");
    QTest::addColumn<QString>("target");
    QTest::addColumn<CalcMessage>("message"); // None with no expected reliability: no inputs
    QTest::addColumn<QString>("expectedReliability"); // exact, "numerator/denominator"
    QTest::addColumn<int>("expectedItems"); // 0: none
    QTest::addColumn<QString>("expectedTarget"); // exact; empty: none

    // Short names keep each table row on one line.
    const CalcMessage none = CalcMessage::None;
    const CalcMessage current = CalcMessage::CurrentReliabilityRange;
    const CalcMessage modified = CalcMessage::ModifiedReliabilityRange;
    const CalcMessage items = CalcMessage::ItemsRange;
    // clang-format off
    QTest::newRow("all three") << ".70" << "20" << ".90" << none << "7/10" << 20 << "9/10";
    // An empty items or target field is no value, not an error, so the reading still has inputs.
    QTest::newRow("reliability alone") << ".7" << "" << "" << none << "7/10" << 0 << "";
    QTest::newRow("empty") << "" << "" << "" << none << "" << 0 << "";
    // Half-typed reliabilities such as "." and ".0" give neither inputs nor a message, so the user
    // is not warned while still typing.
    QTest::newRow("half typed point") << "." << "20" << "" << none << "" << 0 << "";
    QTest::newRow("half typed zero") << ".0" << "20" << "" << none << "" << 0 << "";
    QTest::newRow("reliability one") << "1" << "20" << ".9" << current << "" << 0 << "";
    // All three fields are out of range here, yet only the reliability message is expected, so
    // reliability is checked first.
    QTest::newRow("reliability first") << "1.5" << "0" << "2" << current << "" << 0 << "";
    // The item count is accepted up to and including 100000; the next row shows 100001 rejected.
    QTest::newRow("items at most") << ".5" << "100000" << "" << none << "1/2" << 100000 << "";
    QTest::newRow("items past most") << ".5" << "100001" << "" << items << "" << 0 << "";
    QTest::newRow("items zero") << ".5" << "0" << "" << items << "" << 0 << "";
    QTest::newRow("items not a number") << ".5" << "x" << "" << items << "" << 0 << "";
    QTest::newRow("items not whole") << ".5" << "2.5" << "" << items << "" << 0 << "";
    // A double reads this as 20.
    QTest::newRow("items a hair above whole") << ".5" << "20.0000000000000001" << "" << items << "" << 0 << "";
    // Both the items and the target are bad here, and ItemsRange is expected, so items are checked
    // before the target.
    QTest::newRow("items before target") << ".5" << "200000" << "1" << items << "" << 0 << "";
    QTest::newRow("target one") << ".5" << "" << "1" << modified << "" << 0 << "";
    // .005 is kept exactly as 1/200, with no rounding to a double.
    QTest::newRow("target small") << ".5" << "" << ".005" << none << "1/2" << 0 << "1/200";
    // All 23 digits survive as one exact fraction. The target ",5" shows that a comma is taken as
    // the decimal point too.
    QTest::newRow("digits past a double") << ".12345678901234567890123" << "" << ",5"
        << none << "12345678901234567890123/100000000000000000000000" << 0 << "1/2";
    // clang-format on
}

void TestLengthPlanner::reading()
{
    QFETCH(QString, reliability);
    QFETCH(QString, items);
    QFETCH(QString, target);
    QFETCH(CalcMessage, message);
    QFETCH(QString, expectedReliability);
    QFETCH(int, expectedItems);
    QFETCH(QString, expectedTarget);

    const PlannerReading reading
        = readPlannerInputs(reliability.toStdString(), items.toStdString(), target.toStdString());
    QCOMPARE(reading.message, message);
    // Inputs exist exactly when there is no message and a reliability is expected, so the "empty"
    // and half-typed rows expect neither.
    QCOMPARE(
        reading.inputs.has_value(), message == CalcMessage::None && !expectedReliability.isEmpty());
    if (!reading.inputs)
        return;
    QVERIFY(reading.inputs->exactReliability == fraction(expectedReliability));
    // An absent item count maps to the column's 0 convention.
    QCOMPARE(reading.inputs->items.value_or(0), expectedItems);
    QCOMPARE(reading.inputs->exactTarget.has_value(), !expectedTarget.isEmpty());
    if (reading.inputs->exactTarget)
        QVERIFY(*reading.inputs->exactTarget == fraction(expectedTarget));
    // The double for drawing is the nearest to the exact value.
    QCOMPARE(reading.inputs->reliability, reliability.toDouble());
}

// Each row gives the typed interval ends and whether the interval is kept. Where it is kept, the
// lower end is given as resultText renders it, to four decimals.
void TestLengthPlanner::intervalReading_data()
{
    QTest::addColumn<QString>("lower");
    QTest::addColumn<QString>("upper");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QString>("shownLower"); // as the report shows the end

    QTest::newRow("as the data window shows it") << ".6793"
                                                 << ".7859" << true << ".6793";
    QTest::newRow("fewer digits") << ".68"
                                  << ".79" << true << ".6800";
    QTest::newRow("lower end below zero") << "-.0412"
                                          << ".39" << true << "-.0412";
    // A minus before what rounds to nothing is no value below zero.
    QTest::newRow("a hair below zero") << "-.00004"
                                       << ".39" << true << ".0000";
    // A lower end may be zero or below, but the rows further down reject an upper end at or below
    // zero, at one, or below the lower end.
    QTest::newRow("lower end zero") << "0"
                                    << ".39" << true << ".0000";
    // Equal ends are kept as an interval of one point.
    QTest::newRow("one point") << ".7"
                               << ".7" << true << ".7000";
    QTest::newRow("none given") << ""
                                << "" << false << "";
    QTest::newRow("one end only") << ".6793"
                                  << "" << false << "";
    QTest::newRow("ends swapped") << ".7859"
                                  << ".6793" << false << "";
    QTest::newRow("upper end one") << ".6793"
                                   << "1" << false << "";
    QTest::newRow("upper end zero") << "-.1"
                                    << "0" << false << "";
    QTest::newRow("upper end below zero") << "-.3"
                                          << "-.1" << false << "";
    QTest::newRow("not a number") << "abc"
                                  << ".7859" << false << "";
    QTest::newRow("trailing text") << ".6793x"
                                   << ".7859" << false << "";
    // Ends are taken as shown, to four decimals, whatever digits they come with.
    QTest::newRow("more digits") << ".67934"
                                 << ".78586" << true << ".6793";
    // .99996 rounds to 1.0000 at four decimals and is rejected like an upper end of one.
    QTest::newRow("upper end shown as one") << ".6793"
                                            << ".99996" << false << "";
}

void TestLengthPlanner::intervalReading()
{
    QFETCH(QString, lower);
    QFETCH(QString, upper);
    QFETCH(bool, taken);
    QFETCH(QString, shownLower);

    // Only the interval ends vary between rows; reliability, items and target stay fixed so the
    // plan itself is always valid.
    const PlannerReading reading
        = readPlannerInputs(".7355", "20", ".90", lower.toStdString(), upper.toStdString());
    // Ends that are no interval leave the plan as it is without one, with no message.
    QVERIFY(reading.inputs);
    QCOMPARE(reading.message, CalcMessage::None);
    QCOMPARE(reading.inputs->interval.has_value(), taken);
    // The finding has its range over the interval only where there is one.
    QCOMPARE(plannerFinding(*reading.inputs).range.has_value(), taken);
    // Only a kept interval has a lower end to show.
    if (taken)
        QCOMPARE(QString::fromStdString(resultText(reading.inputs->interval->lower)), shownLower);
}

void TestLengthPlanner::intervalBand()
{
    // .50 over 10 items, interval .25 to .75: at 40 items 4 x .25 / (1 + 3 x .25) = 4/7 and
    // 4 x .75 / (1 + 3 x .75) = 12/13, at the same lengths as the curve.
    const PlannerCurve curve = plannerCurve(inputs(".5", 10, "", ".25", ".75"), 11);
    // The band edges are sampled at exactly the curve's own lengths, so they can be drawn point by
    // point against it.
    QCOMPARE(curve.lowerPoints.size(), curve.points.size());
    QCOMPARE(curve.upperPoints.size(), curve.points.size());
    for (std::size_t i = 0; i < curve.points.size(); ++i) {
        QCOMPARE(curve.lowerPoints[i].length, curve.points[i].length);
        QCOMPARE(curve.upperPoints[i].length, curve.points[i].length);
    }
    // With 11 points to a high of 50 the step is 5, so index 2 is the current 10 items, where the
    // band edges are just the interval ends.
    QCOMPARE(curve.lowerPoints[2].reliability, 0.25);
    QCOMPARE(curve.upperPoints[2].reliability, 0.75);
    QCOMPARE(curve.lowerPoints[8].reliability, 4.0 / 7);
    QCOMPARE(curve.upperPoints[8].reliability, 12.0 / 13);
    // The range is the curve's own, as without an interval.
    QCOMPARE(curve.high, plannerCurve(inputs(".5", 10, ""), 11).high);
    // Without an interval there is no band at all.
    QVERIFY(plannerCurve(inputs(".5", 10, ""), 11).lowerPoints.empty());

    // A lower end at or below zero keeps its edge at zero.
    const PlannerCurve below = plannerCurve(inputs(".5", 10, "", "-.1", ".75"), 11);
    for (const CurvePoint& point : below.lowerPoints)
        QCOMPARE(point.reliability, 0.0);
}

// In each row, high is the right edge of the length axis and crossing is where the curve reaches
// the target. Example: .70 to .90 needs a factor of .9 x .3 / (.7 x .1) = 27/7, about 3.857. Over
// 20 items that is 540/7, about 77.14, shown as 78 whole items, and 77.14 stays within 0.8 of the
// expected high of 100.
void TestLengthPlanner::curveRange_data()
{
    QTest::addColumn<QString>("reliability");
    QTest::addColumn<int>("items");
    QTest::addColumn<QString>("target");
    QTest::addColumn<double>("high");
    QTest::addColumn<double>("crossing"); // 0: none
    QTest::addColumn<QString>("shown"); // the whole items or the factor at the crossing

    // clang-format off
    QTest::newRow("items, crossing past four times") << ".70" << 20 << ".90" << 100.0 << 540.0 / 7 << "78";
    // With no item count the current length is 1, so the crossing is the factor itself, shown to
    // two decimals.
    QTest::newRow("factor, crossing past four times") << ".70" << 0 << ".90" << 5.0 << 27.0 / 7 << "3.86";
    QTest::newRow("no target") << ".50" << 0 << "" << 5.0 << 0.0 << "";
    // .90 down to .80 gives .8 x .1 / (.9 x .2) = 4/9, and 20 x 4/9 = 160/18, about 8.89, shown as
    // 9.
    QTest::newRow("crossing below current") << ".90" << 20 << ".80" << 100.0 << 160.0 / 18 << "9";
    // The factor of 9801 over 20 items would be 196020 items; no crossing is expected, and the
    // high stays 100.
    QTest::newRow("crossing past the cap") << ".01" << 20 << ".99" << 100.0 << 0.0 << "";
    QTest::newRow("far crossing") << ".01" << 0 << ".99" << 20000.0 << 9801.0 << "9801.00";
    // .95 x .5 / (.5 x .05) = 19 times 10 items gives 190; the expected high of 250 keeps 190
    // within 0.8 of it (200).
    QTest::newRow("two and a half") << ".50" << 10 << ".95" << 250.0 << 190.0 << "190";
    // .15 x .68 / (.32 x .85) = .375 exactly, and the half-up rounding shows it as .38.
    QTest::newRow("crossing a tie") << ".32" << 0 << ".15" << 5.0 << 0.375 << ".38";
    // clang-format on
}

void TestLengthPlanner::curveRange()
{
    QFETCH(QString, reliability);
    QFETCH(int, items);
    QFETCH(QString, target);
    QFETCH(double, high);
    QFETCH(double, crossing);
    QFETCH(QString, shown);

    const PlannerCurve curve = plannerCurve(inputs(reliability, items, target));
    QCOMPARE(curve.high, high);
    // Without an item count the current test sits at length 1, so the axis counts multiples of the
    // test.
    QCOMPARE(curve.current.length, items > 0 ? double(items) : 1.0);
    QCOMPARE(curve.current.reliability, reliability.toDouble());
    // Well inside: neither the current test nor the crossing near the right edge.
    QVERIFY(curve.current.length <= 0.8 * curve.high);
    QCOMPARE(curve.crossing.has_value(), crossing > 0);
    if (curve.crossing) {
        // The crossing is a double, so it is compared with a relative tolerance instead of
        // exactly.
        QVERIFY(qAbs(curve.crossing->length - crossing) < 1e-9 * crossing);
        QCOMPARE(curve.crossing->reliability, target.toDouble());
        QVERIFY(curve.crossing->length <= 0.8 * curve.high);
    }
    // Whole items where the count is given, otherwise the factor.
    QCOMPARE(curve.crossingItems.has_value(), curve.crossing.has_value() && items > 0);
    const QString crossingShown = curve.crossingItems
        ? QString::number(*curve.crossingItems)
        : QString::fromStdString(curve.crossingFactor);
    QCOMPARE(crossingShown, shown);
}

// At length L the reliability is k x .5 / (1 + (k - 1) x .5) with k = L / 10. At 50 that is 2.5 /
// 3 = 5/6.
void TestLengthPlanner::curvePoints()
{
    // .50 over 10 items: at 0 nothing, at 10 items .5, at 40 items 4/5, at 100 items 10/11.
    const PlannerCurve curve = plannerCurve(inputs(".5", 10, ""), 11);
    QCOMPARE(curve.high, 50.0);
    // The second argument to plannerCurve sets the number of sampled points, here 11 evenly from 0
    // to 50.
    QCOMPARE(curve.points.size(), std::size_t(11));
    QCOMPARE(curve.points.front().length, 0.0);
    QCOMPARE(curve.points.front().reliability, 0.0);
    QCOMPARE(curve.points[2].length, 10.0);
    QCOMPARE(curve.points[2].reliability, 0.5);
    QCOMPARE(curve.points[8].length, 40.0);
    QCOMPARE(curve.points[8].reliability, 0.8);
    QCOMPARE(curve.points.back().length, 50.0);
    QCOMPARE(curve.points.back().reliability, 5.0 / 6);
}

// The a, b and ab columns are the calculator's fields; the last two columns are the planner's
// reliability and target text. Where no target is typed, the target comes from applying the change
// b to a.
void TestLengthPlanner::caseFromCalculator_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("ab");
    QTest::addColumn<QString>("reliability");
    QTest::addColumn<QString>("target");

    // clang-format off
    QTest::newRow("target") << ".34" << "" << ".51" << ".34" << ".51";
    // A change of 2 on .40 gives 2 x .4 / (1 + .4) = .8 / 1.4, about .571428, shown as .5714.
    QTest::newRow("change") << ".40" << "2" << "" << ".40" << ".5714";
    // The change with its fraction: .2 / .8 and 1.2 / 1.8.
    QTest::newRow("change a fraction") << ".40" << "1/2" << "" << ".40" << ".2500";
    // 60/20 is a change of 3: 1.2 / 1.8 = 2/3, shown as .6667.
    QTest::newRow("change 60/20") << ".40" << "60/20" << "" << ".40" << ".6667";
    // .54 / .64 is .84375, a tie.
    QTest::newRow("change at a tie") << ".90" << ".6" << "" << ".90" << ".8438";
    // 99.99 / 100 rounds to 1.0000, which no reliability field holds.
    QTest::newRow("result does not fit") << ".9999" << "100" << "" << ".9999" << "";
    // A change of 150 gives no target, while the reliability is still taken.
    QTest::newRow("change out of range") << ".40" << "150" << "" << ".40" << "";
    QTest::newRow("reliability alone") << ".7" << "" << "" << ".7" << "";
    QTest::newRow("target typed wins") << ".40" << "2" << ".51" << ".40" << ".51";
    // A typed target of 1.0000 does not fit, so the target from the change is used instead.
    QTest::newRow("target that does not fit") << ".40" << "2" << "1.0000" << ".40" << ".5714";
    // A reliability that is not accepted empties both fields, even when a target is typed.
    QTest::newRow("reliability one") << "1" << "" << ".5" << "" << "";
    QTest::newRow("reliability out of range with change") << "1.5" << "2" << "" << "" << "";
    QTest::newRow("reliability zero") << ".0000" << "2" << ".5" << "" << "";
    QTest::newRow("nothing") << "" << "" << "" << "" << "";
    // clang-format on
}

void TestLengthPlanner::caseFromCalculator()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, ab);
    QFETCH(QString, reliability);
    QFETCH(QString, target);

    // The leading :: calls the free function, not this test slot of the same name.
    const PlannerCase taken
        = ::caseFromCalculator(a.toStdString(), b.toStdString(), ab.toStdString());
    QCOMPARE(QString::fromStdString(taken.reliability), reliability);
    QCOMPARE(QString::fromStdString(taken.target), target);
}

// The rows step up to the next of 1, 2, 2.5 and 5 times a power of ten; a value already on a step,
// such as 1 or 1000, stays as it is.
void TestLengthPlanner::roundUp_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("expected");

    QTest::newRow("one") << 1.0 << 1.0;
    QTest::newRow("just above one") << 1.01 << 2.0;
    QTest::newRow("two and a half") << 2.2 << 2.5;
    QTest::newRow("five") << 4.82 << 5.0;
    QTest::newRow("ten") << 5.5 << 10.0;
    QTest::newRow("thousand") << 1000.0 << 1000.0;
    QTest::newRow("small") << 0.3 << 0.5;
}

void TestLengthPlanner::roundUp()
{
    QFETCH(double, value);
    QFETCH(double, expected);

    // The leading :: calls the free function, not this slot.
    QCOMPARE(::roundUp(value), expected);
}

// No QApplication is made, since none of these tests touches a widget.
QTEST_APPLESS_MAIN(TestLengthPlanner)
#include "tst_lengthplanner.moc"
