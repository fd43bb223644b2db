/*
 * Paints a rounded rectangle from the properties applied last, repainting on each change; the
 * widget never takes the focus.
 */
#include "RoundRectangle.h"

#include <QPainter>

namespace tk {

RoundRectangle::RoundRectangle(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void RoundRectangle::applyProperties(const RoundRectangleProperties& properties)
{
    m_properties = properties;
    update();
}

void RoundRectangle::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The pen is centred on the path, so the shape is inset by half the border width to keep the
    // stroke inside: a 4-pixel border insets 2 on each side.
    const qreal half = m_properties.borderWidth / 2.0;
    const QRectF shape = QRectF(rect()).adjusted(half, half, -half, -half);
    painter.setPen(QPen(m_properties.borderColor, m_properties.borderWidth));
    painter.setBrush(m_properties.fillColor);
    // Corner width and height are diameters; a thin rule clamps them to its height.
    const qreal rx = std::min(m_properties.cornerWidth / 2.0, shape.width() / 2);
    const qreal ry = std::min(m_properties.cornerHeight / 2.0, shape.height() / 2);
    painter.drawRoundedRect(shape, rx, ry);
}

} // namespace tk
