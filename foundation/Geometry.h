#pragma once

#include <QRect>

#include <algorithm>
#include <cmath>

/// A rectangle whose right and bottom edges lie just outside it (unlike QRect's).
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    QPoint TopLeft() const { return {Left, Top}; }
    bool Contains(QPoint p) const { return p.x() >= Left && p.x() < Right && p.y() >= Top && p.y() < Bottom; }
    TRect Shrunk(int by) const { return {Left + by, Top + by, Right - by, Bottom - by}; }
    /// The smallest rectangle that holds both.
    TRect United(const TRect& other) const
    {
        return {std::min(Left, other.Left), std::min(Top, other.Top), std::max(Right, other.Right),
                std::max(Bottom, other.Bottom)};
    }
    QRect ToQRect() const { return {Left, Top, Width(), Height()}; }
    bool operator==(const TRect&) const = default;

    static TRect At(QPoint p, int width, int height) { return {p.x(), p.y(), p.x() + width, p.y() + height}; }
};

inline bool SameRect(const TRect& a, const TRect& b)
{
    return a == b;
}

inline TRect NormalizeRect(const TRect& r)
{
    return {std::min(r.Left, r.Right), std::min(r.Top, r.Bottom), std::max(r.Left, r.Right), std::max(r.Top, r.Bottom)};
}

inline qint64 DistanceSquared(QPoint p, QPoint q)
{
    const qint64 dx = qint64{p.x()} - q.x();
    const qint64 dy = qint64{p.y()} - q.y();
    return dx * dx + dy * dy;
}

/// The Euclidean distance, truncated.
inline int PointDistance(QPoint p, QPoint q)
{
    return static_cast<int>(std::sqrt(static_cast<double>(DistanceSquared(p, q))));
}

/// Whether the points are at most `reach` apart along each axis.
inline bool WithinReach(QPoint p, QPoint q, int reach)
{
    return std::abs(p.x() - q.x()) <= reach && std::abs(p.y() - q.y()) <= reach;
}
