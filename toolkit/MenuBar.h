#pragma once

#include "MenuItem.h"

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

class QMenuBar;
class QWidget;

namespace tk {

// The model of a menu bar: its entries and one QAction each, owned here for the whole run.
// Each window that shows the bar gets a QMenuBar view of its own built from those actions,
// so closing one window never takes a menu away from another.
class MenuBar : public QObject
{
    Q_OBJECT

public:
    explicit MenuBar(QObject* parent = nullptr);
    ~MenuBar() override;

    MenuItem* createItem(MenuItemKind kind);
    void append(MenuItem* topLevel);

    // The top-level menu of that name, or nullptr.
    MenuItem* child(const QString& name) const;
    // The entry of that name anywhere in the bar, or nullptr.
    MenuItem* find(const QString& name) const;

    const std::vector<MenuItem*>& menus() const { return m_menus; }
    // Every entry, top-level menus and items, in the bar's order.
    std::vector<MenuItem*> entries() const;

    // A view for one window. Entries with an empty caption are not drawn; "-" is a
    // separator. aboutToShow runs before a menu of the view opens.
    QMenuBar* createView(QWidget* parent, std::function<void()> aboutToShow) const;
    // The caption with its Alt key marked, the keys of the menus before it in taken; the
    // key chosen is added to taken.
    static QString withMnemonic(const QString& caption, QString& taken);

private:
    void dispatch(MenuItem* item);

    std::vector<std::unique_ptr<MenuItem>> m_owned;
    std::vector<MenuItem*> m_menus;
};

// The application's menu bar, shown by every window that has none of its own.
MenuBar* applicationMenuBar();
void setApplicationMenuBar(MenuBar* bar);

// The entry of that name and kind in the application's menu bar; throws NilObjectError when
// there is no application, bar or such entry.
MenuItem* menuItem(const QString& name, MenuItemKind kind);

} // namespace tk
