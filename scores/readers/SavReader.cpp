/*
 * Reads a statistics program's file through ReadStat's callback parser. readSavFile registers the
 * handlers and passes one SavReading to each of them as the context pointer. onVariable and
 * onValueLabel gather the variables, user-missing ranges and labelled values. The first onValue
 * call sends the columns built from them, each later call fills one cell of a reused row, and the
 * last variable's cell hands that row to the sink. A sink that refuses sets stopped and aborts the
 * parse. A file with no cases gets its columns after parsing.
 */
#include "SavReader.h"

#include <QFile>

#include <readstat.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace {

// One column as the file declares it. labelSet names the value labels in labelled and labels, and
// is empty when there are none or they are not read.
struct Variable
{
    QString name;
    QString label;
    std::string labelSet;
    bool text = false;
    bool date = false; // a date or time format: seconds since 1582
    std::vector<std::pair<double, double>> missing; // user-missing ranges
};

// The state all handlers share. The handlers fill it, and readSavFile reads stopped and message
// after the parse.
struct SavReading
{
    const readers::TableSink* sink = nullptr;
    std::vector<Variable> variables;
    std::map<std::string, std::vector<double>> labelled; // label set: labelled values
    std::map<std::string, std::vector<std::pair<double, QString>>> labels; // and their labels
    std::vector<readers::TableCell> row;
    long rows = -1;
    bool labelSets = false; // whether the label sets' names are read
    // Makes sure the columns go out once, either at the first value or after the parse.
    bool columnsSent = false;
    // Checked before the parse result, so a stop asked for by the sink ends as Stopped and not as
    // Failed.
    bool stopped = false;
    // Only the last error text ReadStat reported is kept.
    QString message;

    // Returns false only when the sink's columns callback refuses them. With no callback the
    // columns count as sent.
    bool sendColumns()
    {
        columnsSent = true;
        if (!sink->columns)
            return true;
        std::vector<readers::TableColumn> columns;
        columns.reserve(variables.size());
        for (const Variable& variable : variables) {
            readers::TableColumn column{
                variable.name, std::nullopt, {}, variable.date, variable.label};
            const auto found = labelled.find(variable.labelSet);
            // Text variables and variables whose label set has no labelled values get neither a
            // scale nor labels.
            if (!variable.text && found != labelled.end()) {
                // The scale runs over the labelled answers; codes for missing answers
                // (99 "no answer") are no part of it.
                std::vector<double> values;
                for (const double value : found->second) {
                    const bool isMissing = std::any_of(variable.missing.begin(),
                        variable.missing.end(), [value](const std::pair<double, double>& range) {
                            return value >= range.first && value <= range.second;
                        });
                    if (!isMissing)
                        values.push_back(value);
                }
                // Example: labels on 1 to 5 and on 99, with the missing range 99–99, leave {1,…,5}
                // and so the scale (1, 5). The size test comes first, so the iterators are
                // dereferenced only when there are two values or more. One value, or all values
                // equal, gives no scale.
                const auto [lowest, highest] = std::minmax_element(values.begin(), values.end());
                if (values.size() >= 2 && *lowest < *highest)
                    column.scale = std::make_pair(*lowest, *highest);
                // Labels are kept only for values that are not missing. They are kept even when no
                // scale was set.
                for (const auto& [value, label] : labels[variable.labelSet]) {
                    if (std::find(values.begin(), values.end(), value) != values.end())
                        column.labels.emplace_back(value, label);
                }
            }
            columns.push_back(std::move(column));
        }
        return sink->columns(columns);
    }
};

int onMetadata(readstat_metadata_t* metadata, void* context)
{
    static_cast<SavReading*>(context)->rows = readstat_get_row_count(metadata);
    return READSTAT_HANDLER_OK;
}

