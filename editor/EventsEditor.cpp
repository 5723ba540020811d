/*
 * Lets a dialog edit events directly on the card, with a snapshot from Begin as the way back.
 * Begin comes first, then the edits, then either Accept, which hands the snapshot to the undo
 * list, or Cancel, which restores it, and last End. Rows of the dialog's list are index triples in
 * Places, looked up in the card at each use; FillActionList must therefore run after a change to
 * the events. Mode decides whether the list covers one item's click actions, one timed event or
 * the whole scene.
 */
#include "editor/EventsEditor.h"

#include "document/ItemActions.h"
#include "editor/OpenCard.h"

namespace {

/// The time field has room for four digits.
constexpr int LargestTimeShown = 9999;

} // namespace

void TEventsEditor::Begin(TEventsMode mode, TItemBase* owner, int eventIndex)
{
    Mode = mode;
    // The owner is kept as an index, since a pointer would dangle once a restored card has
    // replaced its objects.
    OwnerIndex = owner ? Card.CurScene->IndexOf(owner) : -1;
    EventIndex = mode == evItemTimedEvents ? eventIndex : -1;
    PointOffset = 0;
    Places.clear();
    // Both timed modes force the markers on; End puts the saved setting back for the same two
    // modes.
    if (mode != evUserEvents) {
        SavedShowTimedEvents = Card.ShowTimedEvents;
        Card.ShowTimedEvents = true;
    }
    if (mode == evItemTimedEvents && owner) {
        if (Card.SelItem != owner)
            Card.SelectItem(owner);
        if (EventIndex >= 0 && EventIndex < owner->TimedEvents.Count())
            Card.SelTimedEvent = owner->TimedEvents[EventIndex];
        else if (EventIndex < 0 && !owner->TimedEvents.IsEmpty()) {
            // The nearest to the edited frame; of two as near, the later.
            int nearest = 0;
            for (int i = 0; i < owner->TimedEvents.Count(); ++i) {
                const auto distance = [&](int index) {
                    return std::abs(owner->TimedEvents[index]->Tick() + owner->Start - Card.CurFrame);
                };
                // With the item starting at 5, events at ticks 10 and 20 and the edited frame 20,
                // both distances are 5, and "<=" moves the choice to the second.
                if (distance(i) <= distance(nearest))
                    nearest = i;
            }
            SelectPoint(nearest);
        }
    } else if (mode == evSceneTimedEvents) {
        Card.UpdateStage();
    }
    // Taken last, after the owner and its event have been selected and the markers switched on.
    Opening = TakeSnapshot(Card, mode == evUserEvents ? TUndoAction::EditInteractions : TUndoAction::EditEvents);
}

void TEventsEditor::Accept()
{
    if (TActionList* actions = ForItem() ? Actions() : nullptr) {
        // The selection goes before the tidying, so that it cannot be left on an event that is
        // dropped for having no actions.
        if (actions->IsEmpty())
            Card.SelTimedEvent = nullptr;
        OwnerItem()->NormalizeTimeActions();
    }
    // The card as it was at opening is what Undo brings back.
    if (Opening) {
        // A new undo entry makes the redo entries obsolete. Room is made before the append, and
        // the move leaves Opening null, so a Cancel after Accept does nothing.
        Card.RedoList.clear();
        Card.UndoList.MakeRoom(UndoDepth());
        Card.UndoList.Append(std::move(Opening));
    }
}

void TEventsEditor::Cancel()
{
    if (!Opening)
        return;
    // RestoreUndo works on lists, so the snapshot travels in a list of one. Both lists are local
    // and go on return; the card's own undo and redo lists are not handed over.
    TUndoList opening;
    opening.Append(std::move(Opening));
    TUndoList discarded;
    Card.RestoreUndo(opening, discarded);
    Places.clear();
}

void TEventsEditor::End()
{
    if (Mode != evUserEvents)
        Card.ShowTimedEvents = SavedShowTimedEvents;
    Card.UpdateStage();
}

TItemBase* TEventsEditor::OwnerItem() const
{
    return OwnerIndex >= 0 && OwnerIndex < Card.GetItemCount() ? Card.GetItem(OwnerIndex) : nullptr;
}

TActionList* TEventsEditor::Actions() const
{
    TItemBase* owner = OwnerItem();
    // The scene overview has no single list to append to, even if Begin was given an owner.
    if (!owner || Mode == evSceneTimedEvents)
        return nullptr;
    if (Mode == evUserEvents)
        return &owner->GetUserEvents();
    return EventIndex >= 0 && EventIndex < owner->TimedEvents.Count() ? &owner->TimedEvents[EventIndex]->FActions
                                                                      : nullptr;
}

void TEventsEditor::FillActionList()
{
    Places.clear();
    if (ForItem()) {
        const int event = Mode == evUserEvents ? TActionPlace::UserEvents : EventIndex;
        if (const TActionList* actions = Actions()) {
            for (int a = 0; a < actions->Count(); ++a)
                Places.push_back({OwnerIndex, event, a});
        }
        return;
    }
    // Rows follow the item order, then the events, then the actions. A first item with events of
    // two and one actions and a second with one action give {0,0,0}, {0,0,1}, {0,1,0} and {1,0,0}.
    for (int i = 0; i < Card.GetItemCount(); ++i) {
        const TItemBase& item = *Card.GetItem(i);
        for (int e = 0; e < item.TimedEvents.Count(); ++e) {
            for (int a = 0; a < item.TimedEvents[e]->FActions.Count(); ++a)
                Places.push_back({i, e, a});
        }
    }
}

