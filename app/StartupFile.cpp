#include "StartupFile.h"

#include "ControlWnd.h"
#include "DataWnd.h"
#include "Guarded.h"

#include <QEvent>
#include <QTimer>

#include <utility>

StartupFile::StartupFile(QString path, QObject* application)
    : QObject(application)
    , m_path(std::move(path))
{
    application->installEventFilter(this);
}

bool StartupFile::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_opening && event->type() == QEvent::Show && dynamic_cast<class ControlWnd*>(watched)) {
        m_opening = true;
        parent()->removeEventFilter(this);
        // Once the calculator has come up and taken the front.
        QTimer::singleShot(0, this, [this] { open(); });
    }
    return false;
}

void StartupFile::open()
{
    tk::guarded([this] {
        class DataWnd* window = ::DataWnd();
        window->openFile(m_path);
        window->showWindow();
    });
    deleteLater();
}
