#include "ApplicationIcon.h"

#include "PictureAccessors.h"
#include "PictureCache.h"
#include "PictureReader.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QTimer>
#include <QWindow>

namespace {

QString iconFile(int size)
{
    return QDir(pictures()->folder()).filePath(QStringLiteral("quendle-%1.png").arg(size));
}

void addIconSize(QIcon& icon, int size)
{
    icon.addPixmap(QPixmap::fromImage(tk::readPicture(iconFile(size))));
}

void addLargeSize()
{
    QIcon icon = QApplication::windowIcon();
    addIconSize(icon, 256);
    QApplication::setWindowIcon(icon);
}

// Nothing shows the 256 px size before the first window is on screen, and decoding it
// there would only delay that window.
class LargeSizeAfterFirstExpose : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && watched->isWindowType()
            && static_cast<QWindow*>(watched)->isExposed()) {
            QCoreApplication::instance()->removeEventFilter(this);
            QTimer::singleShot(0, QCoreApplication::instance(), addLargeSize);
            deleteLater();
        }
        return false;
    }
};

} // namespace

void setApplicationIcon()
{
    // From pixmaps read as PNG: QIcon::addFile() would read them with format detection.
    QIcon icon;
    for (int size : {16, 32, 48})
        addIconSize(icon, size);
    QApplication::setWindowIcon(icon);
    QCoreApplication::instance()->installEventFilter(
        new LargeSizeAfterFirstExpose(QCoreApplication::instance()));
}
