/*
 * Exposes each tk PushButton to accessibility clients through a factory that Qt consults when it
 * needs an interface for an object. The press action calls the button's mouse-like press, and only
 * while the button is enabled.
 */
#include "AccessibleButton.h"

#include "PushButton.h"

namespace tk {

namespace {

QAccessibleInterface* createForButton(const QString&, QObject* object)
{
    if (auto* button = qobject_cast<PushButton*>(object))
        return new AccessibleButton(button);
    return nullptr;
}

} // namespace

AccessibleButton::AccessibleButton(PushButton* button)
    : QAccessibleWidget(button, QAccessible::Button)
{ }

PushButton* AccessibleButton::button() const
{
    return static_cast<PushButton*>(widget());
}

QStringList AccessibleButton::actionNames() const
{
    // A disabled button offers only the base widget's actions, without the press.
    if (!button()->isEnabled())
        return QAccessibleWidget::actionNames();
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void AccessibleButton::doAction(const QString& actionName)
{
    if (actionName == pressAction() && button()->isEnabled())
        button()->pressAsMouse();
    else
        QAccessibleWidget::doAction(actionName);
}

QStringList AccessibleButton::keyBindingsForAction(const QString&) const
{
    return {};
}

void AccessibleButton::install()
{
    // The static flag keeps the factory from being installed more than once.
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(createForButton);
        installed = true;
    }
}

} // namespace tk
