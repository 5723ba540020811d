#pragma once

#include <QTimer>

#include <functional>

/// A window's timer as the original window library had it: enabled or not, with an interval that may change while
/// it runs. An interval of 0 never fires, and a very short one runs at the system timer's pace, which a person can
/// follow.
class TWindowTimer {
public:
    static constexpr int ShortestInterval = 15;

    explicit TWindowTimer(std::function<void()> onTimer);

    void SetInterval(int milliseconds);
    int Interval() const { return Milliseconds; }
    void SetEnabled(bool enabled);
    bool Enabled() const { return IsEnabled; }
    /// Whether it will fire: enabled with an interval above 0.
    bool Running() const { return Timer.isActive(); }

private:
    void Restart();

    QTimer Timer;
    int Milliseconds = 1000;
    bool IsEnabled = false;
};
