/*
 * Implements the base of the program's top-level windows: a QMainWindow whose central widget is a
 * content area holding named controls, built by build() calling the subclass's Layout,
 * CreateControls and AddMenuHandlers in that order. Menu commands live in a map keyed by item
 * name, the menu bar view is made from a MenuBar model, and updateMenuItems enables or disables
 * its items. Qt events reach the virtual Event_ handlers through guarded calls. The F10 path
 * records the widget that had focus, so leaving the bar can give focus back and Edit commands can
 * still find their text field.
 */
#include "Window.h"

#include "Canvas.h"
#include "Fonts.h"
#include "Guarded.h"
#include "Label.h"
#include "MenuBar.h"
#include "PushButton.h"
#include "RoundRectangle.h"
#include "TextArea.h"
#include "TextField.h"
#include "Timer.h"
#include "WindowEdge.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QStyle>

#include <algorithm>
#include <utility>
#include <vector>

namespace tk {

Window::Window()
    : m_content(new ContentArea(this))
{
    // Qt deletes the window once a close is accepted; until then m_closed is what makes lookups
    // skip it.
    setAttribute(Qt::WA_DeleteOnClose);
    m_content->setObjectName(QStringLiteral("content"));
    setCentralWidget(m_content);
    // Every window gets F10 here, so keyboard users can always reach the menu bar.
    addShortcut({QKeySequence(Qt::Key_F10)}, [this] { focusMenuBar(); });
}

Window::~Window() = default;

void Window::build()
{
    // The window's properties come first, then its controls, then the menu handlers that may refer
    // to them.
    Layout();
    CreateControls();
    AddMenuHandlers();
    // Only a window handed to a layout is fitted to the screen; a window without a layout keeps
    // the size applyProperties gave it.
    if (m_content->layout())
        fitToScreen();
    // This flag defaults to true; applyProperties sets it from the Visible property.
    if (m_visibleWhenBuilt)
        show();
}

void Window::showWindow()
{
    show();
    raise();
    activateWindow();
}

bool Window::isClosed() const
{
    return m_closed;
}

void Window::addMenuHandler(const QString& itemName, std::function<bool()> handler)
{
    // Assigning replaces any earlier handler registered under the same item name.
    m_menuHandlers[itemName] = std::move(handler);
}

std::optional<bool> Window::runMenuHandler(const QString& itemName)
{
    const auto found = m_menuHandlers.find(itemName);
    // No handler gives nullopt, which the caller can tell apart from a handler that returned
    // false.
    if (found == m_menuHandlers.end())
        return std::nullopt;
    return guarded(found->second);
}

MenuBar* Window::menuBarModel() const
{
    // A window's own bar takes precedence; otherwise it shares the application's, which may be
    // null.
    return m_ownMenuBar ? m_ownMenuBar : applicationMenuBar();
}

void Window::setOwnMenuBar(MenuBar* bar)
{
    m_ownMenuBar = bar;
    // The view is rebuilt at once so that the new model shows.
    showMenuBar();
}

void Window::addShortcut(const QList<QKeySequence>& keys, std::function<void()> handler)
{
    auto* shortcut = new QShortcut(this);
    shortcut->setKeys(keys);
    connect(shortcut, &QShortcut::activated, this, [handler] { guarded(handler); });
}

QList<QKeySequence> Window::closeKeys()
{
    // Starts from the platform's Close bindings and appends Escape and Ctrl+W only where missing,
    // so no key appears twice.
    QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Close);
    for (const QKeySequence& key :
        {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        if (!keys.contains(key))
            keys << key;
    }
    return keys;
}

void Window::updateMenuItems()
{
    if (MenuBar* bar = menuBarModel()) {
        for (MenuItem* menu : bar->menus()) {
            for (MenuItem* item : menu->items()) {
                // First pass: an item that does not enable itself and has no handler is disabled;
                // items with a handler keep whatever state they had.
                if (!item->autoEnable() && !m_menuHandlers.contains(item->name()))
                    item->setEnabled(false);
            }
        }
    }
    // A focused text field serves the standard Edit commands that the window leaves to it.
    if (MenuBar* bar = menuBarModel()) {
        // Second pass, which overrides the first for Edit items without a window handler: they are
        // enabled only when a text field is the target and can run that command.
        TextField* field = editTarget();
        for (MenuItem* menu : bar->menus()) {
            for (MenuItem* item : menu->items()) {
                if (item->editCommand() != EditCommand::None
                    && !m_menuHandlers.contains(item->name()))
                    item->setEnabled(field && field->canRun(item->editCommand()));
            }
        }
    }
    // The subclass's own enabling runs last, so it has the final word over both passes.
    guarded([this] { Event_EnableMenuItems(); });
}

TextField* Window::editTarget() const
{
    QWidget* focused = focusWidget();
    // While the menu bar holds the focus, the field that had focus before F10 is the target.
    if (qobject_cast<QMenuBar*>(focused))
        focused = m_focusBeforeMenuBar;
    return qobject_cast<TextField*>(focused);
}

void Window::pressDefaultButton()
{
    for (PushButton* button : m_content->findChildren<PushButton*>()) {
        // It returns after the first enabled, visible default button it finds, so any other
        // default button is never pressed.
        if (button->isDefault() && button->isEnabled() && button->isVisible()) {
            button->click();
            return;
        }
    }
}

ContentArea* Window::content() const
{
    return m_content;
}

bool Window::Event_KeyDown(const QString&)
{
    // By default no key is consumed, so the event goes on to QMainWindow.
    return false;
}

bool Window::Event_MouseDown(int, int)
{
    // By default no click is consumed either.
    return false;
}

void Window::applyProperties(const WindowProperties& properties)
{
    // A dialog frame offers no buttons, so it has no title bar either: window managers tend
    // to draw their buttons whatever the hints ask.
    Qt::WindowFlags flags = properties.frame == Frame::Dialog
        ? Qt::Dialog | Qt::FramelessWindowHint
        : Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (properties.hasCloseButton)
        flags |= Qt::WindowCloseButtonHint;
    if (properties.hasMinimizeButton)
        flags |= Qt::WindowMinimizeButtonHint;
    if (properties.hasMaximizeButton)
        flags |= Qt::WindowMaximizeButtonHint;
    // setWindowFlags re-parents the widget, which hides it, so the flags are set before the window
    // is shown.
    setWindowFlags(flags);
    setWindowTitle(properties.title);

    m_content->setDesignSize(properties.size);
    QPalette palette = m_content->palette();
    palette.setColor(QPalette::Window, properties.backgroundColor);
    m_content->setPalette(palette);
    // Without auto-fill the content area would not paint the palette's Window colour as its
    // background.
    m_content->setAutoFillBackground(true);

    // Sizes are the content area's; the menu bar comes on top of them.
    if (properties.resizeable) {
        m_content->setMinimumSize(properties.minimumSize);
        m_content->setMaximumSize(properties.maximumSize);
        m_content->resize(properties.size);
    } else {
        m_content->setFixedSize(properties.size);
        // This is the main window's own layout; SetFixedSize keeps the window at its size hint, so
        // the user cannot resize it.
        layout()->setSizeConstraint(QLayout::SetFixedSize);
    }
    m_menuBarVisible = properties.menuBarVisible;
    showMenuBar();
    // Without a frame, a window over another would have no visible edge.
    if (properties.frame == Frame::Dialog && !findChild<WindowEdge*>())
        new WindowEdge(this, QColor(0x80, 0x80, 0x80));
    // The menu bar's preferred height is added to the content size: content of 400 x 300 under a
    // 24-pixel bar gives a window of 400 x 324.
    resize(properties.size + QSize(0, menuWidget() ? menuWidget()->sizeHint().height() : 0));
    m_visibleWhenBuilt = properties.visible;
}

void Window::place(QWidget* control, const Geometry& geometry)
{
    m_content->place(control, geometry);
}

void Window::setContentLayout(QLayout* layout)
{
    // The layout's own minimum governs, not the one the properties gave the content area.
    m_content->setMinimumSize(0, 0);
    m_content->setLayout(layout);
}

void Window::fitToScreen()
{
    const QScreen* shownOn = screen();
    // Without a screen there is nothing to measure against, and the size stays as it is.
    if (!shownOn)
        return;
    // The window manager's frame is not known before the window is shown; a title bar and a
    // border as the style draws them stand in for it.
    const int border = style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, this);
    const QSize frame(
        2 * border, style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this) + 2 * border);
    // With 1920 x 1040 available, a 4-pixel border and a 30-pixel title bar, the frame is 8 x 38
    // and the room is 1912 x 1002.
    const QSize room = shownOn->availableGeometry().size() - frame;
    // The window is shrunk to fit the room but never below its minimum size hint, so when the two
    // conflict the layout's minimum wins over the screen.
    resize(size().boundedTo(room).expandedTo(minimumSizeHint()));
}

