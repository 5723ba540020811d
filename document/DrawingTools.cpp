/*
 * Draws frames, lines and node marks. Frames are filled strips with hard edges, while DrawPolyline
 * and DrawPathNodes work under a TSmoothLines, whose destructor gives the painter its earlier pen,
 * brush and transform back. DrawPolyline needs a current stage, from which it takes its colour.
 */
#include "document/DrawingTools.h"

#include "document/CardHost.h"

#include <QPainter>

namespace {

constexpr int NodeRadius = 5;

/// Smooth lines through the middle of the pixels, for as long as it lives.
class TSmoothLines {
public:
    explicit TSmoothLines(QPainter& canvas) : Canvas(canvas)
    {
        Canvas.save();
        Canvas.setRenderHint(QPainter::Antialiasing);
        // With antialiasing, whole coordinates lie between pixels; the half-pixel shift keeps a
        // thin line from spreading over two rows.
        Canvas.translate(0.5, 0.5);
    }
    ~TSmoothLines() { Canvas.restore(); }

private:
    QPainter& Canvas;
};

void DrawArrow(QPainter& canvas, QPoint tip, QPoint direction)
{
    if (direction.isNull())
        return;
    const double length = std::hypot(direction.x(), direction.y());
    const QPoint along(static_cast<int>(NodeRadius * direction.x() / length),
                       static_cast<int>(NodeRadius * direction.y() / length));
    // The direction (30,40) has length 50, so `along` is (3,4) and `across` is (-4,3); a tip at
    // (100,100) gets the base corners (93,99) and (101,93).
    const QPoint across(-along.y(), along.x());
    canvas.drawPolygon(QPolygon({tip, tip - along + across, tip - along - across}));
}

} // namespace

void FrameRect(QPainter& canvas, const TRect& rect, TColor color, int thickness)
{
    if (rect.Width() <= 0 || rect.Height() <= 0)
        return;
    const TRect inner = rect.Shrunk(thickness);
    for (const TRect& side :
         {TRect{rect.Left, rect.Top, rect.Right, inner.Top}, TRect{rect.Left, inner.Bottom, rect.Right, rect.Bottom},
          TRect{rect.Left, rect.Top, inner.Left, rect.Bottom}, TRect{inner.Right, rect.Top, rect.Right, rect.Bottom}})
        canvas.fillRect(side.ToQRect(), ToQColor(color));
}

void DrawDoubleFrame(QPainter& canvas, const TRect& rect, TColor outer, TColor inner)
{
    FrameRect(canvas, rect, outer);
    FrameRect(canvas, rect.Shrunk(1), inner);
}

void DrawPolyline(QPainter& canvas, const TPointList& points, bool closed)
{
    QPolygon line;
    for (const QPoint point : points)
        line.append(point);
    // The check for an empty list matters, because front() needs a point.
    if (closed && !points.empty())
        line.append(points.front());
    const TSmoothLines smooth(canvas);
    canvas.setPen(ToQColor(ContrastColor(CardHost().CurStage->CurrentColor)));
    canvas.drawPolyline(line);
}

void DrawPathNodes(QPainter& canvas, const TPointList& samples)
{
    const TSmoothLines smooth(canvas);
    canvas.setBrush(Qt::white);
    // Each step lands on an anchor or on the middle of a segment. The last anchor is drawn after
    // the first, so on a closed path the red circle covers the green one.
    for (size_t i = 0; i < samples.size(); i += SamplesPerNode) {
        if (i % StepsPerSegment == 0) {
            canvas.setPen(ToQColor(i == 0 ? clGreen : i + 1 == samples.size() ? clRed : clBlue));
            canvas.drawEllipse(QPointF(QPoint(samples[i])), NodeRadius - 0.5, NodeRadius - 0.5);
        } else {
            canvas.setPen(ToQColor(clGreen));
            // Index 0 is an anchor, so i - 1 is valid here; i + 1 is valid as long as the samples
            // end on an anchor.
            DrawArrow(canvas, samples[i], QPoint(samples[i + 1]) - QPoint(samples[i - 1]));
        }
    }
}
