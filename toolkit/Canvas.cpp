#include "Canvas.h"

#include <QPainter>

namespace tk {

Canvas::Canvas(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(false);
}

void Canvas::setBackdrop(const QPixmap& picture)
{
    m_backdrop = picture;
    update();
}

QPixmap Canvas::backdrop() const
{
    return m_backdrop;
}

void Canvas::paintEvent(QPaintEvent*)
{
    if (m_backdrop.isNull())
        return;
    // Pictures are drawn at twice their room, so scaling down keeps them sharp on
    // high-density screens: fit, keep the aspect, centre.
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QSizeF size = m_backdrop.deviceIndependentSize();
    size.scale(QSizeF(this->size()), Qt::KeepAspectRatio);
    const QRectF target(
        QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size);
    painter.drawPixmap(target, m_backdrop, QRectF(m_backdrop.rect()));
}

} // namespace tk
