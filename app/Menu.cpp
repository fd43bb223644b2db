/*
 * Builds the menu bar by walking the shared entry table once for each top-level menu, in the order
 * the constructor calls the five builders, so the bar's order follows those calls rather than the
 * table. Each entry becomes an item with its translated text and command key, plus an edit command
 * for Undo, Cut, Copy and Paste. The entry named like its menu is appended to the bar, and every
 * other entry is appended to that menu.
 */
#include "Menu.h"

#include "ApplicationOwned.h"
#include "MenuEntries.h"
#include "NilObjectError.h"
#include "ProductTexts.h"

#include <QCoreApplication>
#include <QString>

#include <array>
#include <cstring>
#include <utility>

namespace {

// The Edit items that a focused text field serves on its own.
tk::EditCommand editCommand(const QString& name)
{
    static const std::array<std::pair<const char*, tk::EditCommand>, 4> commands{{
        {"EditUndo", tk::EditCommand::Undo},
        {"EditCut", tk::EditCommand::Cut},
        {"EditCopy", tk::EditCommand::Copy},
        {"EditPaste", tk::EditCommand::Paste},
    }};
    for (const auto& [itemName, command] : commands) {
        if (name == QLatin1String(itemName))
            return command;
    }
    return tk::EditCommand::None;
}

// An entry's text in the person's language; a separator ("-") and an empty text stay as they are.
QString entryText(const char* text)
{
    // An empty text or a separator is passed through as it is and never looked up for translation.
    if (!*text || std::strcmp(text, "-") == 0)
        return QString::fromUtf8(text);
    QString translated = QCoreApplication::translate("Menu", text);
    // Only texts holding %1 get the product name, so "About %1" reads with the program's name.
    if (std::strstr(text, "%1"))
        translated = translated.arg(kProductName);
    return translated;
}

} // namespace

class Menu* Menu()
{
    return tk::applicationOwned<tk::MenuBar, class Menu>();
}

Menu::Menu(QObject* parent)
    : tk::MenuBar(parent)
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
    for (const MenuEntry& entry : menuEntries()) {
        if (topLevelName != QLatin1String(entry.topLevel))
            continue;
        const QString name = QString::fromLatin1(entry.name);
        tk::MenuItem* item = createItem(entry.kind);
        item->setName(name);
        item->setAutoEnable(entry.autoEnable);
        item->setText(entryText(entry.text));
        item->setVisible(true);
        if (entry.commandKey)
            item->setCommandKey(QString::fromLatin1(entry.commandKey));
        item->setEditCommand(editCommand(name));
        // The table lists each menu's own entry before its items, so the parent is on the bar by
        // the time an item asks for it; an item whose menu child cannot find throws instead.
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
