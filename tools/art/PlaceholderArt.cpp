/*
 * Paints one 48 by 48 picture in layers from back to front and adds it to the art set as "dummy".
 */
#include "tools/art/ArtKit.h"

namespace {

/// A faded landscape with a warning badge: stands in for a picture that cannot be found.
void PaintPlaceholder(QPainter& painter)
{
    const QRectF frame(0, 0, 48, 48);
    PaintBevel(painter, frame.adjusted(1, 1, -1, -1), Palette::Face);
    PaintOutline(painter, frame, Palette::Body);
    painter.fillRect(6, 6, 36, 36, Palette::BodyTint);
    // One pixel smaller on each side than the fill before it, which stays visible as a thin frame.
    painter.fillRect(7, 7, 34, 34, Palette::White);
    painter.fillPath(Circle({15, 15}, 4), Palette::BodyLight);
    painter.fillPath(Polygon({{7, 41}, {7, 35}, {15, 25}, {20, 30}, {29, 18}, {41, 32}, {41, 41}}), Palette::BodyLight);

    // This disc is 1.5 wider all round than the coloured one, so a white ring parts the badge from
    // the landscape.
    painter.fillPath(Circle({35, 35}, 10), Palette::White);
    painter.fillPath(Circle({35, 35}, 8.5), Palette::Active);
    painter.strokePath(Polyline({{32, 32}, {38, 38}}), RoundPen(Palette::White, 2));
    painter.strokePath(Polyline({{38, 32}, {32, 38}}), RoundPen(Palette::White, 2));
}

const TArtArea Area([](TArtSet& art) { art.Add("dummy", PaintKeyedPicture({48, 48}, PaintPlaceholder)); });

} // namespace
