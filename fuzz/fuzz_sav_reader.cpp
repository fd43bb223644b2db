// The statistics files' reader (ReadStat: .sav, .zsav, .por, .dta, .sas7bdat, .xpt) over any
// bytes, the first byte choosing the kind: no crash, no undefined behaviour, no hang, and the
// sink's rules kept.

#include "Oracle.h"
#include "SavReader.h"
#include "TableFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    static const char* const kinds[] = {"sav", "dta", "por", "sas7bdat", "xpt"};
    const char* kind = kinds[data[0] % 5];
    const std::string path = writeInput(data + 1, size - 1, ".stat");
    CheckedSink checked;
    QString error;
    const readers::TableRead outcome
        = readSavFile(QString::fromStdString(path), QLatin1String(kind), checked.sink, &error);
    checkOutcome(outcome, error);
    return 0;
}
