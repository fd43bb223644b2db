#pragma once

#include "Tables.h"

// Excel 97-2003 workbooks (.xls) through FreeXL: the sheet asked for, else the first with a
// row of two numbers or more, else the first; its cells handed on row by row.
readers::TableRead readXlsFile(const QString& path, const readers::TableSink& sink, QString* error);
