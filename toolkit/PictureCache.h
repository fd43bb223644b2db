#pragma once

#include <QObject>
#include <QPixmap>
#include <QString>

#include <map>

namespace tk {

// The application's pictures, read by file name from one folder on first use and kept for
// the run, so every caller gets the same picture. A file that failed to load is tried again
// on the next call. The application owns the cache.
class PictureCache : public QObject
{
    Q_OBJECT

public:
    explicit PictureCache(QObject* parent);

    static PictureCache* instance();

    QString folder() const;
    void setFolder(const QString& folder);

    QPixmap picture(const QString& fileName);
    // Forgets every picture, so the next call of picture() reads its file again.
    void clear();

    // Reads and decodes a picture; a null pixmap when the file is missing or cannot be
    // decoded.
    static QPixmap load(const QString& path);

private:
    QString m_folder;
    std::map<QString, QPixmap> m_pictures;
};

} // namespace tk
