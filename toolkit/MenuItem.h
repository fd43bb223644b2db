#pragma once

#include <QString>

#include <vector>

class QAction;

namespace tk {

// The standard Edit commands, which a focused text field serves on its own.
enum class EditCommand
{
    None,
    Undo,
    Cut,
    Copy,
    Paste,
};

enum class MenuItemKind
{
    Plain,
    Quit, // its own action is Qt's quit
    Apple, // a special kind that behaves as a plain item here
};

// An entry of a menu bar: a top-level menu or an item of one. Settings are stored here and
// mirrored on the entry's QAction; each view of the bar has actions of its own that follow it.
class MenuItem
{
public:
    MenuItem(MenuItemKind kind, QAction* action);

    MenuItemKind kind() const { return m_kind; }
    QAction* action() const { return m_action; }

    QString name() const { return m_name; }
    void setName(const QString& name);
    QString text() const { return m_text; }
    void setText(const QString& text);
    QString commandKey() const { return m_commandKey; }
    void setCommandKey(const QString& key);
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);
    bool autoEnable() const { return m_autoEnable; }
    void setAutoEnable(bool autoEnable);
    bool isEnabled() const;
    void setEnabled(bool enabled);

    // The standard command the item stands for; a focused text field runs it when the
    // window has no handler of its own for the item.
    EditCommand editCommand() const { return m_editCommand; }
    void setEditCommand(EditCommand command) { m_editCommand = command; }

    bool isSeparator() const { return m_text == QStringLiteral("-"); }

    void append(MenuItem* item);
    const std::vector<MenuItem*>& items() const { return m_items; }

private:
    MenuItemKind m_kind;
    QAction* m_action;
    QString m_name;
    QString m_text;
    QString m_commandKey;
    bool m_visible = true;
    bool m_autoEnable = false;
    EditCommand m_editCommand = EditCommand::None;
    std::vector<MenuItem*> m_items;
};

} // namespace tk
