/*
 * A Qt push button with two program handlers. Action runs on each completed click. MouseDown is
 * asked first on a left press, whether real or made by pressAsMouse, and a true answer ends the
 * press there, so no click follows.
 */
#include "PushButton.h"

#include "AccessibleButton.h"
#include "Fonts.h"
#include "Guarded.h"

#include <QMouseEvent>

namespace tk {

PushButton::PushButton(QWidget* parent)
    : QPushButton(parent)
{
    AccessibleButton::install();
}

void PushButton::applyProperties(const PushButtonProperties& properties)
{
    setText(properties.caption);
    setFont(systemFont(properties.font));
    setDefault(properties.isDefault);
    // With auto-default off, a button that takes the focus does not become the dialog's default;
    // only isDefault makes it one.
    setAutoDefault(false);
    setFocusPolicy(properties.tabStop ? Qt::StrongFocus : Qt::NoFocus);
    setAccessibleName(
        properties.accessibleName.isEmpty() ? properties.caption : properties.accessibleName);
    setAccessibleDescription(properties.accessibleDescription);
}

void PushButton::setActionHandler(std::function<void()> handler)
{
    connect(this, &QPushButton::clicked, this, [handler] { guarded(handler); });
}

void PushButton::setMouseDownHandler(MouseDownHandler handler)
{
    m_mouseDown = std::move(handler);
}

void PushButton::pressAsMouse()
{
    const QPoint middle = rect().center();
    // The press is made at the centre, as a mouse in the button's middle would make it. A true
    // answer from the handler ends it without a click.
    if (m_mouseDown && guarded([&] { return m_mouseDown(middle.x(), middle.y()); }))
        return;
    click();
}

void PushButton::mousePressEvent(QMouseEvent* event)
{
    if (m_mouseDown && event->button() == Qt::LeftButton) {
        const QPoint at = event->position().toPoint();
        if (guarded([&] { return m_mouseDown(at.x(), at.y()); })) {
            event->accept();
            return;
        }
    }
    QPushButton::mousePressEvent(event);
}

} // namespace tk
