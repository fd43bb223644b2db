/*
 * Checks the planner's English tables, sentences, marker readings and crossing labels against
 * fixed strings. Inputs come from planner_cases::inputs, with or without the two ends of an
 * interval, and with alpha, omega or items left out. joined flattens each PlannerTable into one
 * string, so a table compares in one QCOMPARE. The last case installs GermanPlanner around a
 * single PlannerTexts::sentence call. Every expected value agrees with r' = k·r / (1 + (k − 1)·r)
 * at k times the length; for example, .70 at ½ × is .35 / .65 = .5385.
 */
#include "LengthPlanner.h"
#include "PlannerCases.h"
#include "PlannerTexts.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTest>
#include <QTranslator>

#include <string>

// The planner's words around its numbers, in English, the source language, which loads no
// translation: the numbers are those of the arithmetic's tests, worked out in exact fractions
// (Python's fractions module); none comes from the code under test. Then with a translation,
// that each sentence is looked up whole.

namespace {

using planner_cases::inputs;

// Rows separated by ";", cells by "|", the way the tables read.
QString joined(const PlannerTable& table)
{
    // The header row is the first row, so a table with a header a, b and one row c, d reads
    // "a|b;c|d".
    QStringList rows;
    for (const QStringList& row : table.cells)
        rows << row.join(u'|');
    return rows.join(u';');
}

// A small German translation of a few of the planner's texts, with two plural forms, as a .qm
// file would give them: whatever it does not know stays English, so a sentence glued from
// fragments would come out half translated.
class GermanPlanner : public QTranslator
{
public:
    // Only the PlannerTexts context is answered, and only n == 1 picks the singular, so 0 and 20
    // both take the plural. For the 20-item row the whole sentence is looked up with n = 20
    // ("brauchen 20 Items"), "%n items" with 65, and the range fragment, which matches only under
    // the disambiguation "counts of items", gives "50 bis 85".
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
        int n) const override
    {
        if (qstrcmp(context, "PlannerTexts") != 0)
            return {};
        const QByteArray source(sourceText);
        const bool one = n == 1;
        if (source
            == "With alpha %1 (95 % interval %2 to %3), %n items need %4 to reach %5 (%6).") {
            return one ? QStringLiteral("Mit Alpha %1 (95-%-Intervall %2 bis %3) braucht %n Item "
                                        "%4, um %5 zu erreichen (%6).")
                       : QStringLiteral("Mit Alpha %1 (95-%-Intervall %2 bis %3) brauchen %n "
                                        "Items %4, um %5 zu erreichen (%6).");
        }
        if (source == "%1 to %2 over the interval"
            && QByteArray(disambiguation) == "counts of items")
            return QStringLiteral("%1 bis %2 über das Intervall");
        if (source == "%n items")
            return one ? QStringLiteral("%n Item") : QStringLiteral("%n Items");
        return {};
    }

    bool isEmpty() const override { return false; }
};

} // namespace

class TestPlannerTexts : public QObject
{
    Q_OBJECT

private slots:
    void tables_data();
    void tables();
    void sentence_data();
    void sentence();
    void intervalSentence_data();
    void intervalSentence();
    void dataCaseSentence_data();
    void dataCaseSentence();
    void intervalTables_data();
    void intervalTables();
    void markerReading_data();
    void markerReading();
    void crossingLabel_data();
    void crossingLabel();
    void translated_data();
    void translated();
};

