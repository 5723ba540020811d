#pragma once

#include <QStringList>

#include <array>
#include <span>

// The values that the property panel's boxes and the Item menu's generated entries offer, in the order shown.

inline constexpr std::array PathSpeedValues = {1, 5, 10, 20, 30, 40, 50, 60, 70, 80, 90, 99};
/// Animation and effect tempos run from 1 (slowest) to this.
inline constexpr int TempoCount = 20;
/// Also what the text dialog offers.
inline constexpr std::array FontSizeTable = {8,  10, 12, 14, 16, 18, 20,  22,  24,  26,
                                             28, 36, 48, 60, 72, 96, 120, 144, 168, 192};
inline constexpr std::array SpacingValues = {0, 1, 2, 3, 4, 5, 10, 15, 20, 25, 30};
inline constexpr std::array BorderWidthValues = {1, 2, 3, 4, 5, 10, 15, 20, 25};
/// The tempo a new animation or effect box shows.
inline constexpr int DefaultTempo = 5;

QStringList NumberTexts(std::span<const int> values);
/// "1" to TempoCount.
QStringList TempoTexts();
/// The display names of the font list, in its order.
QStringList FontDisplayNames();
/// The names of the stage-size list.
QStringList StageSizeNames();
