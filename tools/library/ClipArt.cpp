/*
 * Turns a painter for one frame into a whole figure and supplies the shapes that the library's
 * pictures share. PaintFigure goes through orientations, sizes and colours and has PaintStrip
 * paint each variant as a row of frames. The painters work in a square of FigureSide throughout,
 * as scaling and mirroring are set on the painter before they are called.
 */
#include "tools/library/ClipArt.h"

namespace {

// The position gives the number in a variant's name: "s1" is 64 pixels, "s2" is 96.
constexpr int VariantSides[] = {FigureSide, 96};

QImage PaintStrip(int side, bool mirrored, int frames, const QColor& color, const TPaintFrame& paintFrame)
{
    const double scale = static_cast<double>(side) / FigureSide;
    return PaintKeyedPicture({side * frames, side}, [&](QPainter& painter) {
        for (int frame = 0; frame < frames; ++frame) {
            painter.save();
            // Set before the transform, so in pixels of the strip; it keeps a frame from spilling
            // into its neighbours.
            painter.setClipRect(frame * side, 0, side, side);
            // A mirrored frame starts from its right edge and runs left: for frame 1 at side 64, x
            // 0 lands on 128 and x 64 on 64.
            painter.translate((mirrored ? frame + 1 : frame) * side, 0);
            painter.scale(mirrored ? -scale : scale, scale);
            paintFrame(painter, color, static_cast<double>(frame) / frames);
            painter.restore();
        }
    });
}

} // namespace

void PaintShape(QPainter& painter, const QPainterPath& shape, const QColor& fill)
{
    const QColor shadow(0x20, 0x10, 0x30);
    const QRectF bounds = shape.boundingRect();
    const double shade = std::min(bounds.width(), bounds.height()) / 12;
    painter.save();
    painter.fillPath(shape, Mix(fill, shadow, 0.15));
    // Must intersect: replacing the clip would lift the frame's limits set by PaintStrip. Within
    // the shape, the shifted copy leaves a rim of the darker fill.
    painter.setClipPath(shape, Qt::IntersectClip);
    painter.fillPath(shape.translated(-shade, -shade), fill);
    painter.restore();
    // After the restore, as the outer half of the outline lies outside the shape's clip.
    painter.strokePath(shape, RoundPen(Mix(fill, shadow, 0.62), 1.6));
}

void PaintGloss(QPainter& painter, QPointF centre, double radiusX, double radiusY)
{
    const QTransform tilt = QTransform::fromTranslate(centre.x(), centre.y()).rotate(30);
    painter.fillPath(tilt.map(Ellipse({}, radiusX, radiusY)), QColor(255, 255, 255, 160));
}

void PaintEye(QPainter& painter, QPointF centre)
{
    painter.fillPath(Circle(centre, 3.4), Crayon::White);
    painter.fillPath(Circle(centre + QPointF(0.6, 0), 1.9), Crayon::Charcoal);
}

QPainterPath Curves(const QList<QPointF>& points)
{
    // The list must not be empty. Points that don't make up a full group of three are ignored, and
    // an open end is joined to the start by a straight line.
    QPainterPath path(points.first());
    for (qsizetype i = 1; i + 2 < points.size(); i += 3)
        path.cubicTo(points[i], points[i + 1], points[i + 2]);
    path.closeSubpath();
    return path;
}

QPainterPath Star(QPointF centre, int rays, double outerRadius, double innerRadius)
{
    QList<QPointF> corners;
    for (int i = 0; i < 2 * rays; ++i)
        corners.append(centre + QLineF::fromPolar(i % 2 == 0 ? outerRadius : innerRadius, 90 + 180.0 * i / rays).p2());
    return Polygon(corners);
}

QPainterPath Cloud()
{
    QPainterPath cloud({12, 34});
    cloud.cubicTo({-3, 34}, {-3, 14}, {12, 15});
    cloud.cubicTo({12, -3}, {36, -4}, {39, 10});
    cloud.cubicTo({46, 6}, {53, 11}, {51, 18});
    cloud.cubicTo({63, 19}, {62, 34}, {50, 34});
    cloud.closeSubpath();
    return cloud;
}

TFigure PaintFigure(const QString& name, int frames, const QList<QColor>& colors, const TPaintFrame& paintFrame)
{
    TFigure figure{name, frames, {}};
    for (const int orientation : {1, 2}) {
        for (int size = 1; size <= std::ssize(VariantSides); ++size) {
            // The colour's number is its place in the list, so reordering a list changes which
            // picture a name means.
            for (int color = 1; color <= colors.size(); ++color) {
                figure.Variants.push_back(
                    {QString("o%1s%2c%3").arg(orientation).arg(size).arg(color),
                     PaintStrip(VariantSides[size - 1], orientation == 2, frames, colors[color - 1], paintFrame)});
            }
        }
    }
    return figure;
}