void TestPlannerTexts::tables_data()
{
    QTest::addColumn<QString>("reliability");
    QTest::addColumn<int>("items");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("lengths");
    QTest::addColumn<QString>("targets");

    // Counts round up to reach the target: from .70, .90 needs .90·.30 / (.70·.10) = 3.857 times,
    // so 20 items become 77.14 and then 78, which give .9010; "as is" marks the row that keeps the
    // 20 items.
    QTest::newRow("20 items .70 to .90")
        << ".70" << 20 << ".90"
        << QString::fromUtf8("Length|Items|Reliability;½ ×|10|.5385;1 ×|20|.7000;1½ ×|30|.7778;"
                             "2 ×|40|.8235;3 ×|60|.8750;4 ×|80|.9032")
        << "Target|Factor|Items|Reliability|Length;.70|1.00|20|.7000|as is;"
           ".80|1.71|35|.8033|longer;.85|2.43|49|.8511|longer;.90|3.86|78|.9010|longer;"
           ".95|8.14|163|.9500|longer;.90 (your target)|3.86|78|.9010|longer";
    // Targets below the current reliability ask for a shorter test.
    QTest::newRow("20 items .90 down to .80")
        << ".90" << 20 << ".80"
        << QString::fromUtf8("Length|Items|Reliability;½ ×|10|.8182;1 ×|20|.9000;1½ ×|30|.9310;"
                             "2 ×|40|.9474;3 ×|60|.9643;4 ×|80|.9730")
        << "Target|Factor|Items|Reliability|Length;.70|.26|6|.7297|shorter;"
           ".80|.44|9|.8020|shorter;.85|.63|13|.8540|shorter;.90|1.00|20|.9000|as is;"
           ".95|2.11|43|.9509|longer;.80 (your target)|.44|9|.8020|shorter";
    // Without items only factors remain, e.g. .50 to .90 needs .90·.50 / (.50·.10) = 9.00 times.
    QTest::newRow("no items, no target")
        << ".50" << 0 << ""
        << QString::fromUtf8("Length|Reliability;½ ×|.3333;1 ×|.5000;1½ ×|.6000;2 ×|.6667;"
                             "3 ×|.7500;4 ×|.8000")
        << "Target|Factor|Length;.70|2.33|longer;.80|4.00|longer;.85|5.67|longer;"
           ".90|9.00|longer;.95|19.00|longer";
    // Every standard target is reached exactly by a whole count (231 x 20 = 4620 ...), where a
    // ceiling of the floating-point product would give one item more; .99 needs 196020.
    QTest::newRow("exact whole items and the cap")
        << ".01" << 20 << ".99"
        << QString::fromUtf8("Length|Items|Reliability;½ ×|10|.0050;1 ×|20|.0100;1½ ×|30|.0149;"
                             "2 ×|40|.0198;3 ×|60|.0294;4 ×|80|.0388")
        << "Target|Factor|Items|Reliability|Length;.70|231.00|4620|.7000|longer;"
           ".80|396.00|7920|.8000|longer;.85|561.00|11220|.8500|longer;"
           ".90|891.00|17820|.9000|longer;.95|1881.00|37620|.9500|longer;"
           ".99 (your target)|9801.00|more than 100000||longer";
    // Half of 15 is 7.5 and 1.5 times is 22.5: whole items round half up.
    QTest::newRow("odd count")
        << ".60" << 15 << ""
        << QString::fromUtf8("Length|Items|Reliability;½ ×|8|.4444;1 ×|15|.6000;1½ ×|23|.6970;"
                             "2 ×|30|.7500;3 ×|45|.8182;4 ×|60|.8571")
        << "Target|Factor|Items|Reliability|Length;.70|1.56|24|.7059|longer;"
           ".80|2.67|40|.8000|longer;.85|3.78|57|.8507|longer;.90|6.00|90|.9000|longer;"
           ".95|12.67|190|.9500|longer";
    // One item never shrinks to none; a lower target still needs that one item, which is the
    // test as it is.
    QTest::newRow("one item")
        << ".80" << 1 << ".50"
        << QString::fromUtf8("Length|Items|Reliability;½ ×|1|.8000;1 ×|1|.8000;1½ ×|2|.8889;"
                             "2 ×|2|.8889;3 ×|3|.9231;4 ×|4|.9412")
        << "Target|Factor|Items|Reliability|Length;.70|.58|1|.8000|as is;"
           ".80|1.00|1|.8000|as is;.85|1.42|2|.8889|longer;.90|2.25|3|.9231|longer;"
           ".95|4.75|5|.9524|longer;.50 (your target)|.25|1|.8000|as is";
    // A target a little below the reliability needs .95 times the length, which is still the
    // 20 items the test has.
    QTest::newRow("whole items as they are")
        << ".70" << 20 << ".69"
        << QString::fromUtf8("Length|Items|Reliability;½ ×|10|.5385;1 ×|20|.7000;1½ ×|30|.7778;"
                             "2 ×|40|.8235;3 ×|60|.8750;4 ×|80|.9032")
        << "Target|Factor|Items|Reliability|Length;.70|1.00|20|.7000|as is;"
           ".80|1.71|35|.8033|longer;.85|2.43|49|.8511|longer;.90|3.86|78|.9010|longer;"
           ".95|8.14|163|.9500|longer;.69 (your target)|.95|20|.7000|as is";
    // Exact ties: 13 of 25 items at .35 give 7/32 = .21875; from .32, .95 needs 323/8 =
    // 40.375 times the length and .15 needs 3/8. Doubles gave .2187, 40.37 and .37.
    QTest::newRow("ties at 25 items")
        << ".35" << 25 << ""
        << QString::fromUtf8("Length|Items|Reliability;½ ×|13|.2188;1 ×|25|.3500;1½ ×|38|.4501;"
                             "2 ×|50|.5185;3 ×|75|.6176;4 ×|100|.6829")
        << "Target|Factor|Items|Reliability|Length;.70|4.33|109|.7013|longer;"
           ".80|7.43|186|.8002|longer;.85|10.52|264|.8504|longer;.90|16.71|418|.9000|longer;"
           ".95|35.29|883|.9500|longer";
    // The .15 target's factor, 3/8, times 16 items gives exactly 6 items, whose reliability is .12
    // / .80 = .1500, fewer items than now and therefore "shorter".
    QTest::newRow("ties in factors")
        << ".32" << 16 << ".15"
        << QString::fromUtf8("Length|Items|Reliability;½ ×|8|.1905;1 ×|16|.3200;1½ ×|24|.4138;"
                             "2 ×|32|.4848;3 ×|48|.5854;4 ×|64|.6531")
        << "Target|Factor|Items|Reliability|Length;.70|4.96|80|.7018|longer;"
           ".80|8.50|136|.8000|longer;.85|12.04|193|.8502|longer;.90|19.13|306|.9000|longer;"
           ".95|40.38|646|.9500|longer;.15 (your target)|.38|6|.1500|shorter";
}

