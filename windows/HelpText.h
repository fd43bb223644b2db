#pragma once

#include <QString>

// The help window's text in the person's language: in English 28 lines, each ended by CR LF,
// the last one too. Made when asked for, since the translation is installed after start.
QString helpText();
