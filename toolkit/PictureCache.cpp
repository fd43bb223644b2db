/*
 * Caches pixmaps by file name, reads misses from the folder through readPicture, and reports each
 * read through the Notifier.
 */
#include "PictureCache.h"

#include "ApplicationOwned.h"
#include "Messages.h"
#include "PictureReader.h"

#include <QDir>

namespace tk {

PictureCache::PictureCache(QObject* parent)
    : QObject(parent)
{ }

PictureCache* PictureCache::instance()
{
    return applicationOwned<PictureCache>();
}

QString PictureCache::folder() const
{
    return m_folder;
}

void PictureCache::setFolder(const QString& folder)
{
    m_folder = folder;
}

QPixmap PictureCache::picture(const QString& fileName)
{
    // operator[] inserts a null pixmap for a new name, so a failed load stays null and is read
    // again next time.
    QPixmap& cached = m_pictures[fileName];
    if (cached.isNull()) {
        Q_EMIT Notifier::instance()->pictureRead(fileName);
        cached = load(QDir(m_folder).filePath(fileName));
    }
    return cached;
}

void PictureCache::clear()
{
    m_pictures.clear();
}

QPixmap PictureCache::load(const QString& path)
{
    const QImage image = readPicture(path);
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

} // namespace tk