// Both tables come from the same inputs; QCOMPARE shows the whole joined string of the table that
// differs.
void TestPlannerTexts::tables()
{
    QFETCH(QString, reliability);
    QFETCH(int, items);
    QFETCH(QString, target);
    QFETCH(QString, lengths);
    QFETCH(QString, targets);

    const PlannerInputs in = inputs(reliability, items, target);
    QCOMPARE(joined(PlannerTexts::lengthsTable(in)), lengths);
    QCOMPARE(joined(PlannerTexts::targetsTable(in)), targets);
}

void TestPlannerTexts::sentence_data()
{
    QTest::addColumn<QString>("reliability");
    QTest::addColumn<int>("items");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("sentence");

    // clang-format off
    QTest::newRow("items and target") << ".70" << 20 << ".90"
        << QString::fromUtf8("A 20-item test with reliability .70 needs 78 items (3.86 ×) to reach .90; 78 items give .9010.");
    QTest::newRow("shorter") << ".90" << 20 << ".80"
        << QString::fromUtf8("A 20-item test with reliability .90 needs 9 items (.44 ×) to reach .80; 9 items give .8020.");
    // The target .50 lies below .80, yet one item cannot shrink, so the sentence gives the factor
    // .25 with the single item and its .8000; the count of one picks "item" and "gives".
    QTest::newRow("one item gives") << ".80" << 1 << ".50"
        << QString::fromUtf8("A 1-item test with reliability .80 needs 1 item (.25 ×) to reach .50; 1 item gives .8000.");
    // .40 to .80 needs .80·.60 / (.40·.20) = 6.00 times exactly, so the single item becomes 6 and
    // the plural returns.
    QTest::newRow("one item needs more") << ".40" << 1 << ".80"
        << QString::fromUtf8("A 1-item test with reliability .40 needs 6 items (6.00 ×) to reach .80; 6 items give .8000.");
    // Past 100000 items (20 × 9801 = 196020 here) the closing clause with the count's reliability
    // is left out.
    QTest::newRow("past the cap") << ".01" << 20 << ".99"
        << QString::fromUtf8("A 20-item test with reliability .01 needs more than 100000 items (9801.00 ×) to reach .99.");
    // With no items the sentence speaks of the test's length and gives the factor alone.
    QTest::newRow("no items") << ".70" << 0 << ".90"
        << QString::fromUtf8("A test with reliability .70 needs 3.86 × its length to reach .90.");
    // Without a target the sentence describes the test at twice its length, 40 items here, and
    // what reliability that gives.
    QTest::newRow("no target") << ".70" << 20 << ""
        << QString::fromUtf8("A 20-item test with reliability .70 gives .8235 at 40 items (2.00 ×).");
    // Without an interval the reliability keeps the digits it was given (.705), while the
    // prediction shows four: 1.41 / 1.705 = .8270.
    QTest::newRow("neither") << ".705" << 0 << ""
        << QString::fromUtf8("A test with reliability .705 gives .8270 at 2.00 × its length.");
    // 3/8 exactly, which a double took for a hair less (.37).
    QTest::newRow("factor a tie") << ".32" << 16 << ".15"
        << QString::fromUtf8("A 16-item test with reliability .32 needs 6 items (.38 ×) to reach .15; 6 items give .1500.");
    // clang-format on
}

