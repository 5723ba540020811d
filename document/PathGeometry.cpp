/*
 * Turns control points into the pixels of a path and back. Each segment is a quadratic Bezier
 * curve over anchor, handle and anchor, and neighbouring segments share an anchor. Basis holds the
 * weights for each step, used both to sample a curve and to solve for the control point that
 * brings it to a wanted place. The remaining functions find points near a position and move along
 * a line.
 */
#include "document/PathGeometry.h"

#include "foundation/Geometry.h"

#include <array>
#include <limits>

// Samples are truncated, so the last bit decides on which pixel they fall: stored cards play as they were drawn only
// with 80-bit arithmetic.
static_assert(std::numeric_limits<long double>::digits == 64, "path sampling needs 80-bit floating point");

namespace {

using TWeights = std::array<long double, 3>;

constexpr std::array<TWeights, StepsPerSegment + 1> Basis = [] {
    std::array<TWeights, StepsPerSegment + 1> basis{};
    constexpr long double step = 1.0L / StepsPerSegment;
    for (int row = 0; row <= StepsPerSegment; ++row) {
        const long double t = row * step;
        // The three weights add up to 1; at t = 0.5 they are 0.25, 0.5 and 0.25.
        basis[row] = {(1 - t) * (1 - t), t * (1 - t) * 2, t * t};
    }
    return basis;
}();

struct TExactPoint {
    long double X = 0;
    long double Y = 0;
};

// The caller must make sure that three points exist from `first` on.
TExactPoint WeightedSum(const TPointList& controlPoints, int first, const TWeights& weights)
{
    TExactPoint sum;
    for (int k = 0; k < 3; ++k) {
        sum.X += weights[k] * controlPoints[first + k].X;
        sum.Y += weights[k] * controlPoints[first + k].Y;
    }
    return sum;
}

} // namespace

PackedPoint EvalSegment(const TPointList& controlPoints, int first, int row)
{
    const TExactPoint sum = WeightedSum(controlPoints, first, Basis[row]);
    // The casts cut toward zero, so 7.9 gives 7 and -7.9 gives -7.
    return {static_cast<int>(sum.X), static_cast<int>(sum.Y)};
}

TPointList SamplePath(const TPointList& controlPoints)
{
    TPointList samples;
    for (int first = 0; first + 2 < std::ssize(controlPoints); first += 2) {
        // Row 0 of a later segment is the last point of the one before, so it is skipped to avoid
        // a duplicate. Fewer than three control points give no samples.
        for (int row = first == 0 ? 0 : 1; row <= StepsPerSegment; ++row)
            samples.push_back(EvalSegment(controlPoints, first, row));
    }
    return samples;
}

TPointList NodesOf(const TPointList& samples)
{
    TPointList nodes;
    for (size_t i = 0; i < samples.size(); i += SamplesPerNode)
        nodes.push_back(samples[i]);
    return nodes;
}

PackedPoint SolveControlPoint(const TPointList& controlPoints, int index, QPoint wanted)
{
    // An anchor counts as the end of the segment before it, except for index 0: indices 0 to 2 use
    // the segment at 0, and 3 and 4 the one at 2.
    const int first = 2 * ((index - 1) / 2);
    TWeights weights = Basis[(index - first) * SamplesPerNode];
    // Clearing its own weight leaves the sum of the other two points. For weights 0.25, 0.5 and
    // 0.25, anchors at 0 and 20 and a wanted 20, the handle is (20 - 5) / 0.5 = 30.
    const long double ownWeight = std::exchange(weights[index - first], 0);
    const TExactPoint others = WeightedSum(controlPoints, first, weights);
    return {static_cast<int>((wanted.x() - others.X) / ownWeight),
            static_cast<int>((wanted.y() - others.Y) / ownWeight)};
}

int FindPointNear(const TPointList& points, QPoint point, int reach)
{
    // Takes the first point within reach in path order, not the closest, and gives -1 if there is
    // none.
    const auto found = std::ranges::find_if(points, [&](QPoint p) { return WithinReach(p, point, reach); });
    return found == points.end() ? -1 : static_cast<int>(found - points.begin());
}

int FindAnchor(const TPointList& nodes, QPoint pointer)
{
    return FindPointNear(nodes, pointer, 7);
}

QPoint StepToward(QPoint from, QPoint to, qint64 distance)
{
    const int length = PointDistance(from, to);
    // Equal points have no direction, and the division below needs a length.
    if (length == 0)
        return from;
    // `distance` counts in units of 1/SubPixels. For a delta of 30, a length of 50 and a distance
    // of 10 * SubPixels the part is 6. A distance beyond the length goes past `to`.
    const auto part = [&](int delta) { return static_cast<int>(delta * distance / length / SubPixels); };
    return from + QPoint(part(to.x() - from.x()), part(to.y() - from.y()));
}
