#pragma once

#include "MenuBar.h"

// The application's one menu bar: five top-level menus and fifteen items, built from one
// table. Top-level menus with an empty caption and items with an empty caption stay in the
// model but are not drawn.
//
// Naming: the class and its accessor share the name Menu; outside the class the type is
// `class Menu`.
class Menu : public tk::MenuBar
{
public:
    Menu();

    // Builders of the five top-level menus, in bar order.
    void Untitled0();
    void Untitled1();
    void Untitled2();
    void Untitled3();
    void Untitled4();

private:
    void buildMenu(const QString& topLevelName);
};

// The one menu bar, built on the first call.
class Menu* Menu();

// Single items of the application's menu bar, found by name; a nil-object error before the
// application object and its menu bar exist.
tk::MenuItem* AboutMenuItem();
tk::MenuItem* ControlMenuItem();
tk::MenuItem* AboutOstrel();

#ifdef QUENDLE_TEST_SEAMS
#include <functional>
// Test builds only: called with each entry's name as it is built; may throw.
extern std::function<void(const QString& name)> g_menuBuildFault;
#endif