void TestPlannerTexts::sentence()
{
    QFETCH(QString, reliability);
    QFETCH(int, items);
    QFETCH(QString, target);
    QFETCH(QString, sentence);

    QCOMPARE(PlannerTexts::sentence(inputs(reliability, items, target)), sentence);
}

// With an interval, the coefficient and both ends show four places (.20 becomes .2000), and the
// parentheses give the count at each end. For the first row, .6793 needs .90·.3207 / (.6793·.10) =
// 4.249 times, 84.98 items, hence 85, and .7859 needs 2.452 times, hence 50.
void TestPlannerTexts::intervalSentence_data()
{
    QTest::addColumn<QString>("reliability");
    QTest::addColumn<int>("items");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("lower");
    QTest::addColumn<QString>("upper");
    QTest::addColumn<QString>("sentence");

    // clang-format off
    QTest::newRow("from item scores") << ".7355" << 20 << ".90" << ".6793" << ".7859"
        << "With alpha .7355 (95 % interval .6793 to .7859), 20 items need 65 items to reach .90 (50 to 85 over the interval).";
    // .679248 itself would need 85 items (84.9996); shown, it is .6792, which needs 86.
    QTest::newRow("an end planned as shown") << ".7355" << 20 << ".90" << ".679248" << ".7859"
        << "With alpha .7355 (95 % interval .6792 to .7859), 20 items need 65 items to reach .90 (50 to 86 over the interval).";
    // With one item the same factors give small counts: 3.24 times rounds up to 4, and the ends
    // give 3 and 5; the verb is singular.
    QTest::newRow("one item") << ".7355" << 1 << ".90" << ".6793" << ".7859"
        << "With alpha .7355 (95 % interval .6793 to .7859), 1 item needs 4 items to reach .90 (3 to 5 over the interval).";
    // Only the end past the limit becomes "more than 100000": .01 alone would need 196020 items.
    QTest::newRow("lower end past the most items") << ".02" << 20 << ".99" << ".01" << ".03"
        << "With alpha .0200 (95 % interval .0100 to .0300), 20 items need 97020 items to reach .99 (64020 to more than 100000 over the interval).";
    // When the estimate and both ends all pass the limit, a single phrase covers the whole
    // interval.
    QTest::newRow("all past the most items") << ".01" << 20 << ".99" << ".005" << ".01"
        << "With alpha .0100 (95 % interval .0050 to .0100), 20 items need more than 100000 items to reach .99 (more than 100000 over the whole interval).";
    // Ends that need the same count fold into one number: .6999 and .7001 both round up to 78.
    QTest::newRow("ends that need the same") << ".70" << 20 << ".90" << ".6999" << ".7001"
        << "With alpha .7000 (95 % interval .6999 to .7001), 20 items need 78 items to reach .90 (78 over the whole interval).";
    // A lower end at or below zero reaches no target, so only the upper end gives a count: .39
    // needs .90·.61 / (.39·.10) = 14.08 times, 140.8 items, hence 141.
    QTest::newRow("lower end below zero") << ".20" << 10 << ".90" << "-.0412" << ".39"
        << "With alpha .2000 (95 % interval -.0412 to .3900), 10 items need 360 items to reach .90 (141 at the upper end; at the lower end no length reaches it).";
    // Zero itself gets the same wording as a negative end.
    QTest::newRow("lower end zero") << ".20" << 10 << ".90" << "0" << ".39"
        << "With alpha .2000 (95 % interval .0000 to .3900), 10 items need 360 items to reach .90 (141 at the upper end; at the lower end no length reaches it).";
    // At .7859, .75 needs only .817 times, 17 of the 20 items, so the current test already reaches
    // it there, and the sentence adds that after the range; .6793 needs 29.
    QTest::newRow("reached at the upper end") << ".7355" << 20 << ".75" << ".6793" << ".7859"
        << "With alpha .7355 (95 % interval .6793 to .7859), 20 items need 22 items to reach .75 (17 to 29 over the interval; at its upper end the 20 items already reach it).";
    // Even the lower end needs fewer than the 20 items (14.2, hence 15), so the clause covers the
    // whole interval.
    QTest::newRow("reached over the whole interval") << ".7355" << 20 << ".60" << ".6793" << ".7859"
        << "With alpha .7355 (95 % interval .6793 to .7859), 20 items need 11 items to reach .60 (9 to 15 over the interval; the 20 items already reach it over the whole interval).";
    // A target met exactly at the upper end is reached there.
    QTest::newRow("reached exactly at the upper end") << ".7355" << 20 << ".7859" << ".6793" << ".7859"
        << "With alpha .7355 (95 % interval .6793 to .7859), 20 items need 27 items to reach .7859 (20 to 35 over the interval; at its upper end the 20 items already reach it).";
    // Without items the range is given in factors, from 2.45 times at the upper end to 4.25 times
    // at the lower.
    QTest::newRow("no items") << ".7355" << 0 << ".90" << ".6793" << ".7859"
        << QString::fromUtf8("With alpha .7355 (95 % interval .6793 to .7859), the test needs 3.24 × its length to reach .90 (2.45 to 4.25 × over the interval).");
    // .67951 itself would need 4.2448 times the length; shown, it is .6795, which needs 4.2450.
    QTest::newRow("no items, an end planned as shown") << ".7355" << 0 << ".90" << ".67951" << ".7859"
        << QString::fromUtf8("With alpha .7355 (95 % interval .6795 to .7859), the test needs 3.24 × its length to reach .90 (2.45 to 4.25 × over the interval).");
    // Factors below one print without a leading zero (.82), like reliabilities.
    QTest::newRow("no items, reached at the upper end") << ".7355" << 0 << ".75" << ".6793" << ".7859"
        << QString::fromUtf8("With alpha .7355 (95 % interval .6793 to .7859), the test needs 1.08 × its length to reach .75 (.82 to 1.42 × over the interval; at its upper end the test already reaches it).");
    QTest::newRow("no items, lower end below zero") << ".20" << 0 << ".90" << "-.0412" << ".39"
        << QString::fromUtf8("With alpha .2000 (95 % interval -.0412 to .3900), the test needs 36.00 × its length to reach .90 (14.08 × at the upper end; at the lower end no length reaches it).");
    // Without a target each end is predicted at twice the length: .6793 gives 1.3586 / 1.6793 =
    // .8090.
    QTest::newRow("no target") << ".7355" << 20 << "" << ".6793" << ".7859"
        << QString::fromUtf8("With alpha .7355 (95 % interval .6793 to .7859), 20 items give .8476 at 40 items (2.00 ×; .8090 to .8801 over the interval).");
    QTest::newRow("no target, one item") << ".7355" << 1 << "" << ".6793" << ".7859"
        << QString::fromUtf8("With alpha .7355 (95 % interval .6793 to .7859), 1 item gives .8476 at 2 items (2.00 ×; .8090 to .8801 over the interval).");
    QTest::newRow("no target, no items") << ".7355" << 0 << "" << ".6793" << ".7859"
        << QString::fromUtf8("With alpha .7355 (95 % interval .6793 to .7859), the test gives .8476 at 2.00 × its length (.8090 to .8801 over the interval).");
    // The end below zero gets no prediction; only the upper end's .78 / 1.39 = .5612 appears.
    QTest::newRow("no target, lower end below zero") << ".20" << 10 << "" << "-.0412" << ".39"
        << QString::fromUtf8("With alpha .2000 (95 % interval -.0412 to .3900), 10 items give .3333 at 20 items (2.00 ×; .5612 at the upper end; no prediction at the lower end).");
    // clang-format on
}

