/*
 * Checks a reliability analysis against reference values. CoMoments gathers, row by row, the
 * count, means, extremes and covariances of the columns; analyseReliability then takes those
 * moments with an ItemChoice (columns, reversal flags, optional known scales, optional gathered
 * totals) and fills a ReliabilityReport with alpha and its interval, split halves, item
 * statistics, warnings, omega and total-score figures. The helpers in the anonymous namespace
 * recompute each coefficient the textbook way from the raw scores in two passes, while other cases
 * compare against figures from R, PSPP and lavaan kept in the test data files. The quantile and
 * omega-fit functions are set once in initTestCase; the two tests that unset one put it back
 * before checking anything, because every later test relies on both.
 */
#include "CoMoments.h"
#include "HistogramBins.h"
#include "ItemsWithInterval.h"
#include "Reliability.h"
#include "quantiles/FQuantile.h"
#include "quantiles/OmegaFit.h"

#include <QFile>
#include <QStringList>
#include <QTest>

#include <array>
#include <cmath>
#include <limits>
#include <numeric>
#include <optional>
#include <vector>

using Table = std::vector<std::vector<double>>; // rows are persons

// These declarations let the container and enum types serve as QTest data columns and be read back
// with QFETCH.
Q_DECLARE_METATYPE(Table)
Q_DECLARE_METATYPE(std::vector<bool>)
Q_DECLARE_METATYPE(std::vector<std::size_t>)
Q_DECLARE_METATYPE(std::vector<double>)
Q_DECLARE_METATYPE(OmegaFault)

namespace {

// An expected value of kNone means the coefficient must be empty; compareValue treats any
// non-finite expected value that way.
constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

// Builds moments the way the program gathers them, one row at a time.
CoMoments momentsOf(const Table& table)
{
    // The column count comes from the first row, and an empty table gives moments of zero columns;
    // rows are handed over as bare pointers, so each row is expected to hold as many values as the
    // first.
    CoMoments moments(table.empty() ? 0 : table.front().size());
    for (const auto& row : table)
        moments.add(row.data());
    return moments;
}

// Chooses every column 0 to k-1 in order; an empty reversal vector is what the tests pass when no
// item is reversed.
ItemChoice allItems(std::size_t k, std::vector<bool> reversed = {})
{
    ItemChoice choice;
    choice.columns.resize(k);
    std::iota(choice.columns.begin(), choice.columns.end(), std::size_t(0));
    // The flags line up with the chosen columns by position.
    choice.reversed = std::move(reversed);
    return choice;
}

// The rows of a test file complete in its first `columns` columns (all where -1), those
// columns only; an empty cell is missing.
Table readScores(const QString& name, int columns = -1)
{
    // QUENDLE_TEST_DATA names the folder of the CSV files; a file that cannot be read ends the
    // whole test run through qFatal, not just the current case.
    QFile file(QStringLiteral(QUENDLE_TEST_DATA "/") + name);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("cannot read %s", qPrintable(file.fileName()));
    // Skipping empty parts drops blank lines, including the one after a final newline.
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    Table table;
    for (qsizetype l = 1; l < lines.size(); ++l) {
        const QStringList cells = lines[l].split(u',');
        // With columns at -1 each line keeps as many cells as it has, so the row length follows
        // the line.
        const qsizetype wanted = columns < 0 ? cells.size() : columns;
        std::vector<double> row;
        for (qsizetype i = 0; i < wanted; ++i) {
            bool ok = false;
            const double score = cells.value(i).toDouble(&ok);
            if (!ok)
                break;
            row.push_back(score);
        }
        // Only complete rows are kept: with columns 3, the line "1,,3" stops after one value and
        // is dropped.
        if (row.size() == static_cast<std::size_t>(wanted))
            table.push_back(row);
    }
    return table;
}

// --- The textbook formulas, on the scores themselves, in two passes -------------------------

double mean(const std::vector<double>& x)
{
    // An empty vector gives 0 / 0, which is NaN.
    return std::accumulate(x.begin(), x.end(), 0.0) / static_cast<double>(x.size());
}

double covariance(const std::vector<double>& x, const std::vector<double>& y)
{
    const double mx = mean(x), my = mean(y);
    double sum = 0;
    for (std::size_t p = 0; p < x.size(); ++p)
        sum += (x[p] - mx) * (y[p] - my);
    // The n - 1 divisor makes this the sample covariance; with one person the sum is 0 and the
    // divisor 0, so the result is NaN, which the comparisons then read as undefined.
    return sum / static_cast<double>(x.size() - 1);
}

double pearson(const std::vector<double>& x, const std::vector<double>& y)
{
    // A constant item makes both its own variance and its covariance zero, so r comes out as 0 /
    // 0, NaN, and the coefficient is expected to be empty.
    return covariance(x, y) / std::sqrt(covariance(x, x) * covariance(y, y));
}

// Copies column i out of every row.
std::vector<double> column(const Table& table, std::size_t i)
{
    std::vector<double> x;
    for (const auto& row : table)
        x.push_back(row[i]);
    return x;
}

// The sum of some items for each person.
std::vector<double> sumOf(const Table& table, const std::vector<std::size_t>& items)
{
    // Each person's sum starts at zero, so an empty item list gives all zeros.
    std::vector<double> sum(table.size(), 0.0);
    for (std::size_t p = 0; p < table.size(); ++p)
        for (std::size_t i : items)
            sum[p] += table[p][i];
    return sum;
}

std::vector<std::size_t> range(std::size_t k)
{
    std::vector<std::size_t> items(k);
    std::iota(items.begin(), items.end(), std::size_t(0));
    return items;
}

// k / (k - 1) times one minus the share of the total variance that is item variance. For the rows
// {1,2},{3,3},{2,1},{5,4} the item variances are 2.9167 and 1.6667 and the total variance 8.25, so
// alpha = 2 (1 - 4.5833 / 8.25) = 0.8889.
double textbookAlpha(const Table& table, const std::vector<std::size_t>& items)
{
    // With a single item k / (k - 1) is 1 / 0, and the bracket is exactly 0 since the total equals
    // the item, so alpha is NaN.
    const double k = static_cast<double>(items.size());
    double itemVariances = 0;
    for (std::size_t i : items)
        itemVariances += covariance(column(table, i), column(table, i));
    const std::vector<double> total = sumOf(table, items);
    return k / (k - 1) * (1 - itemVariances / covariance(total, total));
}

// Reversed items scored (lowest + highest) - score, lowest and highest over all items.
Table scored(Table table, const std::vector<bool>& reversed)
{
    // The extremes are taken over every cell of the table, reversed or not, and the table must not
    // be empty since the first cell seeds them.
    double lowest = table[0][0], highest = table[0][0];
    for (const auto& row : table)
        for (double x : row) {
            lowest = std::min(lowest, x);
            highest = std::max(highest, x);
        }
    // A flag vector shorter than a row leaves the remaining columns as scored; on scores from 1 to
    // 5 a reversed 2 becomes 1 + 5 - 2 = 4.
    for (auto& row : table)
        for (std::size_t i = 0; i < reversed.size(); ++i)
            if (reversed[i])
                row[i] = lowest + highest - row[i];
    return table;
}

// Fails the running test when the coefficient is present but should be empty, is empty but should
// have a value, or differs from it by more than the tolerance.
void compareValue(
    const std::optional<double>& actual, double expected, double tolerance, const char* what)
{
    // Any non-finite expected value, NaN or infinite, asks for an empty coefficient.
    if (!std::isfinite(expected)) {
        if (actual)
            QFAIL(qPrintable(QStringLiteral("%1: %2, expected none").arg(what).arg(*actual)));
        return;
    }
    // QFAIL returns from this helper, so the dereference below is never reached with an empty
    // value.
    if (!actual)
        QFAIL(qPrintable(
            QStringLiteral("%1: none, expected %2").arg(what).arg(expected, 0, 'g', 12)));
    // The messages print 15 significant digits so that a near miss shows where it parts from the
    // reference.
    if (std::abs(*actual - expected) > tolerance)
        QFAIL(qPrintable(QStringLiteral("%1: %2, expected %3")
                             .arg(what)
                             .arg(*actual, 0, 'g', 15)
                             .arg(expected, 0, 'g', 15)));
}

// QFAIL inside compareValue only leaves compareValue, so the macro asks QTest whether the test has
// failed and returns from the test function itself; #actual puts the expression's text into the
// message, and do-while keeps the macro a single statement, as under the bare if in
// coefficientsAsRAndPsppGiveThem.
#define COMPARE_VALUE(actual, expected, tolerance)                                                 \
    do {                                                                                           \
        compareValue(actual, expected, tolerance, #actual);                                        \
        if (QTest::currentTestFailed())                                                            \
            return;                                                                                \
    } while (false)

// NegativeAlpha concerns the whole scale, so it matches whatever item it carries; every other
// warning must name the given item.
bool hasWarning(const ReliabilityReport& report, ReliabilityWarning warning, std::size_t item)
{
    for (const ItemWarning& w : report.warnings)
        if (w.warning == warning
            && (warning == ReliabilityWarning::NegativeAlpha || w.item == item))
            return true;
    return false;
}

} // namespace

// QTest runs the private slots in the order they are declared, and each name_data slot feeds its
// rows to the slot of the same name.
class TestReliability : public QObject
{
    Q_OBJECT

private slots:
    // The program loads the quantiles from their module; here they are linked in.
    void initTestCase()
    {
        // initTestCase runs once before the first test, so each test starts with both functions
        // set unless it unsets one itself.
        setFQuantile(&quendle_f_quantile);
        setOmegaFit(&quendle_omega_fit);
    }
    // Runs first and unsets the F quantile, which it restores before any check.
    void noIntervalWithoutQuantiles();
    void noOmegaWithoutItsFit();
    void coMomentsAgreeWithTwoPasses();
    void coMomentsStayExactFarFromZero();
    void coMomentsSubsetKeepsTheOrderGiven();

