#include "DataCommand.h"

#include "CommandLine.h"

#include "DataReport.h"
#include "ItemData.h"
#include "ItemsWithInterval.h"
#include "JsonWriter.h"
#include "LengthPlanner.h"
#include "NumberText.h"
#include "PlannerTexts.h"
#include "QuietStreams.h"
#include "Reliability.h"
#include "Tables.h"

#include <QTextStream>

#include <algorithm>
#include <exception>
#include <limits>
#include <utility>

namespace {

// A message or report for the terminal: names from a file never reach it with their control
// characters.
QString printable(const QString& text)
{
    return ItemNames::printable(text, ItemNames::LineBreaks::Keep);
}

// The data with its names as printed.
ItemData printableNames(ItemData data)
{
    data.file = ItemNames::printable(data.file);
    data.sheet = ItemNames::printable(data.sheet);
    for (QString& note : data.notes)
        note = ItemNames::printable(note);
    for (ItemColumn& column : data.items)
        column.name = ItemNames::printable(column.name);
    for (QString& name : data.leftOut)
        name = ItemNames::printable(name);
    for (LeftOutColumn& column : data.leftOutColumns)
        column.name = ItemNames::printable(column.name);
    return data;
}

void writeOptional(JsonWriter& json, std::optional<long> number)
{
    if (number)
        json.value(*number);
    else
        json.null();
}

void writeInterval(JsonWriter& json, const std::optional<std::pair<double, double>>& interval)
{
    if (!interval) {
        json.null();
        return;
    }
    json.beginArray();
    json.value(interval->first);
    json.value(interval->second);
    json.endArray();
}

// Why omega is missing, as scripts read it.
const char* omegaFaultKey(OmegaFault fault)
{
    switch (fault) {
    case OmegaFault::None:
        break;
    case OmegaFault::Unavailable:
        return "unavailable";
    case OmegaFault::TooFewItems:
        return "too_few_items";
    case OmegaFault::TooManyItems:
        return "too_many_items";
    case OmegaFault::NotPositiveDefinite:
        return "singular";
    case OmegaFault::NotConverged:
        return "not_converged";
    case OmegaFault::Heywood:
        return "heywood";
    }
    return nullptr;
}

void writeSplitHalf(JsonWriter& json, const SplitHalf& half)
{
    json.beginObject();
    json.key("r");
    json.value(half.r);
    json.key("spearman_brown");
    json.value(half.spearmanBrown);
    json.key("spearman_brown_unequal");
    json.value(half.spearmanBrownUnequal);
    json.key("guttman");
    json.value(half.guttman);
    json.endObject();
}

} // namespace

DataCommand::DataCommand(QString programName, DataRequest request)
    : m_programName(std::move(programName))
    , m_request(std::move(request))
{ }

int DataCommand::fail(QTextStream& err, const QString& message) const
{
    err << CommandLine::problemLine(m_programName, printable(message)) << '\n';
    err.flush();
    return 2;
}

