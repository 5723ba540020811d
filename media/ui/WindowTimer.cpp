/*
 * Setting the interval or the enabled state restarts the countdown, even when the value stays the
 * same.
 */
#include "media/ui/WindowTimer.h"

TWindowTimer::TWindowTimer(std::function<void()> onTimer)
{
    QObject::connect(&Timer, &QTimer::timeout, std::move(onTimer));
}

void TWindowTimer::SetInterval(int milliseconds)
{
    Milliseconds = milliseconds;
    Restart();
}

void TWindowTimer::SetEnabled(bool enabled)
{
    IsEnabled = enabled;
    Restart();
}

void TWindowTimer::Restart()
{
    if (!IsEnabled || Milliseconds <= 0) {
        Timer.stop();
        return;
    }
    // An interval of 5 waits 15, while 40 stays 40.
    Timer.start(std::max(Milliseconds, ShortestInterval));
}
