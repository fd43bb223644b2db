#pragma once

#include "Fraction.h"
#include "NumberText.h"
#include "SpearmanBrown.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The arithmetic of the length planner: how reliability grows (or shrinks) with the length of
// a test, as tables, a curve and one finding. Numbers come in as the texts of the planner's
// fields and go out as the numbers it shows, through the calculator's masks, rounded half up
// from the exact values; only the curve is drawn from doubles. The words around them are the
// window's.

inline constexpr long kMaxItems = 100000;

// The 95 % interval of a reliability worked out from item scores, its ends as shown, to four
// decimals. The lower end may be zero or below, where no length of test reaches any target.
struct ReliabilityInterval
{
    ExactNumber lower;
    Fraction upper; // in (0, 1), at least the lower end
    // The lower end where it is above zero.
    std::optional<Fraction> positiveLower() const;
};

// The planner's inputs, exact as typed, with the nearest doubles for drawing.
struct PlannerInputs
{
    PlannerInputs(Fraction current, std::optional<long> count = std::nullopt,
        std::optional<Fraction> wanted = std::nullopt);

    Fraction exactReliability; // of the current test, in (0, 1)
    std::optional<long> items; // in the current test, 1 to kMaxItems
    std::optional<Fraction> exactTarget; // in (0, 1)
    double reliability; // exactReliability as a double
    std::optional<double> target; // exactTarget as a double
    // Where the reliability is an alpha from item scores: its interval.
    std::optional<ReliabilityInterval> interval;
};

// The fields' texts read as the calculator reads them. An empty reliability gives neither
// inputs nor a message (there is nothing to plan yet); a value out of range gives the message
// of the first field at fault (CalcMessage::ItemsRange for the count), in the fields' order. The
// interval's ends, where given, are whole numbers as shown (".6793", "-.0412"); ends that are no
// interval (not numbers, the upper one not in (0, 1), the lower one above it) give none.
struct PlannerReading
{
    std::optional<PlannerInputs> inputs;
    CalcMessage message = CalcMessage::None;
};
PlannerReading readPlannerInputs(std::string_view reliability, std::string_view items,
    std::string_view target, std::string_view lower = {}, std::string_view upper = {});

// What it takes to reach a target from one end of the interval: the factor, and with a count
// of items the fewest whole items (wholeItemsNeeded on the end as shown; empty past kMaxItems,
// beyondMax set). From an end at or below zero no length reaches it (reachable false).
struct EndNeed
{
    bool reachable = false;
    Fraction factor;
    std::optional<long> items;
    bool beyondMax = false;
};
// The fewest at the interval's upper end, the most at its lower end.
struct IntervalNeed
{
    EndNeed fewest;
    EndNeed most;
};
IntervalNeed needOverInterval(const PlannerInputs& inputs, const Fraction& target);

// The reliability a length gives at each end of the interval, lower first; none from a lower
// end below zero, which has no Spearman-Brown curve.
struct IntervalReliability
{
    std::optional<Fraction> atLower;
    Fraction atUpper;
};

// The lengths table: 1/2, 1, 1 1/2, 2, 3 and 4 times the current length. Where the count of
// items is given each length is a whole number of items (at least one), and its reliability
// is that of the whole count.
struct LengthRow
{
    Fraction factor; // as asked: 1/2, 1, ...
    std::string shownFactor; // as the table shows it: "½", "1", "1½", ...
    std::optional<long> items;
    Fraction reliability;
    std::optional<IntervalReliability> overInterval; // with an interval
};
std::vector<LengthRow> lengthRows(const PlannerInputs& inputs);

// The targets table: .70, .80, .85, .90, .95 and the person's own target, with the factor
// needed, and where the count is given the fewest whole items that reach the target and the
// reliability they give. items is empty past kMaxItems (or without a count). The change in
// length is none where the whole items are the current ones, otherwise longer or shorter by
// the factor.
enum class LengthChange
{
    AsIs,
    Longer,
    Shorter
};
struct TargetRow
{
    Fraction target;
    bool own = false;
    Fraction factor;
    std::optional<long> items;
    bool beyondMax = false; // the count is given and more than kMaxItems are needed
    std::optional<Fraction> reached;
    std::optional<IntervalNeed> overInterval; // with an interval
    LengthChange change = LengthChange::AsIs;
};
std::vector<TargetRow> targetRows(const PlannerInputs& inputs);

