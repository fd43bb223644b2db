/*
 * Writes each fuzz input to a temporary file for the table readers, and builds a sink whose
 * callbacks check the reader's output as it arrives. The columns callback records whether and how
 * many columns were named, and the row callback then uses that to bound each row's width while
 * tracking the last row number and the row count. The columns must come before any row, and
 * checkOutcome judges the ending once the read returns.
 */
#include "TableFile.h"

#include "Oracle.h"

#include <cmath>
#include <cstdio>
#include <unistd.h>

std::string writeInput(const std::uint8_t* data, std::size_t size, const char* suffix)
{
    // The process id keeps parallel fuzz processes apart, while a later call with the same suffix
    // overwrites this process's earlier input.
    const std::string path
        = "/tmp/quendle-fuzz-" + std::to_string(static_cast<long>(getpid())) + suffix;
    FILE* file = std::fopen(path.c_str(), "wb");
    require(file != nullptr, "the input can be written to a file", path);
    if (size > 0)
        std::fwrite(data, 1, size, file);
    std::fclose(file);
    return path;
}

CheckedSink::CheckedSink()
{
    // The parameter shadows the member named, so the member is reached through this.
    sink.columns = [this](const std::vector<readers::TableColumn>& named) {
        require(!this->named, "the columns come once");
        require(rows == 0, "the columns come before the rows");
        this->named = true;
        columns = named.size();
        for (const readers::TableColumn& column : named) {
            if (column.scale)
                require(column.scale->first < column.scale->second
                        && std::isfinite(column.scale->first)
                        && std::isfinite(column.scale->second),
                    "a scale runs from a lower to a higher finite score");
        }
        return true;
    };
    sink.row = [this](const std::vector<readers::TableCell>& cells, long row) {
        // With lastRow starting at 0, strictly rising numbers reject both a repeated and a
        // backward row.
        require(row > lastRow, "rows come in order, each once");
        require(row >= 1, "rows are numbered from 1");
        lastRow = row;
        ++rows;
        require(cells.size() <= 16384, "a row is no wider than a sheet");
        if (named)
            require(cells.size() <= columns, "a row is no wider than the columns named");
        for (const readers::TableCell& cell : cells) {
            if (cell.kind == readers::TableCell::Kind::Number)
                require(std::isfinite(cell.number) || std::isnan(cell.number),
                    "a number cell holds no infinity");
        }
        // The 100000th row returns false, asking the reader to stop there.
        return rows < 100000; // stopping is a way out that must work too
    };
    sink.progress = [](double fraction) {
        // The 1e-9 margin allows for rounding in a computed fraction.
        require(fraction >= -1e-9 && fraction <= 1 + 1e-9, "progress lies between 0 and 1");
        return true;
    };
}

void checkOutcome(readers::TableRead outcome, const QString& error)
{
    if (outcome == readers::TableRead::Failed)
        require(!error.trimmed().isEmpty(), "a failure says why");
}
