/*
 * Runs the path editor as a small state machine. BeginEdit awaits a stroke or shows the nodes; a
 * press moves on to drawing or dragging, and the release ends in ApplyToItem, which goes back to
 * showing nodes. The points are worked on in a copy, ControlPoints, though the item's position and
 * path type already change on the way. Refresh draws each state over a new copy of the composed
 * stage.
 */
#include "document/BezierForm.h"

#include "document/CardHost.h"
#include "document/DrawingTools.h"
#include "document/ItemBase.h"
#include "document/TextMeasurer.h"

#include <QPainter>

namespace {

// This and the next are squared distances in pixels: a step of 5 and a segment of 12.
constexpr int MinStrokeStepSquared = 25;
constexpr int MinSegmentSquared = 144;
constexpr int CornerStraightness = 95;
/// Ends that come this close, along each axis, close the path into a loop.
constexpr int LoopReach = 4;

/// The absolute cosine of the angle at `b`, in percent: 100 for a straight run, 0 for a right angle.
int Straightness(QPoint a, QPoint b, QPoint c)
{
    const QPointF u = a - b;
    const QPointF v = c - b;
    // Two equal points have no direction; counting them as straight avoids a division by zero and
    // makes no corner.
    if (u.isNull() || v.isNull())
        return 100;
    return static_cast<int>(std::abs(QPointF::dotProduct(u, v)) /
                            std::sqrt(QPointF::dotProduct(u, u) * QPointF::dotProduct(v, v)) * 100);
}

bool EndsMeet(const TPointList& points)
{
    return points.size() > 1 && WithinReach(points.front(), points.back(), LoopReach);
}

} // namespace

// Breaks the stroke at corners and at its end, but skips a break less than 12 pixels from the one
// before. The stroke must not be empty. For (0,0), (10,0), (20,0), (20,10), (20,20) the turn at
// (20,0) has a straightness of 0, so the anchors are (0,0), (20,0) and (20,20), with handles
// solved from (10,0) and (20,10).
TPointList FitStroke(const TPointList& stroke)
{
    TPointList path = {stroke.front()};
    const int last = static_cast<int>(stroke.size()) - 1;
    int lastBreak = 0;
    bool corner = false;
    for (int i = 1; i <= last; ++i) {
        // A point right behind a corner is none itself.
        corner = !corner && i < last && Straightness(stroke[i - 1], stroke[i], stroke[i + 1]) < CornerStraightness;
        if ((!corner && i < last) || DistanceSquared(stroke[i], stroke[lastBreak]) < MinSegmentSquared)
            continue;
        const PackedPoint middle = stroke[(lastBreak + i) / 2];
        const int handle = static_cast<int>(path.size());
        // The handle starts as the stroke's middle point, so that SolveControlPoint gets a path
        // with the anchors on both sides in place.
        path.insert(path.end(), {middle, stroke[i]});
        path[handle] = SolveControlPoint(path, handle, middle);
        lastBreak = i;
    }
    return path;
}

void TBezierForm::BeginEdit(bool newPath, TItemBase* item)
{
    Item = item;
    State = newPath ? AwaitingStroke : NodesShown;
    ControlPoints = newPath ? TPointList() : item->ControlPoints;
    DragLabelShown = true;
    Refresh();
}

void TBezierForm::EndEdit()
{
    Item = nullptr;
    State = NodesShown;
    ControlPoints.clear();
}

bool TBezierForm::AcceptsPress(QPoint point) const
{
    if (State == AwaitingStroke)
        return Item->GetBoundsRect().Contains(point);
    // While a node is dragged or a stroke is drawn, no further press is accepted.
    return State == NodesShown && FindAnchor(NodesOf(SamplePath(ControlPoints)), point) >= 0;
}

void TBezierForm::MouseDown(QPoint point)
{
    if (!AcceptsPress(point))
        return;
    if (State == AwaitingStroke)
        return BeginStroke(point);
    Selected = FindAnchor(NodesOf(SamplePath(ControlPoints)), point);
    State = DraggingNode;
}

void TBezierForm::MouseMove(QPoint point)
{
    if (State == DrawingStroke)
        ExtendStroke(point);
    else if (State == DraggingNode)
        DragNode(point);
}

void TBezierForm::MouseUp()
{
    if (State == DrawingStroke)
        EndStroke();
    else if (State == DraggingNode)
        DropNode();
}

