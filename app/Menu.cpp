#include "Menu.h"

#include "NilObjectError.h"
#include "Quendle.h"

#include <QString>

#include <array>

#ifdef QUENDLE_TEST_SEAMS
std::function<void(const QString& name)> g_menuBuildFault;
#endif

namespace {

using Kind = tk::MenuItemKind;

struct Entry
{
    const char* topLevel; // the menu it belongs to; the entry is that menu when it has the name
    const char* name;
    Kind kind;
    const char* text;
    const char* commandKey; // nullptr: not set
    bool autoEnable;
};

// Every entry is visible.
constexpr std::array<Entry, 20> kEntries{{
    {"UntitledMenu3", "UntitledMenu3", Kind::Plain, "", "", false},
    {"UntitledMenu2", "UntitledMenu2", Kind::Plain, "File", "", false},
    {"UntitledMenu2", "FilePrint", Kind::Plain, "Print", "", false},
    {"UntitledMenu2", "FileQuit", Kind::Quit, "Quit", "Ctrl+Q", true},
    {"UntitledMenu2", "UntitledMenu8", Kind::Plain, "", "", false},
    {"UntitledMenu0", "UntitledMenu0", Kind::Plain, "Edit", "", false},
    {"UntitledMenu0", "EditUndo", Kind::Plain, "Undo", "Ctrl+Z", false},
    {"UntitledMenu0", "UntitledMenu1", Kind::Plain, "-", nullptr, false},
    {"UntitledMenu0", "EditCut", Kind::Plain, "Cut", "Ctrl+X", false},
    {"UntitledMenu0", "EditCopy", Kind::Plain, "Copy", "Ctrl+C", false},
    {"UntitledMenu0", "EditPaste", Kind::Plain, "Paste", "Ctrl+V", false},
    {"UntitledMenu0", "EditClear", Kind::Plain, "", "", false},
    {"UntitledMenu0", "UntitledMenu7", Kind::Plain, "", "", false},
    {"WindowMenu", "WindowMenu", Kind::Plain, "Window", "", false},
    {"WindowMenu", "ControlMenuItem", Kind::Plain, "Control", "", false},
    {"WindowMenu", "AboutMenuItem", Kind::Plain, "About Quendle", "", false},
    {"WindowMenu", "UntitledMenu6", Kind::Plain, "", "", false},
    {"WindowMenu", "AboutOstrel", Kind::Apple, "About Quendle", "", false},
    {"WindowMenu", "UntitledMenu5", Kind::Apple, "", "", false},
    {"UntitledMenu4", "UntitledMenu4", Kind::Plain, "", "", false},
}};

tk::MenuItem* itemOfKind(const QString& name, Kind kind)
{
    Quendle* app = App();
    tk::MenuBar* bar = app ? tk::applicationMenuBar() : nullptr;
    tk::MenuItem* item = bar ? bar->find(name) : nullptr;
    if (!item || item->kind() != kind)
        throw tk::NilObjectError(name);
    return item;
}

} // namespace

class Menu* Menu()
{
    static class Menu* bar = new class Menu;
    return bar;
}

Menu::Menu()
{
    Untitled0();
    Untitled1();
    Untitled2();
    Untitled3();
    Untitled4();
}

void Menu::Untitled0()
{
    buildMenu(QStringLiteral("UntitledMenu3"));
}

void Menu::Untitled1()
{
    buildMenu(QStringLiteral("UntitledMenu2"));
}

void Menu::Untitled2()
{
    buildMenu(QStringLiteral("UntitledMenu0"));
}

void Menu::Untitled3()
{
    buildMenu(QStringLiteral("WindowMenu"));
}

void Menu::Untitled4()
{
    buildMenu(QStringLiteral("UntitledMenu4"));
}

void Menu::buildMenu(const QString& topLevelName)
{
    for (const Entry& entry : kEntries) {
        if (topLevelName != QLatin1String(entry.topLevel))
            continue;
        const QString name = QString::fromLatin1(entry.name);
#ifdef QUENDLE_TEST_SEAMS
        if (g_menuBuildFault)
            g_menuBuildFault(name);
#endif
        tk::MenuItem* item = createItem(entry.kind);
        item->setName(name);
        item->setAutoEnable(entry.autoEnable);
        item->setText(QString::fromUtf8(entry.text));
        item->setVisible(true);
        if (entry.commandKey)
            item->setCommandKey(QString::fromLatin1(entry.commandKey));
        if (name == topLevelName) {
            append(item);
        } else {
            tk::MenuItem* parent = child(topLevelName);
            if (!parent)
                throw tk::NilObjectError(topLevelName);
            parent->append(item);
        }
    }
}

tk::MenuItem* AboutMenuItem()
{
    return itemOfKind(QStringLiteral("AboutMenuItem"), Kind::Plain);
}

tk::MenuItem* ControlMenuItem()
{
    return itemOfKind(QStringLiteral("ControlMenuItem"), Kind::Plain);
}

tk::MenuItem* AboutOstrel()
{
    return itemOfKind(QStringLiteral("AboutOstrel"), Kind::Apple);
}
