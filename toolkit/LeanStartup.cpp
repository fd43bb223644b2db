#include "LeanStartup.h"

#include "TiffReader.h"

#include <QFile>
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
        const QByteArray format = QFileInfo(path).suffix().toLower().toLatin1();
        // The TIFF plugin brings eight libraries with it, for a few small pictures.
        if (format == "tif" || format == "tiff") {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly)) {
                const QImage image = readSimpleTiff(file.readAll());
                if (!image.isNull())
                    return image;
            }
        }
        // Detection would offer the file to every installed image plugin, loading each.
        QImageReader named(path, format);
        named.setAutoDetectImageFormat(false);
        const QImage image = named.read();
        if (!image.isNull() || named.error() == QImageReader::FileNotFoundError)
            return image;
    }
    QImageReader detecting(path);
    return detecting.read();
}

} // namespace tk
