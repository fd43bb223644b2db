#include "PlannerTexts.h"

#include "CountedText.h"

#include <QCoreApplication>

namespace {

constexpr const char* kContext = "PlannerTexts";

QString shownText(const std::string& text)
{
    return QString::fromStdString(text);
}

QString countText(long value)
{
    return QString::number(value);
}

// The sentence without an interval.
QString plainSentence(const PlannerFinding& f)
{
    const QString reliability = shownText(f.reliability);
    switch (f.shape) {
    case FindingShape::Doubled:
        if (f.items) {
            //: %n: the test's items now; %3: twice as many ("40 items"); %4: the factor, 2.00
            return PlannerTexts::tr(
                "A %n-item test with reliability %1 gives %2 at %3 (%4 ×).", nullptr, int(*f.items))
                .arg(reliability, shownText(f.reached), PlannerTexts::itemsText(*f.lengthItems),
                    shownText(f.factor));
        }
        return PlannerTexts::tr("A test with reliability %1 gives %2 at %3 × its length.")
            .arg(reliability, shownText(f.reached), shownText(f.factor));
    case FindingShape::Needed:
        if (!f.items) {
            return PlannerTexts::tr("A test with reliability %1 needs %2 × its length to reach %3.")
                .arg(reliability, shownText(f.factor), shownText(f.target));
        }
        if (*f.items == 1) {
            // A test of one item apart, so that no language has to say "1 items".
            //: %n: the fewest items that reach the target %3; %2: the factor; %4: the
            //: reliability the %n items give
            return countedText(kContext,
                QT_TRANSLATE_N_NOOP("PlannerTexts",
                    "A 1-item test with reliability %1 needs %n items (%2 ×) to reach %3; %n "
                    "items give %4."),
                "A 1-item test with reliability %1 needs %n item (%2 ×) to reach %3; %n item "
                "gives %4.",
                int(*f.lengthItems))
                .arg(reliability, shownText(f.factor), shownText(f.target), shownText(f.reached));
        }
        //: %n: the fewest items that reach the target %4; %1: the test's items now; %3: the
        //: factor; %5: the reliability the %n items give
        return countedText(kContext,
            QT_TRANSLATE_N_NOOP("PlannerTexts",
                "A %1-item test with reliability %2 needs %n items (%3 ×) to reach %4; %n items "
                "give %5."),
            "A %1-item test with reliability %2 needs %n item (%3 ×) to reach %4; %n item gives "
            "%5.",
            int(*f.lengthItems))
            .arg(countText(*f.items), reliability, shownText(f.factor), shownText(f.target),
                shownText(f.reached));
    case FindingShape::BeyondMax:
        //: %n: the test's items now; %2: the most items the planner counts; %3: the factor
        return PlannerTexts::tr(
            "A %n-item test with reliability %1 needs more than %2 items (%3 ×) to reach %4.",
            nullptr, int(*f.items))
            .arg(reliability, countText(kMaxItems), shownText(f.factor), shownText(f.target));
    }
    return {};
}

// One end of a range over the interval.
QString endText(const RangeEnd& end)
{
    if (end.beyondMax)
        return PlannerTexts::tr("more than %1").arg(shownText(end.value));
    return shownText(end.value);
}

// The parenthesised note of a sentence with an interval: the finding over it.
QString rangeNote(const PlannerFinding& f)
{
    const FindingRange& range = *f.range;
    const QString least = endText(range.least);
    const QString most = endText(range.most);
    if (f.shape == FindingShape::Doubled) {
        // What twice the length gives at the interval's ends.
        switch (range.shape) {
        case RangeShape::Spread:
            return PlannerTexts::tr("%1 to %2 over the interval", "reliabilities").arg(least, most);
        case RangeShape::Same:
            return PlannerTexts::tr("%1 over the whole interval", "reliability").arg(least);
        case RangeShape::UpperOnly:
            //: The interval's lower end is at or below zero, where length predicts nothing
            return PlannerTexts::tr("%1 at the upper end; no prediction at the lower end")
                .arg(least);
        }
    }
    QString note;
    switch (range.shape) {
    case RangeShape::Spread:
        note = f.items
            ? PlannerTexts::tr("%1 to %2 over the interval", "counts of items").arg(least, most)
            : PlannerTexts::tr("%1 to %2 × over the interval").arg(least, most);
        break;
    case RangeShape::Same:
        note = f.items ? PlannerTexts::tr("%1 over the whole interval", "count of items").arg(least)
                       : PlannerTexts::tr("%1 × over the whole interval").arg(least);
        break;
    case RangeShape::UpperOnly:
        //: %1: the items needed at the interval's upper end; its lower end is at or below zero
        note = f.items
            ? PlannerTexts::tr("%1 at the upper end; at the lower end no length reaches it")
                  .arg(least)
            : PlannerTexts::tr("%1 × at the upper end; at the lower end no length reaches it")
                  .arg(least);
        break;
    }
    switch (range.already) {
    case AlreadyReached::Nowhere:
        return note;
    case AlreadyReached::OverWholeInterval:
        if (!f.items)
            return PlannerTexts::tr("%1; the test already reaches it over the whole interval")
                .arg(note);
        //: %1: the range of items needed; %n: the test's items now, which reach the target
        return countedText(kContext,
            QT_TRANSLATE_N_NOOP(
                "PlannerTexts", "%1; the %n items already reach it over the whole interval"),
            "%1; the %n item already reaches it over the whole interval", int(*f.items))
            .arg(note);
    case AlreadyReached::AtUpperEnd:
        if (!f.items)
            return PlannerTexts::tr("%1; at its upper end the test already reaches it").arg(note);
        //: %1: the range of items needed; %n: the test's items now, which reach the target at
        //: the interval's upper end
        return countedText(kContext,
            QT_TRANSLATE_N_NOOP(
                "PlannerTexts", "%1; at its upper end the %n items already reach it"),
            "%1; at its upper end the %n item already reaches it", int(*f.items))
            .arg(note);
    }
    return note;
}

// The sentences with an interval, for one coefficient: the estimate and its interval first,
// then the finding with its range over the interval in parentheses. A count of items chooses
// its sentence's form.
struct IntervalTexts
{
    QString (*doubledItems)(int items);
    const char* doubled;
    QString (*neededItems)(int items);
    const char* needed;
    QString (*beyondItems)(int items);
};

const IntervalTexts kAlphaTexts{
    //: %1: alpha, %2 to %3 its interval; %n: the test's items now; %5: twice as many
    //: ("40 items"); %6: the factor, 2.00; %7: what they give over the interval
    [](int items) {
        return countedText(kContext,
            QT_TRANSLATE_N_NOOP("PlannerTexts",
                "With alpha %1 (95 % interval %2 to %3), %n items give %4 at %5 (%6 ×; %7)."),
            "With alpha %1 (95 % interval %2 to %3), %n item gives %4 at %5 (%6 ×; %7).", items);
    },
    //: %1: alpha, %2 to %3 its interval; %6: what twice the length gives over the interval
    QT_TRANSLATE_NOOP("PlannerTexts",
        "With alpha %1 (95 % interval %2 to %3), the test gives %4 at %5 × its length (%6)."),
    //: %1: alpha, %2 to %3 its interval; %n: the test's items now; %4: the items
    //: needed ("65 items"); %6: what is needed over the interval
    [](int items) {
        return countedText(kContext,
            QT_TRANSLATE_N_NOOP("PlannerTexts",
                "With alpha %1 (95 % interval %2 to %3), %n items need %4 to reach %5 (%6)."),
            "With alpha %1 (95 % interval %2 to %3), %n item needs %4 to reach %5 (%6).", items);
    },
    //: %1: alpha, %2 to %3 its interval; %4: the factor; %6: the factors over the interval
    QT_TRANSLATE_NOOP("PlannerTexts",
        "With alpha %1 (95 % interval %2 to %3), the test needs %4 × its length to reach %5 "
        "(%6)."),
    //: %1: alpha, %2 to %3 its interval; %n: the test's items now; %4: the most items the
    //: planner counts; %6: what is needed over the interval
    [](int items) {
        return countedText(kContext,
            QT_TRANSLATE_N_NOOP("PlannerTexts",
                "With alpha %1 (95 % interval %2 to %3), %n items need more than %4 items to reach "
                "%5 "
                "(%6)."),
            "With alpha %1 (95 % interval %2 to %3), %n item needs more than %4 items to reach %5 "
            "(%6).",
            items);
    },
};

const IntervalTexts kOmegaTexts{
    //: %1: McDonald's omega, %2 to %3 its interval; %n: the test's items now; %5: twice as
    //: many ("40 items"); %6: the factor, 2.00; %7: what they give over the interval
    [](int items) {
        return countedText(kContext,
            QT_TRANSLATE_N_NOOP("PlannerTexts",
                "With omega %1 (95 % interval %2 to %3), %n items give %4 at %5 (%6 ×; %7)."),
            "With omega %1 (95 % interval %2 to %3), %n item gives %4 at %5 (%6 ×; %7).", items);
    },
    //: %1: McDonald's omega, %2 to %3 its interval; %6: what twice the length gives over the
    //: interval
    QT_TRANSLATE_NOOP("PlannerTexts",
        "With omega %1 (95 % interval %2 to %3), the test gives %4 at %5 × its length (%6)."),
    //: %1: McDonald's omega, %2 to %3 its interval; %n: the test's items now; %4: the items
    //: needed ("65 items"); %6: what is needed over the interval
    [](int items) {
        return countedText(kContext,
            QT_TRANSLATE_N_NOOP("PlannerTexts",
                "With omega %1 (95 % interval %2 to %3), %n items need %4 to reach %5 (%6)."),
            "With omega %1 (95 % interval %2 to %3), %n item needs %4 to reach %5 (%6).", items);
    },
    //: %1: McDonald's omega, %2 to %3 its interval; %4: the factor; %6: the factors over the
    //: interval
    QT_TRANSLATE_NOOP("PlannerTexts",
        "With omega %1 (95 % interval %2 to %3), the test needs %4 × its length to reach %5 "
        "(%6)."),
    //: %1: McDonald's omega, %2 to %3 its interval; %n: the test's items now; %4: the most
    //: items the planner counts; %6: what is needed over the interval
    [](int items) {
        return countedText(kContext,
            QT_TRANSLATE_N_NOOP("PlannerTexts",
                "With omega %1 (95 % interval %2 to %3), %n items need more than %4 items to reach "
                "%5 "
                "(%6)."),
            "With omega %1 (95 % interval %2 to %3), %n item needs more than %4 items to reach %5 "
            "(%6).",
            items);
    },
};

QString plannerText(const char* source)
{
    return QCoreApplication::translate(kContext, source);
}

QString intervalSentence(const PlannerFinding& f, const IntervalTexts& texts)
{
    const QString value = shownText(f.reliability);
    const QString lower = shownText(f.lower);
    const QString upper = shownText(f.upper);
    const QString note = rangeNote(f);
    switch (f.shape) {
    case FindingShape::Doubled:
        if (f.items) {
            return texts.doubledItems(int(*f.items))
                .arg(value, lower, upper, shownText(f.reached),
                    PlannerTexts::itemsText(*f.lengthItems), shownText(f.factor), note);
        }
        return plannerText(texts.doubled)
            .arg(value, lower, upper, shownText(f.reached), shownText(f.factor), note);
    case FindingShape::Needed:
        if (f.items) {
            return texts.neededItems(int(*f.items))
                .arg(value, lower, upper, PlannerTexts::itemsText(*f.lengthItems),
                    shownText(f.target), note);
        }
        return plannerText(texts.needed)
            .arg(value, lower, upper, shownText(f.factor), shownText(f.target), note);
    case FindingShape::BeyondMax:
        return texts.beyondItems(int(*f.items))
            .arg(value, lower, upper, countText(kMaxItems), shownText(f.target), note);
    }
    return {};
}

// "q3", "q3 and q7", "q3, q7 and q11"
QString listText(const QStringList& names)
{
    if (names.size() < 2)
        return names.value(0);
    QString first = names.front();
    for (qsizetype i = 1; i + 1 < names.size(); ++i)
        //: Items of a list before its last two: "q3, q7"
        first = PlannerTexts::tr("%1, %2", "items of a list").arg(first, names[i]);
    //: The last two of a list of items: "q7 and q11" (the others go before with commas)
    return PlannerTexts::tr("%1 and %2").arg(first, names.back());
}

// The sentence for the items kept of those read: "Without q3, q7 and q11, alpha .8642 with 9
// items: 14 items like them reach .90 (12 to 17 over the interval)."
QString withoutSentence(const PlannerFinding& f, const PlannerTexts::DataCase& dataCase)
{
    const QString without = listText(dataCase.without);
    const QString coefficient = dataCase.coefficient == PlannerTexts::Coefficient::Omega
        //: The coefficient the planner plans from, inside a sentence
        ? PlannerTexts::tr("omega")
        //: The coefficient the planner plans from, inside a sentence
        : PlannerTexts::tr("alpha");
    const QString value = shownText(f.reliability);
    const QString note = rangeNote(f);
    const int items = int(f.items.value_or(0));
    switch (f.shape) {
    case FindingShape::Doubled:
        //: %1: the items left out; %2: alpha or omega, %3 its value; %n: the items kept; %4:
        //: twice as many ("18 items"); %5: what they give; %6: the factor; %7: over the interval
        return countedText(kContext,
            QT_TRANSLATE_N_NOOP("PlannerTexts",
                "Without %1, %2 %3 with %n items: %4 like them give %5 (%6 ×; %7)."),
            "Without %1, %2 %3 with %n item: %4 like it give %5 (%6 ×; %7).", items)
            .arg(without, coefficient, value, PlannerTexts::itemsText(f.lengthItems.value_or(0)),
                shownText(f.reached), shownText(f.factor), note);
    case FindingShape::Needed:
        //: %1: the items left out; %2: alpha or omega, %3 its value; %n: the items kept; %4:
        //: the items needed ("14 items"); %5: the target; %6: what is needed over the interval
        return countedText(kContext,
            QT_TRANSLATE_N_NOOP(
                "PlannerTexts", "Without %1, %2 %3 with %n items: %4 like them reach %5 (%6)."),
            "Without %1, %2 %3 with %n item: %4 like it reach %5 (%6).", items)
            .arg(without, coefficient, value, PlannerTexts::itemsText(f.lengthItems.value_or(0)),
                shownText(f.target), note);
    case FindingShape::BeyondMax:
        //: %1: the items left out; %2: alpha or omega, %3 its value; %n: the items kept; %4:
        //: the most items the planner counts; %5: the target; %6: over the interval
        return countedText(kContext,
            QT_TRANSLATE_N_NOOP("PlannerTexts",
                "Without %1, %2 %3 with %n items: more than %4 items like them are needed to "
                "reach %5 (%6)."),
            "Without %1, %2 %3 with %n item: more than %4 items like it are needed to reach %5 "
            "(%6).",
            items)
            .arg(without, coefficient, value, countText(kMaxItems), shownText(f.target), note);
    }
    return {};
}

// What a screen reader says for more items than the planner counts.
QString spokenBeyondMax()
{
    return countedText(kContext, QT_TRANSLATE_N_NOOP("PlannerTexts", "more than %n items"),
        "more than %n item", int(kMaxItems));
}

QString spokenFactor(const QString& factor)
{
    //: A factor of the test's length, as a screen reader says it
    return PlannerTexts::tr("%1 times").arg(factor);
}

// A cell's text and what a screen reader says for it.
struct Cell
{
    QString text;
    QString spoken;
};

Cell cell(const QString& text)
{
    return {text, text};
}

Cell itemsCell(long items)
{
    return {countText(items), PlannerTexts::itemsText(items)};
}

// One end of what reaching a target takes over the interval, in items where they are given.
Cell needCell(const EndNeed& need)
{
    if (!need.reachable)
        return cell(PlannerTexts::tr("never"));
    if (need.items)
        return itemsCell(*need.items);
    if (need.beyondMax)
        return {PlannerTexts::tr("more than %1").arg(countText(kMaxItems)), spokenBeyondMax()};
    const QString factor = shownText(::factorText(need.factor));
    return {factor, spokenFactor(factor)};
}

void addRow(PlannerTable& table, const std::vector<Cell>& row)
{
    QStringList texts;
    QStringList spoken;
    for (const Cell& each : row) {
        texts << each.text;
        spoken << each.spoken;
    }
    table.cells.push_back(texts);
    table.spoken.push_back(spoken);
}

void addHeaders(PlannerTable& table, const QStringList& headers)
{
    table.cells.push_back(headers);
    table.spoken.push_back(headers);
}

QString changeText(LengthChange change)
{
    switch (change) {
    case LengthChange::AsIs:
        //: The target's whole items are those the test has
        return PlannerTexts::tr("as is");
    case LengthChange::Longer:
        return PlannerTexts::tr("longer");
    case LengthChange::Shorter:
        return PlannerTexts::tr("shorter");
    }
    return {};
}

} // namespace

