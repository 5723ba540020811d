/*
 * Edits the timed events of a single item on a path, without playing: merging, searching, adding,
 * dragging and the effect of a new speed. NewEvent goes past the editing methods, so a test can
 * set up clashing or empty events, and Events renders the result as ticks, each followed by its
 * sound names. Events casts every action to a sound, so it suits only events that hold nothing
 * else.
 */
#include "foundation/Settings.h"
#include "tests/support/Cards.h"

namespace {

class EventEditing : public TDocumentTest {
protected:
    /// A new event, even when the tick has one already.
    TTimeActions* NewEvent(int tick, std::initializer_list<const char*> sounds = {})
    {
        TTimeActions* event = Item->TimedEvents.Add(std::make_unique<TTimeActions>(Item));
        event->Time = ClampToInt(TicksToTime(tick));
        for (const char* sound : sounds)
            Play(event->FActions, sound);
        return event;
    }

    QString Events() const
    {
        QStringList events;
        for (const auto& event : Item->TimedEvents) {
            events.append(QString::number(event->Tick()));
            for (const auto& action : event->FActions) {
                EXPECT_EQ(action->Container, &event->FActions);
                events.last() += static_cast<TActionPlaySound&>(*action).SoundName;
            }
        }
        return events.join(' ');
    }

    TItemBase* Item = Place(MakeImage("box", StraightPath));
};

TEST_F(EventEditing, NormalizingSortsDropsEmptyEventsAndMergesInOrder)
{
    NewEvent(5, {"a", "b"});
    NewEvent(5, {"c"});
    // The selected event is the third at tick 5 and is merged into the first, so the selection has
    // to follow it there.
    Card.SelTimedEvent = NewEvent(5, {"d"});
    NewEvent(9, {"e"});
    NewEvent(7);
    EXPECT_TRUE(Item->HasTimeClash(Card.SelTimedEvent));

    EXPECT_TRUE(Item->NormalizeTimeActions());
    EXPECT_EQ(Events(), "5abcd 9e");
    EXPECT_EQ(Card.SelTimedEvent, Item->TimedEvents[0]);
    EXPECT_FALSE(Item->HasTimeClash(Card.SelTimedEvent));

    Card.SelTimedEvent = NewEvent(20);
    // An empty event stays while it is the selected one, and with nothing changed the answer is
    // false.
    EXPECT_FALSE(Item->NormalizeTimeActions());
    EXPECT_EQ(Events(), "5abcd 9e 20");
}

TEST_F(EventEditing, EventsAreFoundAtBeforeAndAfterATick)
{
    const TTimeActions* early = NewEvent(2);
    const TTimeActions* middle = NewEvent(5);
    const TTimeActions* late = NewEvent(9);
    EXPECT_EQ(Item->FindTimeAction(5, esBefore), early);
    EXPECT_EQ(Item->FindTimeAction(5, esAfter), late);
    EXPECT_EQ(Item->FindTimeAction(6, esAt), nullptr);

    // The tick goes in and comes out: one from a later cycle is brought back into the first,
    // unless the path runs just once.
    int tick = Item->CycleTicks + 5;
    EXPECT_EQ(Item->FindTimeActionAt(tick), middle);
    EXPECT_EQ(tick, 5);
    tick = Item->CycleTicks + 5;
    EXPECT_EQ(SetEnds(Item, adtPath, 0)->FindTimeActionAt(tick), nullptr);
}

TEST_F(EventEditing, AddingAnEventTakesOneUndoEntryAndKeepsItOnlyWithAnAction)
{
    struct TAddsSound : TCardDialogs {
        bool AddActions(TTimeActions& event) override { return Play(event.FActions, "x") != nullptr; }
    };
    EXPECT_FALSE(Item->EditTimeAction(spPicture, 4, true));
    EXPECT_EQ(Events(), "");
    EXPECT_EQ(Card.SelTimedEvent, nullptr);

    Card.Dialogs = std::make_unique<TAddsSound>();
    Item->EditTimeAction(spPicture, 4, true);
    Item->EditTimeAction(spPicture, 4, true);
    EXPECT_EQ(Events(), "4xx");
    EXPECT_EQ(Card.SelTimedEvent->Marker, QPoint(20, 0));
    EXPECT_TRUE(Item->EditTimeAction(spPathMarker, 0, false));
    // Four edits, three entries: the first one added no action and so leaves neither an event nor
    // an entry.
    EXPECT_EQ(Card.UndoList, std::vector(3, TUndoAction::AddEvent));
}

TEST_F(EventEditing, ADraggedMarkerSnapsToANearbySample)
{
    Item->ControlPoints = {{0, 0}, {60, 0}, {120, 0}, {120, 60}, {120, 120}};
    Item->ComputeSamples();
    Item->Speed = 7;
    Item->Rewind(true);
    Item->Start = 100;
    TTimeActions& event = *NewEvent(0);
    Item->LayoutTimeActions();

    // The figures fit samples 10 pixels apart. At 7 pixels a tick, sample 3 needs 30 / 7 = 4.3
    // ticks, rounded up to 5, and sample 19 needs 28. The whole 240 pixels take 34.3 ticks, but
    // the event is held to 34.
    const struct {
        QPoint Pointer;
        int Sample, Tick;
    } moves[] = {
        {{3, 0}, 0, 0},       // Still in the dead zone.
        {{31, 9}, 3, 5},      // The first tick at which the item has got there.
        {{120, 500}, 19, 28}, // No further than the samples around the marker.
        {{120, 500}, 24, 34}, // Never beyond the end.
    };
    for (const auto& move : moves) {
        Item->DragTimeAction(event, spPathMarker, move.Pointer);
        EXPECT_EQ(std::pair(event.SampleIndex, event.Tick()), std::pair(move.Sample, move.Tick));
        EXPECT_EQ(Card.CurFrame, 100 + move.Tick);
    }
}

TEST_F(EventEditing, ASampleIsReachedInTheCurrentCycleAndDirection)
{
    SetEnds(Item, adtReturn, TItemBase::Endless);
    // Sample 3 is 6 ticks from the start. At 30 the item is on its way back and meets it at 48 - 6
    // = 42; at 60 it is going out again and meets it at 48 + 6 = 54.
    for (const auto& [now, reached] : {std::pair(0, 6), {30, 42}, {60, 54}}) {
        Item->MoveToTime(now);
        EXPECT_EQ(Item->SampleToTime(now, 3), reached);
    }
}

TEST_F(EventEditing, ASpeedChangeKeepsEventsAtTheirPlaces)
{
    Item->Speed = 10;
    const TTimeActions* event = NewEvent(21);
    // 21 ticks at speed 10 are 210 pixels, which take 3.5 ticks at 60. The half is kept, so the
    // change to 5 gives 42; a rounded 3 or 4 would give 36 or 48.
    for (const auto& [speed, time] : {std::pair(30, 7 * OneTick), {60, 7 * OneTick / 2}, {5, 42 * OneTick}}) {
        Item->CurGraphic->SetPropertySpeed(speed);
        EXPECT_EQ(event->Time, time);
        EXPECT_EQ(Settings::PathSpeed, speed);
    }
}

} // namespace
