#pragma once

#include <QPoint>

#include <cstdint>
#include <vector>

/// A stage point of a path. Its coordinates are 16 bits wide and wrap around.
struct PackedPoint {
    PackedPoint() = default;
    PackedPoint(int x, int y) : X(static_cast<int16_t>(x)), Y(static_cast<int16_t>(y)) {}
    PackedPoint(QPoint point) : PackedPoint(point.x(), point.y()) {}
    operator QPoint() const { return {X, Y}; }
    bool operator==(const PackedPoint&) const = default;

    int16_t X = 0;
    int16_t Y = 0;
};

using TPointList = std::vector<PackedPoint>;

/// Truncated toward zero.
inline PackedPoint Halfway(PackedPoint a, PackedPoint b)
{
    return {(a.X + b.X) / 2, (a.Y + b.Y) / 2};
}

// A path is a chain of quadratic Bézier segments. Its control points alternate between anchors (even indexes) and
// the handle of the segment between two anchors (odd indexes).

inline constexpr int StepsPerSegment = 12;
/// Control point k is shown and grabbed at sample 6k: an anchor itself, or the middle of a handle's segment.
inline constexpr int SamplesPerNode = StepsPerSegment / 2;
/// Distances along a path are in 1/256 pixel.
inline constexpr int SubPixels = 256;

/// The point at `row` twelfths of the segment that starts at control point `first`.
PackedPoint EvalSegment(const TPointList& controlPoints, int first, int row);
/// Twelve samples per segment and the end point; none without a whole segment.
TPointList SamplePath(const TPointList& controlPoints);
/// The sample of each control point.
TPointList NodesOf(const TPointList& samples);
/// The value of control point `index` that makes the curve pass through `wanted` at that node.
PackedPoint SolveControlPoint(const TPointList& controlPoints, int index, QPoint wanted);

/// The first point at most `reach` away along each axis; -1 when there is none.
int FindPointNear(const TPointList& points, QPoint point, int reach);
/// The first node close enough to the pointer to be grabbed; -1 when there is none.
int FindAnchor(const TPointList& nodes, QPoint pointer);

/// The point `distance` sub-pixels from `from` on the way to `to`, truncated toward `from`.
QPoint StepToward(QPoint from, QPoint to, qint64 distance);
