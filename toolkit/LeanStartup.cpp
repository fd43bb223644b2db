#include "LeanStartup.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>

namespace tk {

bool leanStartup()
{
    static const bool lean = qEnvironmentVariableIntValue("QUENDLE_PLAIN_STARTUP") == 0;
    return lean;
}

QImage readPicture(const QString& path)
{
    if (leanStartup()) {
        // Detection would offer the file to every installed image plugin, loading each.
        QImageReader named(path, QFileInfo(path).suffix().toLower().toLatin1());
        named.setAutoDetectImageFormat(false);
        const QImage image = named.read();
        if (!image.isNull())
            return image;
    }
    QImageReader detecting(path);
    return detecting.read();
}

} // namespace tk