    void textbookFormulas_data();
    void textbookFormulas();
    void reversalTakesTheKnownScale();
    void undefinedValues_data();
    void undefinedValues();
    void warnings_data();
    void warnings();

    void feldtInterval_data();
    void feldtInterval();
    void coefficientsAsRAndPsppGiveThem_data();
    void coefficientsAsRAndPsppGiveThem();
    void itemStatisticsAsRAndPsppGiveThem_data();
    void itemStatisticsAsRAndPsppGiveThem();

    void itemsWithInterval_data();
    void itemsWithInterval();

    void adviceByItemRestR_data();
    void adviceByItemRestR();

    void totalAndOmegaAsRAndLavaanGiveThem_data();
    void totalAndOmegaAsRAndLavaanGiveThem();
    void rightWrongItems_data();
    void rightWrongItems();
    void omegaFaults_data();
    void omegaFaults();
    void totalsKeepMemoryBounded();
    void totalsHonourReversal();

    void histogramBins_data();
    void histogramBins();
};

// Means, covariances and extremes against their two-pass formulas on a hand-sized table.
void TestReliability::coMomentsAgreeWithTwoPasses()
{
    // Five persons, three columns with negative and fractional scores, small enough to check by
    // hand.
    const Table table = {{2, 7, 1.5}, {4, 3, 2.5}, {3, 8, -1}, {9, 1, 0}, {5, 5, 4}};
    const CoMoments moments = momentsOf(table);
    // count() is a long, hence the 5L.
    QCOMPARE(moments.count(), 5L);
    QCOMPARE(moments.columns(), std::size_t(3));
    for (std::size_t i = 0; i < 3; ++i) {
        const std::vector<double> x = column(table, i);
        // Means are compared with a tolerance, since a running mean need not match the summed mean
        // bit for bit; the extremes must match exactly.
        QVERIFY(std::abs(moments.mean(i) - mean(x)) < 1e-12);
        QCOMPARE(moments.lowest(i), *std::min_element(x.begin(), x.end()));
        QCOMPARE(moments.highest(i), *std::max_element(x.begin(), x.end()));
        for (std::size_t j = 0; j < 3; ++j) {
            QVERIFY(std::abs(moments.covariance(i, j) - covariance(x, column(table, j))) < 1e-12);
        }
    }
    // One row: no covariance yet.
    const CoMoments one = momentsOf({{1, 2, 3}});
    // Unlike the two-pass covariance, which gives NaN for one row, the moments hold zero until a
    // second row arrives.
    QCOMPARE(one.covariance(0, 1), 0.0);
    QCOMPARE(one.covariance(2, 2), 0.0);
}

// Scores a million above others vary alike: the moments hold deviations, never raw squares.
void TestReliability::coMomentsStayExactFarFromZero()
{
    // Seven persons, four items, every score shifted by one million in the copy.
    const Table small = {{1, 2, 2, 1}, {2, 2, 3, 3}, {3, 4, 3, 2}, {4, 5, 5, 4}, {5, 4, 4, 5},
        {3, 3, 1, 2}, {2, 1, 2, 3}};
    Table large = small;
    for (auto& row : large)
        for (double& x : row)
            x += 1000000;
    // A raw square near 1e12 leaves only a few decimals in a double, so sums of raw squares could
    // not agree within 1e-9; the test shows the gathered moments do.
    const CoMoments a = momentsOf(small), b = momentsOf(large);
    for (std::size_t i = 0; i < 4; ++i) {
        // The means move by exactly the shift.
        QVERIFY(std::abs(b.mean(i) - 1000000 - a.mean(i)) < 1e-9);
        for (std::size_t j = 0; j < 4; ++j)
            QVERIFY(std::abs(b.covariance(i, j) - a.covariance(i, j)) < 1e-9);
    }
    // The reports must match as well, since analyseReliability works from the moments alone.
    const ReliabilityReport ra = analyseReliability(a, allItems(4));
    const ReliabilityReport rb = analyseReliability(b, allItems(4));
    QVERIFY(ra.alpha && rb.alpha);
    QVERIFY(std::abs(*ra.alpha - *rb.alpha) < 1e-9);
    // The unshifted alpha must also match the textbook formula, more tightly than the two runs
    // match each other.
    QVERIFY(std::abs(*ra.alpha - textbookAlpha(small, range(4))) < 1e-12);
    QVERIFY(ra.itemStatistics[0].itemRestR && rb.itemStatistics[0].itemRestR);
    QVERIFY(std::abs(*ra.itemStatistics[0].itemRestR - *rb.itemStatistics[0].itemRestR) < 1e-9);
}

void TestReliability::coMomentsSubsetKeepsTheOrderGiven()
{
    // Four persons, three columns; the subset below asks for column 2 then column 0.
    const Table table = {{1, 10, 4}, {3, 12, 2}, {2, 17, 3}, {6, 11, 1}};
    const CoMoments all = momentsOf(table);
    // Position 0 of the subset is the old column 2, and position 1 the old column 0.
    const CoMoments part = all.subset({2, 0});
    QCOMPARE(part.columns(), std::size_t(2));
    QCOMPARE(part.count(), 4L);
    QCOMPARE(part.mean(0), all.mean(2));
    QCOMPARE(part.mean(1), all.mean(0));
    // The old column 2 runs 4, 2, 3, 1, so its lowest is 1; the old column 0 runs 1, 3, 2, 6, so
    // its highest is 6.
    QCOMPARE(part.lowest(0), 1.0);
    QCOMPARE(part.highest(1), 6.0);
    // The pair is found whichever way round it was stored.
    QCOMPARE(part.covariance(0, 1), all.covariance(0, 2));
    // The reverse order of the pair must give the same value.
    QCOMPARE(part.covariance(1, 0), all.covariance(2, 0));
    QCOMPARE(part.covariance(0, 0), all.covariance(2, 2));
    QCOMPARE(part.covariance(1, 1), all.covariance(0, 0));
    // As if gathered from those columns only.
    const CoMoments direct = momentsOf({{4, 1}, {2, 3}, {3, 2}, {1, 6}});
    // The rows here are the old columns 2 and 0 read side by side.
    QVERIFY(std::abs(part.covariance(0, 1) - direct.covariance(0, 1)) < 1e-12);
}

// Every coefficient against its textbook formula, worked on the (reversed) scores in two
// passes: variances of item sums instead of sums of covariances, Pearson's r of half sums,
// alpha if deleted by leaving the column out. NaN in the textbook result is undefined.
void TestReliability::textbookFormulas_data()
{
    QTest::addColumn<Table>("table");
    QTest::addColumn<std::vector<bool>>("reversed");

    // Five persons, four items, all scores from 1 to 5 and nothing reversed.
    QTest::newRow("clean, 5 x 4") << Table{{2, 3, 3, 4}, {4, 4, 5, 5}, {3, 2, 3, 3}, {5, 4, 4, 5},
        {1, 2, 2, 1}} << std::vector<bool>{};
    QTest::newRow("odd k, 6 x 5") << Table{{2, 3, 3, 4, 2}, {4, 4, 5, 5, 4}, {3, 2, 3, 3, 3},
        {5, 4, 4, 5, 5}, {1, 2, 2, 1, 2}, {3, 4, 2, 3, 1}}
                                  << std::vector<bool>{};
    QTest::newRow("third of three reversed") << Table{{1, 2, 4}, {2, 2, 4}, {3, 4, 2}, {4, 3, 1},
        {5, 5, 2}, {2, 1, 5}} << std::vector<bool>{false, false, true};
    QTest::newRow("fourth reversed, 1 to 5") << Table{{2, 3, 3, 2}, {4, 4, 5, 2}, {3, 2, 3, 3},
        {5, 4, 4, 1}, {1, 2, 2, 5}} << std::vector<bool>{false, false, false, true};
    // Column 1 is 3 for everyone, so every r with it is NaN and the coefficients that need it must
    // be empty.
    QTest::newRow("zero-variance item") << Table{{2, 3, 3, 4, 3}, {4, 3, 5, 5, 2}, {3, 3, 3, 3, 5},
        {5, 3, 4, 5, 4}, {1, 3, 2, 1, 1}, {2, 3, 4, 2, 2}}
                                        << std::vector<bool>{};
    // Two persons give every sum of squares a single degree of freedom.
    QTest::newRow("two persons") << Table{{1, 2, 2, 3}, {4, 5, 3, 5}} << std::vector<bool>{};
    QTest::newRow("two persons, one item against the others")
        << Table{{1, 5, 2, 3}, {4, 2, 3, 5}} << std::vector<bool>{};
    QTest::newRow("halves opposed") << Table{{1, 5, 2, 4}, {2, 4, 1, 5}, {4, 2, 5, 1}, {5, 1, 4, 3},
        {3, 3, 3, 2}} << std::vector<bool>{};
    // PSPP gives .907 here, Horst's formula without the sign of r (-.814).
    QTest::newRow("odd k, halves opposed") << Table{{1, 2, 5}, {2, 1, 4}, {3, 4, 2}, {4, 3, 1},
        {5, 5, 2}, {2, 2, 5}} << std::vector<bool>{};
    QTest::newRow("two items") << Table{{1, 2}, {3, 3}, {2, 1}, {5, 4}} << std::vector<bool>{};
    // The first item is reversed with extremes 1000001 and 1000005, so reversal and precision are
    // checked together.
    QTest::newRow("scores far from zero") << Table{{1000002, 1000003, 1000003, 1000004},
        {1000004, 1000004, 1000005, 1000005}, {1000003, 1000002, 1000003, 1000003},
        {1000005, 1000004, 1000004, 1000005}, {1000001, 1000002, 1000002, 1000001}}
                                          << std::vector<bool>{true, false, false, false};
}

void TestReliability::textbookFormulas()
{
    QFETCH(Table, table);
    QFETCH(std::vector<bool>, reversed);
    // k comes from the first row, so every row must be that long.
    const std::size_t k = table.front().size();
    const double kk = static_cast<double>(k);
    // The report works from the moments of the raw scores, while x below is the reversed table
    // that the textbook formulas work on.
    const ReliabilityReport report = analyseReliability(momentsOf(table), allItems(k, reversed));
    const Table x = scored(table, reversed);
    const std::vector<std::size_t> items = range(k);
    const std::vector<double> total = sumOf(x, items);
    // The total variance serves both lambda 2 and Guttman's split-half.
    const double totalVariance = covariance(total, total);
    constexpr double tolerance = 1e-9;

    // Every row of a literal table is complete, so complete equals the row count.
    QCOMPARE(report.complete, static_cast<long>(table.size()));
    QCOMPARE(report.items, k);
    COMPARE_VALUE(report.alpha, textbookAlpha(x, items), tolerance);

    // Standardized alpha: k r / (1 + (k - 1) r) with r the mean correlation between items.
    double sumR = 0, itemVariances = 0, squaredCovariances = 0;
    // The double loop visits each unordered pair twice, once in each order.
    for (std::size_t i = 0; i < k; ++i) {
        itemVariances += covariance(column(x, i), column(x, i));
        for (std::size_t j = 0; j < k; ++j) {
            // The diagonal is left out: it holds variances, not correlations between items.
            if (j == i)
                continue;
            // Halving each r undoes the double visit, so sumR is the sum over unordered pairs.
            sumR += pearson(column(x, i), column(x, j)) / 2;
            squaredCovariances += std::pow(covariance(column(x, i), column(x, j)), 2);
        }
    }
    // k (k - 1) / 2 is the number of unordered pairs: six for four items.
    const double meanR = sumR / (kk * (kk - 1) / 2);
    // A NaN r from a constant item makes meanR NaN, so the standardized alpha must then be empty.
    COMPARE_VALUE(report.alphaStandardized, kk * meanR / (1 + (kk - 1) * meanR), tolerance);
    // Lambda 2 = lambda 1 + sqrt(k / (k - 1) * sum of squared covariances) / total variance.
    COMPARE_VALUE(report.lambda2,
        1 - itemVariances / totalVariance
            + std::sqrt(kk / (kk - 1) * squaredCovariances) / totalVariance,
        tolerance);

    // The halves: odd-even and the first ceil(k/2) against the rest.
    std::vector<std::size_t> odd, even, first, second;
    // Index 0 counts as the first, odd-numbered item. For k = 5 the odd half is {0, 2, 4} and the
    // even {1, 3}; (k + 1) / 2 = 3 gives first {0, 1, 2} and second {3, 4}.
    for (std::size_t i = 0; i < k; ++i) {
        (i % 2 == 0 ? odd : even).push_back(i);
        (i < (k + 1) / 2 ? first : second).push_back(i);
    }
    // Binds each report half to the item sets the formula should use, so one loop checks both
    // splits.
    const struct
    {
        const SplitHalf& half;
        std::vector<std::size_t> a, b;
    } halves[] = {{report.oddEven, odd, even}, {report.firstSecond, first, second}};
    // Copies of the sets are not taken here: the binding names refer into the struct.
    for (const auto& [half, a, b] : halves) {
        const std::vector<double> sumA = sumOf(x, a), sumB = sumOf(x, b);
        const double r = pearson(sumA, sumB);
        COMPARE_VALUE(half.r, r, tolerance);
        COMPARE_VALUE(half.spearmanBrown, 2 * r / (1 + r), tolerance);
        // Guttman's split-half as 2 (1 - (var A + var B) / var X).
        COMPARE_VALUE(half.guttman,
            2 * (1 - (covariance(sumA, sumA) + covariance(sumB, sumB)) / totalVariance), tolerance);
        // Where r is NaN, or -1 and so 1 + r is zero, there is no unequal-length value to compare.
        if (!std::isfinite(r) || r <= -1) {
            QVERIFY(!half.spearmanBrownUnequal);
            continue;
        }
        QVERIFY(half.spearmanBrownUnequal);
        const double rho = *half.spearmanBrownUnequal;
        // With halves of equal size the unequal-length correction must reduce to plain
        // Spearman-Brown.
        if (a.size() == b.size()) {
            COMPARE_VALUE(half.spearmanBrownUnequal, 2 * r / (1 + r), tolerance);
        } else {
            // What Horst's correction means: shortened by Spearman-Brown to each half's share
            // of the items, the whole's reliability gives two halves that correlate r.
            const double p = static_cast<double>(a.size()) / kk, q = 1 - p;
            // Spearman-Brown with p below one shortens the whole's reliability to the half's
            // length.
            const double rhoA = p * rho / (1 + (p - 1) * rho);
            const double rhoB = q * rho / (1 + (q - 1) * rho);
            QVERIFY(std::abs(std::copysign(std::sqrt(rhoA * rhoB), rho) - r) < 1e-9);
        }
    }

    // The statistics come in the order of the chosen columns, and each names its own column.
    for (std::size_t i = 0; i < k; ++i) {
        const ItemStatistic& item = report.itemStatistics[i];
        QCOMPARE(item.column, i);
        const std::vector<double> score = column(x, i);
        QVERIFY(std::abs(item.mean - mean(score)) < tolerance);
        QVERIFY(std::abs(item.sd - std::sqrt(covariance(score, score))) < tolerance);
        // The rest is every other item; with two items it is one item, whose textbook alpha is
        // NaN, so alpha if deleted must then be empty.
        std::vector<std::size_t> rest;
        for (std::size_t j = 0; j < k; ++j)
            if (j != i)
                rest.push_back(j);
        // Correlating with the rest and not the whole total keeps the item out of its own
        // criterion.
        COMPARE_VALUE(item.itemRestR, pearson(score, sumOf(x, rest)), 1e-9);
        // Alpha if deleted is checked as plain alpha on the rest, not by any shortcut from the
        // full report.
        COMPARE_VALUE(item.alphaIfDeleted, textbookAlpha(x, rest), tolerance);
    }
}

// A reversed item takes its own scale where known, else the extremes seen over all items.
void TestReliability::reversalTakesTheKnownScale()
{
    // Item 0 runs from 2 to 4, both items from 1 to 4: reversed, item 0 scores 5 - x; on a
    // scale of 1 to 7, 8 - x.
    const Table table = {{2, 3}, {3, 4}, {4, 4}, {3, 1}};
    // Only item 0 is reversed; without a scale its extremes come from the chosen scores, which run
    // from 1 to 4.
    ItemChoice choice = allItems(2, {true, false});
    const ReliabilityReport observed = analyseReliability(momentsOf(table), choice);
    // Item 0 runs 2, 3, 4, 3 with mean 3, and reversed as 5 - x its mean is 2.
    QCOMPARE(observed.itemStatistics[0].mean, 5 - 3.0);
    // A scale is given per chosen item, and nullopt leaves that item to the observed extremes.
    choice.scale = {std::pair(1.0, 7.0), std::nullopt};
    const ReliabilityReport known = analyseReliability(momentsOf(table), choice);
    // With the scale 1 to 7 the reversal is 8 - x, so the mean is 5.
    QCOMPARE(known.itemStatistics[0].mean, 8 - 3.0);
    QCOMPARE(known.itemStatistics[1].mean, 3.0);
    // Only the mean moves: the spread and the coefficients do not depend on the scale.
    QCOMPARE(known.itemStatistics[0].sd, observed.itemStatistics[0].sd);
    QVERIFY(known.alpha && observed.alpha);
    QCOMPARE(*known.alpha, *observed.alpha);

    // The extremes are those of the chosen items, not of every column read.
    const Table wide = {{1, 3, 9}, {2, 4, 9}, {3, 5, 9}};
    // Column 2, constant at 9, is read into the moments but not chosen.
    ItemChoice two;
    two.columns = {0, 1};
    two.reversed = {false, true};
    // Item 1 runs 3, 4, 5, and the chosen items run from 1 to 5, so it reverses as 6 - x.
    const ReliabilityReport r = analyseReliability(momentsOf(wide), two);
    // Had column 2 counted, the reversal would be 10 - x and the mean 6.
    QCOMPARE(r.itemStatistics[1].mean, 1 + 5 - 4.0);
    QCOMPARE(r.itemStatistics[1].column, std::size_t(1));
}

// Where a coefficient has no value, it is empty, not a number made up.
void TestReliability::undefinedValues_data()
{
    QTest::addColumn<Table>("table");
    QTest::addColumn<std::vector<std::size_t>>("columns");

    // A single person leaves every variance without a degree of freedom.
    QTest::newRow("one person") << Table{{1, 2, 3}} << std::vector<std::size_t>{0, 1, 2};
    QTest::newRow("no persons") << Table{} << std::vector<std::size_t>{};
    // Only column 1 is chosen, and alpha needs at least two items.
    QTest::newRow("one item") << Table{{1, 2}, {3, 1}, {2, 5}} << std::vector<std::size_t>{1};
    // All items constant, so every variance is zero.
    QTest::newRow("no item varies")
        << Table{{3, 2, 4}, {3, 2, 4}, {3, 2, 4}} << std::vector<std::size_t>{0, 1, 2};
}

void TestReliability::undefinedValues()
{
    QFETCH(Table, table);
    QFETCH(std::vector<std::size_t>, columns);
    CoMoments moments = momentsOf(table);
    // An empty table gives moments of zero columns, so empty three-column moments are used
    // instead, with no rows.
    if (table.empty())
        moments = CoMoments(3);
    ItemChoice choice;
    choice.columns = columns;
    const ReliabilityReport report = analyseReliability(moments, choice);
    QCOMPARE(report.items, columns.size());
    QVERIFY(!report.alpha);
    QVERIFY(!report.alphaInterval);
    QVERIFY(!report.alphaStandardized);
    QVERIFY(!report.lambda2);
    // The braced list holds copies of the two halves.
    for (const SplitHalf& half : {report.oddEven, report.firstSecond}) {
        QVERIFY(!half.r);
        QVERIFY(!half.spearmanBrown);
        QVERIFY(!half.spearmanBrownUnequal);
        QVERIFY(!half.guttman);
    }
    QCOMPARE(report.itemStatistics.size(), columns.size());
    // Every item still gets a statistic, only without the correlation-based values.
    for (const ItemStatistic& item : report.itemStatistics) {
        QVERIFY(!item.itemRestR);
        QVERIFY(!item.alphaIfDeleted);
    }
}

void TestReliability::warnings_data()
{
    QTest::addColumn<Table>("table");
    QTest::addColumn<std::vector<bool>>("reversed");
    QTest::addColumn<std::vector<std::size_t>>("zeroVariance");
    QTest::addColumn<std::vector<std::size_t>>("negativeItemRest");
    QTest::addColumn<bool>("negativeAlpha");

    // The fourth column runs against the other three; reversed it agrees with them.
    const Table keyedOpposite
        = {{1, 2, 1, 5}, {2, 2, 3, 4}, {3, 4, 3, 2}, {4, 3, 4, 1}, {5, 5, 4, 2}, {2, 1, 2, 5}};
    QTest::newRow("clean") << Table{{1, 2}, {2, 3}, {3, 3}, {4, 5}} << std::vector<bool>{}
                           << std::vector<std::size_t>{} << std::vector<std::size_t>{} << false;
    QTest::newRow("an item keyed the other way")
        << keyedOpposite << std::vector<bool>{} << std::vector<std::size_t>{}
        << std::vector<std::size_t>{3} << true;
    QTest::newRow("that item reversed")
        << keyedOpposite << std::vector<bool>{false, false, false, true}
        << std::vector<std::size_t>{} << std::vector<std::size_t>{} << false;
    QTest::newRow("two items opposed")
        << Table{{1, 5}, {2, 4}, {3, 2}, {4, 3}, {5, 1}} << std::vector<bool>{}
        << std::vector<std::size_t>{} << std::vector<std::size_t>{0, 1} << true;
    // Columns 0 and 2 are constant, and the two that vary correlate at r = 0, so each of those
    // draws a BarelyRelated warning.
    QTest::newRow("two constant items")
        << Table{{3, 1, 2, 4}, {3, 2, 2, 5}, {3, 4, 2, 3}, {3, 5, 2, 5}} << std::vector<bool>{}
        << std::vector<std::size_t>{0, 2} << std::vector<std::size_t>{} << false;
}

void TestReliability::warnings()
{
    QFETCH(Table, table);
    QFETCH(std::vector<bool>, reversed);
    QFETCH(std::vector<std::size_t>, zeroVariance);
    QFETCH(std::vector<std::size_t>, negativeItemRest);
    QFETCH(bool, negativeAlpha);
    // The table must not be empty: k comes from its first row.
    const std::size_t k = table.front().size();
    const ReliabilityReport report = analyseReliability(momentsOf(table), allItems(k, reversed));
    // Counts the near-zero warnings expected so that the total below leaves no room for any other
    // warning.
    std::size_t barely = 0;
    for (std::size_t i = 0; i < k; ++i) {
        const bool zero
            = std::find(zeroVariance.begin(), zeroVariance.end(), i) != zeroVariance.end();
        const bool negative = std::find(negativeItemRest.begin(), negativeItemRest.end(), i)
            != negativeItemRest.end();
        QCOMPARE(hasWarning(report, ReliabilityWarning::ZeroVariance, i), zero);
        QCOMPARE(hasWarning(report, ReliabilityWarning::NegativeItemRest, i), negative);
        // A constant item counts in k but has no correlation.
        QCOMPARE(report.itemStatistics[i].itemRestR.has_value(), !zero);
        // An item-rest r near zero asks whether the item belongs (two constant items leave
        // the other two with r = 0).
        const auto& r = report.itemStatistics[i].itemRestR;
        // The band is -0.1 inclusive to 0.1 exclusive: -0.083 is barely related, while -0.119
        // falls to the reversal advice.
        const bool nearZero = r && *r >= -0.1 && *r < 0.1;
        QCOMPARE(hasWarning(report, ReliabilityWarning::BarelyRelated, i), nearZero);
        barely += nearZero;
    }
    QCOMPARE(hasWarning(report, ReliabilityWarning::NegativeAlpha, 0), negativeAlpha);
    // One warning for each constant item, each negative item-rest r and each near-zero r, plus one
    // for a negative alpha; the bool adds as 0 or 1.
    QCOMPARE(report.warnings.size(),
        zeroVariance.size() + negativeItemRest.size() + negativeAlpha + barely);
    QCOMPARE(report.items, k);
}

// Feldt's interval against R's psych::alpha.ci (qf), tests/data/README.md.
void TestReliability::feldtInterval_data()
{
    QTest::addColumn<double>("alpha");
    QTest::addColumn<long>("persons");
    QTest::addColumn<int>("items");
    QTest::addColumn<double>("lower");
    QTest::addColumn<double>("upper");

    // The persons count is a long, the type feldtInterval takes.
    QTest::newRow("50 persons, 10 items") << 0.8 << 50L << 10 << 0.705883356711 << 0.873373161984;
    // With three persons the lower end can fall far below zero.
    QTest::newRow("3 persons, 2 items") << 0.5 << 3L << 2 << -18.5 << 0.987179487179;
    // R's qf misses here (pf of its quantile is .9738): the quantiles found by uniroot on pf.
    QTest::newRow("100000 persons, 50 items")
        << 0.95 << 100000L << 50 << 0.949556281333564 << 0.950441706207702;
    // A negative alpha still has an interval.
    QTest::newRow("negative alpha") << -0.2 << 30L << 5 << -1.04498748663 << 0.364644084653;
    QTest::newRow("200 persons, 20 items")
        << 0.7355 << 200L << 20 << 0.679262285261 << 0.785893693967;
}

void TestReliability::feldtInterval()
{
    QFETCH(double, alpha);
    QFETCH(long, persons);
    QFETCH(int, items);
    QFETCH(double, lower);
    QFETCH(double, upper);
    // The leading :: reaches the free function, which the test slot of the same name would
    // otherwise hide.
    const auto interval = ::feldtInterval(alpha, persons, static_cast<std::size_t>(items));
    QVERIFY(interval);
    // The lower end is checked relatively where it exceeds one in size, as -18.5 does.
    QVERIFY2(std::abs(interval->first - lower) < 1e-9 * std::max(1.0, std::abs(lower)),
        qPrintable(QString::number(interval->first, 'g', 15)));
    QVERIFY2(std::abs(interval->second - upper) < 1e-9,
        qPrintable(QString::number(interval->second, 'g', 15)));
    // One person, one item or a NaN alpha gives no interval at all.
    QVERIFY(!::feldtInterval(alpha, 1, static_cast<std::size_t>(items)));
    QVERIFY(!::feldtInterval(alpha, persons, 1));
    QVERIFY(!::feldtInterval(kNone, persons, static_cast<std::size_t>(items)));
}

// The test files, with values from R's psych and PSPP's RELIABILITY (tests/data/README.md).
void TestReliability::coefficientsAsRAndPsppGiveThem_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("items"); // the first so many
    QTest::addColumn<int>("reversed"); // one item, or -1
    QTest::addColumn<long>("complete");
    // alpha, Feldt's lower and upper, standardized alpha, lambda 2, then odd-even and
    // first-second each as r, Spearman-Brown, unequal length, Guttman.
    QTest::addColumn<std::vector<double>>("values");