QString PlannerTexts::sentence(const PlannerInputs& inputs, const DataCase& dataCase)
{
    return sentence(plannerFinding(inputs), dataCase);
}

QString PlannerTexts::sentence(const PlannerFinding& finding, const DataCase& dataCase)
{
    if (!finding.range)
        return plainSentence(finding);
    if (!dataCase.without.isEmpty() && finding.items)
        return withoutSentence(finding, dataCase);
    return intervalSentence(
        finding, dataCase.coefficient == Coefficient::Omega ? kOmegaTexts : kAlphaTexts);
}

PlannerTable PlannerTexts::lengthsTable(const PlannerInputs& inputs)
{
    PlannerTable table;
    //: Column headers of the table of lengths; "From" and "To" span the 95 % interval
    QStringList headers{tr("Length")};
    if (inputs.items)
        headers << tr("Items");
    headers << tr("Reliability");
    if (inputs.interval)
        headers << tr("From") << tr("To");
    addHeaders(table, headers);
    for (const LengthRow& row : lengthRows(inputs)) {
        //: A length as a factor of the current one: "½ ×", "2 ×"
        std::vector<Cell> line{cell(tr("%1 ×").arg(shownText(row.shownFactor)))};
        if (row.items)
            line.push_back(itemsCell(*row.items));
        line.push_back(cell(shownText(resultText(row.reliability))));
        if (const auto& range = row.overInterval) {
            // A lower end below zero predicts nothing.
            line.push_back(cell(
                range->atLower ? shownText(resultText(*range->atLower)) : QStringLiteral("–")));
            line.push_back(cell(shownText(resultText(range->atUpper))));
        }
        addRow(table, line);
    }
    return table;
}

