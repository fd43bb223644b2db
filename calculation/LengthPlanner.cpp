#include "LengthPlanner.h"

#include "NumberText.h"
#include "SpearmanBrown.h"
#include "WholeItems.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace {

// A length as a fraction of the current one: numerator / denominator.
struct LengthStep
{
    long numerator;
    long denominator;
    const char* shown;
};

constexpr std::array<LengthStep, 6> kLengthSteps{{
    {1, 2, "½"},
    {1, 1, "1"},
    {3, 2, "1½"},
    {2, 1, "2"},
    {3, 1, "3"},
    {4, 1, "4"},
}};

// The standard targets, in hundredths.
constexpr std::array<long, 5> kTargetHundredths{70, 80, 85, 90, 95};

// The reliability of a test of whole items, made from the current test.
Fraction reliabilityOfItems(const PlannerInputs& inputs, long whole)
{
    return predictedReliability(inputs.exactReliability, Fraction(whole, *inputs.items));
}

LengthChange lengthChange(const TargetRow& row, const PlannerInputs& inputs)
{
    if (row.items && row.items == inputs.items)
        return LengthChange::AsIs;
    if (row.factor > 1)
        return LengthChange::Longer;
    if (row.factor < 1)
        return LengthChange::Shorter;
    return LengthChange::AsIs;
}

// Whether a text is one the planner's reliability fields hold: ".", one to four digits, not
// all zeros.
bool fitsReliabilityField(std::string_view text)
{
    if (text.size() < 2 || text.size() > 5 || text.front() != '.')
        return false;
    const std::string_view digits = text.substr(1);
    return digits.find_first_not_of("0123456789") == std::string_view::npos
        && digits.find_first_not_of('0') != std::string_view::npos;
}

// An end as shown, to four decimals, so that every number planned from it is the one on
// screen.
ExactNumber asShown(const ExactNumber& end)
{
    return {.negative = end.negative, .magnitude = textToFraction(resultText(end.magnitude))};
}

std::optional<ReliabilityInterval> readInterval(std::string_view lower, std::string_view upper)
{
    std::optional<ExactNumber> low = readWholeNumber(lower);
    std::optional<ExactNumber> high = readWholeNumber(upper);
    if (!low || !high)
        return std::nullopt;
    low = asShown(*low);
    high = asShown(*high);
    if (high->negative || high->magnitude.isZero() || high->magnitude >= 1)
        return std::nullopt;
    if (!low->negative && low->magnitude > high->magnitude)
        return std::nullopt;
    return ReliabilityInterval{.lower = *low, .upper = high->magnitude};
}

// The factor an end needs; its whole items come with the others (needOverInterval).
EndNeed endNeed(const std::optional<Fraction>& end, const Fraction& target)
{
    EndNeed need;
    if (!end)
        return need;
    need.reachable = true;
    need.factor = requiredFactor(*end, target);
    return need;
}

// What a test of factor times the current length gives at the interval's ends.
IntervalReliability reliabilityOverInterval(
    const ReliabilityInterval& interval, const Fraction& factor)
{
    IntervalReliability range{.atUpper = predictedReliability(interval.upper, factor)};
    if (const std::optional<Fraction> lower = interval.positiveLower())
        range.atLower = predictedReliability(*lower, factor);
    else if (interval.lower.magnitude.isZero())
        range.atLower = Fraction(0);
    return range;
}

// A range over the interval from its ends, least first.
FindingRange spread(RangeEnd least, RangeEnd most)
{
    const RangeShape shape = least == most ? RangeShape::Same : RangeShape::Spread;
    return {.shape = shape, .least = std::move(least), .most = std::move(most)};
}

// What reaching the target takes at one end, as shown: whole items where the count is given,
// otherwise the factor.
RangeEnd needEnd(const EndNeed& need)
{
    if (need.items)
        return {.value = std::to_string(*need.items)};
    if (need.beyondMax)
        return {.value = std::to_string(kMaxItems), .beyondMax = true};
    return {.value = factorText(need.factor)};
}

// The finding with an interval: the estimate first, then its range over the interval.
void addInterval(PlannerFinding& finding, const PlannerInputs& inputs)
{
    const ReliabilityInterval& interval = *inputs.interval;
    finding.reliability = resultText(inputs.exactReliability);
    finding.lower = resultText(interval.lower);
    finding.upper = resultText(interval.upper);
    if (!inputs.exactTarget) {
        const IntervalReliability range = reliabilityOverInterval(interval, 2);
        if (range.atLower) {
            finding.range = spread(
                {.value = resultText(*range.atLower)}, {.value = resultText(range.atUpper)});
        } else {
            finding.range = FindingRange{
                .shape = RangeShape::UpperOnly, .least = {.value = resultText(range.atUpper)}};
        }
        return;
    }
    const Fraction& target = *inputs.exactTarget;
    const IntervalNeed need = needOverInterval(inputs, target);
    FindingRange range = need.most.reachable
        ? spread(needEnd(need.fewest), needEnd(need.most))
        : FindingRange{.shape = RangeShape::UpperOnly, .least = needEnd(need.fewest)};
    // Where an end already reaches the target, the test as it is does there.
    const std::optional<Fraction> lower = interval.positiveLower();
    if (lower && *lower >= target)
        range.already = AlreadyReached::OverWholeInterval;
    else if (interval.upper >= target)
        range.already = AlreadyReached::AtUpperEnd;
    finding.range = std::move(range);
}

} // namespace