int DataCommand::run(QTextStream& out, QTextStream& err) const
{
    const QString& file = m_request.file;
    ItemData data;
    ReadControl control;
    control.sheet = m_request.sheet;
    // The reader's message names the file and where in it; it stands alone.
    const auto read = [&](const std::optional<std::vector<std::size_t>>& only,
                          std::optional<TotalChoice> totals = std::nullopt) -> int {
        try {
            // Spreadsheets' libraries may write warnings of their own on either stream.
            std::optional<QuietStreams> quiet;
            if (readers::isTableFile(file))
                quiet.emplace();
            ItemReadOptions options{m_request.missingCodes};
            options.totals = std::move(totals);
            options.key = m_request.key;
            data = readItemData(file, only, control, options);
            return 0;
        } catch (const ItemDataError& error) {
            err << printable(QString::fromUtf8(error.what())) << '\n';
            err.flush();
            return 2;
        } catch (const std::exception& error) {
            err << CommandLine::problemLine(
                m_programName, printable(QString::fromUtf8(error.what())))
                << '\n';
            err.flush();
            return 1;
        }
    };
    if (const int status = read(std::nullopt))
        return status;
    // Read again, it must be the same file.
    control.unchanged = data.stamp;

    QStringList allNames;
    for (const ItemColumn& column : data.items)
        allNames << column.name;
    // What is wrong with a name given for an item, if anything.
    const auto notAnItem = [&](const QString& name) -> QString {
        if (allNames.contains(name))
            return {};
        if (data.leftOut.contains(name))
            return tr("'%1' in %2 is no item: not all of its cells are numbers").arg(name, file);
        return tr("%1 has no item '%2'").arg(file, name);
    };
    // Items by name or by range over the item columns, in the file's order.
    const auto find = [&](const std::vector<ItemName>& names, std::vector<std::size_t>* columns) {
        const ItemNames::Resolved resolved = ItemNames::resolve(names, allNames);
        if (!resolved.error.isEmpty())
            //: %1 is the file, %2 what is wrong with the items named
            return tr("%1: %2").arg(file, resolved.error);
        if (!resolved.unknown.isEmpty())
            return notAnItem(resolved.unknown);
        *columns = resolved.columns;
        return QString();
    };
    std::vector<std::size_t> asked;
    std::vector<std::size_t> reversed;
    if (const QString problem = find(m_request.items, &asked); !problem.isEmpty())
        return fail(err, problem);
    if (const QString problem = find(m_request.reversed, &reversed); !problem.isEmpty())
        return fail(err, problem);
    // A range may take in an item named beside it, or another range.
    for (const auto& [option, columns] : {std::pair{QStringLiteral("items"), &asked},
             std::pair{QStringLiteral("reverse"), &reversed}}) {
        for (auto at = columns->begin(); at != columns->end(); ++at) {
            if (std::find(columns->begin(), at, *at) != at)
                //: %1 is an option's name: items or reverse; %2 an item's name.
                return fail(err, tr("--%1 names '%2' twice").arg(option, allNames[qsizetype(*at)]));
        }
    }
    for (const std::size_t item : reversed) {
        if (!asked.empty() && std::find(asked.begin(), asked.end(), item) == asked.end())
            return fail(err,
                tr("--reverse names '%1', which --items leaves out")
                    .arg(allNames[qsizetype(item)]));
    }

    // Missing cells are left out listwise over the chosen items only, and a column left out
    // that --items takes was not gathered: then the file is read again for those items.
    const std::vector<std::size_t> chosenItems = asked.empty() ? data.gathered : asked;
    std::vector<bool> reversedChosen;
    for (const std::size_t item : chosenItems)
        reversedChosen.push_back(
            std::find(reversed.begin(), reversed.end(), item) != reversed.end());
    // The persons' totals, honouring reversal, come from reading: the first pass over the file
    // gives them only for all its items unreversed. A read for the chosen items asks for them.
    const TotalChoice totals{chosenItems, reversedChosen};
    std::optional<std::vector<std::size_t>> columns = gatheredColumns(data, chosenItems);
    if (!columns) {
        if (const int status = read(chosenItems, totals))
            return status;
        columns = gatheredColumns(data, chosenItems);
        if (!columns)
            return fail(err, tr("%1: an item was not read").arg(file));
    }
    if (!totalsFor(data, chosenItems, reversedChosen) && chosenItems.size() >= 2
        && data.moments.count() >= 3) {
        if (const int status = read(chosenItems, totals))
            return status;
        columns = gatheredColumns(data, chosenItems);
        if (!columns)
            return fail(err, tr("%1: an item was not read").arg(file));
    }
    // The chosen items as columns of the moments gathered, in the order asked for.
    ItemChoice choice;
    choice.columns = *columns;
    choice.totals = totalsFor(data, chosenItems, reversedChosen);
    QStringList chosenNames;
    for (const std::size_t item : chosenItems) {
        chosenNames << data.items[item].name;
        choice.scale.push_back(itemScale(data.items[item], m_request.scale));
    }
    choice.reversed = reversedChosen;
    if (choice.columns.size() < 2 && m_request.items.empty()) {
        // Columns of numbers left out could be the items: say which, and how to take them.
        QStringList numbers;
        for (const LeftOutColumn& column : data.leftOutColumns) {
            if (column.item)
                numbers << column.name;
        }
        if (!numbers.isEmpty())
            //: %1 the file, %2 the items taken (0 or 1), %3 the columns of numbers left out
            return fail(err,
                tr("alpha needs at least 2 items, and %1 has %2 that look like items; --items "
                   "takes those left out: %3")
                    .arg(file)
                    .arg(choice.columns.size())
                    .arg(numbers.join(QStringLiteral(", "))));
    }
    if (choice.columns.size() < 2) {
        return fail(err,
            m_request.items.empty() ? tr("alpha needs at least 2 items, and %1 has %2")
                                          .arg(file)
                                          .arg(choice.columns.size())
                                    : tr("alpha needs at least 2 items, and --items names %1")
                                          .arg(choice.columns.size()));
    }
    if (data.moments.count() < 3)
        return fail(err,
            tr("alpha needs at least 3 persons with every item chosen, and %1 has %2")
                .arg(file)
                .arg(data.moments.count()));

    const ReliabilityReport report = analyseReliability(data.moments, choice);
    // The words are the data window's, so both say the same.
    const DataReport shown(printableNames(data), choice, report);
    // What scripts read never changes with the language: the warnings go in their source words.
    out << (m_request.json ? jsonText(data, chosenNames, chosenItems, report,
                DataReport::warningTexts(choice, report, chosenNames, DataReport::Words::Source)
                    + DataReport::dataWarnings(data, report.complete, DataReport::Words::Source))
                           : plainText(shown, report));
    out.flush();
    return 0;
}

