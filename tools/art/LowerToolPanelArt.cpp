/*
 * Paints the lower tool panel's pieces: the frame in three parts, the cast strip's rail with its
 * curved end, the tiles and the buttons. Pieces that belong side by side share their heights and
 * edge rows, so a change to one has to be made in its neighbours too. Edges come from stacking
 * shapes a pixel apart, and each glyph is a function that the art kit calls once per button state.
 * The registered function at the end ties names to painters.
 */
#include "tools/art/ArtKit.h"

// The main window's lower tool panel: the frame of the property panels, the property buttons (on the panels' grey),
// the cast strip's rail and tiles, and its two arrows.

namespace {

/// The property panels' colour, which the buttons stand on.
constexpr QColor PropGrey = Palette::StageSurround;
constexpr QSize IconFace(24, 24);
constexpr QSize CaptionFace(60, 24);
/// The rail that the cast tiles lie on starts this far down the cast panel.
constexpr int RailTop = 8;
constexpr int CastHeight = 90;
constexpr int FrameHeight = 75;

// The frame around the property panels: a sunken tray, its ends rounded.

void PaintTray(QPainter& painter, const QRectF& rect)
{
    // Each layer leaves a pixel of the one before: the darker tint along the top and left, the
    // lighter one along the right and bottom. Light from the top left makes that look sunken.
    painter.fillPath(RoundedRect(rect, CornerRadius), Palette::BodyTint);
    painter.fillPath(RoundedRect(rect.adjusted(1, 1, 0, 0), CornerRadius), Palette::BodyLight);
    painter.fillPath(RoundedRect(rect.adjusted(1, 1, -1, -1), CornerRadius), PropGrey);
}

// The tray may reach beyond the picture; an end that lies outside is cut off and so shows no
// rounded corners. All frame parts keep it between rows 1 and 71, so that their edges meet.
QImage PaintPropFrame(int width, double left, double right)
{
    return PaintPicture({width, FrameHeight}, Palette::Panel,
                        [&](QPainter& painter) { PaintTray(painter, QRectF(left, 1, right - left, 70)); });
}

// The cast strip's rail: the panel colour above, the tiles' grey below, its top edge lit.

void PaintRail(QPainter& painter, double width)
{
    // The lighter fill starts at row 8 and the grey one at row 9, which leaves row 8 as the lit
    // edge.
    painter.fillRect(QRectF(0, RailTop, width, CastHeight - RailTop), Palette::BodyLight);
    painter.fillRect(QRectF(0, RailTop + 1, width, CastHeight - RailTop - 1), PropGrey);
}

QImage PaintCastCurve()
{
    constexpr int width = 48;
    return PaintPicture({width, CastHeight}, Palette::Panel, [](QPainter& painter) {
        // The rail ends in one quarter-ellipse down to the bottom.
        QPainterPath rail;
        rail.moveTo(0, RailTop);
        rail.lineTo(width - 30, RailTop);
        // The control point is the corner (48, 8), so the curve leaves the straight edge at x 18
        // level and arrives at the bottom upright, without a kink at the join.
        rail.quadTo(width, RailTop, width, CastHeight);
        rail.lineTo(0, CastHeight);
        rail.closeSubpath();
        painter.fillPath(rail, Palette::BodyLight);
        // The part common to the rail moved down by one and the rail moved left by one. It leaves
        // a lit pixel along the top, in line with the straight rail's row 8, and another along the
        // curve.
        painter.fillPath(rail.translated(0, 1) & rail.translated(-1, 0), PropGrey);
    });
}

/// An empty place of the strip: a white card.
QImage PaintSquare()
{
    return PaintPicture({80, 76}, PropGrey, [](QPainter& painter) {
        painter.fillPath(RoundedRect({0.5, 0.5, 79, 75}, CornerRadius), Palette::BodyTint);
        painter.fillPath(RoundedRect({1, 1, 78, 74}, CornerRadius), Palette::White);
        // The thumbnail's place, columns 2 to 78 and rows 2 to 58, in a tint halfway between Face
        // and White: 246.
        painter.fillRect(QRectF(2, 2, 76, 56), Mix(Palette::Face, Palette::White, 0.5));
    });
}

/// The picture part of a tile, behind its thumbnail.
QImage PaintTileBack(bool selected)
{
    // The shapes below run past the picture's 60 rows on purpose of form: the tile has rounded
    // corners and an edge at the top, and is cut off straight at the bottom.
    return PaintPicture({80, 60}, PropGrey, [&](QPainter& painter) {
        const QColor edge = selected ? Palette::Highlight : Palette::BodyTint;
        painter.fillPath(RoundedRect({0.5, 0.5, 79, 70}, CornerRadius), edge);
        // The selected tile shows 1.5 pixels of its edge colour, an ordinary one only half a
        // pixel.
        const QRectF inner = selected ? QRectF(2, 2, 76, 70) : QRectF(1, 1, 78, 70);
        painter.fillPath(RoundedRect(inner, CornerRadius - 1),
                         selected ? Mix(Palette::Highlight, Palette::White, 0.85) : Palette::Face);
    });
}

// Glyphs of the property buttons, on a face of 24 by 24.

void PaintBold(QPainter& painter, const QColor& ink)
{
    QPainterPath b;
    b.addRoundedRect(QRectF(7, 5, 9, 7), 3, 3);
    b.addRoundedRect(QRectF(7, 11, 10, 8), 3.5, 3.5);
    painter.fillPath(b, ink);
    painter.fillRect(QRectF(10, 7.5, 3, 2.5), Palette::Face);
    painter.fillRect(QRectF(10, 13.5, 4, 3), Palette::Face);
}

void PaintItalic(QPainter& painter, const QColor& ink)
{
    // One closed outline: a bar at the top, a bar at the foot, and between them a stem that shifts
    // 2.5 pixels to the left over its ten rows.
    painter.fillPath(Polygon({{11, 5},
                              {17, 5},
                              {16.5, 7},
                              {15, 7},
                              {12.5, 17},
                              {14, 17},
                              {13.5, 19},
                              {7.5, 19},
                              {8, 17},
                              {9.5, 17},
                              {12, 7},
                              {10.5, 7}}),
                     ink);
}

/// Four lines set left, right or centred.
TGlyph AlignLines(int alignment)
{
    // 0 sets the lines left, 1 right and any other value centred. All stay within columns 5 to 19:
    // the 14-wide lines start at 5 in each case, the 9-wide ones at 5, 10 or 7.5.
    return [alignment](QPainter& painter, const QColor& ink) {
        const int widths[] = {14, 9, 14, 9};
        for (int line = 0; line < 4; ++line) {
            const int w = widths[line];
            const double x = alignment == 0 ? 5 : alignment == 1 ? 19 - w : 12 - w / 2.0;
            painter.fillRect(QRectF(x, 6 + 3.5 * line, w, 2), ink);
        }
    };
}

void PaintColor(QPainter& painter, const QColor& ink)
{
    // A drop of paint over three colours.
    painter.fillRect(QRectF(5, 15, 14, 4), Palette::Active);
    // Each bar starts at the same left edge and is shorter than the last, so the order matters:
    // Ink shows from 5 to 9, Accent from 9 to 14 and Active from 14 to 19. These colours stay the
    // same in every state but the dimmed; the frame and the drop follow the ink.
    painter.fillRect(QRectF(5, 15, 9, 4), Palette::Accent);
    painter.fillRect(QRectF(5, 15, 4, 4), Palette::Ink);
    painter.strokePath(RoundedRect({4.5, 14.5, 15, 5}, 1), RoundPen(ink, 1));
    QPainterPath drop;
    drop.moveTo(12, 4);
    drop.cubicTo(16, 9, 16, 12, 12, 12.5);
    drop.cubicTo(8, 12, 8, 9, 12, 4);
    painter.fillPath(drop, ink);
}

void PaintEffect(QPainter& painter, const QColor& ink)
{
    // A sparkle: the effects make a text move.
    painter.fillPath(Polygon({{12, 3}, {14, 10}, {21, 12}, {14, 14}, {12, 21}, {10, 14}, {3, 12}, {10, 10}}), ink);
}

// The sign of `dx` gives the direction. From a tip at x 20, 5 puts the base at 15 and the head
// points right; from a tip at 4, -5 puts it at 9 and the head points left.
QPainterPath Arrowhead(QPointF tip, double dx)
{
    return Polygon({tip, {tip.x() - dx, tip.y() - 3.5}, {tip.x() - dx, tip.y() + 3.5}});
}

void PaintReverse(QPainter& painter, const QColor& ink)
{
    // The shafts stop inside the heads' bases, because a round end reaching the tip would blunt
    // it.
    painter.strokePath(Polyline({{6, 9}, {16, 9}}), RoundPen(ink, 2));
    painter.fillPath(Arrowhead({20, 9}, 5), ink);
    painter.strokePath(Polyline({{8, 16}, {18, 16}}), RoundPen(ink, 2));
    painter.fillPath(Arrowhead({4, 16}, -5), ink);
}

void PaintLoop(QPainter& painter, const QColor& ink)
{
    QPainterPath ring;
    // Without this move, arcTo would first draw a line from the origin to the arc. The arc runs
    // anticlockwise from 120 degrees through 300, ending at 60, and leaves a gap at the top.
    ring.arcMoveTo(QRectF(5, 6, 14, 12), 120);
    ring.arcTo(QRectF(5, 6, 14, 12), 120, 300);
    painter.strokePath(ring, RoundPen(ink, 2));
    // Sits in the gap and points left, from the arc's end back to its start, which closes the
    // loop.
    painter.fillPath(Arrowhead({10, 6.5}, -4.5), ink);
}

void PaintRepeat(QPainter& painter, const QColor& ink)
{
    // Along, and back to the start to go again.
    painter.strokePath(Polyline({{5, 9}, {15, 9}}), RoundPen(ink, 2));
    painter.fillPath(Arrowhead({20, 9}, 5), ink);
    painter.strokePath(Polyline({{5, 15}, {5, 18}, {19, 18}, {19, 15}}), RoundPen(ink, 1.5));
    // Arrowhead points only sideways, so the upward head has its own triangle.
    painter.fillPath(Polygon({{5, 12}, {2, 16}, {8, 16}}), ink);
}

void PaintOnce(QPainter& painter, const QColor& ink)
{
    painter.strokePath(Polyline({{4, 12}, {14, 12}}), RoundPen(ink, 2));
    painter.fillPath(Arrowhead({18, 12}, 5), ink);
    // A bar just past the tip: the movement stops here.
    painter.fillRect(QRectF(18.5, 6, 2, 12), ink);
}

void PaintReturn(QPainter& painter, const QColor& ink)
{
    painter.strokePath(Polyline({{7, 12}, {17, 12}}), RoundPen(ink, 2));
    painter.fillPath(Arrowhead({21, 12}, 5), ink);
    painter.fillPath(Arrowhead({3, 12}, -5), ink);
}

TGlyph Arrow(bool right)
{
    return [right](QPainter& painter, const QColor& ink) {
        // The two directions mirror each other about x 10, the middle of the 20-wide face: tip 14
        // and base 7, or tip 6 and base 13. Row 20 is the middle of its height of 40.
        const double tip = right ? 14 : 6;
        painter.fillPath(Polygon({{tip, 20}, {right ? 7.0 : 13.0, 12}, {right ? 7.0 : 13.0, 28}}), ink);
    };
}

const TArtArea Area([](TArtSet& art) {
    const QString folder = "LowerToolPanel\\";
    // The tray goes on to x 60 in a picture 40 wide, so only its left end is rounded.
    art.Add(folder + "PropLeft", PaintPropFrame(40, 4, 60));
    // A single column from the middle of a 21-wide tray; the rounded corners lie well outside it,
    // which leaves just the straight edges.
    art.Add(folder + "PropMiddle", PaintPicture({1, FrameHeight}, Palette::Panel,
                                                [](QPainter& painter) { PaintTray(painter, QRectF(-10, 1, 21, 70)); }));
    // The mirror case: the tray starts at -20 and shows only its right end, two pixels short of
    // the picture's edge.
    art.Add(folder + "PropRight", PaintPropFrame(120, -20, 118));
    art.Add(folder + "CastLine",
            PaintPicture({1, CastHeight}, Palette::Panel, [](QPainter& painter) { PaintRail(painter, 1); }));
    art.Add(folder + "CastCurve", PaintCastCurve());
    art.Add(folder + "Square", PaintSquare());
    art.Add(folder + "SquareFilled", PaintTileBack(false));
    art.Add(folder + "SquareFilledSelected", PaintTileBack(true));

    art.AddCaptionButton(folder + "Caption", CaptionFace, PropGrey);
    const std::pair<QString, TGlyph> icons[] = {
        {"Bold", PaintBold},           {"Italic", PaintItalic},        {"AlignLeft", AlignLines(0)},
        {"AlignRight", AlignLines(1)}, {"AlignCenter", AlignLines(2)}, {"Color", PaintColor},
        {"Effect", PaintEffect},       {"PathReverse", PaintReverse},  {"PathLoop", PaintLoop},
        {"PathRepeat", PaintRepeat},   {"PathOnce", PaintOnce},        {"PathReturn", PaintReturn},
    };
    for (const auto& [name, glyph] : icons) {
        // The lambda may refer to the loop's glyph because AddButton calls it at once and does not
        // keep it.
        art.AddButton(folder + name,
                      [&](TButtonState state) { return PaintButtonFace(IconFace, PropGrey, state, glyph); });
    }
    art.AddButton(folder + "LeftArrow", [](TButtonState state) {
        return PaintButtonFace({20, 40}, PropGrey, state, Arrow(false));
    });
    art.AddButton(folder + "RightArrow", [](TButtonState state) {
        return PaintButtonFace({20, 40}, PropGrey, state, Arrow(true));
    });
});

} // namespace
