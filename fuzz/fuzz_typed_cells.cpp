// Score tables of typed cells (as the readers hand them on) over any rows: no crash and no
// undefined behaviour; a fault is one of the table's own; and the persons, complete persons
// and means as a re-count over the same rows finds them.

#include "Oracle.h"

#include "ScoreTable.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

// Rows of cells from the bytes: a byte's low bits give a cell's kind, a row's end, or a
// number of the next bytes; texts are short runs of the bytes.
struct Rows
{
    std::vector<std::vector<ScoreCell>> rows;
    std::vector<std::string> texts; // kept for the cells' views
};

Rows rowsOf(const std::uint8_t* data, std::size_t size)
{
    Rows result;
    result.texts.reserve(size);
    std::vector<ScoreCell> row;
    std::size_t at = 0;
    while (at < size && result.rows.size() < 200) {
        const std::uint8_t byte = data[at++];
        ScoreCell cell;
        switch (byte % 6) {
        case 0:
            result.rows.push_back(row);
            row.clear();
            continue;
        case 1:
            break; // missing
        case 2:
        case 3:
            cell.kind = ScoreCell::Kind::Number;
            cell.number = double(byte / 6) - 10;
            break;
        case 4:
            cell.kind = ScoreCell::Kind::Number;
            if (at + sizeof(double) <= size) {
                std::memcpy(&cell.number, data + at, sizeof(double));
                at += sizeof(double);
            }
            break;
        case 5: {
            const std::size_t length = std::min<std::size_t>(byte / 6 % 8, size - at);
            result.texts.emplace_back(reinterpret_cast<const char*>(data + at), length);
            at += length;
            cell.kind = ScoreCell::Kind::Text;
            cell.text = result.texts.back();
            break;
        }
        }
        if (row.size() < 50)
            row.push_back(cell);
    }
    if (!row.empty())
        result.rows.push_back(row);
    return result;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Rows input = rowsOf(data, size);
    ScoreTableOptions options;
    options.shortRows = size > 0 && data[0] & 1;
    std::optional<ScoreTable> read;
    try {
        ScoreTable table(options);
        long line = 0;
        for (const auto& row : input.rows)
            table.addCells(row, ++line);
        if (table.finish()) {
            read = std::move(table);
        } else {
            // A second pass over the same rows with the kinds known.
            options.kinds = table.kinds();
            ScoreTable second(options);
            line = 0;
            for (const auto& row : input.rows)
                second.addCells(row, ++line);
            require(second.finish(), "a second pass decides");
            require(second.persons() == table.persons(), "both passes count the same persons");
            read = std::move(second);
        }
    } catch (const ScoreTableError& error) {
        require(error.line >= 0 && error.column >= 0, "a fault's place is no negative number");
        return 0;
    }
    // A re-count: complete persons over the items gathered (not the columns left out, which
    // items() also lists), and their means.
    const ScoreTable& table = *read;
    const auto& gathered = table.gathered();
    require(table.complete() <= table.persons(), "no more complete persons than persons");
    require(table.persons() <= long(input.rows.size()), "no more persons than rows");
    std::vector<double> sums(gathered.size(), 0);
    long complete = 0;
    const std::size_t first = input.rows.size() - static_cast<std::size_t>(table.persons());
    for (std::size_t r = first; r < input.rows.size(); ++r) {
        const auto& row = input.rows[r];
        std::vector<double> values;
        bool whole = true;
        for (const std::size_t item : gathered) {
            const std::size_t column = table.items()[item];
            double value = std::numeric_limits<double>::quiet_NaN();
            if (column < row.size()) {
                const ScoreCell& cell = row[column];
                if (cell.kind == ScoreCell::Kind::Number)
                    value = cell.number;
                else if (cell.kind == ScoreCell::Kind::Text)
                    ScoreTable::classify(cell.text, false, value);
            }
            whole = whole && !std::isnan(value);
            values.push_back(value);
        }
        if (!whole)
            continue;
        ++complete;
        for (std::size_t i = 0; i < values.size(); ++i)
            sums[i] += values[i];
    }
    require(complete == table.complete(), "the complete persons as a re-count finds them");
    for (std::size_t i = 0; i < gathered.size() && complete > 0; ++i) {
        const double mean = sums[i] / double(complete);
        if (std::isfinite(mean) && std::abs(mean) < 1e12)
            require(std::abs(table.moments().mean(i) - mean) <= 1e-6 * (1 + std::abs(mean)),
                "the means as a re-count finds them");
    }
    return 0;
}