namespace {

// The control class that each kind of property list builds.
template <typename P> struct ControlFor;
// A property type without a specialization here fails to compile in createControls, because
// ControlFor<P> then has no type.
template <> struct ControlFor<PushButtonProperties>
{
    using type = PushButton;
};
template <> struct ControlFor<TextFieldProperties>
{
    using type = TextField;
};
template <> struct ControlFor<LabelProperties>
{
    using type = Label;
};
template <> struct ControlFor<CanvasProperties>
{
    using type = Canvas;
};
template <> struct ControlFor<RoundRectangleProperties>
{
    using type = RoundRectangle;
};
template <> struct ControlFor<TextAreaProperties>
{
    using type = TextArea;
};
template <> struct ControlFor<TimerProperties>
{
    using type = Timer;
};

} // namespace

// A screen reader reads a label's colon out ("colon"), so the name it gives the buddy
// leaves a trailing one off.
static QString buddyName(const LabelProperties& properties)
{
    // An explicit buddy name wins; otherwise the label text is used, so "  Total :  " gives
    // "Total".
    if (!properties.buddyName.isEmpty())
        return properties.buddyName;
    QString name = properties.text.trimmed();
    if (name.endsWith(u':'))
        name.chop(1);
    return name.trimmed();
}

void Window::createControls(std::span<const ControlSpec> table)
{
    std::vector<std::pair<int, TextField*>> tabOrder;
    for (const ControlSpec& entry : table) {
        // A named parent must come earlier in the table; if it is missing, control() throws
        // NilObjectError.
        QWidget* parent = entry.parent.isEmpty() ? m_content : control<QWidget>(entry.parent);
        std::visit(
            [&]<typename P>(const P& properties) {
                using Control = typename ControlFor<P>::type;
                (new Control(parent))->setObjectName(entry.name);
                // Looking the new control up by name, with the type it was created as, goes
                // through the same checked path as every later lookup.
                auto* created = control<Control>(entry.name);
                if constexpr (std::is_same_v<P, CanvasProperties>) {
                    // The backdrop comes before the other settings.
                    if (properties.backdrop)
                        created->setBackdrop(properties.backdrop());
                    created->setAccessibleName(properties.accessibleName);
                }
                // A timer is no widget and gets no geometry.
                if constexpr (!std::is_same_v<P, TimerProperties>)
                    place(created, properties.geometry);
                // A canvas gets no applyProperties call; the backdrop and accessible name set
                // above are all it is given.
                if constexpr (!std::is_same_v<P, CanvasProperties>)
                    created->applyProperties(properties);
                if constexpr (std::is_same_v<P, TextFieldProperties>)
                    tabOrder.emplace_back(properties.tabIndex, created);
                if constexpr (std::is_same_v<P, LabelProperties>) {
                    if (!properties.buddy.isEmpty()) {
                        // The buddy has to exist already, so a label must come after the control
                        // it names in the table.
                        QWidget* buddy = control<QWidget>(properties.buddy);
                        created->setBuddy(buddy);
                        buddy->setAccessibleName(buddyName(properties));
                        buddy->setAccessibleDescription(properties.buddyDescription);
                    }
                }
            },
            entry.properties);
    }
    // stable_sort keeps table order among equal tabIndex values: fields A, B and C with indexes 2,
    // 1 and 1 end up ordered B, C, A.
    std::stable_sort(tabOrder.begin(), tabOrder.end(),
        [](const auto& a, const auto& b) { return a.first < b.first; });
    // Linking each neighbouring pair sets the whole chain; with fewer than two fields nothing is
    // set.
    for (std::size_t i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1].second, tabOrder[i].second);
}

