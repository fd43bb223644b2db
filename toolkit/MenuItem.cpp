/*
 * Keeps an entry's settings in fields and copies each one onto its QAction, so the action carries
 * everything the views follow.
 */
#include "MenuItem.h"

#include <QAction>

namespace tk {

MenuItem::MenuItem(MenuItemKind kind, QAction* action)
    : m_kind(kind)
    , m_action(action)
{
    // An item that nothing enables stays off, unless it enables itself.
    m_action->setEnabled(false);
}

void MenuItem::setName(const QString& name)
{
    m_name = name;
    m_action->setObjectName(name);
}

void MenuItem::setText(const QString& text)
{
    m_text = text;
    m_action->setText(text);
    // This is recomputed on every text change, so a caption changed away from "-" turns the
    // separator off again.
    m_action->setSeparator(isSeparator());
}

void MenuItem::setCommandKey(const QString& key)
{
    m_commandKey = key;
    m_action->setShortcut(QKeySequence(key, QKeySequence::PortableText));
}

void MenuItem::setVisible(bool visible)
{
    m_visible = visible;
    m_action->setVisible(visible);
}

void MenuItem::setAutoEnable(bool autoEnable)
{
    m_autoEnable = autoEnable;
    m_action->setEnabled(autoEnable);
}

// The enabled state is kept only on the action, so setEnabled and setAutoEnable share it and the
// last call wins.
bool MenuItem::isEnabled() const
{
    return m_action->isEnabled();
}

void MenuItem::setEnabled(bool enabled)
{
    m_action->setEnabled(enabled);
}

void MenuItem::append(MenuItem* item)
{
    m_items.push_back(item);
}

} // namespace tk
