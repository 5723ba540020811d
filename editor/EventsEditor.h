#pragma once

#include "document/ActionBase.h"
#include "editor/UndoUnit.h"

#include <QStringList>

#include <memory>
#include <vector>

class TOpenCard;

enum TEventsMode {
    evUserEvents = 0,
    evItemTimedEvents = 1, ///< One timed event of an item at a time.
    evSceneTimedEvents = 2 ///< Every timed event of the current scene.
};

/// Where an action of the current scene is. It is found again from these numbers each time, since the dialog can
/// put an earlier card back, which replaces every object.
struct TActionPlace {
    int Item;
    /// In the item's timed events; UserEvents for the item's click actions.
    int Event;
    int Action;
    static constexpr int UserEvents = -1;
    bool operator==(const TActionPlace&) const = default;
};

/// What the edit-events dialog does to the card, without its window. The dialog works on the card directly; what it
/// keeps of the card at opening is what Cancel puts back.
class TEventsEditor {
public:
    static constexpr int PointsShown = 6;

    explicit TEventsEditor(TOpenCard& card) : Card(card) {}

    /// Starts on the owner's events in the first two modes; for timed events at `eventIndex`, or, at -1, at the
    /// event nearest to the edited frame. An item without timed events starts without one.
    void Begin(TEventsMode mode, TItemBase* owner, int eventIndex);
    /// Keeps the changes: tidies the item's events and takes the undo entry.
    void Accept();
    /// Puts the card back as it was at Begin; no undo entry is left.
    void Cancel();
    /// After Accept or Cancel: the markers show or hide again as before.
    void End();

    bool ForItem() const { return Mode != evSceneTimedEvents; }
    /// Null in the scene overview.
    TItemBase* OwnerItem() const;
    /// The list that Add appends to: the owner's click actions or the chosen timed event's; null when there is none.
    TActionList* Actions() const;
    bool CanAdd() const { return !ForItem() || Actions(); }

    /// One entry per action: of the list, or of every timed event of the scene in order.
    void FillActionList();
    const std::vector<TActionPlace>& Entries() const { return Places; }
    QStringList EntryTexts() const;
    TActionBase* EntryAction(int row) const;
    /// -1 when the action is not listed.
    int RowOf(const TActionBase* action) const;
    /// In the scene overview, selects the entry's item and event on the stage.
    void ShowEntry(int row);
    /// Frees the actions of the rows, together with what they bring; true when any went.
    bool RemoveRows(const std::vector<int>& rows);

    /// Chooses the owner's timed event and lists its actions.
    void SelectPoint(int index);
    /// The selected event's time in whole ticks; empty without one.
    QString EventTimeText() const;
    /// Moves the selected event: direction 0 later, 1 earlier, 8 ends the move. True when it changed the events.
    bool ShiftEvent(int direction, int frames);
    int EventCount() const;
    /// The first event shown on the strip moves by one, within the events.
    void ScrollPoints(int step);
    /// The event of a strip cell; -1 when none.
    int PointAtCell(int cell) const;

    TEventsMode Mode = evUserEvents;
    /// The chosen timed event of the owner; -1 for none.
    int EventIndex = -1;
    /// The first event on the strip.
    int PointOffset = 0;

private:
    TActionList* ListOf(const TActionPlace& place) const;
    bool HoldsAction(const TActionBase* action) const;
    void TidyAfterRemoval();

    TOpenCard& Card;
    int OwnerIndex = -1;
    bool SavedShowTimedEvents = true;
    std::unique_ptr<TUndoObject> Opening;
    std::vector<TActionPlace> Places;
};
