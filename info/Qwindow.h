#pragma once

#include "Window.h"

namespace tk {
class MenuItem;
class TextArea;
} // namespace tk

// The help window: one text area with the explanatory text, covering the whole window.
// Closing the window ends it; the next access builds it afresh.
//
// Naming: the class and its accessor share the name Qwindow; outside the class the type is
// `class Qwindow`. _CreateControls0 and _EditCopy_Action drop their leading underscore
// (reserved in C++). The menu-item accessors are one lookup by name, menuItem().
class Qwindow : public tk::Window
{
public:
    static inline const QString kClassName = QStringLiteral("Qwindow");

    Qwindow();

    // Whether the class handles the window event of that name.
    static bool IsEventImplemented(const QString& eventName);

    tk::TextArea* StaticText2() const;
    // The entry of that name in this window's own menu bar.
    tk::MenuItem* menuItem(const QString& name) const;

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