    // Index 6 is the seventh item, q07; rows complete in all 20 columns number 193.
    QTest::newRow("items20, q07 reversed")
        << "items20.csv" << 20 << 6 << 193L
        << std::vector<double>{0.8885983924, 0.8644618487, 0.9101838488, 0.8883528412, 0.8908285518,
               0.8214806188, 0.9019921599, 0.9019921599, 0.9016791128, 0.7974351474, 0.8873033873,
               0.8873033873, 0.8858287195};
    QTest::newRow("items20, as scored")
        << "items20.csv" << 20 << -1 << 193L
        << std::vector<double>{0.8554658899, 0.8241507774, 0.8834711835, 0.8537430217, 0.8687773843,
               0.7970242490, 0.8870489638, 0.8870489638, 0.8822301401, 0.7652735470, 0.8670311163,
               0.8670311163, 0.8650816270};
    // Only the first 19 columns need to be complete, so one more row is kept, 194.
    QTest::newRow("items20, q01 to q19, q07 reversed")
        << "items20.csv" << 19 << 6 << 194L
        << std::vector<double>{0.8874798112, 0.8631245635, 0.9092518968, 0.8871722558, 0.8898140225,
               0.8288208062, 0.9063991435, 0.9066141396, 0.9029552765, 0.7989264393, 0.8882258016,
               0.8884732992, 0.8821055228};
    // psych leaves the constant item c out of k (alpha .6606, PSPP's alpha without c); PSPP
    // counts it, as here, and Feldt's interval is psych's alpha.ci of PSPP's alpha. No
    // standardized alpha with a constant item; lambda 2, which psych also takes without c, is
    // left to the textbook test.
    QTest::newRow("zero_variance")
        << "zero_variance.csv" << 5 << -1 << 12L
        << std::vector<double>{0.6193490054, 0.123922617, 0.8750211398, kNone, kNone, 0.5453002312,
               0.7057531219, 0.7122767278, 0.7040385775, 0.4156801002, 0.5872514562, 0.5942545694,
               0.5738396624};
    // Four items, two persons; several coefficients come out as 1 here.
    QTest::newRow("two_persons") << "two_persons.csv" << 4 << -1 << 2L
                                 << std::vector<double>{0.9547325103, 0.2103791089, 0.999947617, 1,
                                        0.9827465308, 1, 1, 1, 0.987654321, 1, 1, 1, 0.8888888889};
}

