/*
 * Turns presses, moves and releases on the stage into selection, drags, path editing, popups or,
 * during play, calls to the playback. A press hit-tests the point and stores the part found in the
 * card's SelItem, SelPart and SelIndex; later moves and the release act on that stored part, not
 * on what is then under the pointer. The edit mode decides who gets the events: in emPath they go
 * to the card's BezierForm, and the release returns the card to emEditing. Undo entries for moves
 * and path edits are put off until something is about to change, so a plain click leaves none.
 */
#include "editor/StageMouse.h"

#include "document/ItemText.h"
#include "editor/OpenCard.h"
#include "editor/Playback.h"
#include "editor/StagePopups.h"
#include "foundation/Messages.h"
#include "foundation/Settings.h"

#include <ranges>

namespace {

/// How far out of the stage something can be dragged.
constexpr int DragMargin = 150;
constexpr QPoint PopupOffset(2, 2);

/// Whatever the editor draws can be hit.
bool IsItemHittable(const TItemBase& item)
{
    return item.DrawingStyle(dmEditor).has_value();
}

int StageHintId(const TStageHit& hit)
{
    switch (hit.Part) {
    case spPicture:
        return hit.Item->HasPath() ? 2802 : 2800;
    case spPathNode:
        return hit.Index % 2 == 0 ? 2930 : 2940;
    case spOffPathMarker:
    case spPathMarker:
        return 2945;
    case spPathCurve:
        return 2910;
    case spTimedEventsButton:
        return 2850;
    case spUserEventsButton:
        return 2830;
    case spPathButton:
        return 2810;
    case spBackground:
        break;
    }
    return 2794;
}

} // namespace

// Tries the selected item's handles first, then the items from the last drawn to the first, so
// that the topmost wins. Where nothing else is hit, the whole bounding box of the selected item
// still counts as its picture.
TStageHit TStageMouse::HitTest(QPoint point) const
{
    TItemBase* selected = Card.SelItem;
    // A hit on the selected item's own picture is put aside here, since another item may lie over
    // it.
    if (const auto hit = selected ? selected->HitTest(true, point) : std::nullopt; hit && hit->Part != spPicture)
        return {selected, hit->Part, hit->Index};
    for (TItemBase* item : Card.CurItems() | std::views::reverse) {
        if (IsItemHittable(*item) && item->HitTest(false, point))
            return {item, spPicture};
    }
    if (selected && selected->GetBoundsRect().Contains(point))
        return {selected, spPicture};
    return {};
}

void TStageMouse::MouseDown(Qt::MouseButton button, QPoint point, bool passive)
{
    // Set before the early return, because MouseUp passes a click to the playback only when this
    // flag is set.
    StagePressed = true;
    if (Card.EditMode == emPlaying || passive || Dragging)
        return;
    if (Card.EditMode == emPath) {
        if (button == Qt::LeftButton)
            PressInPathEditor(point);
        return;
    }

    SelectAt(point);
    NodePressed = Card.SelPart == spPathNode;
    // Pressing a node switches to path editing at once, and the same press is handed on, so the
    // node can be dragged without a second click.
    if (NodePressed && button == Qt::LeftButton) {
        Card.SetEditMode(emPath);
        Card.Painter.PaintItems(true);
        Card.BezierForm.BeginEdit(false, Card.SelItem);
        return PressInPathEditor(point);
    }

    LastMouse = point;
    if (Card.SelItem)
        PressItem(button, point);
    Card.View.UpdatePropPanels();
    Card.View.ScrollCast();
    Card.UpdateStage();
    // Comes after UpdateStage, which draws a new frame and would wipe out the lit button.
    if (Card.CanEditItem())
        Card.Painter.HighlightItemIcon(point);
}

void TStageMouse::SelectAt(QPoint point)
{
    // A press on a visible border counts as background, even where an item reaches out over it.
    const bool onBorder = Card.CurStage->BorderWidth > 0 && !Card.GetStageRect().Contains(point);
    const TStageHit hit = onBorder ? TStageHit() : HitTest(point);
    const TItemBase* previous = Card.SelItem;
    Card.SelPart = hit.Part;
    Card.SelIndex = hit.Index;
    Card.SelectItem(hit.Item);
    if (!hit.Item)
        return;

    if (const auto* text = dynamic_cast<const TItemText*>(hit.Item->CurGraphic))
        text->RememberDefaults();
    if (hit.Item != previous) {
        // What a click would bring on stage is shown as if the click came now.
        for (TItemBase* item : Card.CurItems()) {
            if (item->UserAdded && !item->Visible)
                item->Start = Card.CurFrame;
        }
    } else if (const int appears = WholeTicks(hit.Item->GetStartDelay()); appears > Card.CurFrame) {
        // Pressing the selected item again brings it into view: if it appears at tick 30 and the
        // timeline stands at 10, the timeline moves to 30.
        Card.SetCurTimeLine(appears);
    }
}