// The curve of predicted reliability against length: in items where the count is given,
// otherwise as the length factor. The range starts at 0 and ends at a round number far
// enough out that the current test and the target's crossing both lie well inside. With an
// interval, the curves of its ends at the same lengths bound a band (a lower end at or below
// zero at zero).
struct CurvePoint
{
    double length = 0;
    double reliability = 0;
};
struct PlannerCurve
{
    double high = 0;
    std::vector<CurvePoint> points;
    CurvePoint current;
    std::optional<CurvePoint> crossing; // where the curve meets the target
    // What the crossing is labelled with: the fewest whole items that reach the target where
    // the count is given, otherwise the factor as shown ("3.86").
    std::optional<long> crossingItems;
    std::string crossingFactor;
    std::vector<CurvePoint> lowerPoints; // with an interval
    std::vector<CurvePoint> upperPoints;
};
PlannerCurve plannerCurve(const PlannerInputs& inputs, int pointCount = 201);

// The smallest of 1, 2, 2.5 and 5 times a power of ten that is at least value (positive).
double roundUp(double value);

// What the curve's marker reads at a length (items where the count is given, otherwise a
// factor): the whole count nearest to it, or the factor rounded as shown ("3.86"), and the
// reliability of that length (".9010").
struct MarkerReading
{
    std::optional<long> items;
    std::string factor; // without a count
    std::string reliability;
};
MarkerReading readMarker(const PlannerInputs& inputs, double length);

// What the planner takes from the calculator's three fields (reliability, change, modified
// reliability) when it opens from it: the reliability, and as target the calculator's own
// when it has one or else the reliability its change gives (calculate()'s result), each only
// where the planner's reliability fields can hold it (".", one to four digits, above zero).
// Both are empty when the reliability cannot be taken; the target is empty when none fits.
struct PlannerCase
{
    std::string reliability;
    std::string target;
};
PlannerCase caseFromCalculator(
    std::string_view reliability, std::string_view change, std::string_view target);

// The planner's finding, for its one sentence: which sentence it is and its numbers as shown.
// Without a target it is what twice the length gives; with one, the length that reaches it.
enum class FindingShape
{
    Doubled, // no target
    Needed,
    BeyondMax, // with a count of items, more than kMaxItems are needed
};

// One end of a range over the interval as shown: a reliability, a count of items or a factor.
struct RangeEnd
{
    std::string value; // ".8090", "50", "2.45"; beyond the most items, kMaxItems
    bool beyondMax = false; // more than value items

    bool operator==(const RangeEnd&) const = default;
};

enum class RangeShape
{
    Spread, // from least to most
    Same, // both ends read the same
    UpperOnly, // the lower end (at or below zero) predicts nothing and reaches no target
};

// Where the test as it is already reaches the target.
enum class AlreadyReached
{
    Nowhere,
    OverWholeInterval,
    AtUpperEnd,
};

// The finding over the interval: what twice the length gives at its ends (reliabilities), or
// what reaching the target takes at them (whole items where the count is given, else factors).
// UpperOnly holds the upper end's value in least.
struct FindingRange
{
    RangeShape shape = RangeShape::Spread;
    RangeEnd least;
    RangeEnd most;
    AlreadyReached already = AlreadyReached::Nowhere;
};

struct PlannerFinding
{
    FindingShape shape = FindingShape::Doubled;
    std::string reliability; // as typed (".70"); with an interval, as worked out (".7355")
    std::optional<long> items; // of the current test
    std::string target; // as typed (".90"), with a target
    std::string factor; // the length as a factor: "3.86", "2.00"
    std::optional<long> lengthItems; // that length in whole items, with a count
    std::string reached; // what the length gives (".9010"); empty beyond the most items
    // With an interval from item scores: its ends as shown and the finding over it.
    std::string lower; // "-.0412"
    std::string upper;
    std::optional<FindingRange> range;
};
PlannerFinding plannerFinding(const PlannerInputs& inputs);

// A factor as shown, "3.86" through "###.00".
std::string factorText(const Fraction& factor);
// A reliability as typed: at least two decimals, up to four (".70", ".705"); a double is
// taken as the decimal it stands for.
std::string reliabilityText(const Fraction& reliability);
std::string reliabilityText(double reliability);
