/*
 * Edits the path of the selected item and moves its timed events. The control points alternate
 * between anchors at even indexes and handles at odd ones, so a segment is anchor, handle, anchor.
 * After the points change, the samples derived from them must be computed again before the stage
 * is drawn. SelIndex names a path node or a timed event, depending on what was selected last. A
 * shift of an event runs over several calls of ShiftTimedEvent, which share ShiftStartTime and
 * ShiftDirection until the commit.
 */
#include "editor/OpenCard.h"

#include "foundation/Errors.h"
#include "foundation/Messages.h"
#include "foundation/Settings.h"

#include <algorithm>
#include <array>

namespace {

// Repeat and once share the type adtPath and differ only in the repeat count.
struct TPathChoice {
    TAnimDirType Type;
    int RepeatCount;
};

/// In the order of the menus and of the path panel's buttons.
constexpr std::array<TPathChoice, 4> PathChoices = {{
    {adtLoop, TItemBase::Endless},
    {adtPath, TItemBase::Endless},
    {adtPath, 0},
    {adtReturn, TItemBase::Endless},
}};

// Direction codes that callers pass to ShiftTimedEvent as plain numbers.
constexpr int ShiftLater = 0;
constexpr int ShiftEarlier = 1;
constexpr int ShiftCommit = 8;

} // namespace

void TOpenCard::SetAnimDirType(TAnimDirType newType)
{
    if (!SelItem)
        return;
    TItemBase& item = *SelItem;
    const TAnimDirType oldType = item.PathType;
    item.PathType = newType;
    TPointList& points = item.ControlPoints;
    // Closing adds a handle halfway back and a copy of the first point. The points (0, 0), (50,
    // 80), (100, 0) gain (50, 0) and (0, 0), so three become five.
    if (newType == adtLoop && oldType != adtLoop) {
        item.LoopEnd = points.back();
        item.LoopClosed = true;
        const PackedPoint first = points.front();
        points.push_back(Halfway(points.back(), first));
        points.push_back(first);
    } else if (newType != adtLoop && oldType == adtLoop && item.LoopClosed) {
        // Only a loop whose closing points are still untouched is cut back, for example from five
        // points to three. Commands that edit the points clear LoopClosed, and the path then keeps
        // all its points. The lower limit of 3 makes sure that at least one point remains.
        item.LoopClosed = false;
        // A closed path always has its two closing points behind the first one.
        points.resize(std::max<size_t>(points.size(), 3) - 2);
    } else if (newType != adtLoop) {
        return;
    }
    item.ComputeSamples();
}

void TOpenCard::SetPathType(int number)
{
    if (!CanEditItem() || number < 0 || number >= std::ssize(PathChoices))
        return;
    // SetAnimDirType takes no undo entry itself, so it has to be taken here, before the type
    // changes.
    SaveUndo(TUndoAction::EditPath);
    SetAnimDirType(PathChoices[number].Type);
    SelItem->RepeatCount = PathChoices[number].RepeatCount;
    // The choice is also stored in the settings, read back from the item after both values are
    // set.
    Settings::PathLoop = SelItem->RepeatCount;
    Settings::PathDirType = SelItem->PathType;
    UpdateStage();
    View.UpdatePropPanels();
}

void TOpenCard::RemovePath()
{
    if (!CanEditItem())
        return;
    SaveUndo(TUndoAction::RemovePath);
    TItemBase& item = *SelItem;
    // The path shrinks to a single point at the item's present position. The samples belong to the
    // old path and go with it, and the selection returns to the picture because its node may no
    // longer exist.
    item.ControlPoints = {PackedPoint(item.Position)};
    item.Samples.clear();
    item.LoopClosed = false;
    item.ComputeLengths();
    SelIndex = 0;
    SelPart = spPicture;
    UpdateStage();
    View.UpdatePropPanels();
}

void TOpenCard::ReverseSelectedItemPath()
{
    if (CanEditPath())
        SelItem->ReversePath();
}