void TestReliability::coefficientsAsRAndPsppGiveThem()
{
    QFETCH(QString, file);
    QFETCH(int, items);
    QFETCH(int, reversed);
    QFETCH(long, complete);
    QFETCH(std::vector<double>, values);
    // Only the first `items` columns are read, so completeness is judged on those alone.
    const Table chosen = readScores(file, items);
    const std::size_t k = static_cast<std::size_t>(items);
    std::vector<bool> flags(k, false);
    // -1 reverses nothing; any other value is a 0-based item index.
    if (reversed >= 0)
        flags[static_cast<std::size_t>(reversed)] = true;
    const ReliabilityReport report = analyseReliability(momentsOf(chosen), allItems(k, flags));
    QCOMPARE(report.complete, complete);
    constexpr double tolerance = 1e-9; // the references have ten digits
    COMPARE_VALUE(report.alpha, values[0], tolerance);
    // The interval is checked present before it is read, and its ends are wrapped in optional to
    // suit compareValue.
    QVERIFY(report.alphaInterval);
    {
        COMPARE_VALUE(std::optional(report.alphaInterval->first), values[1], tolerance);
        COMPARE_VALUE(std::optional(report.alphaInterval->second), values[2], tolerance);
    }
    COMPARE_VALUE(report.alphaStandardized, values[3], tolerance);
    // Here a NaN reference means not compared, unlike elsewhere, where it means the value must be
    // empty.
    if (std::isfinite(values[4]))
        COMPARE_VALUE(report.lambda2, values[4], tolerance);
    // values[5] onward hold four numbers for each half, in the order the loop reads them.
    std::size_t v = 5;
    for (const SplitHalf& half : {report.oddEven, report.firstSecond}) {
        COMPARE_VALUE(half.r, values[v++], tolerance);
        COMPARE_VALUE(half.spearmanBrown, values[v++], tolerance);
        COMPARE_VALUE(half.spearmanBrownUnequal, values[v++], tolerance);
        COMPARE_VALUE(half.guttman, values[v++], tolerance);
    }
}

