#include "tools/art/ArtKit.h"

// The library search window: a fan of slots on a white field below a grey band with the search controls. Every face
// has the size that the window's layout gives its button.

namespace {

constexpr QSize WindowSize(632, 453);
/// Where the white field starts; buttons above it stand on the grey band.
constexpr int FieldTop = 76;
constexpr QColor SlotLine(0xDD, 0xDD, 0xDD);

/// The slots' rectangles: left, top and side.
constexpr int SlotPlaces[][3] = {
    {97, 190, 80},  {213, 87, 50},  {213, 144, 50}, {213, 201, 50}, {213, 258, 50}, {213, 315, 50},
    {281, 111, 40}, {281, 158, 40}, {281, 205, 40}, {281, 252, 40}, {281, 299, 40}, {339, 125, 30},
    {339, 167, 30}, {339, 209, 30}, {339, 249, 30}, {339, 293, 30}, {386, 146, 30}, {386, 188, 30},
    {386, 230, 30}, {386, 272, 30}, {432, 167, 30}, {432, 209, 30}, {432, 251, 30}, {476, 214, 20},
};

void PaintBackdrop(QPainter& painter)
{
    PaintBevel(painter, QRectF(6, FieldTop, WindowSize.width() - 12, 360), Palette::White, true);
    // The search line: the box of the matching topic between the title arrows, and the history's label.
    painter.fillPath(RoundedRect({287, 48, 125, 20}, CornerRadius), Palette::White);
    painter.fillPath(RoundedRect({556, 52, 44, 21}, CornerRadius), Palette::White);
    // Quiet frames where the pictures appear, the selected one's in the accent.
    for (const auto& [left, top, side] : SlotPlaces)
        PaintOutline(painter, QRectF(left - 2, top - 2, side + 5, side + 5),
                     side == 80 ? Palette::AccentLight : SlotLine);
    PaintOutline(painter, QRectF(26, 315, 144, 64), SlotLine);
    PaintOutline(painter, QRectF(29, 389, 202, 20), SlotLine);
}

QPainterPath Triangle(QPointF tip, QPointF base1, QPointF base2)
{
    return Polygon({tip, base1, base2});
}

/// An arrow pointing along `angle` degrees (0 right, 90 down), centred in the face.
TGlyph Arrow(QSize size, double angle, double length)
{
    return [=](QPainter& painter, const QColor& ink) {
        painter.translate(size.width() / 2.0, size.height() / 2.0);
        painter.rotate(angle);
        painter.fillPath(Triangle({length / 2, 0}, {-length / 2, -length / 2}, {-length / 2, length / 2}), ink);
    };
}

void PaintSizeGlyph(QPainter& painter, const QColor& ink)
{
    painter.strokePath(RoundedRect({4, 4, 14, 13}, 1), RoundPen(ink, 1.5));
    painter.fillRect(QRectF(7, 8, 6, 6), ink);
}

void PaintColorGlyph(QPainter& painter, const QColor& ink)
{
    painter.fillPath(Circle({9, 7}, 3), Mix(ink, Palette::Active, 0.8));
    painter.fillPath(Circle({6, 12}, 3), ink);
    painter.fillPath(Circle({12, 12}, 3), Mix(ink, Palette::AccentLight, 0.6));
}

void PaintFlipGlyph(QPainter& painter, const QColor& ink)
{
    painter.fillPath(Triangle({4, 11}, {11, 5}, {11, 17}), ink);
    painter.strokePath(Triangle({21, 11}, {14, 5}, {14, 17}), RoundPen(ink, 1.5));
}

void AddFace(TArtSet& art, const QString& name, QSize size, const QColor& background, const TGlyph& glyph = {})
{
    art.AddButton("Search\\" + name,
                  [&](TButtonState state) { return PaintButtonFace(size, background, state, glyph); });
}

const TArtArea Area([](TArtSet& art) {
    art.Add("Search\\BkdSrc", PaintPicture(WindowSize, Palette::Body, PaintBackdrop));
    const QColor band = Palette::Body;
    const QColor field = Palette::White;
    AddFace(art, "NameBack", {34, 26}, band, Arrow({34, 26}, 180, 12));
    AddFace(art, "NameFwd", {38, 37}, band, Arrow({38, 37}, 0, 14));
    art.AddCaptionButton("Search\\Search", {75, 29}, band);
    AddFace(art, "HisBkd", {25, 22}, band, Arrow({25, 22}, 180, 9));
    AddFace(art, "HisFwd", {26, 22}, band, Arrow({26, 22}, 0, 9));
    art.AddCaptionButton("Search\\Random", {85, 43}, field);
    AddFace(art, "Previous", {51, 46}, field, Arrow({51, 46}, -90, 18));
    AddFace(art, "next", {56, 57}, field, Arrow({56, 57}, 90, 20));
    art.AddCaptionButton("Search\\add", {200, 36}, field);
    art.AddCaptionButton("Search\\Cancel", {77, 36}, field);
    art.AddCaptionButton("Search\\Ok", {50, 36}, field);
    AddFace(art, "var\\Size", {22, 21}, field, PaintSizeGlyph);
    AddFace(art, "var\\Color", {18, 19}, field, PaintColorGlyph);
    AddFace(art, "var\\Flip", {25, 22}, field, PaintFlipGlyph);
});

} // namespace
