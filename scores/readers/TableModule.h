#pragma once

#include "Tables.h"

// The one entry of the tables module: reads a file of the kind tableKind() names.
using ReadTableFunction = readers::TableRead (*)(
    const QString& path, const QString& kind, const readers::TableSink& sink, QString* error);
inline constexpr char kReadTableSymbol[] = "tkReadTable";