// The vector grows to the highest index seen, so variables may arrive in any order. A negative
// index aborts without setting stopped, so it is not taken for the sink's stop.
int onVariable(int index, readstat_variable_t* variable, const char* labelSet, void* context)
{
    auto* reading = static_cast<SavReading*>(context);
    if (index < 0)
        return READSTAT_HANDLER_ABORT;
    if (static_cast<std::size_t>(index) >= reading->variables.size())
        reading->variables.resize(static_cast<std::size_t>(index) + 1);
    Variable& entry = reading->variables[static_cast<std::size_t>(index)];
    entry.name = QString::fromUtf8(readstat_variable_get_name(variable));
    if (const char* label = readstat_variable_get_label(variable))
        entry.label = QString::fromUtf8(label);
    // ReadStat 1.1.8 hands on a Stata file's label set name as the file has it, without an end
    // where it fills its field: only SPSS files' names are taken (their scale comes from them).
    entry.labelSet = labelSet && reading->labelSets ? labelSet : "";
    entry.text = readstat_variable_get_type_class(variable) == READSTAT_TYPE_CLASS_STRING;
    if (const char* format = readstat_variable_get_format(variable)) {
        const std::string_view name(format);
        // Any format containing DATE or TIME counts as a date, and so does one starting with QYR,
        // MOYR, WKYR, WKDAY, MONTH or DTIME. Example: "MOYR7" is a date and "F8.2" is not.
        entry.date = name.find("DATE") != std::string_view::npos
            || name.find("TIME") != std::string_view::npos || name.rfind("QYR", 0) == 0
            || name.rfind("MOYR", 0) == 0 || name.rfind("WKYR", 0) == 0
            || name.rfind("WKDAY", 0) == 0 || name.rfind("MONTH", 0) == 0
            || name.rfind("DTIME", 0) == 0;
    }
    if (!entry.text) {
        // Each range includes both ends, as sendColumns tests it. Text variables get no ranges.
        const int ranges = readstat_variable_get_missing_ranges_count(variable);
        for (int i = 0; i < ranges; ++i) {
            entry.missing.emplace_back(
                readstat_double_value(readstat_variable_get_missing_range_lo(variable, i)),
                readstat_double_value(readstat_variable_get_missing_range_hi(variable, i)));
        }
    }
    return READSTAT_HANDLER_OK;
}

int onValueLabel(const char* labelSet, readstat_value_t value, const char* label, void* context)
{
    // Value labels are skipped unless label sets are read. Text values and values marked system-
    // or tag-missing are skipped too. Repeated values are appended again.
    if (!static_cast<SavReading*>(context)->labelSets
        || readstat_value_type_class(value) != READSTAT_TYPE_CLASS_NUMERIC
        || readstat_value_is_system_missing(value) || readstat_value_is_tagged_missing(value))
        return READSTAT_HANDLER_OK;
    auto* reading = static_cast<SavReading*>(context);
    reading->labelled[labelSet].push_back(readstat_double_value(value));
    reading->labels[labelSet].emplace_back(
        readstat_double_value(value), QString::fromUtf8(label ? label : ""));
    return READSTAT_HANDLER_OK;
}

