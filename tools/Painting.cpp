/*
 * Runs a paint callback on an antialiased premultiplied layer, then brings the result to plain
 * RGB32. Opaque pictures start from their background; keyed ones start from transparency, and only
 * afterwards is each pixel made either key or opaque. The way back turns exact key pixels
 * transparent. The remaining functions build colours, pens and paths for such callbacks.
 */
#include "tools/Painting.h"

#include <algorithm>
#include <span>

namespace {

// Treats the image as one unbroken run of pixels, which holds only for formats with 32 bits per
// pixel, whose rows have no padding.
std::span<QRgb> Pixels(QImage& picture)
{
    return {reinterpret_cast<QRgb*>(picture.bits()), picture.sizeInBytes() / sizeof(QRgb)};
}

QImage PaintLayer(QSize size, const QColor& background, const TPaint& paint)
{
    QImage layer(size, QImage::Format_ARGB32_Premultiplied);
    layer.fill(background);
    QPainter painter(&layer);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    paint(painter);
    return layer;
}

} // namespace

QImage PaintPicture(QSize size, const QColor& background, const TPaint& paint)
{
    return PaintLayer(size, background, paint).convertToFormat(QImage::Format_RGB32);
}

QImage PaintKeyedPicture(QSize size, const TPaint& paint)
{
    // Leaving the premultiplied format gives partly covered edge pixels their full colour back;
    // made opaque without that, they would come out too dark. Alpha 127 then becomes key, 128
    // opaque.
    QImage picture = PaintLayer(size, Qt::transparent, paint).convertToFormat(QImage::Format_ARGB32);
    for (QRgb& pixel : Pixels(picture))
        pixel = qAlpha(pixel) < 128 ? KeyColor.rgb() : pixel | 0xFF000000;
    return picture.convertToFormat(QImage::Format_RGB32);
}

QImage WithoutKey(const QImage& picture)
{
    QImage clear = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    std::ranges::replace(Pixels(clear), KeyColor.rgb(), QRgb{0});
    return clear;
}

QColor Mix(const QColor& from, const QColor& to, double share)
{
    // From 0 to 255 with a share of 0.7 gives 178.5, rounded to 179. Alpha is not mixed: the
    // result is opaque.
    const auto mix = [share](int a, int b) { return qRound(a + (b - a) * share); };
    return {mix(from.red(), to.red()), mix(from.green(), to.green()), mix(from.blue(), to.blue())};
}

QPen RoundPen(const QColor& color, double width)
{
    return {color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin};
}

QPainterPath Polyline(const QList<QPointF>& points)
{
    QPainterPath path;
    path.addPolygon(points);
    return path;
}

QPainterPath Polygon(const QList<QPointF>& points)
{
    QPainterPath path = Polyline(points);
    path.closeSubpath();
    return path;
}

QPainterPath Ellipse(QPointF centre, double radiusX, double radiusY)
{
    QPainterPath path;
    path.addEllipse(centre, radiusX, radiusY);
    return path;
}

QPainterPath Circle(QPointF centre, double radius)
{
    return Ellipse(centre, radius, radius);
}

QPainterPath RoundedRect(const QRectF& rect, double radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}
