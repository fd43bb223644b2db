#pragma once

#include "Menu.h"
#include "Startup.h"
#include "Window.h"
#include "WindowRegistry.h"

#include <QApplication>
#include <QPointer>

// What widget tests share: windows set up as start-up leaves them, and a clean slate after.
namespace fixture {

// Windows find each other by name and show the application's menu bar.
inline void setUpLikeStartUp()
{
    registerWindowClasses();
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

// The About window ignores close and closing the calculator quits: delete them outright.
inline void deleteAllWindows()
{
    QList<QPointer<tk::Window>> windows;
    for (tk::Window* window : openWindows())
        windows << window;
    qDeleteAll(windows);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace fixture
