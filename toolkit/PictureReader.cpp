#include "PictureReader.h"

#include <QFileInfo>
#include <QImageReader>

namespace tk {

QImage readPicture(const QString& path)
{
    const QFileInfo file(path);
    if (!file.exists())
        return {};
    QImageReader named(path, file.suffix().toLower().toLatin1());
    named.setAutoDetectImageFormat(false);
    // Reading again by detection only where the named format does not recognise the file
    // keeps a damaged picture to one decoding, and so one complaint from its library.
    if (named.canRead())
        return named.read();
    QImageReader detecting(path);
    return detecting.read();
}

} // namespace tk