void TStageMouse::PressItem(Qt::MouseButton button, QPoint point)
{
    TItemBase& item = *Card.SelItem;
    // Runs for every button. The time is kept before the event moves, so that DropMarker can put
    // it back.
    if (IsMarker(Card.SelPart)) {
        Card.SelTimedEvent = item.TimedEvents[Card.SelIndex];
        SavedEventTime = Card.SelTimedEvent->Time;
        if (Card.SelPart == spOffPathMarker)
            item.DragTimeAction(*Card.SelTimedEvent, spOffPathMarker, point);
    }
    if (button != Qt::LeftButton)
        return;

    // The two event buttons open their popup at the press and start no drag.
    if (Card.SelPart == spUserEventsButton) {
        Card.View.ShowPopup(UserEventsPopup(item, point + PopupOffset));
    } else if (Card.SelPart == spTimedEventsButton) {
        Card.View.ShowPopup(TimedEventsPopup(item, Card.CurFrame, point + PopupOffset));
    } else {
        Dragging = true;
        DragMoved = false;
        PressPoint = point;
        Card.PathBlinking = Card.SelPart == spPathCurve;
    }
}

void TStageMouse::PressInPathEditor(QPoint point)
{
    const bool accepted = Card.BezierForm.AcceptsPress(point);
    // A stroke cuts the path already at the press; a node changes only once it is moved.
    const bool strokeStarts = accepted && Card.BezierForm.State == TBezierForm::AwaitingStroke;
    if (strokeStarts)
        Card.SaveUndo(TUndoAction::EditPath);
    // False only for an accepted node press; the first MouseMove then takes the undo entry before
    // the node moves. A refused press changes nothing and needs none.
    PathUndoTaken = !accepted || strokeStarts;
    Card.BezierForm.MouseDown(point);
}

void TStageMouse::MouseMove(QPoint point, bool leftHeld)
{
    if (Card.EditMode == emPlaying)
        return Playback.Hover(point);
    ShowStageHint(point);
    // A move event at the same point does not stop the blinking; a real move stops it and redraws
    // once.
    if (point != LastMouse && std::exchange(Card.PathBlinking, false))
        Card.UpdateStage();
    Dragging = Dragging && leftHeld; // A dialog can have taken the release.

    if (Card.EditMode == emPath) {
        if (!std::exchange(PathUndoTaken, true))
            Card.SaveUndo(TUndoAction::EditPath);
        Card.BezierForm.MouseMove(point);
    } else if (Card.SelItem && Dragging)
        Drag(point);
    else if (Card.SelItem)
        Card.Painter.HighlightItemIcon(point);
}

void TStageMouse::Drag(QPoint point)
{
    // On a stage 500 wide, x is held between -150 and 649.
    point = {std::clamp(point.x(), -DragMargin, Card.GetStageWidth() + DragMargin - 1),
             std::clamp(point.y(), -DragMargin, Card.GetStageHeight() + DragMargin - 1)};
    if (Card.SelPart == spPicture || Card.SelPart == spPathCurve) {
        // The distance counts only until the drag has started; after that, moves back towards the
        // press point are followed too.
        if (!DragMoved && PointDistance(PressPoint, point) <= Settings::DragStartDist)
            return;
        if (!std::exchange(DragMoved, true))
            Card.SaveUndo(TUndoAction::MoveItem);
        // LastMouse stays at the press point until the threshold is passed, so the first step
        // makes up the whole distance: pressed at x 100 and started at 106, the item moves by 6.
        Card.MoveSelectedItem(point - std::exchange(LastMouse, point));
    } else if (Card.SelPart == spPathMarker && Card.SelTimedEvent) {
        Card.SelItem->DragTimeAction(*Card.SelTimedEvent, spPathMarker, point);
    }
    Card.UpdateStage();
}

void TStageMouse::MouseUp(Qt::MouseButton button, QPoint point)
{
    if (Dragging && button != Qt::LeftButton)
        return; // The drag goes on.
    const bool dragged = std::exchange(Dragging, false);
    Card.PathBlinking = false;
    // A release whose press was not on the stage is ignored.
    if (!std::exchange(StagePressed, false))
        return;

    if (Card.EditMode == emPlaying)
        return Playback.Click(point);
    if (Card.EditMode == emPath) {
        EndPathEditing();
    } else if (dragged && Card.SelItem) {
        // Recording starts at the release, so that the button's own press and release are over
        // before the path editor waits for a stroke.
        if (Card.SelPart == spPathButton)
            return StartPathRecording();
        if (Card.SelPart == spPathMarker && Card.SelTimedEvent)
            DropMarker();
        Card.UpdateStage();
    }

    if (const auto popup = button == Qt::RightButton ? ContextPopup(Card, point + PopupOffset) : std::nullopt)
        Card.View.ShowPopup(*popup);
}

