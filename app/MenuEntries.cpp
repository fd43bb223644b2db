/*
 * Holds the whole menu bar as one constant array of 23 entries, grouped by top-level menu, with
 * each group starting with the entry that names the menu itself. menuEntries hands the array out
 * as a read-only span. The texts are wrapped in QT_TRANSLATE_NOOP, so the translation tools
 * collect them under the Menu context while the strings here stay English; translation happens
 * only when the bar is built.
 */
#include "MenuEntries.h"

#include <QtGlobal>

#include <array>

namespace {

using Kind = tk::MenuItemKind;

// clang-format off
constexpr std::array<MenuEntry, 23> kEntries{{
    // top-level      name               kind         text                                          key       auto
    {"UntitledMenu3", "UntitledMenu3",   Kind::Plain, "",                                           "",       false},
    {"UntitledMenu2", "UntitledMenu2",   Kind::Plain, QT_TRANSLATE_NOOP("Menu", "File"),            "",       false},
    {"UntitledMenu2", "FileOpenData",    Kind::Plain, QT_TRANSLATE_NOOP("Menu", "Open Item Data…"), "Ctrl+O", false},
    {"UntitledMenu2", "FilePrint",       Kind::Plain, QT_TRANSLATE_NOOP("Menu", "Print"),           "Ctrl+P", false},
    {"UntitledMenu2", "FileQuit",        Kind::Quit,  QT_TRANSLATE_NOOP("Menu", "Quit"),            "Ctrl+Q", true},
    {"UntitledMenu2", "UntitledMenu8",   Kind::Plain, "",                                           "",       false},
    {"UntitledMenu0", "UntitledMenu0",   Kind::Plain, QT_TRANSLATE_NOOP("Menu", "Edit"),            "",       false},
    {"UntitledMenu0", "EditUndo",        Kind::Plain, QT_TRANSLATE_NOOP("Menu", "Undo"),            "Ctrl+Z", false},
    {"UntitledMenu0", "UntitledMenu1",   Kind::Plain, "-",                                          nullptr,  false},
    {"UntitledMenu0", "EditCut",         Kind::Plain, QT_TRANSLATE_NOOP("Menu", "Cut"),             "Ctrl+X", false},
    {"UntitledMenu0", "EditCopy",        Kind::Plain, QT_TRANSLATE_NOOP("Menu", "Copy"),            "Ctrl+C", false},
    {"UntitledMenu0", "EditPaste",       Kind::Plain, QT_TRANSLATE_NOOP("Menu", "Paste"),           "Ctrl+V", false},
    {"UntitledMenu0", "EditClear",       Kind::Plain, "",                                           "",       false},
    {"UntitledMenu0", "UntitledMenu7",   Kind::Plain, "",                                           "",       false},
    {"WindowMenu",    "WindowMenu",      Kind::Plain, QT_TRANSLATE_NOOP("Menu", "Window"),          "",       false},
    //: The Window menu's item that brings up the calculator window.
    {"WindowMenu",    "ControlMenuItem", Kind::Plain, QT_TRANSLATE_NOOP("Menu", "Control"),         "",       false},
    {"WindowMenu",    "PlannerMenuItem", Kind::Plain, QT_TRANSLATE_NOOP("Menu", "Length Planner…"), "Ctrl+L", false},
    {"WindowMenu",    "DataMenuItem",    Kind::Plain, QT_TRANSLATE_NOOP("Menu", "Item Data"),       "",       false},
    //: %1 is the program's name.
    {"WindowMenu",    "AboutMenuItem",   Kind::Plain, QT_TRANSLATE_NOOP("Menu", "About %1"),        "",       false},
    {"WindowMenu",    "UntitledMenu6",   Kind::Plain, "",                                           "",       false},
    //: %1 is the program's name.
    {"WindowMenu",    "AboutOstrel",     Kind::Apple, QT_TRANSLATE_NOOP("Menu", "About %1"),        "",       false},
    {"WindowMenu",    "UntitledMenu5",   Kind::Apple, "",                                           "",       false},
    {"UntitledMenu4", "UntitledMenu4",   Kind::Plain, "",                                           "",       false},
}};
// clang-format on

} // namespace

// The span views static storage, so it stays valid for the whole run.
std::span<const MenuEntry> menuEntries()
{
    return kEntries;
}
