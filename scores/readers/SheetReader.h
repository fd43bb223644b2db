#pragma once

#include "Tables.h"

// The first sheet of an .xlsx or .ods file through liborcus, its cells handed on row by row
// as the file holds them, without a document model.
readers::TableRead readSheetFile(
    const QString& path, const QString& kind, const readers::TableSink& sink, QString* error);
