#include "Modules.h"

#include "ModuleEntry.h"
#include "Reliability.h"
#include "quantiles/FQuantile.h"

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
    if (hasFQuantile())
        return true;
    const QFunctionPointer entry
        = tk::moduleEntry(modulePath(QStringLiteral("quantiles")), kFQuantileSymbol, why);
    if (!entry)
        return false;
    setFQuantile(reinterpret_cast<FQuantile>(entry));
    return true;
}
