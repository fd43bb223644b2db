#pragma once

#include "Menu.h"
#include "MenuBar.h"
#include "PictureAccessors.h"
#include "PictureCache.h"
#include "Window.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QTimerEvent>

// What widget tests share: windows set up as start-up leaves them, and a clean slate after.
namespace fixture {

// Windows show the application's menu bar.
inline void setUpLikeStartUp()
{
    tk::setApplicationMenuBar(Menu());
}

inline QList<tk::Window*> openWindows()
{
    QList<tk::Window*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = dynamic_cast<tk::Window*>(widget))
            windows << window;
    }
    return windows;
}

// The windows of class T, closed ones included.
template <typename T> qsizetype countWindows()
{
    qsizetype count = 0;
    for (tk::Window* window : openWindows())
        count += dynamic_cast<T*>(window) != nullptr;
    return count;
}

// The About window ignores close and closing the calculator quits: delete them outright.
// The pictures are forgotten too, so each test reads them afresh.
inline void deleteAllWindows()
{
    QList<QPointer<tk::Window>> windows;
    for (tk::Window* window : openWindows())
        windows << window;
    qDeleteAll(windows);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    pictures()->clear();
}

// Delivers a timer's own expiry at once, just as the event loop does when its time is up.
inline void fireTimer(QTimer* timer)
{
    QTimerEvent expiry(timer->timerId());
    QCoreApplication::sendEvent(timer, &expiry);
}

} // namespace fixture