// Mean and sd from psych, the item-rest correlation from both (psych's r.drop, PSPP's
// corrected item-total correlation), alpha if deleted from PSPP (psych's alpha.drop agrees
// where no item is constant).
void TestReliability::itemStatisticsAsRAndPsppGiveThem_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("reversed");
    QTest::addColumn<int>("item");
    QTest::addColumn<double>("mean");
    QTest::addColumn<double>("sd");
    QTest::addColumn<double>("itemRestR");
    QTest::addColumn<double>("alphaIfDeleted");

    // Reference figures with q07 reversed, one row per item, turned into one test row each below.
    const struct
    {
        const char* name;
        int item;
        double mean, sd, r, alpha;
    } reversed[] = {
        {"q01", 0, 3.445595855, 1.0299644929, 0.5066579858, 0.8832800453},
        {"q02", 1, 3.336787565, 1.0485823969, 0.4795086514, 0.8841669309},
        {"q03", 2, 3.492227979, 1.0006204897, 0.5604628664, 0.8816074963},
        {"q04", 3, 2.813471503, 0.9823573213, 0.6184143583, 0.8798640771},
        {"q05", 4, 3.212435233, 1.0162486046, 0.6423000064, 0.8789806649},
        {"q06", 5, 2.860103627, 1.0031793156, 0.5524586958, 0.8818525620},
        {"q07", 6, 3.020725389, 0.9572015920, 0.5170258959, 0.8829822119},
        {"q08", 7, 3.383419689, 1.0094009749, 0.4442493546, 0.8852010628},
        {"q09", 8, 2.865284974, 1.0064826577, 0.4308951743, 0.8856037264},
        {"q10", 9, 3.487046632, 1.0262634910, 0.4241740081, 0.8858644378},
        {"q11", 10, 2.492227979, 0.9742474178, 0.5691592488, 0.8813942292},
        {"q12", 11, 3.316062176, 0.9674930212, 0.6017509828, 0.8804276940},
        {"q13", 12, 3.497409326, 1.0110037933, 0.3833948785, 0.8870670659},
        {"q14", 13, 3.248704663, 1.0459798441, 0.4783254033, 0.8842005096},
        {"q15", 14, 3.341968912, 1.0088928849, 0.6189259311, 0.8797523528},
        {"q16", 15, 2.782383420, 0.9488482701, 0.3643658981, 0.8873989922},
        {"q17", 16, 3.041450777, 1.0043353777, 0.5836341964, 0.8808769833},
        {"q18", 17, 2.958549223, 0.9232765301, 0.5308988981, 0.8826327986},
        {"q19", 18, 3.455958549, 0.8656513915, 0.3399398048, 0.8878040804},
        {"q20", 19, 2.424870466, 0.9767095636, 0.3976413543, 0.8865226852},
    };
    for (const auto& row : reversed) {
        // addRow formats the row name, so each item gets a name of its own.
        QTest::addRow("items20, q07 reversed: %s", row.name)
            << "items20.csv" << 6 << row.item << row.mean << row.sd << row.r << row.alpha;
    }
    // Scored as is, q07's mean is 6 minus the reversed one (2.979 + 3.021 = 6, the 1 to 5 scale
    // reversed), its sd is the same, its r changes sign, and deleting it leaves the same rest, so
    // alpha if deleted matches.
    QTest::newRow("items20, as scored: q07")
        << "items20.csv" << -1 << 6 << 2.979274611 << 0.9572015920 << -0.5170258959 << 0.8829822119;
    // q15's rest holds q07 as scored here, so its r and alpha if deleted differ from the reversed
    // run.
    QTest::newRow("items20, as scored: q15")
        << "items20.csv" << -1 << 14 << 3.341968912 << 1.0088928849 << 0.6289040272 << 0.8411652200;
    // The constant c counts in k: PSPP's alpha if deleted (psych drops c and gives others).
    QTest::newRow("zero_variance: a") << "zero_variance.csv" << -1 << 0 << 3.416666667
                                      << 1.3789543689 << 0.6243470063 << 0.3987240829;
    // The constant c has sd 0 and no item-rest r, and its alpha if deleted equals psych's alpha,
    // which leaves c out.
    QTest::newRow("zero_variance: c")
        << "zero_variance.csv" << -1 << 2 << 3.0 << 0.0 << kNone << 0.6606389391;
    QTest::newRow("zero_variance: e") << "zero_variance.csv" << -1 << 4 << 3.166666667
                                      << 0.9374368666 << 0.3369775974 << 0.5840478046;
    // With two persons the item-rest r of c is exactly 1.
    QTest::newRow("two_persons: c")
        << "two_persons.csv" << -1 << 2 << 2.5 << 0.7071067812 << 1.0 << 0.9843750000;
}

void TestReliability::itemStatisticsAsRAndPsppGiveThem()
{
    QFETCH(QString, file);
    QFETCH(int, reversed);
    QFETCH(int, item);
    QFETCH(double, mean);
    QFETCH(double, sd);
    QFETCH(double, itemRestR);
    QFETCH(double, alphaIfDeleted);
    // All columns are read here, so a row needs every cell to count.
    const Table table = readScores(file);
    const std::size_t k = table.front().size();
    std::vector<bool> flags(k, false);
    if (reversed >= 0)
        flags[static_cast<std::size_t>(reversed)] = true;
    const ReliabilityReport report = analyseReliability(momentsOf(table), allItems(k, flags));
    // item is a 0-based index into the statistics, which follow the chosen columns in order.
    const ItemStatistic& statistic = report.itemStatistics[static_cast<std::size_t>(item)];
    constexpr double tolerance = 1e-9;
    // mean and sd are plain numbers, wrapped in optional to suit compareValue.
    COMPARE_VALUE(std::optional(statistic.mean), mean, tolerance);
    COMPARE_VALUE(std::optional(statistic.sd), sd, tolerance);
    COMPARE_VALUE(statistic.itemRestR, itemRestR, tolerance);
    COMPARE_VALUE(statistic.alphaIfDeleted, alphaIfDeleted, tolerance);
}

