/*
 * Wraps a QTimer so that window settings set and start it, and each timeout runs the action
 * handler through the guarded call.
 */
#include "Timer.h"

#include "Guarded.h"

namespace tk {

Timer::Timer(QObject* parent)
    : QTimer(parent)
{ }

void Timer::applyProperties(const TimerProperties& properties)
{
    setSingleShot(properties.singleShot);
    setInterval(properties.period);
    start();
}

void Timer::setActionHandler(std::function<void()> handler)
{
    // Each call adds one more connection, so a second handler runs beside the first instead of
    // replacing it.
    connect(this, &QTimer::timeout, this, [handler] { guarded(handler); });
}

} // namespace tk