void TStageMouse::DropMarker()
{
    TItemBase& item = *Card.SelItem;
    TTimeActions& event = *Card.SelTimedEvent;
    if (item.HasTimeClash(&event) && !Confirm("Confirm.EventsMerge")) {
        event.Time = SavedEventTime;
        Card.SetCurTimeLine(event.Tick() + item.Start);
    } else {
        item.NormalizeTimeActions();
        // Normalising can change the positions in the list, so the index is looked up again.
        Card.SelIndex = item.TimedEvents.IndexOf(Card.SelTimedEvent);
    }
    Card.View.UpdatePropPanels();
}

void TStageMouse::StartPathRecording()
{
    if (!Card.CanEditItem())
        return;
    TItemBase& item = *Card.SelItem;
    Card.SetEditMode(emPath);
    // Only an item without a path gets the default type and repeat count; one that is recorded
    // anew keeps its own.
    if (!item.HasPath()) {
        item.PathType = ToPathType(Settings::PathDirType);
        item.RepeatCount = Settings::PathLoop;
    }
    Card.Painter.PaintItems(false);
    Card.BezierForm.BeginEdit(true, &item);
}

void TStageMouse::EndPathEditing()
{
    if (Card.SelItem)
        Card.BezierForm.MouseUp();
    Card.SelPart = Card.SelItem ? spPicture : spBackground;
    Card.SetEditMode(emEditing);
    Card.UpdateStage();
}

void TStageMouse::DblClick()
{
    if (!Card.IsEditing())
        return;
    if (!Card.SelItem && Card.SelPart == spBackground)
        EditBackground();
    else if (Card.SelItem && !EditSelectedItem())
        return;
    Card.UpdateStage();
    Card.View.UpdatePropPanels();
}

void TStageMouse::EditBackground()
{
    TStage& stage = *Card.CurStage;
    if (!stage.ImageName.isEmpty()) {
        stage.ChooseImage();
    } else if (TColor color = stage.Color; Card.Dialogs->ChooseColor(color)) {
        // The undo entry is taken only once a colour is chosen, while the stage still has the old
        // one.
        Card.SaveUndo(TUndoAction::ChangeBackgrd);
        stage.SetColor(color);
        Settings::StageColor = color;
    }
}

// A marker opens its event for editing, a path node moves the timeline, and the picture opens the
// media editor. Other parts do nothing and return true.
bool TStageMouse::EditSelectedItem()
{
    TItemBase& item = *Card.SelItem;
    if (IsMarker(Card.SelPart)) {
        const int index = item.TimedEvents.IndexOf(Card.SelTimedEvent);
        return index < 0 || !item.EditTimeAction(Card.SelPart, index, false);
    }
    if (Card.SelPart != spPicture && Card.SelPart != spPathNode)
        return true;
    // The release of the first click has already set SelPart back to spPicture, so NodePressed and
    // SelIndex are what still tell of the node. The timeline goes to the time at which the path
    // reaches it.
    if (NodePressed && item.HasPath()) {
        Card.SetCurTimeLine(item.SampleToTime(Card.CurFrame, Card.SelIndex * SamplesPerNode));
    } else if (Card.Dialogs->HasMediaEditor()) {
        Card.SaveUndo(TUndoAction::ChangeItem); // Also when the editor is then cancelled.
        item.EditMedia();
    }
    return true;
}

void TStageMouse::ShowStageHint(QPoint point) const
{
    Card.View.ShowHint(StageHintId(HitTest(point)));
}

QPoint ScrollPositionShowing(const TItemBase& item, QPoint position, QSize box)
{
    // Each axis is handled alone. Scrolled to 100 in a box of 400 with an item of 50, a point at
    // 40 scrolls to 40, one at 300 changes nothing, and one at 600, past 100 + 400 - 15 = 485,
    // scrolls to 600 + 100 - 400 = 300. The item must have at least one control point.
    constexpr int ScrollBarRoom = 15;
    const auto along = [](int point, int scrolled, int boxSize, int itemSize) {
        if (point < scrolled)
            return point;
        return point > scrolled + boxSize - ScrollBarRoom ? point + 2 * itemSize - boxSize : scrolled;
    };
    const QPoint first = item.ControlPoints.front();
    return {along(first.x(), position.x(), box.width(), item.GetWidth()),
            along(first.y(), position.y(), box.height(), item.GetHeight())};
}
