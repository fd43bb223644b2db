#include "SavReader.h"

#include <QFile>

#include <readstat.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

struct Variable
{
    QString name;
    QString label;
    std::string labelSet;
    bool text = false;
    std::vector<std::pair<double, double>> missing; // user-missing ranges
};

struct SavReading
{
    const readers::TableSink* sink = nullptr;
    std::vector<Variable> variables;
    std::map<std::string, std::vector<double>> labelled; // label set: labelled values
    std::vector<readers::TableCell> row;
    long rows = -1;
    bool columnsSent = false;
    bool stopped = false;
    QString message;

    bool sendColumns()
    {
        columnsSent = true;
        if (!sink->columns)
            return true;
        std::vector<readers::TableColumn> columns;
        columns.reserve(variables.size());
        for (const Variable& variable : variables) {
            readers::TableColumn column{variable.name, std::nullopt, variable.label};
            const auto found = labelled.find(variable.labelSet);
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
                const auto [lowest, highest] = std::minmax_element(values.begin(), values.end());
                if (values.size() >= 2 && *lowest < *highest)
                    column.scale = std::make_pair(*lowest, *highest);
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
    entry.labelSet = labelSet ? labelSet : "";
    entry.text = readstat_variable_get_type_class(variable) == READSTAT_TYPE_CLASS_STRING;
    if (!entry.text) {
        const int ranges = readstat_variable_get_missing_ranges_count(variable);
        for (int i = 0; i < ranges; ++i) {
            entry.missing.emplace_back(
                readstat_double_value(readstat_variable_get_missing_range_lo(variable, i)),
                readstat_double_value(readstat_variable_get_missing_range_hi(variable, i)));
        }
    }
    return READSTAT_HANDLER_OK;
}

int onValueLabel(const char* labelSet, readstat_value_t value, const char*, void* context)
{
    if (readstat_value_type_class(value) != READSTAT_TYPE_CLASS_NUMERIC
        || readstat_value_is_system_missing(value) || readstat_value_is_tagged_missing(value))
        return READSTAT_HANDLER_OK;
    static_cast<SavReading*>(context)->labelled[labelSet].push_back(readstat_double_value(value));
    return READSTAT_HANDLER_OK;
}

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
    cell = readers::TableCell();
    if (!readstat_value_is_missing(value, variable)) {
        if (readstat_value_type_class(value) == READSTAT_TYPE_CLASS_STRING) {
            const char* text = readstat_string_value(value);
            if (text && *text) {
                cell.kind = readers::TableCell::Kind::Text;
                cell.text = QString::fromUtf8(text);
            }
        } else {
            cell.kind = readers::TableCell::Kind::Number;
            cell.number = readstat_double_value(value);
        }
    }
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

readers::TableRead readSavFile(const QString& path, const readers::TableSink& sink, QString* error)
{
    SavReading reading;
    reading.sink = &sink;
    readstat_parser_t* parser = readstat_parser_init();
    readstat_set_metadata_handler(parser, onMetadata);
    readstat_set_variable_handler(parser, onVariable);
    readstat_set_value_label_handler(parser, onValueLabel);
    readstat_set_value_handler(parser, onValue);
    readstat_set_error_handler(parser, onError);
    readstat_set_progress_handler(parser, onProgress);
    const readstat_error_t result
        = readstat_parse_sav(parser, QFile::encodeName(path).constData(), &reading);
    readstat_parser_free(parser);
    if (reading.stopped)
        return readers::TableRead::Stopped;
    if (result != READSTAT_OK) {
        *error = QString::fromUtf8(readstat_error_message(result));
        if (!reading.message.isEmpty())
            *error += QLatin1String(": ") + reading.message;
        return readers::TableRead::Failed;
    }
    if (!reading.columnsSent && !reading.sendColumns())
        return readers::TableRead::Stopped;
    return readers::TableRead::Done;
}
