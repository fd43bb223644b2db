#include "Modules.h"

#include "ModuleEntry.h"
#include "Reliability.h"
#include "quantiles/FQuantile.h"
#include "quantiles/OmegaFit.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <mutex>

namespace {

// The program's own folder. The command line may load a module before there is an application
// object to ask, and without one Qt answers with nothing, which would make the path relative
// to the working folder; the system knows the program's file all the same.
QString programFolder()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
}

} // namespace

QString modulePath(const QString& name)
{
    return QDir(programFolder())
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
