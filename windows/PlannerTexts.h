#pragma once

#include "LengthPlanner.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <vector>

// A table's texts: the first row names the columns (its first cell the row headers), each
// later row starts with its row header. With an interval, the column of what a row gives is
// followed by "From" and "To", its range over the interval, least first. spoken holds what a
// screen reader says for each cell, the unit of a count or factor said with it ("78 items",
// "3.86 times").
struct PlannerTable
{
    std::vector<QStringList> cells;
    std::vector<QStringList> spoken;
};

// The coefficient of item scores a case with an interval comes from.
enum class PlannerCoefficient
{
    Alpha,
    Omega,
};

// Where a case with an interval came from: its coefficient, and the items of those read that
// the person left out (none: all were kept).
struct PlannerDataCase
{
    PlannerCoefficient coefficient = PlannerCoefficient::Alpha;
    QStringList without;
};

// The planner's words around the numbers the arithmetic gives: its sentence, its tables, the
// curve's labels and the marker's reading.
class PlannerTexts
{
    Q_DECLARE_TR_FUNCTIONS(PlannerTexts)

public:
    using Coefficient = PlannerCoefficient;
    using DataCase = PlannerDataCase;

    // The finding in one sentence; with an interval, with the range over it: "With alpha .7355
    // (95 % interval .6793 to .7859), 20 items need 65 items to reach .90 (50 to 85 over the
    // interval)", or from omega; with items left out, "Without q3, q7 and q11, alpha .8642 with
    // 9 items: 14 items like them reach .90 (12 to 17 over the interval)."
    static QString sentence(const PlannerInputs& inputs, const DataCase& dataCase = {});
    static QString sentence(const PlannerFinding& finding, const DataCase& dataCase = {});

    static PlannerTable lengthsTable(const PlannerInputs& inputs);
    static PlannerTable targetsTable(const PlannerInputs& inputs);

    // What the curve's marker reads at a length: "78 items, reliability .9010", "3.86 ×,
    // reliability .9001".
    static QString markerReading(const PlannerInputs& inputs, double length);
    // The label at the curve's crossing with the target: "78 items", "3.86 ×"; empty without one.
    static QString crossingLabel(const PlannerCurve& curve);

    // Lengths: "20 items", "1 item"; "3.86 ×".
    static QString itemsText(long items);
    static QString factorText(const Fraction& factor);
};
