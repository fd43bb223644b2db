#pragma once

#include "Window.h"

#include <QCoreApplication>

namespace tk {
class TextArea;
} // namespace tk

// The help window: one text area with the explanatory text, covering the whole window.
// Closing the window ends it; the next access builds it afresh.
class Qwindow : public tk::Window
{
    Q_DECLARE_TR_FUNCTIONS(Qwindow)

public:
    // Whether the class handles the window event of that name.
    static bool IsEventImplemented(const QString& eventName);
    // "Quendle Information", the window's title and its text's name.
    static QString title();

    tk::TextArea* StaticText2() const;

    bool EditCopy_Action();

protected:
    void Layout() override;
    void CreateControls() override;
    void CreateControls0();
    void AddMenuHandlers() override;

    void Event_Close() override;
    bool Event_MouseDown(int x, int y) override;
    bool Event_KeyDown(const QString& key) override;
};

// The help window, created when none is open.
class Qwindow* Qwindow();
