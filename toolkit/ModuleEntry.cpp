#include "ModuleEntry.h"

#include <QCoreApplication>
#include <QLibrary>

namespace tk {

QFunctionPointer moduleEntry(const QString& path, const char* symbol, QString* why)
{
    QLibrary module(path);
    const QFunctionPointer entry = module.resolve(symbol);
    if (!entry) {
        // A library that loads but lacks the entry leaves QLibrary without an error text.
        *why = module.isLoaded()
            ? QCoreApplication::translate("tk::ModuleEntry", "%1 has no entry %2.")
                  .arg(module.fileName(), QLatin1String(symbol))
            : module.errorString();
    }
    return entry;
}

} // namespace tk
