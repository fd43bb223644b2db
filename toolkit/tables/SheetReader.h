#pragma once

#include "Tables.h"

// The first sheet of an .xlsx or .ods file through liborcus, its cells handed on row by row
// as the file holds them, without a document model.
tk::TableRead readSheetFile(
    const QString& path, const QString& kind, const tk::TableSink& sink, QString* error);