void TestPlannerTexts::intervalSentence()
{
    QFETCH(QString, reliability);
    QFETCH(int, items);
    QFETCH(QString, target);
    QFETCH(QString, lower);
    QFETCH(QString, upper);
    QFETCH(QString, sentence);

    QCOMPARE(PlannerTexts::sentence(inputs(reliability, items, target, lower, upper)), sentence);
}

// The same findings from omega, and from the items the person kept of those read.
void TestPlannerTexts::dataCaseSentence_data()
{
    QTest::addColumn<QString>("reliability");
    QTest::addColumn<int>("items");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("omega");
    QTest::addColumn<QStringList>("without");
    QTest::addColumn<QString>("sentence");

    // clang-format off
    QTest::newRow("omega") << ".7355" << 20 << ".90" << true << QStringList()
        << "With omega .7355 (95 % interval .6793 to .7859), 20 items need 65 items to reach .90 (50 to 85 over the interval).";
    QTest::newRow("omega, no target") << ".7355" << 20 << "" << true << QStringList()
        << QString::fromUtf8("With omega .7355 (95 % interval .6793 to .7859), 20 items give .8476 at 40 items (2.00 ×; .8090 to .8801 over the interval).");
    // Left-out items are listed with commas and a final "and", and the count then speaks of "items
    // like them".
    QTest::newRow("without three items") << ".7355" << 20 << ".90" << false << QStringList{"q3", "q7", "q11"}
        << "Without q3, q7 and q11, alpha .7355 with 20 items: 65 items like them reach .90 (50 to 85 over the interval).";
    // Omega and a single left-out item combine into the same wording, with no "and".
    QTest::newRow("without one, omega") << ".7355" << 20 << ".90" << true << QStringList{"q3"}
        << "Without q3, omega .7355 with 20 items: 65 items like them reach .90 (50 to 85 over the interval).";
    QTest::newRow("without two, no target") << ".7355" << 20 << "" << false << QStringList{"q3", "q7"}
        << QString::fromUtf8("Without q3 and q7, alpha .7355 with 20 items: 40 items like them give .8476 (2.00 ×; .8090 to .8801 over the interval).");
    // Past the limit, the left-out wording switches to "are needed to reach", with the
    // whole-interval phrase.
    QTest::newRow("without, past the most items") << ".01" << 20 << ".99" << false << QStringList{"q1"}
        << "Without q1, alpha .0100 with 20 items: more than 100000 items like them are needed to reach .99 (more than 100000 over the whole interval).";
    // clang-format on
}

