/*
 * Hands a read to the reader for the file's kind: statistics kinds to readSavFile, "xls" to
 * readXlsFile, and every other kind to readSheetFile.
 */
#include "TableModule.h"

#include "SavReader.h"
#include "SheetReader.h"
#include "XlsReader.h"

// Exported unmangled so that the loader can find it by the name kReadTableSymbol holds.
extern "C" Q_DECL_EXPORT readers::TableRead tkReadTable(
    const QString& path, const QString& kind, const readers::TableSink& sink, QString* error)
{
    if (readers::isStatisticsKind(kind))
        return readSavFile(path, kind, sink, error);
    if (kind == QLatin1String("xls"))
        return readXlsFile(path, sink, error);
    return readSheetFile(path, kind, sink, error);
}
