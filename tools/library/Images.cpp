/*
 * Paints the library's still images. Each painter draws one figure in a 64 by 64 square, facing
 * right where it has a direction, with the variant's colour on its main parts and fixed colours on
 * the rest. Parts are painted from back to front, and many reach under the next one so that no gap
 * shows at the joints. PaintImage adapts these painters to PaintFigure, which makes the variants.
 */
#include "tools/library/ClipArt.h"

using namespace Crayon;

namespace {

void PaintApple(QPainter& painter, const QColor& color)
{
    QPainterPath fruit({32, 20});
    fruit.cubicTo({18, 10}, {4, 20}, {7, 38});
    fruit.cubicTo({10, 54}, {21, 65}, {32, 59});
    fruit.cubicTo({43, 65}, {54, 54}, {57, 38});
    fruit.cubicTo({60, 20}, {46, 10}, {32, 20});
    PaintShape(painter, fruit, color);
    // The stem starts at 22, just below the dip of the fruit at 20, so the two stay joined.
    painter.strokePath(Polyline({{32, 22}, {31, 13}, {27, 6}}), RoundPen(Brown.darker(140), 3.2));
    PaintShape(painter, Curves({{33, 13}, {34, 4}, {42, 1}, {50, 3}, {48, 11}, {41, 15}, {33, 13}}), Green);
    PaintGloss(painter, {17, 29}, 3, 6.5);
}

void PaintArrow(QPainter& painter, const QColor& color)
{
    PaintShape(painter, Polygon({{3, 22}, {34, 22}, {34, 8}, {61, 32}, {34, 56}, {34, 42}, {3, 42}}), color);
    painter.strokePath(Polyline({{8, 26.5}, {30, 26.5}}), RoundPen(Mix(color, White, 0.6), 2.5));
}

void PaintBalloon(QPainter& painter, const QColor& color)
{
    QPainterPath string({32, 46});
    string.cubicTo({25, 54}, {39, 55}, {31, 63});
    // The string begins inside the knot, and the knot's tip at 42 lies under the balloon, which
    // ends at 44; hence the order of string, knot, balloon.
    painter.strokePath(string, RoundPen(Charcoal, 1.6));
    PaintShape(painter, Polygon({{32, 42}, {36, 48}, {28, 48}}), color);
    PaintShape(painter, Curves({{32, 2}, {58, 2}, {53, 38}, {32, 44}, {11, 38}, {6, 2}, {32, 2}}), color);
    PaintGloss(painter, {23, 14}, 2.8, 6);
}

void PaintCar(QPainter& painter, const QColor& color)
{
    // The cabin reaches down to 32 and the body painted later begins at 29, which hides the
    // cabin's lower edge.
    PaintShape(painter, Curves({{10, 32}, {14, 8}, {42, 7}, {50, 32}}), color);
    // Doubled points make a straight side: with both control points on the ends, the curve from
    // (28, 18) to (28, 29) is a line.
    PaintShape(painter, Curves({{16, 29}, {18, 21}, {23, 18}, {28, 18}, {28, 18}, {28, 29}, {28, 29}}), Sky);
    PaintShape(painter, Curves({{44, 29}, {41, 22}, {37, 19}, {32, 18}, {32, 18}, {32, 29}, {32, 29}}), Sky);
    PaintShape(painter, RoundedRect({2, 29, 60, 16}, 7), color);
    PaintShape(painter, Ellipse({58, 35}, 2.5, 3), Yellow);
    // A double, because an int variable inside the braces of a point would be a narrowing
    // conversion, which doesn't compile.
    for (const double x : {16, 46}) {
        PaintShape(painter, Circle({x, 45}, 7), Charcoal);
        painter.fillPath(Circle({x, 45}, 3), Silver);
    }
}

void PaintCloud(QPainter& painter, const QColor& color)
{
    // Centres the cloud's box of 60 by 34: it spans 2 to 62 across and 15 to 49 down.
    PaintShape(painter, Cloud().translated(2, 15), color);
}

void PaintFish(QPainter& painter, const QColor& color)
{
    const QColor fin = Mix(color, Cream, 0.45);
    PaintShape(painter,
               Curves({{20, 32}, {14, 22}, {9, 18}, {3, 17}, {8, 28}, {8, 36}, {3, 47}, {9, 46}, {14, 42}, {20, 32}}),
               fin);
    PaintShape(painter, Curves({{26, 21}, {26, 6}, {40, 7}, {46, 19}}), fin);
    PaintShape(painter, Curves({{30, 44}, {28, 57}, {39, 55}, {43, 45}}), fin);
    PaintShape(painter, Curves({{15, 32}, {28, 11}, {54, 12}, {62, 32}, {54, 52}, {28, 53}, {15, 32}}), color);
    // This fin lies on the body and so comes after it, whereas the tail and the other fins come
    // before, to have their roots covered.
    PaintShape(painter, Curves({{41, 33}, {28, 25}, {27, 45}, {41, 33}}), fin);
    PaintEye(painter, {50, 28});
}

void PaintGift(QPainter& painter, const QColor& color)
{
    PaintShape(painter, Curves({{32, 19}, {20, -8}, {2, 17}, {32, 19}}), Yellow);
    PaintShape(painter, Curves({{32, 19}, {44, -8}, {62, 17}, {32, 19}}), Yellow);
    PaintShape(painter, RoundedRect({10, 28, 44, 33}, 2), color);
    PaintShape(painter, RoundedRect({6, 19, 52, 11}, 2), color);
    // Runs from the lid's top at 19 to the box's bottom at 61, so it must follow both.
    PaintShape(painter, RoundedRect({27, 19, 10, 42}, 0), Yellow);
}

void PaintHeart(QPainter& painter, const QColor& color)
{
    // The two halves mirror each other about x 32, so paired x values add up to 64, as -22 and 86
    // do. Control points far outside the square are fine here: the one at -22 pulls the outline to
    // about 6.
    PaintShape(painter, Curves({{32, 18}, {22, -4}, {-22, 16}, {32, 59}, {86, 16}, {42, -4}, {32, 18}}), color);
    PaintGloss(painter, {15, 19}, 2.8, 5.5);
}

void PaintHouse(QPainter& painter, const QColor& color)
{
    // The chimney's foot at 26 is inside the roof, which is painted over it and cuts it off along
    // the slope.
    PaintShape(painter, RoundedRect({43, 8, 8, 18}, 0), Brown);
    PaintShape(painter, RoundedRect({10, 28, 44, 32}, 0), Cream);
    PaintShape(painter, Polygon({{2, 31}, {32, 4}, {62, 31}}), color);
    PaintShape(painter, RoundedRect({16, 39, 12, 21}, 1), color);
    painter.fillPath(Circle({25, 50}, 1.2), Yellow);
    // The panes are 7 wide and 7 apart, so neighbours share an edge and their outlines form the
    // window's bars.
    for (const QPointF pane : {QPointF(35, 38), QPointF(42, 38), QPointF(35, 45), QPointF(42, 45)})
        PaintShape(painter, RoundedRect({pane, QSizeF(7, 7)}, 0), Sky);
}

void PaintStar(QPainter& painter, const QColor& color)
{
    // Centred at 35 rather than 32, since a star with five rays reaches less far down than up:
    // this one spans 4 to about 60.
    PaintShape(painter, Star({32, 35}, 5, 31, 15), color);
    PaintGloss(painter, {28, 24}, 1.8, 5);
}

void PaintSun(QPainter& painter, const QColor& color)
{
    // The inner radius of 21 exceeds the disc's 18, which leaves a ring in the rays' colour around
    // the disc.
    PaintShape(painter, Star({32, 32}, 12, 30.5, 21), Mix(color, Red, 0.3));
    PaintShape(painter, Circle({32, 32}, 18), color);
    for (const double x : {26, 38})
        painter.fillPath(Ellipse({x, 28}, 1.8, 2.6), Charcoal);
    QPainterPath smile({24, 36});
    smile.quadTo({32, 46}, {40, 36});
    painter.strokePath(smile, RoundPen(Charcoal, 1.8));
}

void PaintTree(QPainter& painter, const QColor& color)
{
    // The trunk's top at 36 disappears under the crown, whose lower edge is further down.
    PaintShape(painter, Polygon({{28, 36}, {36, 36}, {37, 56}, {41, 62}, {23, 62}, {27, 56}}), Brown);
    QPainterPath crown({20, 42});
    crown.cubicTo({3, 46}, {-1, 24}, {13, 20});
    crown.cubicTo({10, 6}, {22, 4}, {26, 7});
    crown.cubicTo({34, -3}, {52, 3}, {50, 17});
    crown.cubicTo({66, 21}, {62, 46}, {44, 42});
    crown.cubicTo({38, 48}, {26, 48}, {20, 42});
    PaintShape(painter, crown, color);
    for (const QPointF fruit : {QPointF(17, 31), QPointF(27, 18), QPointF(41, 17), QPointF(34, 33), QPointF(49, 31)})
        PaintShape(painter, Circle(fruit, 2.8), Red);
}

TFigure PaintImage(const QString& name, const QList<QColor>& colors, void (*paint)(QPainter&, const QColor&))
{
    // A single frame has phase 0, so the lambda drops the phase.
    return PaintFigure(name, 1, colors,
                       [paint](QPainter& painter, const QColor& color, double) { paint(painter, color); });
}

} // namespace

std::vector<TFigure> PaintImages()
{
    // Two colours give 8 variants, and the balloon's three give 12.
    return {
        PaintImage("apple", {Red, Mix(Green, Yellow, 0.4)}, PaintApple),
        PaintImage("arrow", {Blue, Red}, PaintArrow),
        PaintImage("balloon", {Red, Blue, Yellow}, PaintBalloon),
        PaintImage("car", {Red, Blue}, PaintCar),
        PaintImage("cloud", {White, Silver}, PaintCloud),
        PaintImage("fish", {Orange, Blue}, PaintFish),
        PaintImage("gift", {Purple, Red}, PaintGift),
        PaintImage("heart", {Red, Pink}, PaintHeart),
        PaintImage("house", {Red, Blue}, PaintHouse),
        PaintImage("star", {Yellow, Silver}, PaintStar),
        PaintImage("sun", {Yellow, Orange}, PaintSun),
        PaintImage("tree", {Green, Orange}, PaintTree),
    };
}
