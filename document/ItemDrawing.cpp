/*
 * Draws an item with its selection frame, path, event markers and side buttons, and finds which of
 * these lies under a point. DrawSelection runs LayoutTimeActions first, which stores the shift of
 * the button column and the sample, marker and distance of the events. Drawing and hit testing
 * both read these stored values, so a click meets what was last laid out. After a change to the
 * bounds, the path or the events, the layout has to run again before either is used.
 */
#include "document/ItemBase.h"

#include "document/CardHost.h"
#include "document/DrawingTools.h"
#include "document/ItemObjects.h"
#include "foundation/Settings.h"

#include <QPainter>

namespace {

constexpr int ButtonSize = 20;
/// From top to bottom.
constexpr TStagePart SideButtons[] = {spPathButton, spUserEventsButton, spTimedEventsButton};
// The 3 is the number of entries in SideButtons; inUse in DrawButtons has one entry for each of
// them too.
constexpr int ColumnHeight = 3 * ButtonSize;
// Has to equal the number of pictures per group that ItemObjectsInit loads into ButtonImages.
constexpr int PicturesPerButton = 4;

constexpr int MarkerReach = 4;
constexpr int MarkerPitch = 11;
constexpr int CurveReach = 5;

/// Keeps the column of side buttons on the stage.
QPoint ShiftOfButtons(const TRect& bounds, const TRect& stage)
{
    QPoint shift;
    // The column normally starts one pixel right of the item. With the item's right edge at 780, a
    // width of 80 and the stage ending at 790, 780 + 20 is too far, so the shift is -100 and the
    // column starts at 681, left of the item.
    if (bounds.Right + ButtonSize > stage.Right && stage.Right > bounds.Left + 10)
        shift.setX(-bounds.Width() - ButtonSize);
    else if (bounds.Right - 5 < stage.Left)
        shift.setX(-bounds.Right - ButtonSize);

    // An item that begins at -30 on a stage that begins at 0 gets a shift of 30, so its column
    // starts at the stage's top edge.
    if (stage.Top > bounds.Top)
        shift.setY(bounds.Bottom > ButtonSize ? stage.Top - bounds.Top : 0);
    else if (bounds.Top + ColumnHeight > stage.Bottom && stage.Bottom > bounds.Top + ButtonSize)
        shift.setY(stage.Bottom - bounds.Top - ColumnHeight);
    return shift;
}

} // namespace

// No value means that the item is not drawn. In the editor the order of the tests matters: the
// first one that applies decides.
std::optional<TDrawingStyle> TItemBase::DrawingStyle(TDrawMode mode) const
{
    const auto normalIf = [](bool drawn) { return drawn ? std::optional(dsNormal) : std::nullopt; };
    if (mode != dmEditor)
        return normalIf(mode == dmAlways || Visible);
    // StopPlayback sets this flag from Visible, so an item seen at the frame where play ended is
    // drawn normally whatever the tests below would say.
    if (ShownAtFrame)
        return dsNormal;
    if (UserAdded)
        return normalIf(IsSelectedOrAddedBySelected());
    if (!Visible && (OnStage || CardHost().SelItem == this))
        return dsFocus;
    return normalIf(Visible);
}

void TItemBase::Draw(QPainter& canvas, TDrawMode mode) const
{
    if (const auto style = DrawingStyle(mode))
        CurGraphic->Draw(canvas, *style);
}

void TItemBase::DrawSelection(QPainter& canvas)
{
    DrawDoubleFrame(canvas, GetBoundsRect(), clWhite, clBlack);
    // Must come before DrawPath and DrawButtons, which read the markers and the button shift set
    // here.
    LayoutTimeActions();
    if (!CardHost().PathBlinking || CardHost().PathBlinkPhase)
        DrawPath(canvas);
    DrawButtons(canvas);
}

void TItemBase::DrawPath(QPainter& canvas) const
{
    if (Samples.empty())
        return;
    DrawPolyline(canvas, Samples, PathType == adtLoop);
    DrawPathNodes(canvas, Samples);
    if (!CardHost().ShowTimedEvents)
        return;
    for (const auto& event : TimedEvents) {
        if (event->SampleIndex == TTimeActions::OffPath)
            continue;
        // Shrinking by a negative amount grows the empty rectangle by the same reach that HitTest
        // allows around a marker.
        const TRect marker = TRect::At(event->Marker, 0, 0).Shrunk(-MarkerReach);
        canvas.fillRect(marker.ToQRect(), ToQColor(Settings::HighlightColor));
        FrameRect(canvas, marker, Settings::StdBorderColor);
    }
}

