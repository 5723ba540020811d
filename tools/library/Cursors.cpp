/*
 * Paints the mouse cursors as small keyed pictures, numbered in the order of the list in
 * PaintCursors. The hand is copied from a pixel map, and the others use the library's shapes at
 * cursor size.
 */
#include "tools/library/ClipArt.h"

using namespace Crayon;

namespace {

constexpr int CursorSide = 20;

/// Pixel by pixel, since fingers this small blur when they are painted: "#" is black and "." white.
void PaintHand(QPainter& painter)
{
    // clang-format off
    const QByteArray rows[] = {
        "      ##",
        "     #..#",
        "     #..#",
        "     #..#",
        "     #..###",
        "     #..#..###",
        "     #..#..#..##",
        "     #..#..#..#.#",
        " ### #..#..#..#..#",
        " #..##........#..#",
        " #...#...........#",
        "  #..#...........#",
        "   #.............#",
        "   #.............#",
        "    #...........#",
        "    #...........#",
        "     #.........#",
        "      #........#",
        "      #........#",
        "      ##########",
    };
    // clang-format on
    for (int y = 0; y < CursorSide; ++y) {
        // Rows differ in length; what lies beyond a row's end is left unpainted, just like a
        // space. The map needs at least CursorSide rows, since the outer loop doesn't check.
        for (int x = 0; x < rows[y].size(); ++x) {
            if (rows[y][x] != ' ')
                painter.fillRect(x, y, 1, 1, rows[y][x] == '#' ? Qt::black : Qt::white);
        }
    }
}

void PaintGoArrow(QPainter& painter)
{
    PaintShape(painter,
               Polygon({{1.5, 6.5}, {10.5, 6.5}, {10.5, 2}, {18.5, 10}, {10.5, 18}, {10.5, 13.5}, {1.5, 13.5}}),
               Orange);
}

void PaintMagnifier(QPainter& painter)
{
    // The handle goes first, so the lens hides its inner end.
    painter.strokePath(Polyline({{12, 12}, {17.5, 17.5}}), RoundPen(Brown, 3.6));
    PaintShape(painter, Circle({8, 8}, 6.5), Sky);
    PaintGloss(painter, {6, 6}, 1.3, 2.4);
}

void PaintStar(QPainter& painter)
{
    // The centre is below the middle because the lower points reach down just 7.6 of the 9.4: the
    // star spans 1.4 to 18.4.
    PaintShape(painter, Star({10, 10.8}, 5, 9.4, 4.8), Yellow);
}

} // namespace

TNamedPictures PaintCursors()
{
    TNamedPictures cursors;
    for (const auto paint : {PaintHand, PaintGoArrow, PaintMagnifier, PaintStar}) {
        // Taken before the picture is added, so the first is "00". A new cursor belongs at the
        // end, or the later ones are renumbered.
        const QString name = QString::number(cursors.size()).rightJustified(2, '0');
        cursors.push_back({name, PaintKeyedPicture({CursorSide, CursorSide}, paint)});
    }
    return cursors;
}
