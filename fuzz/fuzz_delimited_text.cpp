// Delimited text and score tables over any bytes: no crash and no undefined behaviour; the
// same rows (or the same fault at the same place) whether the bytes come whole or one at a
// time; without quotes, the rows a plain split of the lines gives; and the persons, complete
// persons and moments of a table as a re-count over those rows finds them.

#include "Oracle.h"

#include "DelimitedText.h"
#include "ScoreTable.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Reading
{
    std::vector<std::vector<std::string>> rows;
    std::vector<std::vector<long>> lines;
    std::optional<DelimitedTextError> error;
    char separator = 0;
};

Reading read(std::string_view text, bool byteByByte)
{
    Reading reading;
    std::size_t at = 0;
    DelimitedText reader(
        [&](char* buffer, std::size_t size) -> std::size_t {
            const std::size_t count = std::min(byteByByte ? 1 : size, text.size() - at);
            std::copy_n(text.data() + at, count, buffer);
            at += count;
            return count;
        },
        16);
    try {
        reading.separator = reader.separator();
        std::vector<std::string_view> fields;
        while (reader.next(fields)) {
            reading.rows.emplace_back(fields.begin(), fields.end());
            reading.lines.push_back(reader.fieldLines());
        }
    } catch (const DelimitedTextError& error) {
        reading.error = error;
    }
    return reading;
}

// Lines split at LF, CR LF or CR, empty ones left out, each split at the separator.
std::vector<std::vector<std::string>> plainSplit(std::string_view text, char separator)
{
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    std::vector<std::vector<std::string>> rows;
    std::string line;
    const auto endLine = [&] {
        if (!line.empty()) {
            std::vector<std::string> fields(1);
            for (const char c : line) {
                if (c == separator)
                    fields.emplace_back();
                else
                    fields.back() += c;
            }
            rows.push_back(fields);
        }
        line.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' || text[i] == '\r') {
            endLine();
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            line += text[i];
        }
    }
    endLine();
    return rows;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Reading whole = read(text, false);
    const Reading bytes = read(text, true);
    const std::string input(text);
    require(
        whole.separator == bytes.separator, "the separator does not depend on the chunks", input);
    require(whole.error.has_value() == bytes.error.has_value(),
        "a fault is found whatever the chunks", input);
    if (whole.error) {
        require(whole.error->kind == bytes.error->kind && whole.error->line == bytes.error->line
                && whole.error->column == bytes.error->column
                && whole.error->offset == bytes.error->offset,
            "a fault is placed alike whatever the chunks", input);
        require(whole.error->offset <= size, "a fault lies within the text", input);
        return 0;
    }
    require(whole.rows == bytes.rows && whole.lines == bytes.lines,
        "the rows do not depend on the chunks", input);
    if (text.find('"') == std::string_view::npos)
        require(whole.rows == plainSplit(text, whole.separator),
            "without quotes, the rows are the lines split at the separator", input);

    ScoreTableOptions options;
    options.decimalComma = whole.separator != ',';
    // The items are known after a first pass; a second gathers over them where the first
    // could not.
    std::optional<ScoreTable> read;
    try {
        for (int pass = 0; pass < 2 && !read; ++pass) {
            ScoreTable table(options);
            for (std::size_t r = 0; r < whole.rows.size(); ++r) {
                const std::vector<std::string_view> fields(
                    whole.rows[r].begin(), whole.rows[r].end());
                table.addFields(fields, whole.lines[r]);
            }
            if (table.finish())
                read = std::move(table);
            else
                options.kinds = table.kinds();
        }
        require(read.has_value(), "a second pass with the kinds known finishes", input);
    } catch (const ScoreTableError&) {
        return 0;
    }
    const ScoreTable& table = *read;
    // The re-count: a header when the first row has text; then every row a person, complete
    // when each gathered item's cell is a number.
    double number = 0;
    const bool header
        = std::any_of(whole.rows[0].begin(), whole.rows[0].end(), [&](const std::string& field) {
              return ScoreTable::classify(field, options.decimalComma, number)
                  == ScoreCell::Kind::Text;
          });
    const std::size_t first = header ? 1 : 0;
    require(table.persons() == static_cast<long>(whole.rows.size() - first),
        "every row after the names is a person", input);
    long complete = 0;
    std::vector<double> sums(table.gathered().size(), 0.0);
    std::vector<double> largest(table.gathered().size(), 1.0);
    for (std::size_t r = first; r < whole.rows.size(); ++r) {
        bool all = true;
        std::vector<double> values;
        for (const std::size_t item : table.gathered()) {
            const std::size_t column = table.items()[item];
            all = all
                && ScoreTable::classify(whole.rows[r][column], options.decimalComma, number)
                    == ScoreCell::Kind::Number;
            values.push_back(number);
        }
        if (!all)
            continue;
        ++complete;
        for (std::size_t i = 0; i < values.size(); ++i) {
            sums[i] += values[i];
            largest[i] = std::max(largest[i], std::abs(values[i]));
        }
    }
    require(table.complete() == complete, "the complete persons are those with every item", input);
    for (std::size_t i = 0; i < sums.size(); ++i) {
        const double mean = sums[i] / double(complete);
        // Both sums round; neither by more than a millionth of the largest score.
        require(
            !std::isfinite(mean) || std::abs(table.moments().mean(i) - mean) <= 1e-6 * largest[i],
            "each mean is that of the complete persons", input);
    }
    return 0;
}
