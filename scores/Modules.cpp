#include "Modules.h"

#include "ModuleEntry.h"
#include "Reliability.h"
#include "quantiles/FQuantile.h"
#include "quantiles/OmegaFit.h"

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
    if (hasFQuantile() && hasOmegaFit())
        return true;
    const QString path = modulePath(QStringLiteral("quantiles"));
    const QFunctionPointer entry = tk::moduleEntry(path, kFQuantileSymbol, why);
    if (!entry)
        return false;
    const QFunctionPointer fit = tk::moduleEntry(path, kOmegaFitSymbol, why);
    if (!fit)
        return false;
    setFQuantile(reinterpret_cast<FQuantile>(entry));
    setOmegaFit(reinterpret_cast<OmegaFit>(fit));
    return true;
}