void TestPlannerTexts::dataCaseSentence()
{
    QFETCH(QString, reliability);
    QFETCH(int, items);
    QFETCH(QString, target);
    QFETCH(bool, omega);
    QFETCH(QStringList, without);
    QFETCH(QString, sentence);
    // The ends are not in the table: the .01 row takes .005 to .01, and every other row takes
    // .6793 to .7859, the interval the alpha cases use with .7355.
    const QString lower
        = reliability == QLatin1String(".01") ? QStringLiteral(".005") : QStringLiteral(".6793");
    const QString upper
        = reliability == QLatin1String(".01") ? QStringLiteral(".01") : QStringLiteral(".7859");
    // An empty without list leaves no items out and gives the plain "With omega" or "With alpha"
    // sentence.
    const PlannerDataCase dataCase{
        .coefficient = omega ? PlannerCoefficient::Omega : PlannerCoefficient::Alpha,
        .without = without};
    QCOMPARE(PlannerTexts::sentence(inputs(reliability, items, target, lower, upper), dataCase),
        sentence);
}

// From and To run from the smaller value to the larger: in the lengths table from the lower end's
// reliability, in the targets table from the upper end's count, so .90 reads 50 to 85.
void TestPlannerTexts::intervalTables_data()
{
    QTest::addColumn<QString>("reliability");
    QTest::addColumn<int>("items");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("lower");
    QTest::addColumn<QString>("upper");
    QTest::addColumn<QString>("lengths");
    QTest::addColumn<QString>("targets");

    QTest::newRow("20 items from item scores")
        << ".7355" << 20 << ".90"
        << ".6793"
        << ".7859"
        << QString::fromUtf8("Length|Items|Reliability|From|To;½ ×|10|.5817|.5143|.6473;"
                             "1 ×|20|.7355|.6793|.7859;1½ ×|30|.8066|.7606|.8463;"
                             "2 ×|40|.8476|.8090|.8801;3 ×|60|.8930|.8640|.9168;"
                             "4 ×|80|.9175|.8944|.9362")
        << "Target|Factor|Items|From|To|Reliability|Length;.70|.84|17|13|23|.7027|shorter;"
           ".80|1.44|29|22|38|.8013|longer;.85|2.04|41|31|54|.8508|longer;"
           ".90|3.24|65|50|85|.9004|longer;.95|6.83|137|104|180|.9501|longer;"
           ".90 (your target)|3.24|65|50|85|.9004|longer";
    // Without items the targets table gives the factors at both ends instead of counts.
    QTest::newRow("no items")
        << ".7355" << 0 << ""
        << ".6793"
        << ".7859"
        << QString::fromUtf8("Length|Reliability|From|To;½ ×|.5817|.5143|.6473;"
                             "1 ×|.7355|.6793|.7859;1½ ×|.8066|.7606|.8463;"
                             "2 ×|.8476|.8090|.8801;3 ×|.8930|.8640|.9168;4 ×|.9175|.8944|.9362")
        << "Target|Factor|From|To|Length;.70|.84|.64|1.10|shorter;.80|1.44|1.09|1.89|longer;"
           ".85|2.04|1.54|2.68|longer;.90|3.24|2.45|4.25|longer;.95|6.83|5.18|8.97|longer";
    // A lower end below zero predicts nothing and reaches no target.
    QTest::newRow("lower end below zero")
        << ".20" << 10 << ""
        << "-.0412"
        << ".39"
        << QString::fromUtf8("Length|Items|Reliability|From|To;½ ×|5|.1111|–|.2422;"
                             "1 ×|10|.2000|–|.3900;1½ ×|15|.2727|–|.4895;2 ×|20|.3333|–|.5612;"
                             "3 ×|30|.4286|–|.6573;4 ×|40|.5000|–|.7189")
        << "Target|Factor|Items|From|To|Reliability|Length;.70|9.33|94|37|never|.7015|longer;"
           ".80|16.00|160|63|never|.8000|longer;.85|22.67|227|89|never|.8502|longer;"
           ".90|36.00|360|141|never|.9000|longer;.95|76.00|760|298|never|.9500|longer";
    // Only the cell past the limit becomes "more than 100000"; the estimate and From stay numbers.
    QTest::newRow("lower end past the most items")
        << ".02" << 20 << ".99"
        << ".01"
        << ".03"
        << QString::fromUtf8("Length|Items|Reliability|From|To;½ ×|10|.0101|.0050|.0152;"
                             "1 ×|20|.0200|.0100|.0300;1½ ×|30|.0297|.0149|.0443;"
                             "2 ×|40|.0392|.0198|.0583;3 ×|60|.0577|.0294|.0849;"
                             "4 ×|80|.0755|.0388|.1101")
        << "Target|Factor|Items|From|To|Reliability|Length;"
           ".70|114.33|2287|1509|4620|.7000|longer;.80|196.00|3920|2587|7920|.8000|longer;"
           ".85|277.67|5554|3665|11220|.8500|longer;.90|441.00|8820|5820|17820|.9000|longer;"
           ".95|931.00|18620|12287|37620|.9500|longer;"
           ".99 (your target)|4851.00|97020|64020|more than 100000|.9900|longer";
}

