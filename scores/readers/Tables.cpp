#include "Tables.h"

#include "ModuleEntry.h"
#include "TableModule.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <mutex>

namespace readers {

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
        QString reason;
        function = reinterpret_cast<ReadTableFunction>(
            tk::moduleEntry(tableModulePath(), kReadTableSymbol, &reason));
        loadedPath = tableModulePath();
        if (!function) {
            *why = QCoreApplication::translate("readers::Tables",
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

} // namespace readers