QString DataCommand::jsonText(const ItemData& data, const QStringList& names,
    const std::vector<std::size_t>& chosen, const ReliabilityReport& report,
    const QStringList& warnings) const
{
    const QString& file = m_request.file;
    JsonWriter json;
    json.beginObject();
    json.key("file");
    json.value(file);
    // Of a workbook, the sheet read; what reading did that the person should know.
    json.key("sheet");
    if (data.sheet.isEmpty())
        json.null();
    else
        json.value(data.sheet);
    json.key("notes");
    json.beginArray();
    for (const QString& note : data.notes)
        json.value(note);
    json.endArray();
    json.key("persons");
    json.value(data.persons);
    json.key("complete");
    json.value(report.complete);
    json.key("items");
    json.value(static_cast<long>(report.items));
    json.key("alpha");
    json.value(report.alpha);
    json.key("alpha_ci");
    writeInterval(json, report.alphaInterval);
    // Every item scored 0 or 1: alpha is KR-20.
    json.key("kr20");
    json.value(report.dichotomous);
    json.key("alpha_standardized");
    json.value(report.alphaStandardized);
    json.key("lambda2");
    json.value(report.lambda2);
    json.key("omega");
    json.value(report.omega);
    json.key("omega_ci");
    writeInterval(json, report.omegaInterval);
    json.key("omega_fault");
    if (const char* fault = omegaFaultKey(report.omegaFault))
        json.value(QString::fromLatin1(fault));
    else
        json.null();
    json.key("total");
    json.beginObject();
    json.key("mean");
    json.value(report.totalMean);
    json.key("sd");
    json.value(report.totalSd);
    json.key("min");
    json.value(report.totalLowest);
    json.key("max");
    json.value(report.totalHighest);
    json.endObject();
    json.key("sem");
    json.value(report.sem);
    json.key("inter_item_r");
    if (report.interItemR) {
        json.beginObject();
        json.key("mean");
        json.value(report.interItemR->mean);
        json.key("min");
        json.value(report.interItemR->lowest);
        json.key("max");
        json.value(report.interItemR->highest);
        json.endObject();
    } else {
        json.null();
    }
    json.key("odd_even");
    writeSplitHalf(json, report.oddEven);
    json.key("first_second");
    writeSplitHalf(json, report.firstSecond);
    json.key("item_statistics");
    json.beginArray();
    for (std::size_t i = 0; i < report.itemStatistics.size(); ++i) {
        const ItemStatistic& item = report.itemStatistics[i];
        json.beginObject();
        json.key("name");
        json.value(names[qsizetype(i)]);
        json.key("mean");
        json.value(item.mean);
        json.key("sd");
        json.value(item.sd);
        json.key("item_rest_r");
        json.value(item.itemRestR);
        json.key("alpha_if_deleted");
        json.value(item.alphaIfDeleted);
        if (item.difficulty) {
            json.key("difficulty");
            json.value(*item.difficulty);
        }
        // The share of persons without a score on the item.
        json.key("missing");
        json.value(i < chosen.size() && data.persons > 0
                ? double(data.items[chosen[i]].missing) / double(data.persons)
                : 0.0);
        json.endObject();
    }
    json.endArray();
    // The items dropped one after another while alpha rises, with alpha after each.
    json.key("drop_sequence");
    json.beginArray();
    for (const DropStep& step : report.dropSequence) {
        json.beginObject();
        json.key("item");
        json.value(names.value(qsizetype(step.item)));
        json.key("alpha");
        json.value(step.alpha);
        json.endObject();
    }
    json.endArray();
    json.key("left_out");
    json.beginArray();
    for (const LeftOutColumn& column : data.leftOutColumns) {
        json.beginObject();
        json.key("name");
        json.value(column.name);
        json.key("reason");
        json.value(columnKindKey(column.why));
        json.endObject();
    }
    json.endArray();
    json.key("missing_codes");
    json.beginArray();
    for (const double code : data.missingCodes)
        json.value(code);
    json.endArray();
    json.key("labelled_missing");
    json.beginArray();
    for (const auto& [code, label] : data.labelledMissing) {
        json.beginObject();
        json.key("value");
        json.value(code);
        json.key("label");
        json.value(label);
        json.endObject();
    }
    json.endArray();
    json.key("scale");
    if (m_request.scale) {
        json.beginArray();
        json.value(m_request.scale->first);
        json.value(m_request.scale->second);
        json.endArray();
    } else {
        json.null();
    }
    json.key("warnings");
    json.beginArray();
    for (const QString& warning : warnings)
        json.value(warning);
    json.endArray();
    if (m_request.target) {
        json.key("target");
        json.beginObject();
        json.key("reliability");
        json.value(m_request.targetValue);
        // From alpha and its interval as shown, so the planner plans the same.
        const ItemsWithInterval needed = wholeItemsWithInterval(
            report.alpha.value_or(std::numeric_limits<double>::quiet_NaN()), report.alphaInterval,
            static_cast<long>(report.items), *m_request.target, kMaxItems);
        json.key("items");
        writeOptional(json, needed.items);
        json.key("items_ci");
        if (report.alphaInterval) {
            json.beginArray();
            writeOptional(json, needed.lowest);
            writeOptional(json, needed.highest);
            json.endArray();
        } else {
            json.null();
        }
        json.endObject();
    }
    json.endObject();
    return QString::fromStdString(json.text());
}

QString DataCommand::plainText(const DataReport& shown, const ReliabilityReport& report) const
{
    QString text = shown.plainText();
    if (!text.endsWith(u'\n'))
        text += u'\n';
    if (!m_request.target)
        return text;
    // The planner's sentence, from alpha and its interval as the planner takes them.
    const auto asShown = [](const std::optional<double>& value) {
        return value ? resultText(*value) : std::string();
    };
    const PlannerReading reading = readPlannerInputs(asShown(report.alpha),
        std::to_string(report.items), m_request.targetText.toStdString(),
        asShown(report.alphaInterval ? std::optional(report.alphaInterval->first) : std::nullopt),
        asShown(report.alphaInterval ? std::optional(report.alphaInterval->second) : std::nullopt));
    if (reading.inputs && reading.inputs->exactTarget)
        text += u'\n' + PlannerTexts::sentence(*reading.inputs) + u'\n';
    else
        text += u'\n'
            + tr("Alpha must be above 0 and below 1 to plan the length: no length of test "
                 "reaches %1 from it.")
                  .arg(m_request.targetText)
            + u'\n';
    return text;
}
