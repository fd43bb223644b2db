/*
 * Opens a file named at launch in the data window, but only once the calculator is up. An event
 * filter on the application object waits for a ControlWnd activation and then shows the data
 * window. It opens the file at once if that window is already active; otherwise it waits for the
 * window's activation, or for at most kActivationWaitMs. m_opened makes the opening happen only
 * once, after which the filter is removed and the object deletes itself.
 */
#include "StartupFile.h"

#include "ControlWnd.h"
#include "DataWnd.h"
#include "Guarded.h"

#include <QEvent>
#include <QTimer>

#include <utility>

namespace {

// Where the window manager never makes the data window active, the file opens all the same.
constexpr int kActivationWaitMs = 2000;

} // namespace

StartupFile::StartupFile(QString path, QObject* application)
    : QObject(application)
    , m_path(std::move(path))
{
    application->installEventFilter(this);
}

bool StartupFile::eventFilter(QObject* watched, QEvent* event)
{
    // Returning false lets every event go on to its target.
    if (event->type() != QEvent::WindowActivate || m_opened)
        return false;
    if (!m_window && dynamic_cast<class ControlWnd*>(watched)) {
        // Once the calculator has finished coming to the front.
        QTimer::singleShot(0, this, [this] { showWindow(); });
    } else if (m_window && watched == m_window) {
        QTimer::singleShot(0, this, [this] { open(); });
    }
    return false;
}

void StartupFile::showWindow()
{
    if (m_window || m_opened)
        return;
    tk::guarded([this] {
        m_window = ::DataWnd();
        m_window->showWindow();
    });
    if (!m_window || m_window->isActiveWindow())
        open();
    else
        QTimer::singleShot(kActivationWaitMs, this, [this] { open(); });
}

void StartupFile::open()
{
    if (m_opened)
        return;
    m_opened = true;
    parent()->removeEventFilter(this);
    if (m_window)
        tk::guarded([this] { m_window->openFile(m_path); });
    deleteLater();
}
