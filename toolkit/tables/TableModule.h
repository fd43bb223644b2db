#pragma once

#include "Tables.h"

// The one entry of the tables module: reads a file of the kind tableKind() names.
using ReadTableFunction = tk::TableRead (*)(
    const QString& path, const QString& kind, const tk::TableSink& sink, QString* error);
inline constexpr char kReadTableSymbol[] = "tkReadTable";
