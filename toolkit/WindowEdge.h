#pragma once

#include <QColor>
#include <QWidget>

namespace tk {

// A thin line around a frameless window's outermost pixels, so that it reads as a window
// where it lies over another. It covers the whole window, lets the mouse through and stays
// on top of the window's other children.
class WindowEdge : public QWidget
{
    Q_OBJECT

public:
    explicit WindowEdge(QWidget* window, const QColor& color);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_color;
};

} // namespace tk
