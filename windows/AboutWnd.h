#pragma once

#include "Window.h"

#include <QCoreApplication>

namespace tk {
class Canvas;
class Label;
class Timer;
} // namespace tk

// The About window, which is also the start-up splash. Its one-shot timer, a key press or a
// mouse press hides it and brings up the calculator window; the timer leaves a calculator
// already on screen where it is while another window of ours is up. It is only ever hidden,
// never closed, so one instance serves the whole run.
// The timer sits among the named controls as a QObject child of the content area; Qt's
// parent link ends it with its window.
class AboutWnd : public tk::Window
{
    Q_DECLARE_TR_FUNCTIONS(AboutWnd)

public:
    // Whether the class handles the window event of that name.
    static bool IsEventImplemented(const QString& eventName);

    tk::Label* StaticText5() const;
    tk::Canvas* Canvas1() const;
    tk::Canvas* Canvas4() const;
    tk::Canvas* Canvas3() const;
    tk::Timer* Timer1() const;

    void Timer1_Action();
    bool AboutMenuItem_Action();

protected:
    void Layout() override;
    void CreateControls() override;
    void CreateControls0();
    void AddMenuHandlers() override;

    bool Event_KeyDown(const QString& key) override;
    bool Event_MouseDown(int x, int y) override;

    // A close request from the window manager only hides the window.
    void closeEvent(QCloseEvent* event) override;

private:
    static void handOver();
    // Whether a window of ours besides the calculator and this one is on screen.
    static bool otherWindowShown(const tk::Window* calculator);
};

// The one About window, created on first use.
class AboutWnd* AboutWnd();
