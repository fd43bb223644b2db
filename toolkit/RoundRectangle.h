/*
 * Declares a widget without focus that draws a rounded rectangle with its stored fill, border and
 * corners.
 */
#pragma once

#include "Properties.h"

#include <QWidget>

namespace tk {

class RoundRectangle : public QWidget
{
    Q_OBJECT

public:
    explicit RoundRectangle(QWidget* parent = nullptr);

    void applyProperties(const RoundRectangleProperties& properties);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    RoundRectangleProperties m_properties;
};

} // namespace tk