void Window::showMenuBar()
{
    MenuBar* model = menuBarModel();
    if (!m_menuBarVisible || !model) {
        // A hidden bar, or no model at all, removes any menu widget.
        setMenuWidget(nullptr);
        return;
    }
    QMenuBar* view = model->createView(this, [this] { updateMenuItems(); });
    // The window filters the bar's events, so eventFilter can take Escape while the bar has focus.
    view->installEventFilter(this);
    // A command chosen after F10 leaves the bar; the focus goes back where it was.
    connect(view, &QMenuBar::triggered, this, [this] { leaveMenuBar(); });
    // setMenuBar deletes the previous bar, so repeated calls do not pile up views.
    setMenuBar(view);
}

void Window::focusMenuBar()
{
    auto* bar = qobject_cast<QMenuBar*>(menuWidget());
    // Without a bar, or with a bar that has no menus, there is nothing to focus.
    if (!bar || bar->actions().isEmpty())
        return;
    // The earlier focus is recorded only on the first entry; pressing F10 again while the bar has
    // focus must not record the bar itself.
    if (!bar->hasFocus())
        m_focusBeforeMenuBar = focusWidget();
    bar->setFocus(Qt::ShortcutFocusReason);
    // Highlighting the first menu lets the arrow keys work at once.
    bar->setActiveAction(bar->actions().first());
}

