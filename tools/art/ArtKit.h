#pragma once

#include "tools/Generator.h"
#include "tools/Painting.h"

// What all interface pictures are made of, so that the whole program keeps one look.
//
// To give a window its pictures, add a source file to tools/CMakeLists.txt that holds
//     const TArtArea Area([](TArtSet& art) { art.Add("Window\\Name", PaintPicture(...)); });

namespace Palette {
inline constexpr QColor Body(0x6D, 0x6D, 0x6D);
inline constexpr QColor BodyTint(0x8A, 0x8A, 0x8A);
inline constexpr QColor BodyLight(0xB4, 0xB4, 0xB4);
inline constexpr QColor Panel(0xCF, 0xCF, 0xCF); ///< The main window's tool panels.
inline constexpr QColor Face(0xEC, 0xEC, 0xEC);  ///< A button at rest.
inline constexpr QColor White(0xFF, 0xFF, 0xFF);
inline constexpr QColor Ink(0x03, 0x07, 0xC7);    ///< Text, outlines and glyphs.
inline constexpr QColor Active(0xDB, 0x1C, 0x02); ///< Rolled over or pressed.
inline constexpr QColor Highlight(0x00, 0x00, 0x80);
inline constexpr QColor Accent(0x6A, 0x2C, 0x91);
inline constexpr QColor AccentLight(0x9B, 0x6B, 0xC1);
inline constexpr QColor StageSurround(0x90, 0x90, 0x90);
} // namespace Palette

inline constexpr double CornerRadius = 4;

/// A flat rounded face with a lighter top-left and a darker bottom-right edge; the other way round when sunken.
void PaintBevel(QPainter& painter, const QRectF& rect, const QColor& fill, bool sunken = false);
/// A rounded one-pixel line just inside the rectangle.
void PaintOutline(QPainter& painter, const QRectF& rect, const QColor& color);

enum TButtonState { bsNormal, bsRollOver, bsPressed, bsDimmed };

/// Paints an icon in the given colour, in the coordinates of its face.
using TGlyph = std::function<void(QPainter&, const QColor& ink)>;

/// A button that fills the picture; `background` shows in its corners.
QImage PaintButtonFace(QSize size, const QColor& background, TButtonState state, const TGlyph& glyph = {});
/// The same for a button that draws a caption, beside a glyph or alone: dimmed, it keeps more of its light, so that
/// the dimmed caption still reads on it.
QImage PaintCaptionFace(QSize size, const QColor& background, TButtonState state, const TGlyph& glyph = {});

/// The pictures of the interface archive.
class TArtSet {
public:
    /// The name is the one the program asks for, without ".bmp": "StdWin\Ok".
    void Add(const QString& name, const QImage& picture);
    /// Adds the four states as name (normal), name + "R" (roll-over), name + "C" (pressed) and name + "D" (dimmed).
    void AddButton(const QString& name, const std::function<QImage(TButtonState)>& paintFace);
    /// Adds the four faces of a button that draws a caption on them.
    void AddCaptionButton(const QString& name, QSize size, const QColor& background, const TGlyph& glyph = {});

    TNamedPictures Pictures;
};

/// One window's or area's share of the pictures. Defining one at namespace scope is all it takes to have it painted.
class TArtArea {
public:
    using TAddPictures = void (*)(TArtSet&);
    explicit TArtArea(TAddPictures addPictures);

    static TArtSet PaintAll();
};
