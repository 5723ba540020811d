/*
 * Paints the library's animated figures, one frame per call. PaintFigure calls a painter with a
 * colour and a phase for each frame of each variant, and the painter derives positions and shapes
 * from these alone, keeping no state between frames. The motions return to their start as the
 * phase reaches 1, so the last frame leads back into the first.
 */
#include "tools/library/ClipArt.h"

#include <cmath>
#include <numbers>

using namespace Crayon;

namespace {

/// Swings from 1 to -1 and back once per cycle.
double Swing(double phase)
{
    return std::cos(2 * std::numbers::pi * phase);
}

void PaintBouncingBall(QPainter& painter, const QColor& color, double phase)
{
    // Rises from 0 to 1 at half the cycle and falls back. Squaring it below makes the ball slow at
    // the top and fast near the ground.
    const double fall = 1 - std::abs(2 * phase - 1);
    // Moving the centre down by as much as the lower radius shrinks keeps the ball on the ground:
    // 49 + 13 and 52 + 10 both give 62.
    const double squash = fall > 0.9 ? 3 : 0;
    const QPointF centre(32, 15 + 34 * fall * fall + squash);
    PaintShape(painter, Ellipse(centre, 13 + squash, 13 - squash), color);
    PaintGloss(painter, centre + QPointF(-5.5, -5 + squash / 2), 2.2, 4);
}

void PaintFlyingBird(QPainter& painter, const QColor& color, double phase)
{
    const double lift = Swing(phase);
    // Positive y is down, so the body sinks by 2 while the wing is raised, and rises as it beats
    // down.
    painter.translate(0, 2 * lift);
    PaintShape(painter, Polygon({{16, 31}, {2, 24}, {5, 32}, {2, 39}, {16, 38}}), color);
    PaintShape(painter, Polygon({{54, 24}, {62, 28}, {54, 32}}), Orange);
    QPainterPath body({12, 33});
    body.cubicTo({20, 27}, {30, 26}, {38, 26});
    body.cubicTo({42, 13}, {59, 19}, {55, 31});
    body.cubicTo({51, 48}, {22, 49}, {12, 33});
    PaintShape(painter, body, color);
    // The height of two control points, not of the wing itself, which gets three quarters of the
    // way: at lift 1 the tip is -3 and the wing's top is at 6.
    const double tip = 33 - 36 * lift;
    PaintShape(painter, Curves({{23, 33}, {12, tip}, {34, tip}, {39, 33}}), Mix(color, White, 0.45));
    PaintEye(painter, {48, 26});
}

void PaintFlickeringCandle(QPainter& painter, const QColor& color, double phase)
{
    // The flame sways sideways once per cycle and up and down twice. Both factors of the phase are
    // whole numbers, which the loop needs to close.
    const QPointF tip(32 + 4 * Swing(phase + 0.25), 4 + 2 * Swing(2 * phase));
    PaintShape(painter, Curves({tip, {27, 13}, {19, 24}, {32, 26}, {45, 24}, {36, 13}, tip}), Orange);
    painter.fillPath(Ellipse({32, 20.5}, 3, 4.5), Yellow);
    painter.strokePath(Polyline({{32, 23}, {32, 30}}), RoundPen(Charcoal, 1.6));
    PaintShape(painter, RoundedRect({24, 30, 16, 28}, 2), color);
    PaintShape(painter, RoundedRect({15, 56, 34, 6}, 3), Silver);
}

void PaintSpinningPinwheel(QPainter& painter, const QColor& color, double phase)
{
    PaintShape(painter, RoundedRect({30, 26, 4, 36}, 1), Brown);
    // From here on the origin is the hub; the stick is painted before, so that it doesn't turn.
    painter.translate(32, 26);
    painter.rotate(180 * phase); // Opposite blades look alike, so half a turn closes the cycle.
    for (const QColor& blade : {color, Yellow, color, Yellow}) {
        PaintShape(painter, Polygon({{0, 0}, {0, -24}, {12, -12}}), blade);
        painter.rotate(90);
    }
    PaintShape(painter, Circle({}, 3), White);
}

void PaintTwinklingSparkle(QPainter& painter, const QColor& color, double phase)
{
    const auto sparkle = [&](QPointF centre, double largest, double delay) {
        // Between half the largest radius and all of it; the delays keep the three from peaking
        // together.
        const double radius = largest * (0.75 + 0.25 * Swing(phase + delay));
        PaintShape(painter, Star(centre, 4, radius, radius * 0.36), color);
        painter.fillPath(Circle(centre, radius / 7), White);
    };
    sparkle({28, 32}, 26, 0);
    sparkle({51, 13}, 11, 0.5);
    sparkle({51, 52}, 9, 0.25);
}

} // namespace

std::vector<TFigure> PaintAnimations()
{
    // The ball needs a frame near phase 0.5 to show its squash. With 8 frames the fifth has it;
    // with 7 none would come close enough.
    return {
        PaintFigure("ball", 8, {Red, Blue}, PaintBouncingBall),
        PaintFigure("bird", 6, {Blue, Red}, PaintFlyingBird),
        PaintFigure("candle", 6, {Red, Cream}, PaintFlickeringCandle),
        PaintFigure("pinwheel", 8, {Red, Purple}, PaintSpinningPinwheel),
        PaintFigure("sparkle", 6, {Yellow, Sky}, PaintTwinklingSparkle),
    };
}
