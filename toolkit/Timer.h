#pragma once

#include "Properties.h"

#include <QTimer>

#include <functional>

namespace tk {

// A timer that sits among a window's named controls; Qt's parent-child link is its owner.
class Timer : public QTimer
{
    Q_OBJECT

public:
    explicit Timer(QObject* parent = nullptr);

    // Applying the settings arms the timer.
    void applyProperties(const TimerProperties& properties);
    void setActionHandler(std::function<void()> handler);
};

} // namespace tk
