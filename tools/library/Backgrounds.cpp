/*
 * Paints the stage backgrounds: wide scenes and small square tiles. The scenes are built from back
 * to front, with a sky that covers the whole picture, then lights, then waves that hide what is
 * below them. The tiles leave parts of their fill colour visible and are laid out so that opposite
 * edges continue each other when the tile is repeated.
 */
#include "tools/library/ClipArt.h"

#include <QRandomGenerator>

#include <cmath>

using namespace Crayon;

namespace {

/// The size of a new card's stage.
constexpr QSize SceneSize(468, 120);
constexpr int TileSide = 48;

void PaintSky(QPainter& painter, const QColor& top, const QColor& horizon)
{
    // The gradient ends at 100, and the last 20 rows keep the horizon's colour.
    QLinearGradient gradient(0, 0, 0, 100);
    gradient.setStops({{0, top}, {1, horizon}});
    painter.fillRect(QRect({}, SceneSize), gradient);
}

/// Fills the scene below a wavy line.
void PaintWave(QPainter& painter, double level, double height, double length, const QColor& color)
{
    // Starting at the lower right and then the lower left lets the wave run from left to right
    // without the outline crossing itself. The width is even, so steps of 2 end exactly on the
    // right edge.
    QList<QPointF> outline{QPointF(SceneSize.width(), SceneSize.height()), QPointF(0, SceneSize.height())};
    for (int x = 0; x <= SceneSize.width(); x += 2)
        outline.append(QPointF(x, level + height * std::sin(x / length + level)));
    painter.fillPath(Polygon(outline), color);
}

void PaintMeadow(QPainter& painter)
{
    PaintSky(painter, Mix(Sky, Blue, 0.35), Mix(Sky, White, 0.7));
    painter.fillPath(Circle({410, 28}, 22), QColor(255, 255, 255, 70));
    painter.fillPath(Circle({410, 28}, 15), Yellow);
    for (const QPointF place : {QPointF(36, 14), QPointF(190, 30), QPointF(300, 8)})
        painter.fillPath(Cloud().translated(place), QColor(255, 255, 255, 225));
    PaintWave(painter, 86, 9, 48, Mix(Green, Sky, 0.5));
    PaintWave(painter, 97, 8, 62, Mix(Green, Yellow, 0.25));
    PaintWave(painter, 110, 5, 75, Green);
}

void PaintNight(QPainter& painter)
{
    const QColor dark(0x0C, 0x12, 0x3A);
    PaintSky(painter, dark, Mix(dark, Purple, 0.55));
    // The fixed seed gives the same stars on each run.
    QRandomGenerator random(7);
    for (int i = 0; i < 70; ++i) {
        // The braces fix the order of the two draws, x before y; parentheses would leave it to the
        // compiler. The factor 1.0 selects the overload for fractions. Stars stay above 85, clear
        // of the hills, which rise to 90.
        const QPointF place{random.bounded(1.0 * SceneSize.width()), random.bounded(85.0)};
        painter.fillPath(i % 10 == 0 ? Star(place, 4, 4, 1.1) : Circle(place, 0.8), Cream);
    }
    const QTransform toMoon = QTransform::fromTranslate(400, 32).scale(0.1, 0.1); // Large, so that it stays round.
    painter.fillPath(toMoon.map(Circle({}, 170) - Circle({80, -50}, 150)), Cream);
    PaintWave(painter, 98, 8, 40, Mix(dark, Blue, 0.2));
    PaintWave(painter, 110, 6, 66, dark);
}

void PaintSunset(QPainter& painter)
{
    PaintSky(painter, Mix(Purple, Pink, 0.5), Mix(Orange, Yellow, 0.6));
    painter.fillPath(Circle({120, 80}, 42), QColor(255, 255, 255, 45));
    painter.fillPath(Circle({120, 80}, 30), Mix(Yellow, White, 0.55));
    for (int row = 0; row < 4; ++row)
        PaintWave(painter, 86 + 9 * row, 1 + 0.5 * row, 6 + 2 * row,
                  Mix(Mix(Purple, Pink, 0.3), Blue.darker(190), 0.25 * (row + 1)));
}

void PaintBricks(QPainter& painter)
{
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Odd rows start half a brick to the left, so their first and third bricks are two
            // halves of one across the tile's edge. The colour depends on column % 2 to give both
            // the same clay.
            const QColor clay = Mix(Red, Brown, 0.45 + 0.15 * ((row + 2 * (column % 2)) % 3));
            painter.fillPath(RoundedRect(QRectF(24 * column - 12 * (row % 2) + 1, 12 * row + 1, 22, 10), 1.5), clay);
        }
    }
}

void PaintDots(QPainter& painter)
{
    // Dots are 24 apart, also across the edge: from 36 to 12 in the next tile.
    for (const QPointF centre : {QPointF(12, 12), QPointF(36, 36)})
        painter.fillPath(Circle(centre, 6), White);
    for (const QPointF centre : {QPointF(36, 12), QPointF(12, 36)})
        painter.fillPath(Circle(centre, 2.5), Pink);
}

void PaintGingham(QPainter& painter)
{
    // Where two bands cross, the blue is laid on twice and covers about 0.44 instead of 0.25,
    // which makes the darker squares.
    painter.setOpacity(0.25);
    for (int at = 0; at < TileSide; at += 24) {
        painter.fillRect(at, 0, 12, TileSide, Blue);
        painter.fillRect(0, at, TileSide, 12, Blue);
    }
}

void PaintStripes(QPainter& painter)
{
    // The stripes at 0 and 96 touch the tile just at two corners, but half their width falls
    // inside; without them those corners would be cut off.
    for (double x = 0; x <= 2 * TileSide; x += 24)
        painter.strokePath(Polyline({{x, 0}, {x - TileSide, TileSide}}), RoundPen(Mix(Yellow, Cream, 0.45), 8));
}

} // namespace

TNamedPictures PaintBackgrounds()
{
    const QSize tile(TileSide, TileSide);
    return {
        {"meadowback", PaintPicture(SceneSize, White, PaintMeadow)},
        {"nightback", PaintPicture(SceneSize, White, PaintNight)},
        {"sunsetback", PaintPicture(SceneSize, White, PaintSunset)},
        {"bricktile", PaintPicture(tile, Mix(Cream, Silver, 0.5), PaintBricks)},
        {"dottile", PaintPicture(tile, Mix(Pink, White, 0.6), PaintDots)},
        {"ginghamtile", PaintPicture(tile, White, PaintGingham)},
        {"stripetile", PaintPicture(tile, Cream, PaintStripes)},
    };
}
