#pragma once

#include <QtGlobal>

#include <algorithm>
#include <limits>

/// A time in 16.16 fixed-point ticks. Stored times fit 32 bits; play times outgrow them after some twenty minutes.
using TFixedTime = qint64;

inline constexpr TFixedTime OneTick = 0x10000;
inline constexpr int MaxInt = std::numeric_limits<int>::max();

inline constexpr TFixedTime TicksToTime(qint64 ticks)
{
    return ticks * OneTick;
}

inline constexpr int WholeTicks(TFixedTime time)
{
    return static_cast<int>(time >> 16);
}

inline constexpr int ClampToInt(qint64 value)
{
    return static_cast<int>(std::clamp<qint64>(value, -MaxInt, MaxInt));
}
