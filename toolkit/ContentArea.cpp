/*
 * Positions controls at design-time rectangles. For controls locked to the right or bottom, it
 * recomputes their geometry on every resize from the difference between the current size and the
 * design size. Anchoring takes effect only once setDesignSize has been given a valid size.
 */
#include "ContentArea.h"

#include <QResizeEvent>

namespace tk {

ContentArea::ContentArea(QWidget* parent)
    : QWidget(parent)
{ }

void ContentArea::setDesignSize(const QSize& size)
{
    m_designSize = size;
}

void ContentArea::place(QWidget* control, const Geometry& geometry)
{
    // Geometry is given in the content area's coordinates even for a control nested in
    // another one.
    const QPoint origin = control->parentWidget() == this
        ? QPoint(geometry.left, geometry.top)
        : control->parentWidget()->mapFrom(this, QPoint(geometry.left, geometry.top));
    control->setGeometry(QRect(origin, QSize(geometry.width, geometry.height)));
    // Only direct children are anchored; nested controls keep the position they were given.
    if (control->parentWidget() == this && (geometry.lockRight || geometry.lockBottom)) {
        m_anchors.push_back({control, geometry});
        applyAnchor(m_anchors.back());
    }
}

void ContentArea::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    for (const Anchor& anchor : m_anchors)
        applyAnchor(anchor);
}

void ContentArea::applyAnchor(const Anchor& anchor)
{
    // The control may have been deleted, which empties the QPointer.
    if (!anchor.control || !m_designSize.isValid())
        return;
    const Geometry& g = anchor.geometry;
    const int dw = width() - m_designSize.width();
    const int dh = height() - m_designSize.height();
    QRect r(g.left, g.top, g.width, g.height);
    // With a design width of 400 and a width of 500, dw is 100: a control locked on both sides
    // widens by 100, and one locked right only moves right by 100.
    if (g.lockRight) {
        if (g.lockLeft)
            r.setWidth(g.width + dw);
        else
            r.moveLeft(g.left + dw);
    }
    if (g.lockBottom) {
        if (g.lockTop)
            r.setHeight(g.height + dh);
        else
            r.moveTop(g.top + dh);
    }
    anchor.control->setGeometry(r);
}

} // namespace tk
