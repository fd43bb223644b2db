#include "MenuEntries.h"

#include <array>

namespace {

using Kind = tk::MenuItemKind;

// clang-format off
constexpr std::array<MenuEntry, 23> kEntries{{
    // top-level       name               kind         text             key       auto
    {"UntitledMenu3", "UntitledMenu3",   Kind::Plain, "",              "",       false},
    {"UntitledMenu2", "UntitledMenu2",   Kind::Plain, "File",          "",       false},
    {"UntitledMenu2", "FileOpenData",    Kind::Plain, "Open Item Data…", "Ctrl+O", false},
    {"UntitledMenu2", "FilePrint",       Kind::Plain, "Print",         "Ctrl+P", false},
    {"UntitledMenu2", "FileQuit",        Kind::Quit,  "Quit",          "Ctrl+Q", true},
    {"UntitledMenu2", "UntitledMenu8",   Kind::Plain, "",              "",       false},
    {"UntitledMenu0", "UntitledMenu0",   Kind::Plain, "Edit",          "",       false},
    {"UntitledMenu0", "EditUndo",        Kind::Plain, "Undo",          "Ctrl+Z", false},
    {"UntitledMenu0", "UntitledMenu1",   Kind::Plain, "-",             nullptr,  false},
    {"UntitledMenu0", "EditCut",         Kind::Plain, "Cut",           "Ctrl+X", false},
    {"UntitledMenu0", "EditCopy",        Kind::Plain, "Copy",          "Ctrl+C", false},
    {"UntitledMenu0", "EditPaste",       Kind::Plain, "Paste",         "Ctrl+V", false},
    {"UntitledMenu0", "EditClear",       Kind::Plain, "",              "",       false},
    {"UntitledMenu0", "UntitledMenu7",   Kind::Plain, "",              "",       false},
    {"WindowMenu",    "WindowMenu",      Kind::Plain, "Window",        "",       false},
    {"WindowMenu",    "ControlMenuItem", Kind::Plain, "Control",       "",       false},
    {"WindowMenu",    "PlannerMenuItem", Kind::Plain, "Length Planner…", "Ctrl+L", false},
    {"WindowMenu",    "DataMenuItem",    Kind::Plain, "Item Data",     "",       false},
    {"WindowMenu",    "AboutMenuItem",   Kind::Plain, "About Quendle", "",       false},
    {"WindowMenu",    "UntitledMenu6",   Kind::Plain, "",              "",       false},
    {"WindowMenu",    "AboutOstrel",     Kind::Apple, "About Quendle", "",       false},
    {"WindowMenu",    "UntitledMenu5",   Kind::Apple, "",              "",       false},
    {"UntitledMenu4", "UntitledMenu4",   Kind::Plain, "",              "",       false},
}};
// clang-format on

} // namespace

std::span<const MenuEntry> menuEntries()
{
    return kEntries;
}
