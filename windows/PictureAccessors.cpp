/*
 * Gives out the one picture cache, pointing it at the resource folder the first time it has none,
 * and four pixmaps read from it by file name.
 */
#include "PictureAccessors.h"

#include "PictureCache.h"

#include <QCoreApplication>
#include <QDir>

tk::PictureCache* pictures()
{
    tk::PictureCache* cache = tk::PictureCache::instance();
    // An already set folder is kept; only an empty one gets the default.
    if (cache->folder().isEmpty()) {
        cache->setFolder(QDir(QCoreApplication::applicationDirPath())
                             .absoluteFilePath(QStringLiteral("../" QUENDLE_RESOURCE_SUBDIR)));
    }
    return cache;
}

QPixmap hat128()
{
    return pictures()->picture(QStringLiteral("hat128.png"));
}

QPixmap r()
{
    return pictures()->picture(QStringLiteral("r.tif"));
}

QPixmap Quendle1()
{
    return pictures()->picture(QStringLiteral("Quendle1.tiff"));
}

QPixmap SBtitle()
{
    return pictures()->picture(QStringLiteral("SBtitle.tif"));
}
