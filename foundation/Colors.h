#pragma once

#include <QColor>

#include <cstdint>

/// A colour as $00BBGGRR, the form of the settings and of project files. The highest byte may hold a palette flag.
using TColor = int32_t;

inline constexpr TColor clNone = -1;
inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clNavy = 0x800000;

/// The colour without its palette flag.
inline constexpr TColor ColorToRGB(TColor color)
{
    return color & 0xFFFFFF;
}

QColor ToQColor(TColor color);
TColor FromQColor(const QColor& color);

/// The colour as the player's $00RRGGBB.
int ColorToJavaRGB(TColor color);

/// The inverse colour, or black where the inverse of a middle grey would not stand out.
TColor ContrastColor(TColor color);
