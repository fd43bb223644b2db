/*
 * Draws a one-pixel rectangle along the edges of its parent window. It watches that window's
 * events to keep covering it fully and to stay above its other children, while letting the mouse
 * through.
 */
#include "WindowEdge.h"

#include <QEvent>
#include <QPainter>

namespace tk {

WindowEdge::WindowEdge(QWidget* window, const QColor& color)
    : QWidget(window)
    , m_color(color)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(window->rect());
    window->installEventFilter(this);
}

bool WindowEdge::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent()) {
        switch (event->type()) {
        case QEvent::Resize:
        case QEvent::LayoutRequest:
            // A resize or layout request refits the edge to the window's rectangle; a newly added
            // child or a show would otherwise cover the line, so the edge is raised again each
            // time.
            setGeometry(parentWidget()->rect());
            raise();
            break;
        case QEvent::ChildAdded:
        case QEvent::Show:
            raise();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void WindowEdge::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QPen(m_color, 0));
    painter.setBrush(Qt::NoBrush);
    // The -1 adjustments keep the right and bottom lines inside the widget: in a 100-pixel-wide
    // widget the right line lies at x 99.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace tk
