#include "Tables.h"

#include "ModuleEntry.h"
#include "TableModule.h"

#include <QCoreApplication>
#include <QFile>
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

namespace {

// The first bytes of a file, where its kind shows.
QByteArray fileStart(const QString& path)
{
    // Opening a pipe waits for a writer; a device reads without end: neither is a table.
    if (!QFileInfo(path).isFile())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.read(1024);
}

} // namespace

QString tableKind(const QString& path)
{
    const QByteArray start = fileStart(path);
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (start.startsWith("$FL2") || start.startsWith("$FL3"))
        return QStringLiteral("sav"); // compressed (.zsav) or not
    if (start.startsWith("<stata_dta>")
        || (start.size() >= 4 && quint8(start[0]) >= 102 && quint8(start[0]) <= 115
            && (start[1] == 1 || start[1] == 2) && start[2] == 1 && start[3] == 0))
        return QStringLiteral("dta");
    if (start.size() >= 16 && start.mid(12, 4) == QByteArrayView("\xC2\xEA\x81\x60"))
        return QStringLiteral("sas7bdat");
    if (start.startsWith("HEADER RECORD*******LIB"))
        return QStringLiteral("xpt");
    if (start.left(600).contains("SPSSPORT"))
        return QStringLiteral("por");
    if (start.startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"))
        return QStringLiteral("xls"); // a compound file: FreeXL says if it holds no workbook
    if (start.startsWith("PK\x03\x04")) {
        // An OpenDocument file names its kind first, unpacked.
        if (start.mid(30, 8) == "mimetype"
            && start.mid(38).startsWith("application/vnd.oasis.opendocument.spreadsheet"))
            return QStringLiteral("ods");
        return suffix == QLatin1String("ods") ? suffix : QStringLiteral("xlsx");
    }
    for (const char* kind : {"sav", "xlsx", "ods", "xls", "dta", "por", "sas7bdat", "xpt"}) {
        if (suffix == QLatin1String(kind))
            return suffix; // its library says what is amiss
    }
    return {};
}

QString foreignKind(const QString& path)
{
    const QByteArray start = fileStart(path);
    if (start.startsWith("%PDF"))
        return QStringLiteral("PDF");
    if (start.startsWith("\x89PNG"))
        return QStringLiteral("PNG");
    if (start.startsWith("\xFF\xD8\xFF"))
        return QStringLiteral("JPEG");
    if (start.startsWith("\x1F\x8B"))
        return QStringLiteral("gzip");
    if (start.startsWith("{\\rtf"))
        return QStringLiteral("RTF");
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
