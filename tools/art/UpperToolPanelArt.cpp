/*
 * Builds the faces of the insert, playback and frame-step buttons from a table of names and
 * glyphs. The insert glyphs are plain functions that end with the shared plus mark. The others are
 * shapes made of triangles and bars, which Solid or InScene wraps into a glyph. PaintButtonFace
 * receives the glyph together with the button's state.
 */
#include "tools/art/ArtKit.h"

// The main window's upper tool panel. Its faces are 30 by 28.

namespace {

/// The mark that all four insert buttons carry in their lower right corner.
void PaintPlus(QPainter& painter, const QColor& ink)
{
    // The white disc wipes out whatever lies beneath it, so the insert glyphs call this last. Both
    // bars are centred on the disc: 18 + 8 / 2 = 22 across and 16 + 8 / 2 = 20 down.
    painter.fillPath(Circle({22, 20}, 5.5), Palette::White);
    painter.fillRect(18, 19, 8, 2, ink);
    painter.fillRect(21, 16, 2, 8, ink);
}

void PaintAddImage(QPainter& painter, const QColor& ink)
{
    painter.fillRect(5, 5, 18, 16, ink);
    painter.fillRect(6, 6, 16, 14, Palette::White);
    painter.fillPath(Polygon({{6, 20}, {6, 17}, {11, 10}, {15, 15}, {17, 13}, {22, 18}, {22, 20}}), ink);
    painter.fillPath(Circle({18, 9}, 2), ink);
    PaintPlus(painter, ink);
}

void PaintAddAnimation(QPainter& painter, const QColor& ink)
{
    painter.fillRect(5, 5, 18, 16, ink);
    for (const int x : {6, 20}) {
        // The holes start at 6, 10, 14 and 18, so the last one ends at 20 and leaves a pixel of
        // the strip below it.
        for (int y = 6; y < 20; y += 4)
            painter.fillRect(x, y, 2, 2, Palette::White);
    }
    // Two film frames, from 6 to 12 and from 14 to 20, with a bar of ink 2 high between them. The
    // disc in each sits at a different place, which suggests movement.
    for (const int y : {6, 14})
        painter.fillRect(9, y, 10, 6, Palette::White);
    painter.fillPath(Circle({12, 9}, 2), ink);
    painter.fillPath(Circle({14, 17}, 2), ink);
    PaintPlus(painter, ink);
}

void PaintAddText(QPainter& painter, const QColor& ink)
{
    for (const QRect& stroke :
         {QRect(5, 5, 16, 2), QRect(5, 7, 2, 3), QRect(19, 7, 2, 3), QRect(11, 7, 4, 12), QRect(9, 19, 8, 2)})
        painter.fillRect(stroke, ink);
    PaintPlus(painter, ink);
}

void PaintAddBackground(QPainter& painter, const QColor& ink)
{
    painter.fillRect(5, 5, 18, 16, ink);
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            // The grid starts a pixel above the inner area, so clipping cuts the first and last
            // rows to 3 pixels; the columns fit exactly, from 6 to 22.
            const QRect square = QRect(6 + 4 * column, 5 + 4 * row, 4, 4) & QRect(6, 6, 16, 14);
            painter.fillRect(square, Mix(ink, Palette::White, (row + column) % 2 == 0 ? 1 : 0.45));
        }
    }
    PaintPlus(painter, ink);
}

/// A triangle as high as `box` that points right.
QPainterPath PlaySign(const QRectF& box)
{
    return Polygon({box.topLeft(), {box.right(), box.center().y()}, box.bottomLeft()});
}

/// A triangle that points left.
QPainterPath BackSign(const QRectF& box)
{
    // Swapping the left and right corners gives a rectangle of negative width, which mirrors the
    // triangle. For {8, 8, 8, 12} the base lies at x = 16 and the tip at (8, 14).
    return PlaySign(QRectF(box.topRight(), box.bottomLeft()));
}

TGlyph Solid(const QPainterPath& shape)
{
    // The shape is captured by value because callers pass temporaries, which are gone when the
    // glyph is painted.
    return [shape](QPainter& painter, const QColor& ink) { painter.fillPath(shape, ink); };
}

/// A small sign inside a frame: the frame stands for a single scene.
TGlyph InScene(const QPainterPath& sign)
{
    return [sign](QPainter& painter, const QColor& ink) {
        painter.fillPath(RoundedRect({5, 6, 20, 16}, 2), ink);
        // Leaves a border of 2 pixels and a white area centred on (15, 14), where StopScene's
        // square is centred too.
        painter.fillRect(7, 8, 16, 12, Palette::White);
        painter.fillPath(sign, ink);
    };
}

QPainterPath Bar(const QRectF& rect)
{
    return RoundedRect(rect, 0);
}

const TArtArea Area([](TArtSet& art) {
    // Adding two paths unites them, so an overlap stays filled: in Rewind the second triangle
    // starts at 15, while the first ends at 16.
    const std::pair<QString, TGlyph> buttons[] = {
        {"AddImage", PaintAddImage},
        {"AddAnim", PaintAddAnimation},
        {"AddText", PaintAddText},
        {"AddBack", PaintAddBackground},
        {"PlayBanner", Solid(PlaySign({9, 6, 14, 16}))},
        {"StopBanner", Solid(Bar({9, 8, 12, 12}))},
        {"PlayScene", InScene(PlaySign({12, 9.5, 8, 9}))},
        {"StopScene", InScene(Bar({12, 11, 6, 6}))},
        {"Rewind", Solid(Bar({6, 8, 2, 12}) + BackSign({8, 8, 8, 12}) + BackSign({15, 8, 8, 12}))},
        {"FrameBack", Solid(BackSign({8, 8, 9, 12}) + Bar({19, 8, 2, 12}))},
        {"FrameForward", Solid(Bar({9, 8, 2, 12}) + PlaySign({13, 8, 9, 12}))},
    };
    for (const auto& button : buttons) {
        art.AddButton("UpperToolPanel\\" + button.first, [&](TButtonState state) {
            return PaintButtonFace({30, 28}, Palette::Panel, state, button.second);
        });
    }
});

} // namespace