void TestPlannerTexts::intervalTables()
{
    QFETCH(QString, reliability);
    QFETCH(int, items);
    QFETCH(QString, target);
    QFETCH(QString, lower);
    QFETCH(QString, upper);
    QFETCH(QString, lengths);
    QFETCH(QString, targets);

    const PlannerInputs in = inputs(reliability, items, target, lower, upper);
    QCOMPARE(joined(PlannerTexts::lengthsTable(in)), lengths);
    QCOMPARE(joined(PlannerTexts::targetsTable(in)), targets);
}

void TestPlannerTexts::markerReading_data()
{
    QTest::addColumn<QString>("reliability");
    QTest::addColumn<int>("items");
    QTest::addColumn<double>("length");
    QTest::addColumn<QString>("reading");

    // clang-format off
    QTest::newRow("whole items") << ".70" << 20 << 78.0 << "78 items, reliability .9010";
    // A length is rounded to the nearest whole item, so 77.6 reads as 78.
    QTest::newRow("nearest whole count") << ".70" << 20 << 77.6 << "78 items, reliability .9010";
    // 1.2 rounds to one item, 1/20 of the length: .035 / .335 = .1045.
    QTest::newRow("one item") << ".70" << 20 << 1.2 << "1 item, reliability .1045";
    // A length left of the axis reads as 0 items with reliability .0000.
    QTest::newRow("left of the axis") << ".70" << 20 << -3.0 << "0 items, reliability .0000";
    // 13 of 25 items at .35 give 7/32 exactly.
    QTest::newRow("items at a tie") << ".35" << 25 << 13.0 << "13 items, reliability .2188";
    // A factor reads as shown, and the reliability is that of the factor shown: 3.86 x .70
    // is 2.702 / 3.002.
    QTest::newRow("factor") << ".70" << 0 << 3.857 << QString::fromUtf8("3.86 ×, reliability .9001");
    // At a factor of 2.00, .70 gives 1.40 / 1.70 = .8235.
    QTest::newRow("factor two") << ".70" << 0 << 2.0 << QString::fromUtf8("2.00 ×, reliability .8235");
    // .375 stands for 3/8: half up to .38, and .32 at .38 times gives .1216 / .8016.
    QTest::newRow("factor at a tie") << ".32" << 0 << 0.375 << QString::fromUtf8(".38 ×, reliability .1517");
    // clang-format on
}