void TOpenCard::TrimSelectedItemPath()
{
    if (!CanEditPath())
        return;
    SaveUndo(TUndoAction::TrimPath);
    SelItem->TrimPath();
    // With the flag left set, a later change away from the loop type would cut two points off the
    // trimmed path.
    SelItem->LoopClosed = false;
    View.UpdatePropPanels();
    UpdateStage();
}

void TOpenCard::StraightenSelectedItemPath()
{
    if (CanEditPath())
        SelItem->StraightenPath();
}

void TOpenCard::SaveSelectedItemPath()
{
    if (CanEditItem())
        SelItem->SavePath();
}

void TOpenCard::LoadItemPath()
{
    if (!CanEditItem())
        return;
    try {
        // False means that nothing was loaded, so the selection and the stage are left alone.
        if (!SelItem->LoadPath())
            return;
    } catch (const EVorlanesError& failure) {
        // A file that the user chose and that cannot be taken: the path stays, and the box says why.
        ShowMessageForm("Error", QString::fromUtf8(failure.what()));
        return;
    }
    // The loaded path may have fewer nodes than the old one, so the old index could lie beyond its
    // end.
    SelIndex = 0;
    UpdateStage();
    View.UpdatePropPanels();
}

void TOpenCard::RemoveSelectedPoint()
{
    if (!CanEditPath() || SelIndex < 0 || SelIndex >= std::ssize(SelItem->ControlPoints))
        return;
    SaveUndo(TUndoAction::RemovePoint);
    TPointList& points = SelItem->ControlPoints;
    SelItem->LoopClosed = false;
    // An odd index always has an anchor on both sides in a complete path. A handle at (50, 80)
    // between (0, 0) and (100, 0) moves to (50, 0), and the number of points stays the same.
    if (SelIndex % 2 == 1) {
        // A handle: its segment becomes straight.
        points[SelIndex] = Halfway(points[SelIndex - 1], points[SelIndex + 1]);
        SelItem->ComputeSamples();
        UpdateStage();
        return;
    }
    // An anchor goes together with a handle beside it, which removes one segment.
    SelItem->DeletePathPoint(SelIndex);
    // For an anchor further on, the handle before it goes too: with nodes 0 to 4 and node 2
    // selected, nodes 2 and 1 are deleted and 0, 3, 4 remain. For the first anchor the index stays
    // 0, where its following handle has moved up.
    if (SelIndex > 0)
        --SelIndex;
    SelItem->DeletePathPoint(SelIndex);
    SelItem->ComputeSamples();
    View.UpdatePropPanels();
    UpdateStage();
}

void TOpenCard::AddPointAtSelection()
{
    // Even indexes are anchors; a new point can only be put in at a handle.
    if (!CanEditPath() || SelIndex % 2 == 0 || SelIndex >= std::ssize(SelItem->ControlPoints))
        return;
    SaveUndo(TUndoAction::AddPoint);
    SelItem->LoopClosed = false;
    SelItem->InsertPathPoint(SelIndex);
    UpdateStage();
}

void TOpenCard::JumpToSelectedPoint()
{
    if (!CanEditPath())
        return;
    // Nodes lie SamplesPerNode samples apart, so node 3 is sample 3 * SamplesPerNode, which is
    // then converted to a frame.
    SetCurTimeLine(SelItem->SampleToTime(CurFrame, SamplesPerNode * SelIndex));
    UpdateStage();
}

void TOpenCard::DeleteSelectedEvent()
{
    // The selected event may belong to another item than the selected one, so its membership is
    // checked before an undo entry is made.
    if (!CanEditItem() || !SelTimedEvent || SelItem->TimedEvents.IndexOf(SelTimedEvent) < 0)
        return;
    SaveUndo(TUndoAction::RemoveEvent);
    // Freeing the event clears SelTimedEvent through the host.
    SelItem->TimedEvents.Delete(SelTimedEvent);
    SelTimedEvent = nullptr;
    UpdateStage();
}

