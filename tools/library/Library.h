#pragma once

#include "tools/Generator.h"

// What the default library holds. Names have no extension; pictures have the key colour where they are transparent.

/// An image or animation in all its orientations, sizes and colours.
struct TFigure {
    QString Name;
    int Frames = 1;          ///< Side by side in each variant.
    TNamedPictures Variants; ///< Named by orientation, size and colour; "o1s1c1" is the first.
};

struct TSound {
    QString Name;
    QByteArray Wav;
};

std::vector<TFigure> PaintImages();
std::vector<TFigure> PaintAnimations();
/// The search window goes by the name: one with "back" is shown whole, one with "tile" repeated.
TNamedPictures PaintBackgrounds();
/// The default cursor, "00", comes first.
TNamedPictures PaintCursors();
std::vector<TSound> SynthesizeSounds();
