#pragma once

#include <QString>

// The modules loaded on first use (printing, reading spreadsheets and .sav files, alpha's
// interval) live in <libdir>/quendle/modules beside the program's bin folder, in the build
// tree as after an install.
QString modulePath(const QString& name);

// Gives the reliability analysis its F quantiles and omega's fit from the quantile module, loading
// it the first time (and again after a failure). False when it cannot be loaded; why says why.
bool loadQuantiles(QString* why);