// The items needed at alpha and over its interval, from the values as shown (four decimals).
void TestReliability::itemsWithInterval_data()
{
    QTest::addColumn<double>("reliability");
    QTest::addColumn<double>("lower");
    QTest::addColumn<double>("upper");
    QTest::addColumn<int>("items");
    QTest::addColumn<double>("target");
    QTest::addColumn<int>("needed");
    QTest::addColumn<int>("lowest");
    QTest::addColumn<int>("highest");

    // The expected counts agree with Spearman-Brown rounded up: 20 × .9 × .2645 / (.7355 × .1) =
    // 64.7 gives 65, the upper end .7859 gives 49.04 and so 50, the lower end .6793 gives 84.98
    // and so 85; the lower reliability end gives the highest count.
    QTest::newRow(".7355 (.6793 to .7859), 20 items, .90")
        << 0.7355 << 0.6793 << 0.7859 << 20 << 0.90 << 65 << 50 << 85;
    // Unrounded values plan as their four decimals do.
    QTest::newRow("as shown") << 0.73554 << 0.679262285261 << 0.785893693967 << 20 << 0.90 << 65
                              << 50 << 85;
    // .5 to reach .8 needs exactly four times the items: .49996 shown as .5000 plans 80, where
    // its own value would need 81 (likewise .39996 and .60004).
    QTest::newRow("ties as shown")
        << 0.49996 << 0.39996 << 0.60004 << 20 << 0.80 << 80 << 54 << 120;
    // Ends that round to 0 or below, or to 1, plan nothing.
    QTest::newRow("ends outside (0, 1)") << 0.5 << -0.2 << 0.99996 << 20 << 0.80 << 80 << -1 << -1;
    // A lower end that rounds to zero gives no highest count, while the upper end still gives a
    // lowest.
    QTest::newRow("lower end rounding to zero")
        << 0.5 << 0.00004 << 0.6 << 20 << 0.80 << 80 << 54 << -1;
    // No number of items reaches a reliability of 1.
    QTest::newRow("target of 1") << 0.7355 << 0.6793 << 0.7859 << 20 << 1.0 << -1 << -1 << -1;
}

void TestReliability::itemsWithInterval()
{
    QFETCH(double, reliability);
    QFETCH(double, lower);
    QFETCH(double, upper);
    QFETCH(int, items);
    QFETCH(double, target);
    QFETCH(int, needed);
    QFETCH(int, lowest);
    QFETCH(int, highest);
    // -1 in the data stands for an expected empty result.
    const auto orNone = [](int n) { return n < 0 ? std::nullopt : std::optional<long>(n); };
    // The target is given as a double here and as an exact fraction below.
    const ItemsWithInterval result
        = wholeItemsWithInterval(reliability, std::pair(lower, upper), items, target);
    QCOMPARE(result.items, orNone(needed));
    QCOMPARE(result.lowest, orNone(lowest));
    QCOMPARE(result.highest, orNone(highest));
    // The target given exactly plans alike.
    const ItemsWithInterval exact = wholeItemsWithInterval(reliability, std::pair(lower, upper),
        items, Fraction(static_cast<unsigned>(std::lround(target * 100)), 100u));
    // lround(target × 100) over 100 turns 0.90 into 90/100, so a double just off 0.9 cannot change
    // the plan.
    QCOMPARE(exact.items, result.items);
    QCOMPARE(exact.lowest, result.lowest);
    QCOMPARE(exact.highest, result.highest);
    // Without an interval, the count alone.
    const ItemsWithInterval alone
        = wholeItemsWithInterval(reliability, std::nullopt, items, target);
    // The count needs no interval, only the ends do.
    QCOMPARE(alone.items, orNone(needed));
    QVERIFY(!alone.lowest && !alone.highest);
}

// Reversal is advised only where the item runs clearly against the rest; near zero the item
// may not belong to the scale at all. The item-rest r of the fourth item as R's psych gives it
// (r.drop, tests/data/reference.R).
void TestReliability::adviceByItemRestR_data()
{
    // The fourth item's scores, one per person, appended to a fixed three-item base.
    QTest::addColumn<std::vector<double>>("fourth");
    QTest::addColumn<double>("itemRestR");
    QTest::addColumn<int>("warning"); // -1: none
    // Warnings are carried as ints so that -1 can stand for none.
    const int reverse = int(ReliabilityWarning::NegativeItemRest);
    const int barely = int(ReliabilityWarning::BarelyRelated);
    // The references have six decimals, hence the tolerance of 5e-7 below.
    QTest::newRow("against the rest")
        << std::vector<double>{5, 4, 3, 2, 1, 4, 2} << -0.974559 << reverse;
    QTest::newRow("just below -.10")
        << std::vector<double>{5, 3, 4, 4, 3, 2, 3} << -0.118678 << reverse;
    // -0.083 lies inside the near-zero band, so the item is called barely related, not reversed.
    QTest::newRow("just above -.10")
        << std::vector<double>{3, 2, 3, 5, 3, 5, 2} << -0.083152 << barely;
    QTest::newRow("near zero, below")
        << std::vector<double>{2, 4, 1, 3, 3, 3, 2} << -0.005934 << barely;
    QTest::newRow("near zero, above")
        << std::vector<double>{3, 1, 4, 2, 3, 3, 3} << 0.024352 << barely;
    QTest::newRow("just below .10")
        << std::vector<double>{5, 2, 2, 3, 2, 1, 5} << 0.084641 << barely;
    QTest::newRow("with the rest") << std::vector<double>{1, 2, 4, 4, 5, 1, 5} << 0.953821 << -1;
}

void TestReliability::adviceByItemRestR()
{
    QFETCH(std::vector<double>, fourth);
    QFETCH(double, itemRestR);
    QFETCH(int, warning);
    // Seven persons whose three items agree closely, so the fourth item alone sets its item-rest
    // r.
    const Table base
        = {{1, 2, 1}, {2, 2, 3}, {3, 3, 3}, {4, 5, 4}, {5, 5, 4}, {2, 1, 2}, {4, 4, 5}};
    Table table = base;
    for (std::size_t row = 0; row < table.size(); ++row)
        table[row].push_back(fourth[row]);
    const ReliabilityReport report = analyseReliability(momentsOf(table), allItems(4));
    QVERIFY(report.itemStatistics[3].itemRestR);
    // The computed r must match psych's to its six decimals.
    QVERIFY(std::abs(*report.itemStatistics[3].itemRestR - itemRestR) < 5e-7);
    std::vector<ItemWarning> aboutFourth;
    for (const ItemWarning& each : report.warnings) {
        // NegativeAlpha is about the whole scale and may carry any item, so it is left out of the
        // count.
        if (each.item == 3 && each.warning != ReliabilityWarning::NegativeAlpha)
            aboutFourth.push_back(each);
    }
    if (warning < 0) {
        QVERIFY(aboutFourth.empty());
    } else {
        // Exactly one: reversal advice and the near-zero warning never come together for one item.
        QCOMPARE(aboutFourth.size(), std::size_t(1));
        QCOMPARE(int(aboutFourth.front().warning), warning);
    }
}

// Without the module's fit there is no omega, and the rest is as before.
void TestReliability::noOmegaWithoutItsFit()
{
    // The moments are gathered once and analysed with and without the fit.
    const Table table = readScores(QStringLiteral("items20.csv"));
    const CoMoments moments = momentsOf(table);
    // The fit is back before the first check, so a failing check cannot leave later tests without
    // omega.
    setOmegaFit(nullptr);
    const ReliabilityReport without = analyseReliability(moments, allItems(20));
    setOmegaFit(&quendle_omega_fit);
    const ReliabilityReport with = analyseReliability(moments, allItems(20));
    QVERIFY(!without.omega);
    QVERIFY(!without.omegaInterval);
    // A missing fit is reported as Unavailable, a fault distinct from those of a model that could
    // not be fitted.
    QCOMPARE(without.omegaFault, OmegaFault::Unavailable);
    QVERIFY(with.omega);
    QCOMPARE(with.omegaFault, OmegaFault::None);
    // Leaving out omega changes nothing else in the report.
    QCOMPARE(without.alpha, with.alpha);
    QCOMPARE(without.sem, with.sem);
}

// The total score, the SEM, the correlations between items and the backward drop sequence as
// R's psych gives them (alpha(cumulative = TRUE), cor(), repeated alpha.drop), omega and its
// delta-method interval as lavaan's cfa(std.lv = TRUE) gives them for a defined parameter,
// all by tests/data/reference_more.R on files no one here wrote (but items20.csv).
void TestReliability::totalAndOmegaAsRAndLavaanGiveThem_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("columns"); // complete rows over the first ones
    // Positions within the columns read; a file may have more columns than are analysed.
    QTest::addColumn<std::vector<std::size_t>>("chosen");
    // One flag per chosen item, in the order of chosen.
    QTest::addColumn<std::vector<bool>>("reversed");
    QTest::addColumn<long>("complete");
    QTest::addColumn<double>("alpha");
    QTest::addColumn<std::vector<double>>("interItemR"); // mean, lowest, highest
    QTest::addColumn<std::vector<double>>("total"); // mean, sd, sem
    QTest::addColumn<std::vector<std::size_t>>("dropped");
    QTest::addColumn<std::vector<double>>("dropAlphas");
    QTest::addColumn<std::vector<double>>("omega"); // omega, lower, upper

    // Six columns are read and completeness is judged on all six, though only columns 1 to 5 are
    // analysed.
    QTest::newRow("psych bfi agreeableness, A1 reversed")
        << QStringLiteral("bfi_agreeableness.csv") << 6 << std::vector<std::size_t>{1, 2, 3, 4, 5}
        << std::vector<bool>{true, false, false, false, false} << 2709L << 0.7037558944
        << std::vector<double>{0.3324807165, 0.1483926623, 0.505176204}
        << std::vector<double>{23.2174234, 4.502704653, 2.450746099}
        << std::vector<std::size_t>{0, 3} << std::vector<double>{0.7179720566, 0.7191604866}
        << std::vector<double>{0.7121289655, 0.6951793183, 0.7290786127};
    // Six items dropped one after another; one correlation below zero.
    QTest::newRow("lavaan HolzingerSwineford1939 x1 to x9")
        << QStringLiteral("holzinger.csv") << 9 << range(9) << std::vector<bool>{} << 301L
        << 0.7604885941 << std::vector<double>{0.260699, -0.07566891908, 0.7331701614}
        << std::vector<double>{37.94833816, 5.952417777, 2.913107458}
        << std::vector<std::size_t>{6, 7, 1, 2, 8, 0}
        << std::vector<double>{0.7664368385, 0.7689506846, 0.7748989047, 0.7895167122, 0.8173683051,
               0.882706909}
        << std::vector<double>{0.7380691692, 0.6949216388, 0.7812166996};
    // Right/wrong items: alpha is KR-20; no item to drop.
    QTest::newRow("psych lsat6") << QStringLiteral("lsat6.csv") << 5 << range(5)
                                 << std::vector<bool>{} << 1000L << 0.2949971922
                                 << std::vector<double>{0.07655092246, 0.02378821071, 0.1147887484}
                                 << std::vector<double>{3.819, 1.035041212, 0.8690666124}
                                 << std::vector<std::size_t>{} << std::vector<double>{}
                                 << std::vector<double>{0.3067501447, 0.2368427033, 0.3766575862};
    // Index 6 is q07, as in the other items20 cases.
    std::vector<bool> q07(20, false);
    q07[6] = true;
    // With q07 reversed, items20 has no item to drop.
    QTest::newRow("items20, q07 reversed")
        << QStringLiteral("items20.csv") << 20 << range(20) << q07 << 193L << 0.8885983924
        << std::vector<double>{0.2846102505, 0.08627911526, 0.5008166258}
        << std::vector<double>{62.47668394, 11.2296448, 3.748104996} << std::vector<std::size_t>{}
        << std::vector<double>{} << std::vector<double>{0.8901988603, 0.8677251314, 0.9126725892};
}

