#include "Tables.h"

#include "tables/TableModule.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>

#include <mutex>

namespace tk {

namespace {

std::mutex& tableModuleMutex()
{
    static std::mutex mutex;
    return mutex;
}

QString& tableModulePath()
{
    static QString path;
    return path;
}

// The entry of the module named last, loaded on first use; a failure is told in why and
// tried again at the next read.
ReadTableFunction readTableEntry(QString* why)
{
    std::lock_guard lock(tableModuleMutex());
    static ReadTableFunction function = nullptr;
    static QString loadedPath;
    if (!function || loadedPath != tableModulePath()) {
        QLibrary module(tableModulePath());
        function = reinterpret_cast<ReadTableFunction>(module.resolve(kReadTableSymbol));
        loadedPath = tableModulePath();
        if (!function) {
            // A library that loads but lacks the entry leaves QLibrary without an error text.
            const QString reason = module.isLoaded()
                ? QCoreApplication::translate("tk::Tables", "%1 has no entry %2.")
                      .arg(module.fileName(), QLatin1String(kReadTableSymbol))
                : module.errorString();
            *why = QCoreApplication::translate("tk::Tables",
                "Such files cannot be read: the module that reads them could not be loaded.\n\n%1")
                       .arg(reason);
        }
    }
    return function;
}

} // namespace

void setTableModule(const QString& path)
{
    std::lock_guard lock(tableModuleMutex());
    tableModulePath() = path;
}

QString tableKind(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("sav") || suffix == QLatin1String("xlsx")
        || suffix == QLatin1String("ods"))
        return suffix;
    return {};
}

bool isTableFile(const QString& path)
{
    return !tableKind(path).isEmpty();
}

TableRead readTable(const QString& path, const TableSink& sink, QString* error)
{
    QString why;
    const ReadTableFunction read = readTableEntry(&why);
    if (!read) {
        *error = why;
        return TableRead::Failed;
    }
    return read(path, tableKind(path), sink, error);
}

} // namespace tk
