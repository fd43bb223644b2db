#include "PictureCache.h"

#include "ApplicationOwned.h"
#include "LeanStartup.h"
#include "Messages.h"

#include <QDir>

#include <cstdio>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace tk {

namespace {

// The image libraries write their complaints about a damaged file straight to standard error.
// A picture that cannot be read only leaves its canvas empty, so they are not the user's
// business.
class QuietStandardError
{
public:
    QuietStandardError()
    {
#ifdef Q_OS_UNIX
        std::fflush(stderr);
        m_saved = dup(STDERR_FILENO);
        const int null = open("/dev/null", O_WRONLY);
        if (m_saved >= 0 && null >= 0)
            dup2(null, STDERR_FILENO);
        if (null >= 0)
            close(null);
#endif
    }
    ~QuietStandardError()
    {
#ifdef Q_OS_UNIX
        std::fflush(stderr);
        if (m_saved >= 0) {
            dup2(m_saved, STDERR_FILENO);
            close(m_saved);
        }
#endif
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int m_saved = -1;
};

} // namespace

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
    QImage image;
    {
        const QuietStandardError quiet;
        image = readPicture(path);
    }
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

} // namespace tk
