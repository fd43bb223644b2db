#pragma once

#include "ContentArea.h"
#include "NilObjectError.h"
#include "Properties.h"

#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <map>
#include <optional>
#include <span>

namespace tk {

class MenuBar;

// A top-level window built in three steps: Layout (its properties), CreateControls (its
// controls, each created under a name and found again by it) and AddMenuHandlers (its
// menu commands, by item name). Qt's events come in as Event_ handlers; a handler's
// result says whether it consumed the event.
class Window : public QMainWindow
{
public:
    explicit Window(const QString& className);
    ~Window() override;

    // The class name under which the window is found by the lookup.
    QString className() const;

    // Runs the three building steps, then shows the window when its Visible property is set.
    void build();

    // Shows the window and brings it to the front.
    void showWindow();

    // Whether the window has been closed; a closed window waits for deletion and is no
    // longer found by the lookup.
    bool isClosed() const;

    template <typename T> T* control(const QString& name) const
    {
        auto* found = m_content->findChild<T*>(name);
        if (!found)
            throw NilObjectError(m_className + "." + name);
        return found;
    }

    void addMenuHandler(const QString& itemName, std::function<bool()> handler);
    // The handler's result, or nothing when the window has no handler for the item.
    std::optional<bool> runMenuHandler(const QString& itemName);

    // The menu bar the window has as its own, or else the application's.
    MenuBar* menuBarModel() const;
    void setOwnMenuBar(MenuBar* bar);

    // Runs the window's enabling of menu items; called whenever the menus are brought up to
    // date while the window is in front.
    void updateMenuItems();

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

    // For each entry in order: create the control under its name, look it up by that name and
    // apply its settings. Labels naming a buddy are linked to it for screen readers.
    void createControls(std::span<const ControlSpec> table);

    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void showMenuBar();

    QString m_className;
    ContentArea* m_content;
    bool m_visibleWhenBuilt = true;
    bool m_menuBarVisible = true;
    bool m_closed = false;
    MenuBar* m_ownMenuBar = nullptr;
    std::map<QString, std::function<bool()>> m_menuHandlers;
};

} // namespace tk
