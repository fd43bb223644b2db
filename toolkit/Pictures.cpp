/*
 * Reads pictures by file name from the resource folder, or from a folder a test has set, using
 * format detection. cachedPicture keeps them in a function-local map for the run.
 */
#include "Pictures.h"

#include "Messages.h"

#include <QCoreApplication>
#include <QDir>
#include <QImageReader>

#include <map>

namespace tk {

namespace {

QString& overriddenFolder()
{
    static QString folder;
    return folder;
}

} // namespace

QString resourceFolder()
{
    // An empty override counts as none, so setting an empty folder returns to the default.
    if (!overriddenFolder().isEmpty())
        return overriddenFolder();
    // The path is resolved from the program's own folder, one level up, then into the compile-time
    // resource subdirectory.
    return QDir(QCoreApplication::applicationDirPath())
        .absoluteFilePath(QStringLiteral("../" QUENDLE_RESOURCE_SUBDIR));
}

void setResourceFolder(const QString& folder)
{
    overriddenFolder() = folder;
}

QPixmap loadPicture(const QString& fileName)
{
    Q_EMIT Notifier::instance()->pictureRead(fileName);
    QImageReader reader(QDir(resourceFolder()).filePath(fileName));
    const QImage image = reader.read();
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

QPixmap cachedPicture(const QString& fileName)
{
    static std::map<QString, QPixmap> cache;
    QPixmap& cached = cache[fileName];
    if (cached.isNull())
        cached = loadPicture(fileName);
    return cached;
}

} // namespace tk
