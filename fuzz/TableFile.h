#pragma once

#include "Tables.h"

#include <cstddef>
#include <cstdint>
#include <string>

// The readers take a path: each input goes to a file of this process's own.
std::string writeInput(const std::uint8_t* data, std::size_t size, const char* suffix);

// Rules every reading keeps, whatever the bytes: rows come in order, no wider than a sheet,
// their numbers finite; the reading ends in Done, Stopped or Failed with a message.
struct CheckedSink
{
    readers::TableSink sink;
    long lastRow = 0;
    std::size_t rows = 0;
    std::size_t columns = 0; // as the file names them; 0 where it names none
    bool named = false;

    CheckedSink();
};

void checkOutcome(readers::TableRead outcome, const QString& error);
