#pragma once

#include "MenuItem.h"

// Single items of the application's menu bar, found by name and checked for their kind; a
// nil-object error before the application object and its menu bar exist.
tk::MenuItem* AboutMenuItem();
tk::MenuItem* ControlMenuItem();
tk::MenuItem* AboutOstrel();
tk::MenuItem* PlannerMenuItem();
tk::MenuItem* FilePrint();
tk::MenuItem* EditCopy();
tk::MenuItem* EditPaste();
tk::MenuItem* FileOpenData();
tk::MenuItem* DataMenuItem();