// case_ counts from 0, so the sink gets case_ + 1 as the row number.
int onValue(int case_, readstat_variable_t* variable, readstat_value_t value, void* context)
{
    auto* reading = static_cast<SavReading*>(context);
    if (!reading->columnsSent && !reading->sendColumns()) {
        reading->stopped = true;
        return READSTAT_HANDLER_ABORT;
    }
    const int index = readstat_variable_get_index(variable);
    if (index < 0 || static_cast<std::size_t>(index) >= reading->variables.size())
        return READSTAT_HANDLER_ABORT;
    std::vector<readers::TableCell>& row = reading->row;
    row.resize(reading->variables.size());
    readers::TableCell& cell = row[static_cast<std::size_t>(index)];
    // The row vector is reused across cases. Clearing the cell first keeps a value from the case
    // before out of a cell that is empty in this one.
    cell = readers::TableCell();
    // System-missing and user-missing values, empty strings and NaN all leave the cell empty.
    if (!readstat_value_is_missing(value, variable)) {
        if (readstat_value_type_class(value) == READSTAT_TYPE_CLASS_STRING) {
            const char* text = readstat_string_value(value);
            if (text && *text) {
                cell.kind = readers::TableCell::Kind::Text;
                cell.text = QString::fromUtf8(text);
            }
        } else if (const double number = readstat_double_value(value); std::isfinite(number)) {
            cell.kind = readers::TableCell::Kind::Number;
            cell.number = number;
        } else if (!std::isnan(number)) {
            // An infinity is no score: handed on as text, for the message text would get.
            cell.kind = readers::TableCell::Kind::Text;
            cell.text = number > 0 ? QStringLiteral("inf") : QStringLiteral("-inf");
        }
    }
    // The row is complete only at the cell of the last variable. It is handed on then, so values
    // are expected in variable order within a case.
    if (static_cast<std::size_t>(index) + 1 == reading->variables.size()) {
        if (!reading->sink->row(row, case_ + 1)) {
            reading->stopped = true;
            return READSTAT_HANDLER_ABORT;
        }
    }
    return READSTAT_HANDLER_OK;
}

void onError(const char* message, void* context)
{
    auto* reading = static_cast<SavReading*>(context);
    reading->message = QString::fromUtf8(message).trimmed();
}

// A progress callback returning false stops the reading like any other refusal by the sink.
int onProgress(double fraction, void* context)
{
    auto* reading = static_cast<SavReading*>(context);
    if (reading->sink->progress && !reading->sink->progress(fraction)) {
        reading->stopped = true;
        return READSTAT_HANDLER_ABORT;
    }
    return READSTAT_HANDLER_OK;
}

} // namespace

readers::TableRead readSavFile(
    const QString& path, const QString& kind, const readers::TableSink& sink, QString* error)
{
    SavReading reading;
    reading.sink = &sink;
    // Label sets are read only for "sav", which also decides whether scales and labels appear on
    // the columns.
    reading.labelSets = kind == QLatin1String("sav");
    readstat_parser_t* parser = readstat_parser_init();
    readstat_set_metadata_handler(parser, onMetadata);
    readstat_set_variable_handler(parser, onVariable);
    readstat_set_value_label_handler(parser, onValueLabel);
    readstat_set_value_handler(parser, onValue);
    readstat_set_error_handler(parser, onError);
    readstat_set_progress_handler(parser, onProgress);
    using Parse = readstat_error_t (*)(readstat_parser_t*, const char*, void*);
    // Any kind not named below, .zsav included, is parsed as .sav.
    Parse parse = readstat_parse_sav; // also .zsav
    if (kind == QLatin1String("dta"))
        parse = readstat_parse_dta;
    else if (kind == QLatin1String("por"))
        parse = readstat_parse_por;
    else if (kind == QLatin1String("sas7bdat"))
        parse = readstat_parse_sas7bdat;
    else if (kind == QLatin1String("xpt"))
        parse = readstat_parse_xport;
    const readstat_error_t result = parse(parser, QFile::encodeName(path).constData(), &reading);
    // The parser is freed before the outcome is checked, because the handlers have finished by
    // then.
    readstat_parser_free(parser);
    if (reading.stopped)
        return readers::TableRead::Stopped;
    // The error text is ReadStat's message for the code, followed by ": " and the last handler
    // message when there is one.
    if (result != READSTAT_OK) {
        *error = QString::fromUtf8(readstat_error_message(result));
        if (!reading.message.isEmpty())
            *error += QLatin1String(": ") + reading.message;
        return readers::TableRead::Failed;
    }
    // Without a single value onValue never ran, so the columns are sent here. A refusal then
    // counts as Stopped.
    if (!reading.columnsSent && !reading.sendColumns())
        return readers::TableRead::Stopped;
    return readers::TableRead::Done;
}