// The target is empty because a reading depends only on the reliability, the item count and the
// position; an item count of 0 switches the reading from items to factors.
void TestPlannerTexts::markerReading()
{
    QFETCH(QString, reliability);
    QFETCH(int, items);
    QFETCH(double, length);
    QFETCH(QString, reading);

    QCOMPARE(PlannerTexts::markerReading(inputs(reliability, items, ""), length), reading);
}

void TestPlannerTexts::crossingLabel_data()
{
    QTest::addColumn<QString>("reliability");
    QTest::addColumn<int>("items");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("label");

    // clang-format off
    QTest::newRow("items") << ".70" << 20 << ".90" << "78 items";
    QTest::newRow("one item") << ".80" << 1 << ".50" << "1 item";
    QTest::newRow("factor") << ".70" << 0 << ".90" << QString::fromUtf8("3.86 ×");
    QTest::newRow("factor a tie") << ".32" << 0 << ".15" << QString::fromUtf8(".38 ×");
    // Both rows give an empty label: one has no target, and the other needs more than 100000
    // items.
    QTest::newRow("no target") << ".50" << 0 << "" << "";
    QTest::newRow("past the cap") << ".01" << 20 << ".99" << "";
    // clang-format on
}

// crossingLabel takes the curve built by plannerCurve, not the inputs themselves.
void TestPlannerTexts::crossingLabel()
{
    QFETCH(QString, reliability);
    QFETCH(int, items);
    QFETCH(QString, target);
    QFETCH(QString, label);

    QCOMPARE(PlannerTexts::crossingLabel(plannerCurve(inputs(reliability, items, target))), label);
}

void TestPlannerTexts::translated_data()
{
    QTest::addColumn<int>("items");
    QTest::addColumn<QString>("sentence");

    // The numbers of the English sentences above; the count of items in the test chooses the
    // verb's form, each count its noun's.
    // clang-format off
    QTest::newRow("20 items") << 20
        << QString::fromUtf8("Mit Alpha .7355 (95-%-Intervall .6793 bis .7859) brauchen 20 Items 65 Items, um .90 zu erreichen (50 bis 85 über das Intervall).");
    // The count of one picks "braucht" and "Item" for the test, while the 4 items needed stay
    // plural, and the range fragment gives "3 bis 5".
    QTest::newRow("one item") << 1
        << QString::fromUtf8("Mit Alpha .7355 (95-%-Intervall .6793 bis .7859) braucht 1 Item 4 Items, um .90 zu erreichen (3 bis 5 über das Intervall).");
    // clang-format on
}

// The translator is a local object, so it is removed before the comparison: a failing QCOMPARE
// returns from the function, which would otherwise leave a destroyed translator installed for the
// later calls.
void TestPlannerTexts::translated()
{
    QFETCH(int, items);
    QFETCH(QString, sentence);

    const PlannerInputs planned = inputs(".7355", items, ".90", ".6793", ".7859");
    GermanPlanner german;
    // Installation must succeed, else the sentence below would come out in English and fail with a
    // misleading difference.
    QVERIFY(QCoreApplication::installTranslator(&german));
    const QString translated = PlannerTexts::sentence(planned);
    QCoreApplication::removeTranslator(&german);
    QCOMPARE(translated, sentence);
    // Without it, English again.
    QVERIFY(PlannerTexts::sentence(planned).startsWith(QStringLiteral("With alpha .7355")));
}

QTEST_GUILESS_MAIN(TestPlannerTexts)
#include "tst_plannertexts.moc"