void Window::leaveMenuBar()
{
    auto* bar = qobject_cast<QMenuBar*>(menuWidget());
    if (!bar || !bar->hasFocus())
        return;
    bar->setActiveAction(nullptr);
    // Focus goes back only to a widget that still exists (the QPointer clears when it is deleted)
    // and is still in this window; otherwise the bar just lets go of the focus.
    if (m_focusBeforeMenuBar && m_focusBeforeMenuBar->window() == this)
        m_focusBeforeMenuBar->setFocus(Qt::OtherFocusReason);
    else
        bar->clearFocus();
    // Clearing the record keeps a later Escape or edit-target lookup from using a stale widget.
    m_focusBeforeMenuBar = nullptr;
}

bool Window::eventFilter(QObject* watched, QEvent* event)
{
    // Escape on the focused bar is no key of the window's: it never reaches a shortcut of
    // the window (the calculator's Escape clears). After F10 it leaves the bar; after Alt the
    // bar leaves its keyboard mode on its own, the focus going back where it was.
    if (watched == menuWidget()
        && (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress)
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape
        && static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier
        && menuWidget()->hasFocus()) {
        event->accept();
        // Accepting the ShortcutOverride claims the key for the bar, so no window shortcut fires
        // and the key arrives as a KeyPress.
        if (event->type() == QEvent::ShortcutOverride)
            return true;
        // The window handles the press only when F10 recorded a focus; otherwise it falls through
        // to the bar's own handling.
        if (m_focusBeforeMenuBar) {
            leaveMenuBar();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void Window::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        guarded([this] { Event_Activate(); });
        // The menu items are refreshed after Event_Activate, so any state it changes is reflected
        // in them.
        updateMenuItems();
    }
}

void Window::closeEvent(QCloseEvent* event)
{
    guarded([this] { Event_Close(); });
    // m_closed is set only when the event is still accepted after Event_Close has run.
    if (event->isAccepted())
        m_closed = true;
}

void Window::keyPressEvent(QKeyEvent* event)
{
    // A modifier alone is no key press: Alt on its way to Alt+F4 must not act.
    switch (event->key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
        // A modifier key goes straight to the base class and never reaches Event_KeyDown.
        QMainWindow::keyPressEvent(event);
        return;
    default:
        break;
    }
    // Only the first character of the typed text is passed on; keys that type nothing, such as the
    // arrow keys, give an empty string.
    const QString key = event->text().left(1);
    if (!guarded([&] { return Event_KeyDown(key); }))
        QMainWindow::keyPressEvent(event);
}

void Window::mousePressEvent(QMouseEvent* event)
{
    // The point is mapped into content-area coordinates, so y counts from below the menu bar.
    const QPoint at = m_content->mapFrom(this, event->position().toPoint());
    if (!guarded([&] { return Event_MouseDown(at.x(), at.y()); }))
        QMainWindow::mousePressEvent(event);
}

} // namespace tk