void TItemBase::DrawButtons(QPainter& canvas, TStagePart highlight) const
{
    const TRect column = GetButtonsRect();
    const bool inUse[] = {HasPath(), !GetUserEvents().IsEmpty(), !TimedEvents.IsEmpty()};
    for (int row = 0; row < std::ssize(SideButtons); ++row) {
        // Each row has four pictures: the second pair shows a button in use, the odd one of a pair
        // the highlight. Row 1, in use and highlighted, gives 4 + 2 + 1 = 7.
        const int picture = row * PicturesPerButton + (inUse[row] ? 2 : 0) + (highlight == SideButtons[row] ? 1 : 0);
        ButtonImages->DrawFrame(canvas, picture, column.Left, column.Top + row * ButtonSize);
    }
}

void TItemBase::LayoutTimeActions()
{
    const TRect bounds = GetBoundsRect();
    ButtonShift = ShiftOfButtons(bounds, CardHost().GetStageRect());

    OffPathCount = 0;
    for (const auto& event : TimedEvents) {
        // Times are fixed-point ticks and Step is the distance covered in one tick. At a Step of
        // 300, an event at 2.5 ticks lies at 750.
        const qint64 distance = static_cast<quint32>(event->Time) * Step / OneTick;
        // The test for samples guards PlaceFromStart, which needs at least one.
        if (Samples.empty() || distance > PathLength) {
            event->SampleIndex = TTimeActions::OffPath;
            // Events off the path are stacked below the button column: the third one lies 60 + 4 +
            // 22 = 86 pixels under the item's top, before the shift.
            event->Marker = ButtonShift + QPoint(bounds.Right + MarkerPitch,
                                                 bounds.Top + ColumnHeight + MarkerReach + MarkerPitch * OffPathCount);
            ++OffPathCount;
        } else {
            const TPathPlace place = PlaceFromStart(distance);
            event->SampleIndex = place.Sample;
            event->Marker = place.Point;
            event->Distance = distance;
        }
    }
}

TRect TItemBase::GetBoundsRect() const
{
    // The user clicks what is drawn at the current frame, where an effect text's letters may lie outside its rectangle.
    return TRect::At(Position - HotSpot - QPoint(LeftOverhang, 0), GetWidth() + ExtraWidth, GetHeight())
        .United(CurGraphic->DrawnRect());
}

TRect TItemBase::GetButtonsRect() const
{
    const TRect bounds = GetBoundsRect();
    return TRect::At(QPoint(bounds.Right + 1, bounds.Top) + ButtonShift, ButtonSize, ColumnHeight);
}

TRect TItemBase::GetPathEndRect() const
{
    if (Samples.empty())
        return {};
    // On a closed loop the mark goes to the anchor before the last one, which takes at least three
    // control points.
    const PackedPoint end = PathType == adtLoop && LoopClosed ? ControlPoints.end()[-3] : Samples.back();
    return TRect::At(end, PathEndImages->Width(), PathEndImages->Height());
}

TStagePart TItemBase::ButtonAt(QPoint point) const
{
    // The first line of pixels of each button, and the last column, hit nothing.
    const QPoint inColumn = point - GetButtonsRect().TopLeft();
    // The bounds test also keeps the index below within SideButtons: a y of 25 gives entry 1.
    if (!TRect{0, 0, ButtonSize - 1, ColumnHeight}.Contains(inColumn) || inColumn.y() % ButtonSize == 0)
        return spPicture;
    return SideButtons[inColumn.y() / ButtonSize];
}

// Where parts overlap, the first match wins: buttons, event markers, path nodes, the picture, then
// the curve. Without full, only the picture counts.
std::optional<TItemHit> TItemBase::HitTest(bool full, QPoint point) const
{
    if (full) {
        if (const TStagePart button = ButtonAt(point); button != spPicture)
            return TItemHit{button, 0};
        for (int i = 0; CardHost().ShowTimedEvents && i < TimedEvents.Count(); ++i) {
            const bool onPath = TimedEvents[i]->SampleIndex != TTimeActions::OffPath;
            if (WithinReach(TimedEvents[i]->Marker, point, MarkerReach) && (onPath || IsPlayedOnce()))
                return TItemHit{onPath ? spPathMarker : spOffPathMarker, i};
        }
        if (const int node = FindAnchor(NodesOf(Samples), point); node >= 0)
            return TItemHit{spPathNode, node};
    }

    const TRect bounds = GetBoundsRect();
    if (TRect{bounds.Left, bounds.Top, bounds.Right + 1, bounds.Bottom + 1}.Contains(point)) {
        const bool covered = CurGraphic->HitTestPixel(point.x() - bounds.Left, point.y() - bounds.Top);
        // A transparent pixel inside the bounds ends the search, so the curve is not found there.
        return covered ? std::optional(TItemHit{spPicture, 0}) : std::nullopt;
    }

    const int sample = full ? FindPointNear(Samples, point, CurveReach) : -1;
    return sample >= 0 ? std::optional(TItemHit{spPathCurve, sample}) : std::nullopt;
}
