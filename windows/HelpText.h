#pragma once

#include <QString>

// The help window's text: 28 lines, each ended by CR LF, the last one too.
extern const QString kHelpText;
