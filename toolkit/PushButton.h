#pragma once

#include "Properties.h"

#include <QPushButton>

#include <functional>

namespace tk {

// A push button. Action is a completed click; MouseDown comes with the press, before it.
class PushButton : public QPushButton
{
    Q_OBJECT

public:
    using MouseDownHandler = std::function<bool(int x, int y)>;

    explicit PushButton(QWidget* parent = nullptr);

    void applyProperties(const PushButtonProperties& properties);
    void setActionHandler(std::function<void()> handler);
    void setMouseDownHandler(MouseDownHandler handler);

    // A press and release in the button's middle, as the mouse makes them: MouseDown, then
    // Action. What assistive technology's press does.
    void pressAsMouse();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    MouseDownHandler m_mouseDown;
};

} // namespace tk