std::optional<Fraction> ReliabilityInterval::positiveLower() const
{
    if (lower.negative || lower.magnitude.isZero())
        return std::nullopt;
    return lower.magnitude;
}

PlannerInputs::PlannerInputs(
    Fraction current, std::optional<long> count, std::optional<Fraction> wanted)
    : exactReliability(std::move(current))
    , items(count)
    , exactTarget(std::move(wanted))
    , reliability(exactReliability.toDouble())
{
    if (exactTarget)
        target = exactTarget->toDouble();
}

PlannerReading readPlannerInputs(std::string_view reliability, std::string_view items,
    std::string_view target, std::string_view lower, std::string_view upper)
{
    // Zero or nothing counts as absent, as in the calculator, so a field half typed
    // (".", ".0") is not yet a fault.
    PlannerReading reading;
    const Fraction current = textToFraction(reliability);
    if (current <= 0)
        return reading;
    if (current >= 1) {
        reading.message = CalcMessage::CurrentReliabilityRange;
        return reading;
    }
    // No count of items is a test of unknown length, but a count typed must be one.
    std::optional<long> count;
    if (items.find_first_not_of(' ') != std::string_view::npos) {
        const Fraction typed = textToFraction(items);
        if (typed < 1 || typed > kMaxItems || !typed.isWhole()) {
            reading.message = CalcMessage::ItemsRange;
            return reading;
        }
        count = static_cast<long>(*typed.ceiling().toUint64());
    }
    std::optional<Fraction> wanted;
    if (const Fraction typed = textToFraction(target); typed > 0) {
        if (typed >= 1) {
            reading.message = CalcMessage::ModifiedReliabilityRange;
            return reading;
        }
        wanted = typed;
    }
    reading.inputs.emplace(current, count, wanted);
    reading.inputs->interval = readInterval(lower, upper);
    return reading;
}

IntervalNeed needOverInterval(const PlannerInputs& inputs, const Fraction& target)
{
    if (!inputs.interval)
        return {};
    const ReliabilityInterval& interval = *inputs.interval;
    IntervalNeed need{.fewest = endNeed(interval.upper, target),
        .most = endNeed(interval.positiveLower(), target)};
    if (inputs.items) {
        // The ends are held as shown already (readInterval), so their exact values plan.
        need.fewest.items = wholeItemsNeeded(interval.upper, *inputs.items, target, kMaxItems);
        if (const std::optional<Fraction> lower = interval.positiveLower())
            need.most.items = wholeItemsNeeded(*lower, *inputs.items, target, kMaxItems);
        for (EndNeed* end : {&need.fewest, &need.most})
            end->beyondMax = end->reachable && !end->items;
    }
    return need;
}

std::vector<LengthRow> lengthRows(const PlannerInputs& inputs)
{
    std::vector<LengthRow> rows;
    for (const LengthStep& step : kLengthSteps) {
        LengthRow row{
            .factor = Fraction(step.numerator, step.denominator), .shownFactor = step.shown};
        if (inputs.items) {
            // The nearest whole count, halves up, and never none.
            const long whole = std::max(1L,
                (2 * step.numerator * *inputs.items + step.denominator) / (2 * step.denominator));
            row.items = whole;
            row.reliability = reliabilityOfItems(inputs, whole);
        } else {
            row.reliability = predictedReliability(inputs.exactReliability, row.factor);
        }
        if (inputs.interval) {
            row.overInterval = reliabilityOverInterval(
                *inputs.interval, row.items ? Fraction(*row.items, *inputs.items) : row.factor);
        }
        rows.push_back(row);
    }
    return rows;
}

std::vector<TargetRow> targetRows(const PlannerInputs& inputs)
{
    std::vector<TargetRow> rows;
    auto add = [&](const Fraction& target, bool own) {
        TargetRow row{.target = target, .own = own};
        row.factor = requiredFactor(inputs.exactReliability, target);
        if (inputs.items) {
            row.items = wholeItemsNeeded(inputs.exactReliability, *inputs.items, target, kMaxItems);
            row.beyondMax = !row.items;
            if (row.items)
                row.reached = reliabilityOfItems(inputs, *row.items);
        }
        if (inputs.interval)
            row.overInterval = needOverInterval(inputs, target);
        row.change = lengthChange(row, inputs);
        rows.push_back(row);
    };
    for (const long hundredths : kTargetHundredths)
        add(Fraction(hundredths, 100), false);
    if (inputs.exactTarget)
        add(*inputs.exactTarget, true);
    return rows;
}

