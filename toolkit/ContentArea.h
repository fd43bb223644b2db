#pragma once

#include "Properties.h"

#include <QPointer>
#include <QWidget>

#include <vector>

namespace tk {

// A window's content area. Controls sit at fixed positions; a control locked to the right
// or bottom edge keeps its distance to that edge when the window is resized.
class ContentArea : public QWidget
{
    Q_OBJECT

public:
    explicit ContentArea(QWidget* parent = nullptr);

    // The size the controls' geometry was designed for.
    void setDesignSize(const QSize& size);
    void place(QWidget* control, const Geometry& geometry);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Anchor
    {
        QPointer<QWidget> control;
        Geometry geometry;
    };
    void applyAnchor(const Anchor& anchor);

    QSize m_designSize;
    std::vector<Anchor> m_anchors;
};

} // namespace tk
