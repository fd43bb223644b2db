// The workbook readers (.xlsx and .ods through liborcus) over any bytes, the first byte
// choosing the kind and the sheet asked for: no crash, no undefined behaviour, no hang, memory
// within libFuzzer's limit, and the sink's rules kept. FreeXL's .xls is left out: FreeXL 1.0.6
// reads before a stack buffer of its own (in its iconv call) within a thousand runs, a fault
// in the library that the target could only report again and again.

#include "Oracle.h"
#include "SheetReader.h"
#include "TableFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const bool ods = data[0] & 1;
    const std::string path = writeInput(data + 1, size - 1, ".book");
    CheckedSink checked;
    if (data[0] & 0x80)
        checked.sink.sheet = QStringLiteral("2");
    QString names;
    checked.sink.sheetName = [&names](const QString& name) {
        require(names.isNull(), "the sheet read is named once");
        names = name.isNull() ? QStringLiteral("") : name;
    };
    QString error;
    const QString file = QString::fromStdString(path);
    const readers::TableRead outcome = readSheetFile(
        file, ods ? QStringLiteral("ods") : QStringLiteral("xlsx"), checked.sink, &error);
    checkOutcome(outcome, error);
    return 0;
}
