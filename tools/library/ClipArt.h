#pragma once

#include "tools/Painting.h"
#include "tools/library/Library.h"

// The look of the library's pictures: bright flat shapes with a dark outline, which also keeps their edges clean on
// any stage, since a key colour cannot fade.

namespace Crayon {
inline constexpr QColor Red(0xE5, 0x39, 0x35);
inline constexpr QColor Orange(0xFB, 0x8C, 0x1E);
inline constexpr QColor Yellow(0xFF, 0xD2, 0x3F);
inline constexpr QColor Green(0x5C, 0xB0, 0x4A);
inline constexpr QColor Sky(0xA8, 0xDC, 0xF8);
inline constexpr QColor Blue(0x2F, 0x80, 0xE0);
inline constexpr QColor Purple(0x9B, 0x5B, 0xD0);
inline constexpr QColor Pink(0xF7, 0x82, 0xB4);
inline constexpr QColor Brown(0x96, 0x62, 0x38);
inline constexpr QColor Cream(0xFF, 0xF2, 0xD4);
inline constexpr QColor Silver(0xC4, 0xCC, 0xD6);
inline constexpr QColor Charcoal(0x38, 0x3C, 0x48);
inline constexpr QColor White(0xFF, 0xFF, 0xFF);
} // namespace Crayon

/// Fills the shape, shades its lower right edge and outlines it.
void PaintShape(QPainter& painter, const QPainterPath& shape, const QColor& fill);
/// A soft highlight, to be put on top of a shape.
void PaintGloss(QPainter& painter, QPointF centre, double radiusX, double radiusY);
void PaintEye(QPainter& painter, QPointF centre);

/// A closed outline through cubic curves: the start, then two control points and an end point for each.
QPainterPath Curves(const QList<QPointF>& points);
QPainterPath Star(QPointF centre, int rays, double outerRadius, double innerRadius);
/// In a box of 60 by 34 at the origin.
QPainterPath Cloud();

/// Figures are painted in a square of this side, and scaled to each variant's size.
inline constexpr int FigureSide = 64;

/// `phase` runs from 0 to just below 1 over an animation's frames.
using TPaintFrame = std::function<void(QPainter&, const QColor& color, double phase)>;

/// The figure facing both ways, in two sizes and in each of the colours.
TFigure PaintFigure(const QString& name, int frames, const QList<QColor>& colors, const TPaintFrame& paintFrame);
