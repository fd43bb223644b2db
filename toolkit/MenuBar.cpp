#include "MenuBar.h"

#include "NilObjectError.h"
#include "TextField.h"
#include "Window.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>

namespace tk {

namespace {

MenuBar* g_applicationMenuBar = nullptr;

// A view's own action that follows the entry's and triggers it. One action in the menus of
// several windows has one accessible item, whose parent is the menu that asked for it first:
// a screen reader would take the open menu for one of a hidden window and name the window
// in front again.
QAction* viewAction(QAction* entry, QMenu* popup)
{
    auto* own = new QAction(popup);
    own->setObjectName(entry->objectName());
    const auto follow = [entry, own] {
        own->setText(entry->text());
        own->setShortcuts(entry->shortcuts());
        own->setVisible(entry->isVisible());
        own->setEnabled(entry->isEnabled());
    };
    follow();
    QObject::connect(entry, &QAction::changed, own, follow);
    QObject::connect(own, &QAction::triggered, entry, &QAction::trigger);
    return own;
}

} // namespace

MenuBar* applicationMenuBar()
{
    return g_applicationMenuBar;
}

void setApplicationMenuBar(MenuBar* bar)
{
    g_applicationMenuBar = bar;
}

MenuItem* menuItem(const QString& name, MenuItemKind kind)
{
    if (!QCoreApplication::instance() || !g_applicationMenuBar)
        throw NilObjectError(QStringLiteral("menu bar"));
    MenuItem* item = g_applicationMenuBar->find(name);
    if (!item || item->kind() != kind)
        throw NilObjectError(name);
    return item;
}

MenuBar::MenuBar(QObject* parent)
    : QObject(parent)
{ }

MenuBar::~MenuBar()
{
    if (g_applicationMenuBar == this)
        g_applicationMenuBar = nullptr;
}

MenuItem* MenuBar::createItem(MenuItemKind kind)
{
    auto* action = new QAction(this);
    m_owned.push_back(std::make_unique<MenuItem>(kind, action));
    MenuItem* item = m_owned.back().get();
    connect(action, &QAction::triggered, this, [this, item] { dispatch(item); });
    return item;
}

void MenuBar::append(MenuItem* topLevel)
{
    m_menus.push_back(topLevel);
}

MenuItem* MenuBar::child(const QString& name) const
{
    for (MenuItem* menu : m_menus) {
        if (menu->name() == name)
            return menu;
    }
    return nullptr;
}

MenuItem* MenuBar::find(const QString& name) const
{
    for (MenuItem* entry : entries()) {
        if (entry->name() == name)
            return entry;
    }
    return nullptr;
}

std::vector<MenuItem*> MenuBar::entries() const
{
    std::vector<MenuItem*> all;
    for (MenuItem* menu : m_menus) {
        all.push_back(menu);
        all.insert(all.end(), menu->items().begin(), menu->items().end());
    }
    return all;
}

QMenuBar* MenuBar::createView(QWidget* parent, std::function<void()> aboutToShow) const
{
    auto* view = new QMenuBar(parent);
    for (MenuItem* menu : m_menus) {
        if (!menu->isVisible() || menu->text().isEmpty())
            continue;
        // The first letter opens the menu with Alt; the caption reads the same.
        QMenu* popup = view->addMenu(QLatin1Char('&') + menu->text());
        popup->setObjectName(menu->name());
        QObject::connect(popup, &QMenu::aboutToShow, popup, aboutToShow);
        for (MenuItem* item : menu->items()) {
            if (item->text().isEmpty())
                continue;
            // A separator of the view's own: the style would draw the entry's "-" beside it.
            if (item->isSeparator())
                popup->addSeparator();
            else
                popup->addAction(viewAction(item->action(), popup));
        }
    }
    return view;
}

void MenuBar::dispatch(MenuItem* item)
{
    if (item->kind() == MenuItemKind::Quit) {
        QCoreApplication::quit();
        return;
    }
    // The command goes to the window in front; a window without a handler ignores it.
    auto* window = dynamic_cast<Window*>(QApplication::activeWindow());
    if (!window || window->runMenuHandler(item->name()))
        return;
    if (TextField* field = window->editTarget())
        field->run(item->editCommand());
}

} // namespace tk
