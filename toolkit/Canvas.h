#pragma once

#include "Properties.h"

#include <QPixmap>
#include <QWidget>

namespace tk {

// A transparent surface that shows its backdrop picture and draws nothing else.
class Canvas : public QWidget
{
    Q_OBJECT

public:
    explicit Canvas(QWidget* parent = nullptr);

    // A null picture leaves the canvas without a backdrop.
    void setBackdrop(const QPixmap& picture);
    QPixmap backdrop() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_backdrop;
};

} // namespace tk
