#pragma once

#include "LengthPlanner.h"

#include <QString>

#include <string>

// The planner's inputs for tests, read from its fields' texts as the planner reads them.
namespace planner_cases {

// The inputs as the planner reads its fields' texts.
inline PlannerInputs inputs(const QString& reliability, int items, const QString& target)
{
    const PlannerReading reading = readPlannerInputs(reliability.toStdString(),
        items > 0 ? std::to_string(items) : std::string(), target.toStdString());
    if (!reading.inputs)
        qFatal("no inputs from %s, %d, %s", qPrintable(reliability), items, qPrintable(target));
    return *reading.inputs;
}

// The inputs with an interval from item scores, its ends as shown.
inline PlannerInputs inputs(const QString& reliability, int items, const QString& target,
    const QString& lower, const QString& upper)
{
    const PlannerReading reading = readPlannerInputs(reliability.toStdString(),
        items > 0 ? std::to_string(items) : std::string(), target.toStdString(),
        lower.toStdString(), upper.toStdString());
    if (!reading.inputs || !reading.inputs->interval)
        qFatal("no interval from %s to %s", qPrintable(lower), qPrintable(upper));
    return *reading.inputs;
}

} // namespace planner_cases