void TestReliability::totalAndOmegaAsRAndLavaanGiveThem()
{
    QFETCH(QString, file);
    QFETCH(int, columns);
    QFETCH(std::vector<std::size_t>, chosen);
    QFETCH(std::vector<bool>, reversed);
    QFETCH(long, complete);
    QFETCH(double, alpha);
    QFETCH(std::vector<double>, interItemR);
    QFETCH(std::vector<double>, total);
    QFETCH(std::vector<std::size_t>, dropped);
    QFETCH(std::vector<double>, dropAlphas);
    QFETCH(std::vector<double>, omega);

    // Completeness is judged on the first `columns` columns before the chosen ones are taken.
    const CoMoments moments = momentsOf(readScores(file, columns));
    // Fields left out of the designated initializers keep their defaults, here no scale and no
    // totals.
    const ReliabilityReport report
        = analyseReliability(moments, {.columns = chosen, .reversed = reversed});
    QCOMPARE(report.complete, complete);
    COMPARE_VALUE(report.alpha, alpha, 1e-9);
    QVERIFY(report.interItemR);
    COMPARE_VALUE(report.interItemR->mean, interItemR[0], 1e-9);
    COMPARE_VALUE(report.interItemR->lowest, interItemR[1], 1e-9);
    COMPARE_VALUE(report.interItemR->highest, interItemR[2], 1e-9);
    // The looser tolerances follow the fewer digits given for the totals.
    COMPARE_VALUE(report.totalMean, total[0], 1e-7);
    COMPARE_VALUE(report.totalSd, total[1], 1e-8);
    COMPARE_VALUE(report.sem, total[2], 1e-8);

    // Dropped items and their alphas are compared in order, so the sequence must also stop where
    // the reference stops.
    QCOMPARE(report.dropSequence.size(), dropped.size());
    for (std::size_t i = 0; i < dropped.size(); ++i) {
        QCOMPARE(report.dropSequence[i].item, dropped[i]);
        COMPARE_VALUE(report.dropSequence[i].alpha, dropAlphas[i], 1e-9);
    }

    // The fault is checked first, since with a fault omega would be empty and the comparison below
    // would only repeat that.
    QCOMPARE(report.omegaFault, OmegaFault::None);
    // lavaan's own fit stops a little short of the optimum (about 3e-7 in omega).
    COMPARE_VALUE(report.omega, omega[0], 1e-6);
    QVERIFY(report.omegaInterval);
    COMPARE_VALUE(report.omegaInterval->first, omega[1], 1e-6);
    COMPARE_VALUE(report.omegaInterval->second, omega[2], 1e-6);
}

// Items scored 0 or 1 only: alpha is KR-20 and each item's difficulty is its share right.
// lsat6's shares from R's colMeans; a reversed item stays right/wrong (1 - score).
void TestReliability::rightWrongItems_data()
{
    QTest::addColumn<Table>("table");
    QTest::addColumn<std::vector<bool>>("reversed");
    QTest::addColumn<bool>("dichotomous");
    QTest::addColumn<std::vector<double>>("difficulty");

    // These shares are each column's mean of 0 and 1.
    QTest::newRow("psych lsat6") << readScores(QStringLiteral("lsat6.csv")) << std::vector<bool>{}
                                 << true << std::vector<double>{0.924, 0.709, 0.553, 0.763, 0.87};
    // Q1 reversed as 1 - score gives 1 - .924 = .076.
    QTest::newRow("lsat6, Q1 reversed")
        << readScores(QStringLiteral("lsat6.csv"))
        << std::vector<bool>{true, false, false, false, false} << true
        << std::vector<double>{0.076, 0.709, 0.553, 0.763, 0.87};
    // Four persons, three items, only 0 and 1.
    const Table small{{0, 1, 1}, {1, 1, 0}, {0, 0, 0}, {1, 1, 1}};
    QTest::newRow("small") << small << std::vector<bool>{} << true
                           << std::vector<double>{0.5, 0.75, 0.5};
    // A single 0.5 among the scores is enough to end the right/wrong reading.
    QTest::newRow("a half among them") << Table{{0, 1, 1}, {1, 0.5, 0}, {0, 0, 0}, {1, 1, 1}}
                                       << std::vector<bool>{} << false << std::vector<double>{};
    // Two values only, but 1 and 2, not 0 and 1.
    QTest::newRow("scored 1 and 2") << Table{{1, 2, 2}, {2, 2, 1}, {1, 1, 1}, {2, 2, 2}}
                                    << std::vector<bool>{} << false << std::vector<double>{};
    QTest::newRow("one item 0 to 2") << Table{{0, 1, 2}, {1, 1, 0}, {0, 0, 0}, {1, 1, 1}}
                                     << std::vector<bool>{} << false << std::vector<double>{};
    // items20 runs from 1 to 5.
    QTest::newRow("items20, 1 to 5") << readScores(QStringLiteral("items20.csv"))
                                     << std::vector<bool>{} << false << std::vector<double>{};
}

void TestReliability::rightWrongItems()
{
    QFETCH(Table, table);
    QFETCH(std::vector<bool>, reversed);
    QFETCH(bool, dichotomous);
    QFETCH(std::vector<double>, difficulty);

    // The table must not be empty: k comes from its first row.
    const std::size_t k = table.front().size();
    const ReliabilityReport report = analyseReliability(momentsOf(table), allItems(k, reversed));
    QCOMPARE(report.dichotomous, dichotomous);
    for (std::size_t i = 0; i < k; ++i) {
        // Where the items are not right/wrong, every difficulty must be empty.
        const double expected = dichotomous ? difficulty[i] : kNone;
        COMPARE_VALUE(report.itemStatistics[i].difficulty, expected, 1e-12);
    }
}

// No omega where the model cannot give a right one: a unique variance below zero (lavaan
// warns "some estimated ov variances are negative" and gives -.2765 for heywood.csv's a), a
// constant item, two items.
void TestReliability::omegaFaults_data()
{
    QTest::addColumn<Table>("table");
    QTest::addColumn<std::vector<std::size_t>>("chosen");
    QTest::addColumn<OmegaFault>("fault");

    // Three items from heywood.csv give a negative unique variance.
    QTest::newRow("Heywood") << readScores(QStringLiteral("heywood.csv")) << range(3)
                             << OmegaFault::Heywood;
    // The constant item leaves the covariance matrix without an inverse.
    QTest::newRow("constant item") << readScores(QStringLiteral("zero_variance.csv")) << range(5)
                                   << OmegaFault::NotPositiveDefinite;
    // The same file with only two items is refused before any fit.
    QTest::newRow("two items") << readScores(QStringLiteral("heywood.csv")) << range(2)
                               << OmegaFault::TooFewItems;
    // Every pattern of three right/wrong answers once: the items do not correlate at all, and
    // there is no factor to find (lavaan stops at loadings of zero with standard errors of
    // about 900, its information matrix singular; given the covariances alone, it warns that
    // a solution has not been found).
    QTest::newRow("uncorrelated items") << Table{{0, 0, 0}, {0, 0, 1}, {0, 1, 0}, {0, 1, 1},
        {1, 0, 0}, {1, 0, 1}, {1, 1, 0}, {1, 1, 1}}
                                        << range(3) << OmegaFault::NotConverged;
    // One item past the most that are fitted, scores that vary and hang together.
    Table wide(40, std::vector<double>(kMaxOmegaItems + 1));
    // p % 5 gives each person a level shared by every item, so the items hang together; (p × 7 + i
    // × 3) % 4 adds a part that changes with the item. Person 1 scores 4 on item 0 and 3 on item
    // 1.
    for (std::size_t p = 0; p < wide.size(); ++p)
        for (std::size_t i = 0; i < wide[p].size(); ++i)
            wide[p][i] = static_cast<double>(p % 5 + (p * 7 + i * 3) % 4);
    // One item past kMaxOmegaItems is refused as too many.
    QTest::newRow("too many items")
        << wide << range(kMaxOmegaItems + 1) << OmegaFault::TooManyItems;
}

