#include "TableModule.h"

#include "SavReader.h"
#include "SheetReader.h"

extern "C" Q_DECL_EXPORT readers::TableRead tkReadTable(
    const QString& path, const QString& kind, const readers::TableSink& sink, QString* error)
{
    if (kind == QLatin1String("sav"))
        return readSavFile(path, sink, error);
    return readSheetFile(path, kind, sink, error);
}
