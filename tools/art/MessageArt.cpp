/*
 * Paints four message signs and adds the curves and buttons that go with them. A sign function
 * draws relative to an origin that PaintSign has already moved to (42, 42) on a white canvas, so
 * its coordinates run negative to the left and above. The signs share the disc and mark helpers,
 * except that the warning brings its own triangle and the error its own cross.
 */
#include "tools/art/DialogArt.h"

namespace {

// The curves and the curve buttons are all given this colour, so they change together.
constexpr QColor Band(0xD5, 0xD5, 0xD5);
constexpr QColor Amber(0xF5, 0xB3, 0x01);
constexpr double BadgeRadius = 22;

/// Paints around the origin, which comes to lie left of the message's first lines.
QImage PaintSign(const TPaint& paint)
{
    return PaintPicture({72, 72}, Palette::White, [&](QPainter& painter) {
        painter.translate(42, 42);
        paint(painter);
    });
}

/// A disc with the quiet bevel of the buttons.
void PaintBadge(QPainter& painter, const QColor& fill)
{
    // The dark disc sticks out at the lower right and the light one at the upper left. The smaller
    // disc in the plain colour covers the rest, so it has to come last.
    painter.fillPath(Circle({0.5, 0.5}, BadgeRadius), Mix(fill, Qt::black, 0.3));
    painter.fillPath(Circle({-0.5, -0.5}, BadgeRadius), Mix(fill, Qt::white, 0.4));
    painter.fillPath(Circle({}, BadgeRadius - 0.7), fill);
}

/// A stroke with a dot: the marks "!", "?" and "i".
void PaintMark(QPainter& painter, const QPainterPath& stroke, QPointF dot, const QColor& ink)
{
    painter.strokePath(stroke, RoundPen(ink, 5));
    painter.fillPath(Circle(dot, 3), ink);
}

void PaintError(QPainter& painter)
{
    PaintBadge(painter, Palette::Active);
    for (const double side : {-8.0, 8.0})
        painter.strokePath(Polyline({{side, -8}, {-side, 8}}), RoundPen(Palette::White, 5));
}

void PaintWarning(QPainter& painter)
{
    const QPainterPath triangle = Polygon({{0, -18}, {20, 17}, {-20, 17}});
    // A pen is centred on its path, so this stroke reaches CornerRadius beyond the triangle. The
    // next one is 2 thinner and leaves a dark rim 1 wide; the fill then closes the middle.
    painter.strokePath(triangle, RoundPen(Mix(Amber, Qt::black, 0.25), 2 * CornerRadius));
    painter.strokePath(triangle, RoundPen(Amber, 2 * CornerRadius - 2));
    painter.fillPath(triangle, Amber);
    PaintMark(painter, Polyline({{0, -8}, {0, 4}}), {0, 13}, Palette::Highlight);
}

void PaintInformation(QPainter& painter)
{
    PaintBadge(painter, Palette::Ink);
    PaintMark(painter, Polyline({{0, -2}, {0, 11}}), {0, -11}, Palette::White);
}

void PaintConfirm(QPainter& painter)
{
    // The hook climbs to y = -12 at its top and ends at (0, 4), clear of the dot, whose upper edge
    // is at 12 - 3 = 9.
    QPainterPath hook({-7, -6});
    hook.cubicTo({-6, -14}, {7, -14}, {7, -6});
    hook.cubicTo({7, -1}, {0, -1}, {0, 4});
    PaintBadge(painter, Palette::Ink);
    PaintMark(painter, hook, {0, 12}, Palette::White);
}

const TArtArea Area([](TArtSet& art) {
    const QString folder = "StdWin\\Message\\";
    art.Add(folder + "Error", PaintSign(PaintError));
    art.Add(folder + "Warning", PaintSign(PaintWarning));
    art.Add(folder + "Information", PaintSign(PaintInformation));
    art.Add(folder + "Confirm", PaintSign(PaintConfirm));

    art.Add(folder + "SingleCurve", PaintBottomCurve({120, 44}, 26, Palette::White, Band));
    art.Add(folder + "BottomCurve", PaintBottomCurve({148, 41}, 18, Palette::White, Band));
    art.Add(folder + "SaveCurve", PaintBottomCurve({197, 41}, 18, Palette::White, Band));
    AddCurveButton(art, folder + "Full", {94, 27}, {6, 2, 78, 23}, Band);
    AddCurveButton(art, folder + "SaveCancel", {64, 41}, {10, 9, 49, 23}, Band);
    AddCurveButton(art, folder + "Yes", {49, 41}, {0, 9, 44, 23}, Band);
});

} // namespace
