#include "Modules.h"

#include "ModuleEntry.h"
#include "Reliability.h"
#include "quantiles/FQuantile.h"

#include <QCoreApplication>
#include <QDir>

#include <mutex>

QString modulePath(const QString& name)
{
    return QDir(QCoreApplication::applicationDirPath())
        .absoluteFilePath(QStringLiteral("../" QUENDLE_MODULE_SUBDIR "/") + name);
}

bool loadQuantiles(QString* why)
{
    // Reads run on threads of their own, and two may start at once.
    static std::mutex mutex;
    const std::lock_guard lock(mutex);
    if (hasFQuantile())
        return true;
    const QFunctionPointer entry
        = tk::moduleEntry(modulePath(QStringLiteral("quantiles")), kFQuantileSymbol, why);
    if (!entry)
        return false;
    setFQuantile(reinterpret_cast<FQuantile>(entry));
    return true;
}
