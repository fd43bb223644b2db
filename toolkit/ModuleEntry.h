#pragma once

#include <QString>
#include <QtGlobal>

namespace tk {

// The function a module loaded on first use offers under symbol (the module stays loaded for
// the run). Nothing when it cannot be had; then why gives the loader's reason, or says that
// the library lacks the entry.
QFunctionPointer moduleEntry(const QString& path, const char* symbol, QString* why);

} // namespace tk