void TOpenCard::ToggleTimedEvents()
{
    ShowTimedEvents = !ShowTimedEvents;
    UpdateStage();
}

void TOpenCard::SelectTimedEvent(int index)
{
    if (!SelItem || index < 0 || index >= SelItem->TimedEvents.Count())
        return;
    SelIndex = index;
    SelTimedEvent = SelItem->TimedEvents[index];
    // DragTimeAction below is given SelPart, so the kind of marker must be settled first.
    SelPart = SelTimedEvent->SampleIndex == TTimeActions::OffPath ? spOffPathMarker : spPathMarker;
    SelItem->DragTimeAction(*SelTimedEvent, SelPart, SelTimedEvent->Marker);
    UpdateStage();
}

bool TOpenCard::ShiftTimedEvent(int direction, int frames)
{
    if (!SelItem || !SelTimedEvent)
        return false;
    TTimeActions& event = *SelTimedEvent;
    if (direction == ShiftCommit)
        return CommitTimedEventShift();
    // Only the first step of a shift records the time; later steps must not overwrite it, since a
    // refused merge goes back to it.
    if (!ShiftStartTime)
        ShiftStartTime = event.Time;
    ShiftDirection = direction;
    const int end = SelItem->GetEndTime();
    if (direction == ShiftLater) {
        SetCurTimeLine(std::min(CurFrame + frames, end));
        // Event times are in ticks and the timeline is in frames, hence the conversions. The sum
        // is formed in 64 bits so that it cannot overflow before it is limited to the end. At
        // frame 95 with an end of 100, a step of 10 stops at 100.
        event.Time = static_cast<int>(std::min<qint64>(qint64(event.Time) + TicksToTime(frames), TicksToTime(end)));
    } else if (direction == ShiftEarlier) {
        // The event and the timeline each stop at 0, whatever the size of the step.
        event.Time = static_cast<int>(std::max<qint64>(qint64(event.Time) - TicksToTime(frames), 0));
        SetCurTimeLine(std::max(CurFrame - frames, 0));
    }
    UpdateStage();
    return true;
}

// Expects a selected item and event, which ShiftTimedEvent has checked. Returns true only when
// events were merged; a shift that ends without a clash gives false.
bool TOpenCard::CommitTimedEventShift()
{
    TTimeActions& event = *SelTimedEvent;
    const int end = SelItem->GetEndTime();
    // The user is asked only while there is a clash. Agreeing leaves the loop with the clash in
    // place, and NormalizeTimeActions then merges the events.
    while (SelItem->HasTimeClash(&event) && !Confirm("Confirm.EventsMerge")) {
        // Refused: one tick further on, unless the event is at a bound, where asking again would never end.
        const int before = event.Time;
        if (ShiftDirection == ShiftLater) {
            event.Time = static_cast<int>(std::min<qint64>(qint64(event.Time) + TicksToTime(1), TicksToTime(end)));
            if (event.Time != before)
                SetCurTimeLine(std::min(CurFrame + 1, end));
        } else if (ShiftDirection == ShiftEarlier) {
            event.Time = std::max<qint64>(qint64(event.Time) - TicksToTime(1), 0);
            if (event.Time != before && CurFrame > 0)
                SetCurTimeLine(CurFrame - 1);
        }
        // The event could not move, either because it is at a bound or because no direction is set
        // after an earlier commit. It returns to where the shift began, or stays put when no start
        // was recorded.
        if (event.Time == before) {
            event.Time = ShiftStartTime.value_or(before);
            ShiftStartTime.reset();
            ShiftDirection = ShiftCommit;
            SelItem->NormalizeTimeActions();
            View.UpdatePropPanels();
            UpdateStage();
            return false;
        }
        UpdateStage();
    }
    ShiftStartTime.reset();
    ShiftDirection = ShiftCommit;
    // A merge may free the event that `event` refers to, so the reference must not be used after
    // this call.
    const bool merged = SelItem->NormalizeTimeActions();
    View.UpdatePropPanels();
    UpdateStage();
    return merged;
}