void TestReliability::omegaFaults()
{
    QFETCH(Table, table);
    QFETCH(std::vector<std::size_t>, chosen);
    QFETCH(OmegaFault, fault);

    // Only the columns are chosen, so nothing is reversed.
    const ReliabilityReport report = analyseReliability(momentsOf(table), {.columns = chosen});
    QCOMPARE(report.omegaFault, fault);
    QVERIFY(!report.omega);
    QVERIFY(!report.omegaInterval);
    // Whatever stops omega, alpha is still there.
    QVERIFY(report.alpha); // the rest stands
}

// Past kMaxValues different totals the counts are dropped, not grown; the lowest and highest
// stay.
void TestReliability::totalsKeepMemoryBounded()
{
    // Totals are fed one at a time, each counted by its value.
    TotalScores totals;
    // kMaxValues different values: -7, -6.5, -6 and on.
    for (std::size_t i = 0; i < TotalScores::kMaxValues; ++i)
        totals.add(0.5 * static_cast<double>(i) - 7);
    // A repeat adds to an existing count, so nothing is dropped yet.
    totals.add(-7);
    QVERIFY(!totals.countsDropped());
    QCOMPARE(totals.counts().size(), TotalScores::kMaxValues);
    // The first count is -7, counted twice.
    QCOMPARE(totals.counts().front(), std::make_pair(-7.0, 2L));
    // One different value past the limit drops every count, not just the new one.
    totals.add(1e6);
    QVERIFY(totals.countsDropped());
    QVERIFY(totals.counts().empty());
    // The count of totals still takes in every total, all kMaxValues + 2 of them.
    QCOMPARE(totals.count(), long(TotalScores::kMaxValues) + 2);
    QCOMPARE(totals.lowest(), -7.0);
    QCOMPARE(totals.highest(), 1e6);
}

// Totals gathered with a reversed item as minus its score: the analysis adds the item's
// lowest plus highest, from its scale where known, else from the chosen items' scores.
void TestReliability::totalsHonourReversal()
{
    // Four persons, three items; the second item is reversed.
    const Table table{{1, 2, 4}, {3, 3, 5}, {2, 1, 3}, {5, 4, 2}};
    // The chosen columns and their reversal flags tell the gathered totals which items to
    // subtract.
    TotalScores observed(TotalChoice{{0, 1, 2}, {false, true, false}});
    // The totals come in as 3, 5, 4 and 3, with the second item subtracted.
    for (const auto& row : table)
        observed.add(row[0] - row[1] + row[2]);
    // Observed 1 to 5: the second item reversed is 6 - x; totals 9, 11, 10, 9.
    ItemChoice choice = allItems(3, {false, true, false});
    // The report reads these gathered totals through the pointer, so they must live until the
    // analysis is done.
    choice.totals = &observed;
    const ReliabilityReport report = analyseReliability(momentsOf(table), choice);
    // The chosen scores run from 1 to 5, so the analysis adds 6 to each gathered total.
    QCOMPARE(report.totalLowest, std::optional(9.0));
    QCOMPARE(report.totalHighest, std::optional(11.0));
    QCOMPARE(report.totalCounts,
        (std::vector<std::pair<double, long>>{{9.0, 2L}, {10.0, 1L}, {11.0, 1L}}));
    // Its scale 0 to 7: 7 - x; totals 10, 12, 11, 10.
    choice.scale = {std::nullopt, std::pair(0.0, 7.0), std::nullopt};
    // With the scale 0 to 7 it adds 7, giving a mean of 43 / 4 = 10.75.
    const ReliabilityReport scaled = analyseReliability(momentsOf(table), choice);
    QCOMPARE(scaled.totalLowest, std::optional(10.0));
    QCOMPARE(scaled.totalHighest, std::optional(12.0));
    // The mean of the totals agrees with the moments'.
    COMPARE_VALUE(scaled.totalMean, (10 + 12 + 11 + 10) / 4.0, 1e-12);
}

// Provides main with a QCoreApplication and no GUI; the slot defined after it still belongs to the
// class declared above.
QTEST_GUILESS_MAIN(TestReliability)
// Until the quantiles are there, alpha has no interval, and nothing else is missing.
void TestReliability::noIntervalWithoutQuantiles()
{
    // The quantile is back before the first check, so a failing check cannot leave later tests
    // without the interval.
    setFQuantile(nullptr);
    // Three columns, four persons, fed the way momentsOf feeds them.
    CoMoments moments(3);
    for (const std::array<double, 3>& row :
        std::vector<std::array<double, 3>>{{1, 2, 2}, {2, 2, 3}, {3, 4, 3}, {4, 5, 5}})
        moments.add(row.data());
    // The same moments are analysed without and then with the quantile.
    const ReliabilityReport without = analyseReliability(moments, {.columns = {0, 1, 2}});
    setFQuantile(&quendle_f_quantile);
    const ReliabilityReport with = analyseReliability(moments, {.columns = {0, 1, 2}});
    QVERIFY(!without.alphaInterval);
    QVERIFY(with.alphaInterval);
    // Only the interval depends on the quantile; alpha and lambda 2 must not move.
    QCOMPARE(without.alpha, with.alpha);
    QCOMPARE(without.lambda2, with.lambda2);
}

// The bars of a histogram of the totals: "total:persons" in, "from to to:persons" out.
void TestReliability::histogramBins_data()
{
    // most is the largest number of bars allowed.
    QTest::addColumn<QString>("totals");
    QTest::addColumn<int>("most");
    QTest::addColumn<QString>("bars");

    // Whole totals from 3 to 7 fit in bars of one, and 6, which no one scored, still gets a bar of
    // 0.
    QTest::newRow("one bar per whole total, gaps shown")
        << "5:3 3:1 4:2 7:1" << 20 << "3 to 3:1, 4 to 4:2, 5 to 5:3, 6 to 6:0, 7 to 7:1";
    // Fifty-one totals, 0 to 50, one person each.
    QStringList fifty;
    for (int total = 0; total <= 50; ++total)
        fifty << QStringLiteral("%1:1").arg(total);
    // Bars of 2 would need 26, more than 20 allows; bars of 3 would also fit in 20, but the width
    // that comes out is 5, giving 11 bars.
    QTest::newRow("51 totals in bars of 5")
        << fifty.join(u' ') << 20
        << "0 to 4:5, 5 to 9:5, 10 to 14:5, 15 to 19:5, 20 to 24:5, 25 to 29:5, 30 to 34:5, "
           "35 to 39:5, 40 to 44:5, 45 to 49:5, 50 to 54:1";
    // With 26 allowed, bars of 2 fit exactly, the last one holding only 50.
    QTest::newRow("bars of 2 where they fit")
        << fifty.join(u' ') << 26
        << "0 to 1:2, 2 to 3:2, 4 to 5:2, 6 to 7:2, 8 to 9:2, 10 to 11:2, 12 to 13:2, "
           "14 to 15:2, 16 to 17:2, 18 to 19:2, 20 to 21:2, 22 to 23:2, 24 to 25:2, "
           "26 to 27:2, 28 to 29:2, 30 to 31:2, 32 to 33:2, 34 to 35:2, 36 to 37:2, "
           "38 to 39:2, 40 to 41:2, 42 to 43:2, 44 to 45:2, 46 to 47:2, 48 to 49:2, 50 to 51:1";
    // Totals below zero get bars like any others, gaps included.
    QTest::newRow("negative totals (reversed items)")
        << "-3:1 -1:4 2:1" << 20
        << "-3 to -3:1, -2 to -2:0, -1 to -1:4, 0 to 0:0, 1 to 1:0, 2 to 2:1";
    QTest::newRow("one total") << "12:40" << 20 << "12 to 12:40";
    // Totals in steps of a half get bars half a point wide, never narrower.
    QTest::newRow("halves, no finer than they are")
        << "1.5:1 2:2 4.5:1" << 20
        << "1.5 to 2:1, 2 to 2.5:2, 2.5 to 3:0, 3 to 3.5:0, 3.5 to 4:0, 4 to 4.5:0, 4.5 to 5:1";
    // Bars a tenth wide; ten significant digits keep binary rounding out of the ends shown.
    QTest::newRow("tenths, each in its own bar")
        << "0.1:1 0.2:1 0.3:1" << 20 << "0.1 to 0.2:1, 0.2 to 0.3:1, 0.3 to 0.4:1";
    // No totals give no bars and an empty string.
    QTest::newRow("nothing") << "" << 20 << "";
}

void TestReliability::histogramBins()
{
    QFETCH(QString, totals);
    QFETCH(int, most);
    QFETCH(QString, bars);
    std::vector<std::pair<double, long>> counts;
    // Each space-separated part is total:persons.
    for (const QString& each : totals.split(u' ', Qt::SkipEmptyParts)) {
        const QStringList parts = each.split(u':');
        // Malformed parts are not guarded against: the data rows are all well formed.
        counts.emplace_back(parts[0].toDouble(), parts[1].toLong());
    }
    QStringList shown;
    // The leading :: reaches the free function hidden by this slot's name.
    for (const HistogramBin& bin : ::histogramBins(counts, std::size_t(most)))
        shown << QStringLiteral("%1 to %2:%3")
                     .arg(QString::number(bin.from, 'g', 10), QString::number(bin.to, 'g', 10))
                     .arg(bin.count);
    // The bars are compared as one joined string, so order, ends and counts must all match.
    QCOMPARE(shown.join(QStringLiteral(", ")), bars);
}

#include "tst_reliability.moc"
