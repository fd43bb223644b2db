#pragma once

#include "MenuItem.h"

#include <span>

// One entry of the menu bar's table: a top-level menu, or an item of the menu it names.
struct MenuEntry
{
    const char* topLevel; // the menu it belongs to; the entry is that menu when it has the name
    const char* name;
    tk::MenuItemKind kind;
    const char* text; // English, translated in the context "Menu"; %1 is the program's name
    const char* commandKey; // nullptr: not set
    bool autoEnable;
};

// The whole bar in order: five top-level menus, each followed by its items. Every entry is
// visible.
std::span<const MenuEntry> menuEntries();