void TBezierForm::BeginStroke(QPoint point)
{
    // With the item at (100,80) and a press at (103,84) the offset is (-3,-4), so the item does
    // not jump to the pointer.
    PenOffset = Item->Position - point;
    Stroke = {Item->Position};
    State = DrawingStroke;

    // The stroke continues the path from where the item stands.
    Item->TrimPath();
    Item->LayoutTimeActions();
    // Leaves out the last point, because the stroke's first point, the item's position, takes its
    // place in EndStroke. TrimPath has to leave at least one point for this.
    ControlPoints.assign(Item->ControlPoints.begin(), Item->ControlPoints.end() - 1);
    Surface.PaintItems(false);
    Refresh();
}

void TBezierForm::ExtendStroke(QPoint point)
{
    if (DistanceSquared(point + PenOffset, Stroke.back()) <= MinStrokeStepSquared)
        return;
    Item->Position = Stroke.emplace_back(point + PenOffset);
    Refresh();
}

void TBezierForm::EndStroke()
{
    const TPointList fitted = FitStroke(Stroke);
    ControlPoints.insert(ControlPoints.end(), fitted.begin(), fitted.end());
    // Ends at (50,50) and (53,48) count as met; the last is then set onto the first, so that the
    // loop closes exactly.
    if (EndsMeet(ControlPoints)) {
        Item->PathType = adtLoop;
        ControlPoints.back() = ControlPoints.front();
    } else if (Item->PathType == adtLoop) {
        Item->PathType = adtPath; // The path is open now; it runs endlessly as the loop did.
    }
    Item->LoopClosed = false; // The points that closed it are gone with the cut.
    ApplyToItem();
}

void TBezierForm::DragNode(QPoint point)
{
    const bool isEnd = Selected == 0 || Selected == std::ssize(ControlPoints) - 1;
    // A loop has its first and last point in one place, so both move together.
    if (isEnd && Item->PathType == adtLoop)
        ControlPoints.front() = ControlPoints.back() = point;
    else
        ControlPoints[Selected] = SolveControlPoint(ControlPoints, Selected, point);
    Refresh();
}

void TBezierForm::DropNode()
{
    if (Item->PathType != adtLoop && EndsMeet(ControlPoints)) {
        Item->PathType = adtLoop;
        // A dragged first point snaps to the last one; otherwise the last snaps to the first.
        if (Selected == 0)
            ControlPoints.front() = ControlPoints.back();
        else
            ControlPoints.back() = ControlPoints.front();
    }
    ApplyToItem();
}

void TBezierForm::ApplyToItem()
{
    Item->ControlPoints = ControlPoints;
    Item->ComputeSamples();
    State = NodesShown;
}

void TBezierForm::ToggleDragLabel()
{
    DragLabelShown = !DragLabelShown;
    Refresh();
}

void TBezierForm::Refresh()
{
    if (!Item)
        return;
    // Painting detaches this copy, so the composed stage stays free of the editor's marks.
    QImage stageCopy = Surface.ComposedStage();
    QPainter canvas(&stageCopy);
    canvas.setClipRect(CardHost().GetStageRect().ToQRect());
    if (State == DrawingStroke) {
        DrawPolyline(canvas, Stroke, false);
        Item->Draw(canvas, dmAlways);
    } else if (State != AwaitingStroke) {
        const TPointList samples = SamplePath(ControlPoints);
        DrawPolyline(canvas, samples, false);
        DrawPathNodes(canvas, samples);
    } else if (DragLabelShown) {
        DrawPrompt(canvas);
    }
    canvas.end();
    Surface.ShowOnStage(stageCopy);
}

void TBezierForm::DrawPrompt(QPainter& canvas) const
{
    constexpr TColor PromptBackground = 0x04FDAE;
    const QString prompt = "DRAG ME!";
    const TTextFont font{"Arial", 7, 0};

    const TRect bounds = Item->GetBoundsRect();
    Item->Draw(canvas, dmAlways);
    FrameRect(canvas, bounds, ContrastColor(CardHost().CurStage->CurrentColor));

    const QSize size(TextMeasurer().TextWidth(font, prompt), TextMeasurer().TextHeight(font));
    const QPoint corner(bounds.Left + 1, bounds.Bottom - size.height() - 1);
    canvas.fillRect(QRect(corner, size), ToQColor(PromptBackground));
    TextMeasurer().TextOut(canvas, font, clRed, corner, prompt);
}