TActionList* TEventsEditor::ListOf(const TActionPlace& place) const
{
    if (place.Item < 0 || place.Item >= Card.GetItemCount())
        return nullptr;
    TItemBase& item = *Card.GetItem(place.Item);
    // UserEvents is -1 and would fail the range check below, so it is tested first.
    if (place.Event == TActionPlace::UserEvents)
        return &item.GetUserEvents();
    return place.Event >= 0 && place.Event < item.TimedEvents.Count() ? &item.TimedEvents[place.Event]->FActions
                                                                      : nullptr;
}

QStringList TEventsEditor::EntryTexts() const
{
    QStringList texts;
    for (int row = 0; row < std::ssize(Places); ++row) {
        const TActionBase* action = EntryAction(row);
        // A place that no longer leads to an action still gets an empty text, which keeps the
        // texts in step with the rows.
        texts.append(action ? action->UserDesc() : QString());
    }
    return texts;
}

TActionBase* TEventsEditor::EntryAction(int row) const
{
    if (row < 0 || row >= std::ssize(Places))
        return nullptr;
    const TActionList* list = ListOf(Places[row]);
    return list && Places[row].Action < list->Count() ? (*list)[Places[row].Action] : nullptr;
}

int TEventsEditor::RowOf(const TActionBase* action) const
{
    for (int row = 0; row < std::ssize(Places); ++row) {
        // The null test matters: a stale row yields a null action and would otherwise match a null
        // argument.
        if (action && EntryAction(row) == action)
            return row;
    }
    return -1;
}

void TEventsEditor::ShowEntry(int row)
{
    if (Mode != evSceneTimedEvents || row < 0 || row >= std::ssize(Places))
        return;
    Card.SelectItem(Card.GetItem(Places[row].Item));
    Card.SelectTimedEvent(Places[row].Event);
}

// Compares addresses only and never reads through `action`, so it can be asked about an action
// that is already freed.
bool TEventsEditor::HoldsAction(const TActionBase* action) const
{
    for (const TItemBase* item : Card.CurItems()) {
        for (const TActionList* list : item->ActionLists()) {
            if (list->IndexOf(action) >= 0)
                return true;
        }
    }
    return false;
}

bool TEventsEditor::RemoveRows(const std::vector<int>& rows)
{
    // Taken before any goes: freeing one action can free others that are listed too.
    std::vector<TActionBase*> chosen;
    for (const int row : rows)
        chosen.push_back(EntryAction(row));
    bool removed = false;
    bool addRemoved = false;
    for (TActionBase* action : chosen) {
        // Skips stale rows, and actions that went along with one deleted earlier in this loop.
        if (!action || !HoldsAction(action))
            continue;
        // The type has to be read before Delete, after which the action is gone.
        addRemoved = addRemoved || dynamic_cast<const TActionAddItem*>(action);
        action->Delete();
        removed = true;
    }
    if (!removed)
        return false;
    TidyAfterRemoval();
    if (addRemoved) {
        // The added item took the actions aimed at it along, which can leave events of other items empty.
        for (const auto& scene : Card.Scenes)
            scene->NormalizeAllTimeActions();
    }
    // Removal can shift or drop the chosen event, so its index is looked up again before
    // FillActionList uses it.
    if (TItemBase* owner = OwnerItem(); Mode == evItemTimedEvents && owner)
        EventIndex = owner->TimedEvents.IndexOf(Card.SelTimedEvent);
    FillActionList();
    return true;
}

void TEventsEditor::TidyAfterRemoval()
{
    if (Mode != evSceneTimedEvents)
        return;
    // Cleared first, since the tidying below may drop the event that it points to.
    Card.SelTimedEvent = nullptr;
    for (TItemBase* item : Card.CurItems()) {
        item->NormalizeTimeActions();
        item->LayoutTimeActions();
    }
    if (!Card.SelItem)
        Card.SelPart = spBackground;
}

void TEventsEditor::SelectPoint(int index)
{
    TItemBase* owner = OwnerItem();
    if (!owner || index < 0 || index >= owner->TimedEvents.Count())
        return;
    // Set before FillActionList, which reads the list of the event at EventIndex.
    EventIndex = index;
    if (Card.SelItem != owner)
        Card.SelectItem(owner);
    Card.SelectTimedEvent(index);
    FillActionList();
}

QString TEventsEditor::EventTimeText() const
{
    if (!Card.SelTimedEvent)
        return {};
    return QString::number(std::min(Card.SelTimedEvent->Tick(), LargestTimeShown));
}

bool TEventsEditor::ShiftEvent(int direction, int frames)
{
    if (!Card.ShiftTimedEvent(direction, frames))
        return false;
    // The move can change the event's place among the others, so the index is taken from the
    // card's selection again.
    if (TItemBase* owner = OwnerItem(); owner && Card.SelTimedEvent)
        EventIndex = owner->TimedEvents.IndexOf(Card.SelTimedEvent);
    FillActionList();
    return true;
}

int TEventsEditor::EventCount() const
{
    const TItemBase* owner = OwnerItem();
    return owner ? owner->TimedEvents.Count() : 0;
}

void TEventsEditor::ScrollPoints(int step)
{
    // Only the sign of `step` counts. With 9 events and 6 cells the offset runs from 0 to 3; with
    // 6 events or fewer it cannot grow from 0.
    if (step < 0 && PointOffset > 0)
        --PointOffset;
    else if (step > 0 && PointOffset < EventCount() - PointsShown)
        ++PointOffset;
}

int TEventsEditor::PointAtCell(int cell) const
{
    // At offset 3, cell 2 is event 5; if the owner has only five events, the result is -1.
    const int index = cell + PointOffset;
    return cell >= 0 && index < EventCount() ? index : -1;
}
