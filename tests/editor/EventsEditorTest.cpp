/*
 * Tests the logic behind the events dialog without a window. A session runs from Begin, through
 * changes to the action list or the time of an event, to Accept or Cancel, and End closes it.
 * FillActionList has to run before rows are read or removed by their number. Cancel restores the
 * card from a copy, so pointers to items from before it are stale and the tests fetch them again
 * by index or through the selection.
 */
#include "editor/EventsEditor.h"
#include "editor/CardFile.h"
#include "editor/NewActions.h"
#include "foundation/Files.h"
#include "tests/editor/EditorTest.h"

#include <QFile>

namespace {

class EventsEditor : public TEditorTest {
protected:
    EventsEditor()
    {
        Bird = Select(Place(MakeImage("box", StraightPath)));
        Walker = Place(MakeAnim("walk"));
    }

    // Builds the helper that adds actions to a list of the open session. It dereferences the owner
    // item, so Begin must have been called with an item; the scene mode has none.
    TNewActions Adding(TActionList& list, bool userEvent) { return {Card, list, *Editor.OwnerItem(), userEvent}; }

    TItemBase* Bird;
    TItemBase* Walker;
    TEventsEditor Editor{Card};
};

TEST_F(EventsEditor, OpeningAnItemsTimedEventsWithoutOneChoosesTheNearestTheLaterOfTwo)
{
    for (const int tick : {4, 10, 16})
        Play(At(Bird, tick), "drum.wav");
    // The start moves the events on the card's time line: ticks 4, 10 and 16 fall on frames 6, 12
    // and 18. Frame 9 is then 3 away from both 6 and 12 and must choose the later one, index 1;
    // frame 15 chooses index 2 in the same way.
    Bird->Start = 2;
    struct TCase {
        int Frame;
        int Chosen;
    };
    for (const TCase c : {TCase{0, 0}, {9, 1}, {15, 2}, {50, 2}, {12, 1}}) {
        Card.SetCurTimeLine(c.Frame);
        // The index -1 asks the editor to find an event itself, by the current time set one line
        // above.
        Editor.Begin(evItemTimedEvents, Bird, -1);
        EXPECT_EQ(Editor.EventIndex, c.Chosen) << c.Frame;
        EXPECT_EQ(Card.SelTimedEvent, Bird->TimedEvents[c.Chosen]);
        EXPECT_EQ(Editor.EntryTexts(), QStringList("Play Sound: drum.wav"));
        Editor.Accept();
        Editor.End();
    }
}

TEST_F(EventsEditor, AnItemWithoutTimedEventsOpensEmptyAndOffersNoAdd)
{
    Editor.Begin(evItemTimedEvents, Walker, -1);
    EXPECT_EQ(Editor.EventIndex, -1);
    // There is no event and so no list to hand out. Callers have to expect the null pointer, and
    // CanAdd tells them beforehand.
    EXPECT_EQ(Editor.Actions(), nullptr);
    EXPECT_FALSE(Editor.CanAdd());
    // Filling without an event has to leave an empty list and not fail.
    Editor.FillActionList();
    EXPECT_THAT(Editor.Entries(), IsEmpty());
    EXPECT_EQ(Editor.EventTimeText(), "");
    Editor.Cancel();
    Editor.End();
}

TEST_F(EventsEditor, TheStripShowsSixOfNineEventsAndScrollsNoFurtherThanTheLast)
{
    for (int tick = 1; tick <= 9; ++tick)
        Tint(At(Bird, tick), clRed);
    Editor.Begin(evItemTimedEvents, Bird, 0);
    // Reads the strip from left to right as indexes of events.
    const auto shown = [&] {
        QList<int> cells;
        for (int cell = 0; cell < TEventsEditor::PointsShown; ++cell)
            cells.append(Editor.PointAtCell(cell));
        return cells;
    };
    EXPECT_EQ(shown(), QList<int>({0, 1, 2, 3, 4, 5}));
    // Nine events in six cells leave 9 - 6 = 3 steps, so the last two of these five calls must
    // change nothing.
    for (int i = 0; i < 5; ++i)
        Editor.ScrollPoints(1);
    EXPECT_EQ(Editor.PointOffset, 3); // Events 4 to 9.
    EXPECT_EQ(shown(), QList<int>({3, 4, 5, 6, 7, 8}));
    Editor.ScrollPoints(-1);
    EXPECT_EQ(Editor.PointOffset, 2);
    // At offset 2 the last cell, number 5, shows event 2 + 5 = 7, and that event stands at tick 8.
    Editor.SelectPoint(Editor.PointAtCell(5));
    EXPECT_EQ(Editor.EventIndex, 7);
    EXPECT_EQ(Editor.EventTimeText(), "8");
    // Cell 7 would be event 2 + 7 = 9, one past the last index 8, and -1 says that nothing is
    // there.
    EXPECT_EQ(Editor.PointAtCell(7), -1);
    Editor.Accept();
}

TEST_F(EventsEditor, TheTimeFieldShowsWholeTicksUpToFourDigits)
{
    // The text stops at four digits, so 10000 and 65000 both read 9999.
    for (const auto& [tick, shown] : {std::pair{0, "0"}, {9999, "9999"}, {10000, "9999"}, {65000, "9999"}}) {
        Bird = Card.GetItem(0); // Cancel put a copy of the card back.
        Bird->TimedEvents.ClearItems();
        Tint(At(Bird, tick), clRed);
        Editor.Begin(evItemTimedEvents, Bird, 0);
        Editor.SelectPoint(0);
        EXPECT_EQ(Editor.EventTimeText(), shown) << tick;
        Editor.Cancel();
    }
}

TEST_F(EventsEditor, CancelGivesBackTheCardAsItWasAndLeavesNoUndoEntry)
{
    Play(At(Bird, 6), "drum.wav");
    Aim<TActionHideItem>(OnClick(Bird), Walker);
    Card.SaveUndo(MoveItem);
    Card.Undo(); // A redo entry, which a cancelled dialog must keep.
    // Undo puts back a stored state of the card, so the item pointers are fetched again before
    // they are used.
    Bird = Card.GetItem(0);
    Walker = Card.GetItem(1);
    const QByteArray before = CardDat();
    const auto undo = Card.UndoList.Actions();
    const auto redo = Card.RedoList.Actions();

    // Each change runs between Begin and Cancel. The changes get at the card through Editor and
    // not through Bird or Walker, which a Cancel in an earlier round has made stale.
    struct TCase {
        const char* What;
        TEventsMode Mode;
        std::function<void()> Change;
    };
    const std::vector<TCase> cases = {
        {"two actions added to a click", evUserEvents,
         [&] {
             TNewActions adding = Adding(*Editor.Actions(), true);
             adding.AddItemAction(agText);
             // Copying a scene adds one to the card as well, which is why the number of scenes is
             // checked after each cancel.
             adding.AddGotoScene(scCopyScene, 0);
         }},
        {"an action edited and one removed", evItemTimedEvents,
         [&] {
             Editor.FillActionList();
             Editor.EntryAction(0)->Edit();
             EXPECT_TRUE(Editor.RemoveRows({0}));
         }},
        {"an event moved", evItemTimedEvents, [&] { EXPECT_TRUE(Editor.ShiftEvent(0, 5)); }},
        {"an action of the scene removed", evSceneTimedEvents,
         [&] {
             Editor.FillActionList();
             Editor.RemoveRows({0});
         }},
    };
    for (const TCase& c : cases) {
        Editor.Begin(c.Mode, c.Mode == evSceneTimedEvents ? nullptr : Card.SelItem, 0);
        c.Change();
        // Makes sure that the change did something. Otherwise the comparison after Cancel would
        // hold without proving anything.
        EXPECT_NE(CardDat(), before) << c.What;
        Editor.Cancel();
        Editor.End();
        EXPECT_EQ(CardDat(), before) << c.What;
        EXPECT_EQ(Card.UndoList.Actions(), undo) << c.What;
        EXPECT_EQ(Card.RedoList.Actions(), redo) << c.What;
        EXPECT_EQ(Card.Scenes.Count(), 1) << c.What;
    }
}

TEST_F(EventsEditor, OkKeepsTheChangesBehindOneUndoEntryOfTheMode)
{
    Play(At(Bird, 6), "drum.wav");
    const QByteArray before = CardDat();
    // Two sessions, one on the clicks and one on the timed event. Each leaves its own kind of undo
    // entry, and two undo steps together lead back to the first state.
    for (const TEventsMode mode : {evUserEvents, evItemTimedEvents}) {
        Editor.Begin(mode, Card.SelItem, 0);
        Adding(*Editor.Actions(), mode == evUserEvents).AddShowHideActions({1}, false);
        Editor.Accept();
        Editor.End();
    }
    EXPECT_EQ(OnClick(Card.SelItem).Count(), 1);
    // The sound from before and the action just added.
    EXPECT_EQ(Card.SelItem->TimedEvents[0]->FActions.Count(), 2);
    EXPECT_THAT(Card.UndoList.Actions(), ElementsAre(EditInteractions, EditEvents));
    Card.Undo();
    Card.Undo();
    EXPECT_EQ(CardDat(), before);
}

TEST_F(EventsEditor, DeletingAnAddAndAHideAimedAtItsItemInTheOverviewRemovesBoth)
{
    // The Add action owns the appearance of the text on the card. Removing the action has to take
    // the text with it, and also the actions elsewhere that are aimed at the text.
    TItemBase* brought = Bring(At(Bird, 4), MakeText({"Hey"}));
    Aim<TActionHideItem>(At(Walker, 8), brought);
    Play(At(Walker, 8), "drum.wav");
    Tint(At(Walker, 12), clRed);
    Select(brought);
    Editor.Begin(evSceneTimedEvents, nullptr, 0);
    Editor.FillActionList();
    // The overview joins the events of all items in the order of time: tick 4 of Bird, the two
    // actions at 8 and the one at 12 of Walker.
    EXPECT_THAT(Editor.EntryTexts(), ElementsAre("Add: Text : " + brought->Name, "Hide: " + brought->Name,
                                                 "Play Sound: drum.wav", "Change bkd. Color to:"));
    Editor.ShowEntry(1);
    EXPECT_EQ(Card.SelItem, Walker);
    EXPECT_EQ(Card.SelTimedEvent, Walker->TimedEvents[0]);
    // The item about to vanish is selected on purpose, so that the removal has to let go of the
    // selection.
    Select(brought);

    // Removing row 0 already takes the action of row 1 away, because that one is aimed at the
    // text. The numbers mean the rows as they were before the call, so row 3 is still the tint.
    EXPECT_TRUE(Editor.RemoveRows({0, 1, 3}));
    EXPECT_EQ(Card.SelItem, nullptr);
    EXPECT_EQ(Card.SelPart, spBackground);
    EXPECT_EQ(Editor.EntryTexts(), QStringList("Play Sound: drum.wav"));
    EXPECT_TRUE(Bird->TimedEvents.IsEmpty()); // Left without actions.
    // The event at 8 keeps its sound, while the one at 12 lost its single action and went.
    EXPECT_EQ(Walker->TimedEvents.Count(), 1);
    EXPECT_EQ(Card.GetItemCount(), 2);
    Editor.Accept();
    Editor.End();
}

TEST_F(EventsEditor, DeletingAnAddTidiesTheEventsItsItemLeftEmpty)
{
    TItemBase* brought = Bring(OnClick(Bird), MakeText({"Hey"}));
    Aim<TActionShowItem>(At(Walker, 8), brought);
    Card.SelTimedEvent = nullptr;
    Editor.Begin(evUserEvents, Bird, 0);
    Editor.FillActionList();
    EXPECT_TRUE(Editor.RemoveRows({0}));
    EXPECT_THAT(Editor.Entries(), IsEmpty());
    // The event at 8 is not in the list being edited, but its one action was aimed at the removed
    // text. An emptied event must not stay behind on another item.
    EXPECT_TRUE(Walker->TimedEvents.IsEmpty());
    Editor.Accept();
}

TEST_F(EventsEditor, MovingAnEventOntoAnotherMergesThemWhenTheMoveEnds)
{
    Tint(At(Bird, 4), clRed);
    Tint(At(Bird, 6), clBlue);
    Editor.Begin(evItemTimedEvents, Bird, 1);
    Editor.SelectPoint(1);
    // Takes the second event from tick 6 to 4, where the first one stands. Until the move ends
    // they remain two events at one time.
    EXPECT_TRUE(Editor.ShiftEvent(1, 2));
    EXPECT_EQ(Editor.EventTimeText(), "4");
    // This call ends the move. It asks the user and then merges, so the index falls from 1 to 0
    // and the remaining event holds both actions.
    EXPECT_TRUE(Editor.ShiftEvent(8, 0));
    EXPECT_EQ(Messages.Shown, QStringList("Confirm: Events will be merged"));
    EXPECT_EQ(Bird->TimedEvents.Count(), 1);
    EXPECT_EQ(Editor.EventIndex, 0);
    EXPECT_EQ(Editor.EntryTexts().size(), 2);
    Editor.Accept();
}

} // namespace