PlannerTable PlannerTexts::targetsTable(const PlannerInputs& inputs)
{
    PlannerTable table;
    //: Column headers of the table of targets; "Length" says whether the test grows or shrinks
    QStringList headers{tr("Target"), tr("Factor")};
    if (inputs.items)
        headers << tr("Items");
    // The range follows the items where they are given, else the factor.
    if (inputs.interval)
        headers << tr("From") << tr("To");
    if (inputs.items)
        headers << tr("Reliability");
    headers << tr("Length", "longer, shorter or as is");
    addHeaders(table, headers);
    for (const TargetRow& row : targetRows(inputs)) {
        const QString target = shownText(reliabilityText(row.target));
        const QString factor = shownText(::factorText(row.factor));
        std::vector<Cell> line{cell(row.own ? tr("%1 (your target)").arg(target) : target),
            {factor, spokenFactor(factor)}};
        if (inputs.items) {
            if (row.beyondMax)
                line.push_back({tr("more than %1").arg(countText(kMaxItems)), spokenBeyondMax()});
            else
                line.push_back(itemsCell(*row.items));
        }
        if (row.overInterval) {
            line.push_back(needCell(row.overInterval->fewest));
            line.push_back(needCell(row.overInterval->most));
        }
        if (inputs.items)
            line.push_back(row.reached ? cell(shownText(resultText(*row.reached))) : Cell{});
        line.push_back(cell(changeText(row.change)));
        addRow(table, line);
    }
    return table;
}

QString PlannerTexts::markerReading(const PlannerInputs& inputs, double length)
{
    const MarkerReading reading = readMarker(inputs, length);
    if (reading.items) {
        return countedText(kContext,
            QT_TRANSLATE_N_NOOP("PlannerTexts", "%n items, reliability %1"),
            "%n item, reliability %1", int(*reading.items))
            .arg(shownText(reading.reliability));
    }
    return tr("%1 ×, reliability %2")
        .arg(shownText(reading.factor), shownText(reading.reliability));
}

QString PlannerTexts::crossingLabel(const PlannerCurve& curve)
{
    if (!curve.crossing)
        return {};
    if (curve.crossingItems)
        return itemsText(*curve.crossingItems);
    return tr("%1 ×").arg(shownText(curve.crossingFactor));
}

QString PlannerTexts::itemsText(long items)
{
    return countedText(
        kContext, QT_TRANSLATE_N_NOOP("PlannerTexts", "%n items"), "%n item", int(items));
}

QString PlannerTexts::factorText(const Fraction& factor)
{
    return tr("%1 ×").arg(shownText(::factorText(factor)));
}
