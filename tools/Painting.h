#pragma once

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <functional>

// Painting helpers that the interface art and the default library share.

/// The colour that the program never draws.
inline constexpr QColor KeyColor(0, 255, 0);

using TPaint = std::function<void(QPainter&)>;

/// An opaque picture. The painter antialiases and starts without pen and brush.
QImage PaintPicture(QSize size, const QColor& background, const TPaint& paint);
/// The same over the key colour. Each pixel is either the pure key or free of it, so no green fringe shows.
QImage PaintKeyedPicture(QSize size, const TPaint& paint);
/// The picture with real transparency in place of the key colour.
QImage WithoutKey(const QImage& picture);

/// `share` of the way from one colour to the other.
QColor Mix(const QColor& from, const QColor& to, double share);
/// A pen with round ends and joins.
QPen RoundPen(const QColor& color, double width);

QPainterPath Polyline(const QList<QPointF>& points);
QPainterPath Polygon(const QList<QPointF>& points);
QPainterPath Ellipse(QPointF centre, double radiusX, double radiusY);
QPainterPath Circle(QPointF centre, double radius);
QPainterPath RoundedRect(const QRectF& rect, double radius);
