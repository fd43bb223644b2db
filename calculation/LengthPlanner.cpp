#include "LengthPlanner.h"

#include "NumberText.h"
#include "SpearmanBrown.h"
#include "WholeItems.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

struct LengthStep
{
    double factor;
    const char* header;
};

constexpr std::array<LengthStep, 6> kLengthSteps{{
    {0.5, "½ ×"},
    {1.0, "1 ×"},
    {1.5, "1½ ×"},
    {2.0, "2 ×"},
    {3.0, "3 ×"},
    {4.0, "4 ×"},
}};

constexpr std::array<double, 5> kTargets{0.70, 0.80, 0.85, 0.90, 0.95};

std::string reliabilityResult(double reliability)
{
    return formatWithMask(reliability, ".0000");
}

std::string changeText(double factor)
{
    if (factor > 1)
        return "longer";
    if (factor < 1)
        return "shorter";
    return "as is";
}

// "A 20-item test with reliability .70" or "A test with reliability .70".
std::string subject(const PlannerInputs& inputs)
{
    std::string text = "A ";
    if (inputs.items)
        text += std::to_string(*inputs.items) + "-item ";
    return text + "test with reliability " + reliabilityText(inputs.reliability);
}

} // namespace

PlannerReading readPlannerInputs(
    std::string_view reliability, std::string_view items, std::string_view target)
{
    // Zero or nothing counts as absent, as in the calculator, so a field half typed
    // (".", ".0") is not yet a fault.
    PlannerReading reading;
    PlannerInputs inputs;
    inputs.reliability = textToNumber(reliability);
    if (inputs.reliability <= 0)
        return reading;
    if (inputs.reliability >= 1) {
        reading.message = kCurrentReliabilityRange;
        return reading;
    }
    // No count of items is a test of unknown length, but a count typed must be one.
    if (items.find_first_not_of(' ') != std::string_view::npos) {
        const double count = textToNumber(items);
        if (count < 1 || count > kMaxItems || count != std::floor(count)) {
            reading.message = kItemsRange;
            return reading;
        }
        inputs.items = static_cast<long>(count);
    }
    if (const double wanted = textToNumber(target); wanted > 0) {
        if (wanted >= 1) {
            reading.message = kModifiedReliabilityRange;
            return reading;
        }
        inputs.target = wanted;
    }
    reading.inputs = inputs;
    return reading;
}

std::vector<LengthRow> lengthRows(const PlannerInputs& inputs)
{
    std::vector<LengthRow> rows;
    for (const LengthStep& step : kLengthSteps) {
        LengthRow row{.factor = step.factor};
        double factor = step.factor;
        if (inputs.items) {
            const long whole = std::max(1L, std::lround(step.factor * *inputs.items));
            row.items = whole;
            factor = static_cast<double>(whole) / static_cast<double>(*inputs.items);
        }
        row.reliability = predictedReliability(inputs.reliability, factor);
        rows.push_back(row);
    }
    return rows;
}

std::vector<TargetRow> targetRows(const PlannerInputs& inputs)
{
    std::vector<TargetRow> rows;
    auto add = [&](double target, bool own) {
        TargetRow row{.target = target, .own = own};
        row.factor = requiredFactor(inputs.reliability, target);
        if (inputs.items) {
            row.items = wholeItemsNeeded(inputs.reliability, *inputs.items, target, kMaxItems);
            row.beyondMax = !row.items;
            if (row.items) {
                row.reached = predictedReliability(inputs.reliability,
                    static_cast<double>(*row.items) / static_cast<double>(*inputs.items));
            }
        }
        rows.push_back(row);
    };
    for (double target : kTargets)
        add(target, false);
    if (inputs.target)
        add(*inputs.target, true);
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
    if (inputs.target) {
        const double factor = requiredFactor(inputs.reliability, *inputs.target);
        std::optional<long> whole;
        if (inputs.items)
            whole = wholeItemsNeeded(inputs.reliability, *inputs.items, *inputs.target, kMaxItems);
        if (!inputs.items || whole) {
            curve.crossing = CurvePoint{factor * unit, *inputs.target};
            curve.crossingLabel = whole ? itemsText(*whole) : factorText(factor);
            span = std::max(span, 1.25 * curve.crossing->length);
        }
    }
    curve.high = roundUp(span);
    const int count = std::max(pointCount, 2);
    for (int i = 0; i < count; ++i) {
        const double length = curve.high * i / (count - 1);
        curve.points.push_back({length, predictedReliability(inputs.reliability, length / unit)});
    }
    return curve;
}

std::string plannerSentence(const PlannerInputs& inputs)
{
    const std::string who = subject(inputs);
    if (!inputs.target) {
        // Doubling is the planner's example when there is no target.
        const double reliability = predictedReliability(inputs.reliability, 2.0);
        if (inputs.items) {
            return who + " gives " + reliabilityResult(reliability) + " at "
                + itemsText(2 * *inputs.items) + " (" + factorText(2) + ").";
        }
        return who + " gives " + reliabilityResult(reliability) + " at " + factorText(2)
            + " its length.";
    }
    const double target = *inputs.target;
    const double factor = requiredFactor(inputs.reliability, target);
    const std::string goal = " to reach " + reliabilityText(target);
    if (!inputs.items)
        return who + " needs " + factorText(factor) + " its length" + goal + ".";
    const auto whole = wholeItemsNeeded(inputs.reliability, *inputs.items, target, kMaxItems);
    if (!whole) {
        return who + " needs more than " + itemsText(kMaxItems) + " (" + factorText(factor) + ")"
            + goal + ".";
    }
    const double reached = predictedReliability(
        inputs.reliability, static_cast<double>(*whole) / static_cast<double>(*inputs.items));
    return who + " needs " + itemsText(*whole) + " (" + factorText(factor) + ")" + goal + "; "
        + itemsText(*whole) + " give" + (*whole == 1 ? "s " : " ") + reliabilityResult(reached)
        + ".";
}

TextTable lengthsTable(const PlannerInputs& inputs)
{
    TextTable table;
    if (inputs.items)
        table.push_back({"Length", "Items", "Reliability"});
    else
        table.push_back({"Length", "Reliability"});
    const std::vector<LengthRow> rows = lengthRows(inputs);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        std::vector<std::string> line{kLengthSteps[i].header};
        if (rows[i].items)
            line.push_back(std::to_string(*rows[i].items));
        line.push_back(reliabilityResult(rows[i].reliability));
        table.push_back(std::move(line));
    }
    return table;
}

TextTable targetsTable(const PlannerInputs& inputs)
{
    TextTable table;
    if (inputs.items)
        table.push_back({"Target", "Factor", "Items", "Reliability", "Length"});
    else
        table.push_back({"Target", "Factor", "Length"});
    for (const TargetRow& row : targetRows(inputs)) {
        std::string header = reliabilityText(row.target);
        if (row.own)
            header += " (your target)";
        std::vector<std::string> line{header, formatWithMask(row.factor, "###.00")};
        if (inputs.items) {
            if (row.beyondMax)
                line.push_back("more than " + std::to_string(kMaxItems));
            else
                line.push_back(std::to_string(*row.items));
            line.push_back(row.reached ? reliabilityResult(*row.reached) : std::string());
        }
        line.push_back(changeText(row.factor));
        table.push_back(std::move(line));
    }
    return table;
}

std::string itemsText(long items)
{
    return std::to_string(items) + (items == 1 ? " item" : " items");
}

std::string factorText(double factor)
{
    return formatWithMask(factor, "###.00") + " ×";
}

std::string reliabilityText(double reliability)
{
    return formatWithMask(reliability, ".00##");
}
