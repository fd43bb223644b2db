#pragma once

#include "Tables.h"

// SPSS system files (.sav, .zsav) through ReadStat: variables as columns named as in the
// file, cases as rows; system-missing and user-missing values are empty cells.
readers::TableRead readSavFile(const QString& path, const readers::TableSink& sink, QString* error);
