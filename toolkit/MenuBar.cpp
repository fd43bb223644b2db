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

// A caption's Alt key: the one it names with "&" (a translation may: "文件(&F)"), else its
// first letter that no menu before it has taken, so "Fichier" and "Fenêtre" open apart; the
// caption reads the same. Scripts without case or keys of their own (Han, kana, Hangul) get
// none unless the caption names one.
QString MenuBar::withMnemonic(const QString& caption, QString& taken)
{
    const qsizetype named = caption.indexOf(QLatin1Char('&'));
    if (named >= 0 && named + 1 < caption.size()) {
        taken += caption.at(named + 1).toLower();
        return caption;
    }
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const QChar letter = caption.at(i);
        const QChar::Script script = letter.script();
        if (!letter.isLetter() || taken.contains(letter.toLower()) || script == QChar::Script_Han
            || script == QChar::Script_Hiragana || script == QChar::Script_Katakana
            || script == QChar::Script_Hangul)
            continue;
        taken += letter.toLower();
        return caption.left(i) + QLatin1Char('&') + caption.mid(i);
    }
    return caption;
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
    QString taken;
    for (MenuItem* menu : m_menus) {
        if (!menu->isVisible() || menu->text().isEmpty())
            continue;
        QMenu* popup = view->addMenu(withMnemonic(menu->text(), taken));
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
