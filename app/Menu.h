#pragma once

#include "MenuBar.h"

// The application's one menu bar: five top-level menus and fifteen items, built from the
// table in MenuEntries. Top-level menus with an empty caption and items with an empty
// caption stay in the model but are not drawn.
//
// The class and its accessor share the name Menu; outside the class the type is
// `class Menu`.
class Menu : public tk::MenuBar
{
public:
    explicit Menu(QObject* parent);

    // Builders of the five top-level menus, in bar order.
    void Untitled0();
    void Untitled1();
    void Untitled2();
    void Untitled3();
    void Untitled4();

private:
    void buildMenu(const QString& topLevelName);
};

// The one menu bar, built on the first call and owned by the application object; a
// nil-object error when there is no application object yet.
class Menu* Menu();
