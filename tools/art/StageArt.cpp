#include "tools/art/ArtKit.h"

// The small buttons drawn on the stage beside the selected item. Each has a dark rim around a light line, so that one
// of the two stands out whatever the stage's colour.

namespace {

const QString Folder = QStringLiteral("studio\\instage\\");

struct TNamedGlyph {
    const char* Name;
    TGlyph Paint;
};

/// A `filled` badge is white on colour; the others are colour on white.
QImage PaintBadge(int side, bool filled, bool highlighted, const TGlyph& glyph)
{
    const QColor color = highlighted ? Palette::Active : Palette::Ink;
    return PaintKeyedPicture({side, side}, [&](QPainter& painter) {
        const QRectF rect(0, 0, side, side);
        painter.fillPath(RoundedRect(rect, CornerRadius), highlighted ? Palette::Active : Palette::Highlight);
        painter.fillPath(RoundedRect(rect.adjusted(1, 1, -1, -1), CornerRadius - 1), Palette::White);
        if (filled)
            painter.fillPath(RoundedRect(rect.adjusted(2, 2, -2, -2), CornerRadius - 2), color);
        glyph(painter, filled ? Palette::White : color);
    });
}

void PaintCurvedPath(QPainter& painter, const QColor& ink)
{
    QPainterPath curve({5.5, 14});
    curve.cubicTo({14, 14}, {5, 6.5}, {13, 6.5});
    painter.strokePath(curve, RoundPen(ink, 1.6));
    painter.fillPath(Circle({5.5, 14}, 2), ink);
    painter.fillPath(Polygon({{12.5, 3.2}, {17, 6.5}, {12.5, 9.8}}), ink);
}

void PaintMouseClick(QPainter& painter, const QColor& ink)
{
    painter.fillPath(Polygon({{8, 7}, {16, 12}, {12.8, 12.8}, {14.8, 16}, {13, 17}, {11.1, 13.8}, {8.6, 16.2}}), ink);
    for (const QLineF& ray : {QLineF(8.5, 3.5, 8.5, 5), QLineF(4, 7.5, 5.8, 7.5), QLineF(4.7, 4.2, 6, 5.4)})
        painter.strokePath(Polyline({ray.p1(), ray.p2()}), RoundPen(ink, 1.2));
}

void PaintClock(QPainter& painter, const QColor& ink)
{
    painter.strokePath(Circle({10, 10}, 5.8), RoundPen(ink, 1.5));
    painter.strokePath(Polyline({{9.5, 6.8}, {9.5, 10.5}, {12.5, 10.5}}), RoundPen(ink, 1.2));
}

/// An arrow 8 pixels long; `direction` is 1 for right and -1 for left.
void PaintArrow(QPainter& painter, const QColor& ink, QPointF tip, int direction)
{
    const double base = tip.x() - 4 * direction;
    painter.fillPath(Polygon({tip, {base, tip.y() - 2.8}, {base, tip.y() + 2.8}}), ink);
    painter.strokePath(Polyline({{base, tip.y()}, {base - 4 * direction, tip.y()}}), RoundPen(ink, 1.2));
}

void PaintClosedLoop(QPainter& painter, const QColor& ink)
{
    painter.strokePath(Circle({8, 8.5}, 3.5), RoundPen(ink, 1.3));
    painter.fillPath(Polygon({{7, 2.5}, {11, 5}, {7, 7.5}}), ink);
}

void PaintRepeat(QPainter& painter, const QColor& ink)
{
    painter.strokePath(Polyline({{4, 10.5}, {12, 10.5}, {12, 5.5}}), RoundPen(ink, 1.2));
    PaintArrow(painter, ink, {3, 5.5}, -1);
}

void PaintStopAtEnd(QPainter& painter, const QColor& ink)
{
    PaintArrow(painter, ink, {11.5, 8}, 1);
    painter.fillRect(11, 4, 2, 8, ink);
}

void PaintBackAndForth(QPainter& painter, const QColor& ink)
{
    PaintArrow(painter, ink, {13, 5.5}, 1);
    PaintArrow(painter, ink, {3, 10.5}, -1);
}

/// 1 is plain and 3 is for an item that has a path or events; 2 and 4 are those under the mouse.
void AddSideButtons(TArtSet& art)
{
    const TNamedGlyph buttons[] = {{"motion", PaintCurvedPath}, {"inter", PaintMouseClick}, {"event", PaintClock}};
    for (const auto& [name, glyph] : buttons) {
        for (int number = 1; number <= 4; ++number)
            art.Add(Folder + name + QString::number(number), PaintBadge(20, number > 2, number % 2 == 0, glyph));
    }
}

/// 1 is plain, 2 under the mouse and 3 pressed.
void AddPathEnds(TArtSet& art)
{
    const TNamedGlyph ends[] = {
        {"loop", PaintClosedLoop}, {"cycle", PaintRepeat}, {"once", PaintStopAtEnd}, {"return", PaintBackAndForth}};
    for (const auto& [name, glyph] : ends) {
        for (int number = 1; number <= 3; ++number)
            art.Add(Folder + name + QString::number(number), PaintBadge(16, number == 3, number > 1, glyph));
    }
}

const TArtArea Area([](TArtSet& art) {
    AddSideButtons(art);
    AddPathEnds(art);
});

} // namespace
