#pragma once

#include "ContentArea.h"
#include "NilObjectError.h"
#include "Properties.h"

#include <QApplication>
#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>

namespace tk {

class MenuBar;
class TextField;

// A top-level window built in three steps: Layout (its properties), CreateControls (its
// controls, each created under a name and found again by it) and AddMenuHandlers (its
// menu commands, by item name). Qt's events come in as Event_ handlers; a handler's
// result says whether it consumed the event.
class Window : public QMainWindow
{
public:
    Window();
    ~Window() override;

    // Runs the three building steps, then shows the window when its Visible property is set.
    void build();

    // Shows the window and brings it to the front.
    void showWindow();

    // Whether the window has been closed; a closed window waits for deletion and is no
    // longer found by the lookup.
    bool isClosed() const;

    // The control of that name, which must be of kind T: asking for the wrong kind is the
    // nil-object error, never a cast.
    template <typename T> T* control(const QString& name) const
    {
        static_assert(QtPrivate::HasQ_OBJECT_Macro<T>::Value, "a control kind carries Q_OBJECT");
        auto* found = m_content->findChild<T*>(name);
        if (!found)
            throw NilObjectError(name);
        return found;
    }

    void addMenuHandler(const QString& itemName, std::function<bool()> handler);
    // Keys that act anywhere in the window, through the guarded call.
    void addShortcut(const QList<QKeySequence>& keys, std::function<void()> handler);
    // Escape and Ctrl+W besides the platform's own Close keys: what closes a window that
    // is not the program's main one.
    static QList<QKeySequence> closeKeys();
    // The handler's result, or nothing when the window has no handler for the item.
    std::optional<bool> runMenuHandler(const QString& itemName);

    // The menu bar the window has as its own, or else the application's.
    MenuBar* menuBarModel() const;
    void setOwnMenuBar(MenuBar* bar);

    // Brings the menu items up to date while the window is in front: an item the window has
    // no handler for is disabled (the quit item excepted), then the window's own enabling
    // runs.
    void updateMenuItems();

    // The text field that the standard Edit commands act on: the one with the focus, or the
    // one the focus came from when it went to the menu bar. Null when there is none.
    TextField* editTarget() const;

    // Return in a field presses the first button that carries the default flag.
    void pressDefaultButton();

    ContentArea* content() const;

protected:
    virtual void Layout() = 0;
    virtual void CreateControls() = 0;
    virtual void AddMenuHandlers() { }

    virtual void Event_Activate() { }
    virtual void Event_Close() { }
    virtual void Event_EnableMenuItems() { }
    virtual bool Event_KeyDown(const QString& key);
    virtual bool Event_MouseDown(int x, int y);

    void applyProperties(const WindowProperties& properties);

    void place(QWidget* control, const Geometry& geometry);
    // Hands the content area to a layout, which places and sizes the controls from then on
    // (a control's geometry gives its first size only) and sets how small the window can
    // get. Such a window starts at its designed size, grown to what the layout needs and
    // shrunk to the room the screen has.
    void setContentLayout(QLayout* layout);

    // For each entry in order: create the control under its name, look it up by that name and
    // apply its settings. Labels naming a buddy are linked to it for screen readers.
    void createControls(std::span<const ControlSpec> table);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void showMenuBar();
    void fitToScreen();
    void focusMenuBar();
    void leaveMenuBar();

    ContentArea* m_content;
    bool m_visibleWhenBuilt = true;
    bool m_menuBarVisible = true;
    bool m_closed = false;
    MenuBar* m_ownMenuBar = nullptr;
    QPointer<QWidget> m_focusBeforeMenuBar;
    std::map<QString, std::function<bool()>> m_menuHandlers;
};

// The open window of class T, hidden ones included, or nullptr. A window that has been
// closed waits for deletion and is no longer open.
template <typename T> T* findWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* candidate = dynamic_cast<T*>(widget);
        if (candidate && !candidate->isClosed())
            return candidate;
    }
    return nullptr;
}

// The window-instance rule: the open window of class T, or else a new one, built (and so
// shown). A window whose building fails is not left behind.
template <typename T> T* instance()
{
    if (T* open = findWindow<T>())
        return open;
    auto created = std::make_unique<T>();
    created->build();
    return created.release();
}

} // namespace tk
