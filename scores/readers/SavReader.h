#pragma once

#include "Tables.h"

// Statistics programs' files through ReadStat (SPSS .sav, .zsav and .por, Stata .dta, SAS
// .sas7bdat and .xpt, by the kind tableKind() names): variables as columns named as in the
// file, cases as rows; system-missing and user-missing values are empty cells.
readers::TableRead readSavFile(
    const QString& path, const QString& kind, const readers::TableSink& sink, QString* error);
