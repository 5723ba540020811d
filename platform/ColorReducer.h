#pragma once

#include <QImage>

/// Pixels with alpha below half count as transparent.
constexpr int OpaqueAlpha = 128;

/// ARGB32 in which every pixel is either opaque or 0 (fully transparent).
QImage OpaqueOrHoles(const QImage& picture);

/// The number of distinct colours of the picture, transparent pixels counting as one colour; counting stops at
/// `limit` + 1.
int CountColors(const QImage& picture, int limit);

/// The picture with a palette of at most 2^bits entries (bits 1 to 8). Entry 0 is `transparent`, and exactly the
/// pixels of that colour and the transparent ones use it. A picture with no more opaque colours than the other
/// entries keeps them exactly; a richer one gets a palette chosen for it, with error diffusion.
/// Palette entries other than 0 never equal `transparent`.
QImage ReduceColors(const QImage& picture, int bits, QRgb transparent);
