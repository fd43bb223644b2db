/*
 * Each accessor hands one fixed resource file name to tk::cachedPicture and returns the pixmap it
 * gives back.
 */
#include "PictureAccessors.h"

#include "Pictures.h"

QPixmap hat128()
{
    return tk::cachedPicture(QStringLiteral("hat128.png"));
}

QPixmap r()
{
    return tk::cachedPicture(QStringLiteral("r.tif"));
}

QPixmap Quendle1()
{
    return tk::cachedPicture(QStringLiteral("Quendle1.tiff"));
}

QPixmap SBtitle()
{
    return tk::cachedPicture(QStringLiteral("SBtitle.tif"));
}