double roundUp(double value)
{
    double power = std::pow(10.0, std::floor(std::log10(value)));
    // log10 may land a hair below a power of ten.
    if (power * 10 <= value)
        power *= 10;
    for (double step : {1.0, 2.0, 2.5, 5.0, 10.0}) {
        if (step * power >= value)
            return step * power;
    }
    return 10 * power;
}

PlannerCurve plannerCurve(const PlannerInputs& inputs, int pointCount)
{
    PlannerCurve curve;
    const double unit = inputs.items ? static_cast<double>(*inputs.items) : 1.0;
    curve.current = {unit, inputs.reliability};
    double span = 4 * unit;
    if (inputs.exactTarget) {
        const Fraction factor = requiredFactor(inputs.exactReliability, *inputs.exactTarget);
        std::optional<long> whole;
        if (inputs.items) {
            whole = wholeItemsNeeded(
                inputs.exactReliability, *inputs.items, *inputs.exactTarget, kMaxItems);
        }
        if (!inputs.items || whole) {
            curve.crossing = CurvePoint{factor.toDouble() * unit, *inputs.target};
            curve.crossingItems = whole;
            if (!whole)
                curve.crossingFactor = factorText(factor);
            span = std::max(span, 1.25 * curve.crossing->length);
        }
    }
    curve.high = roundUp(span);
    const int count = std::max(pointCount, 2);
    for (int i = 0; i < count; ++i) {
        const double length = curve.high * i / (count - 1);
        curve.points.push_back({length, predictedReliability(inputs.reliability, length / unit)});
    }
    if (inputs.interval) {
        // A lower end at or below zero gains nothing with length: its edge stays at zero.
        const std::optional<Fraction> positive = inputs.interval->positiveLower();
        const double lower = positive ? positive->toDouble() : 0.0;
        const double upper = inputs.interval->upper.toDouble();
        for (const CurvePoint& point : curve.points) {
            const double factor = point.length / unit;
            curve.lowerPoints.push_back({point.length, predictedReliability(lower, factor)});
            curve.upperPoints.push_back({point.length, predictedReliability(upper, factor)});
        }
    }
    return curve;
}

MarkerReading readMarker(const PlannerInputs& inputs, double length)
{
    // A pointer left of the axis reads the start; the upper bound lies far past any curve.
    const double x = std::isfinite(length) ? std::clamp(length, 0.0, 1e12) : 0.0;
    if (inputs.items) {
        const long whole = std::lround(x);
        return {.items = whole, .reliability = resultText(reliabilityOfItems(inputs, whole))};
    }
    // The factor as shown, and the reliability of that factor.
    const Fraction factor(shortestDecimal(x).scaledRounded(2), 100);
    return {.factor = factorText(factor),
        .reliability = resultText(predictedReliability(inputs.exactReliability, factor))};
}

PlannerCase caseFromCalculator(
    std::string_view reliability, std::string_view change, std::string_view target)
{
    PlannerCase taken;
    if (!fitsReliabilityField(reliability))
        return taken;
    taken.reliability = reliability;
    if (fitsReliabilityField(target)) {
        taken.target = target;
        return taken;
    }
    // A change stands for the reliability it gives, read and rounded as the calculator does.
    const CalcOutcome outcome = calculate(reliability, change, {});
    if (outcome.field == ResultField::ABFld && fitsReliabilityField(outcome.text))
        taken.target = outcome.text;
    return taken;
}

PlannerFinding plannerFinding(const PlannerInputs& inputs)
{
    PlannerFinding finding{
        .reliability = reliabilityText(inputs.exactReliability), .items = inputs.items};
    const Fraction& reliability = inputs.exactReliability;
    if (!inputs.exactTarget) {
        // Doubling is the planner's example when there is no target.
        finding.factor = factorText(2);
        finding.reached = resultText(predictedReliability(reliability, 2));
        if (inputs.items)
            finding.lengthItems = 2 * *inputs.items;
    } else {
        const Fraction& target = *inputs.exactTarget;
        finding.shape = FindingShape::Needed;
        finding.target = reliabilityText(target);
        finding.factor = factorText(requiredFactor(reliability, target));
        if (inputs.items) {
            finding.lengthItems = wholeItemsNeeded(reliability, *inputs.items, target, kMaxItems);
            if (finding.lengthItems)
                finding.reached = resultText(reliabilityOfItems(inputs, *finding.lengthItems));
            else
                finding.shape = FindingShape::BeyondMax;
        }
    }
    if (inputs.interval)
        addInterval(finding, inputs);
    return finding;
}

std::string factorText(const Fraction& factor)
{
    return formatWithMask(factor, "###.00");
}

std::string reliabilityText(const Fraction& reliability)
{
    return formatWithMask(reliability, ".00##");
}

std::string reliabilityText(double reliability)
{
    return formatWithMask(reliability, ".00##");
}
