/*
 * Checks when timed events fire, and that rebuilding a frame leaves the card in the same state as
 * playing up to it. Probes take the place of ordinary actions and note the tick at which they are
 * performed, so that live play through Loop can be compared with RebuildFrame. Their notes pile
 * up, so a test that compares the two empties them in between. PlayTo starts again from frame 0,
 * whereas tests that go on from where play stands call Loop.Tick themselves. Many expected numbers
 * rest on StraightPath taking 24 ticks at speed 5.
 */
#include "document/PlayLoop.h"
#include "foundation/Settings.h"
#include "tests/support/Cards.h"

#include <numeric>
#include <span>

namespace {

constexpr int Endless = TItemBase::Endless;

/// 137 pixels: 27.4 ticks at speed 5.
const TPointList NotWholePath = {{0, 0}, {68, 0}, {137, 0}};
/// 6 pixels: 0.15 ticks at speed 40, so that most passes lie wholly between two ticks.
const TPointList ShortPath = {{0, 0}, {3, 0}, {6, 0}};
/// Begins at the least coordinate that a point holds.
const TPointList EdgePath = {{-32768, 40}, {-32700, 40}, {-32600, 40}};

/// The ticks from `first` to `last`.
std::vector<int> EveryTick(int first, int last)
{
    // Both ends are included, so 1 to 120 gives 120 ticks. `last` must not be more than one below
    // `first`, or the size turns into a huge unsigned number.
    std::vector<int> ticks(static_cast<size_t>(last - first + 1));
    std::iota(ticks.begin(), ticks.end(), first);
    return ticks;
}

/// Notes the whole tick of every time that it is played with.
class TProbe final : public TActionChangeColor {
public:
    using TActionChangeColor::TActionChangeColor;
    std::vector<int> Times;

protected:
    // Does not call the base class, so the stage keeps its colour and a probe leaves the compared
    // states alone.
    void Perform(int tick, bool) override { Times.push_back(tick); }
};

class Firing : public TDocumentTest {
protected:
    // Start sets play back to frame 0, so each call plays the whole way, also to a frame that was
    // passed before.
    void PlayTo(int frame)
    {
        Loop.Start();
        while (Loop.PlayFrame < frame)
            Loop.Tick();
    }

    TPlayLoop Loop{Card};
};

TEST_F(Firing, AnEventFiresOnceForEachPassBothLiveAndRebuilt)
{
    // A cycle of 137 pixels at speed 5 lasts 27.4 ticks: the cycles begin at ticks 0, 28, 55, 83, 110 and 137.
    const TPointList& notWhole = NotWholePath;
    const struct {
        const char* What;
        TPointList Path;
        TAnimDirType Type;
        int RepeatCount, EventTick;
        // In the cycle of 27.4 ticks an event at 5 is due at 5, 32.4, 59.8, 87.2 and 114.6, and
        // fires at the next whole tick: 5, 33, 60, 88 and 115. There and back on 24 ticks, it
        // comes again at 48 - 5 = 43 and 48 + 5 = 53, whereas an event at the turn is passed once
        // in 48 ticks.
        std::vector<int> FiresAt; ///< Up to frame 120.
        int Speed = 5;
    } cases[] = {
        {"no path, at the start", {{0, 0}}, adtPath, Endless, 0, {0}},
        {"no path", {{0, 0}}, adtPath, Endless, 30, {30}},
        {"cycle", StraightPath, adtPath, Endless, 5, {5, 29, 53, 77, 101}},
        {"cycle, at the start", StraightPath, adtPath, Endless, 0, {0, 24, 48, 72, 96, 120}},
        {"loop, at the end", StraightPath, adtLoop, Endless, 24, {24, 48, 72, 96, 120}},
        {"there and back", StraightPath, adtReturn, Endless, 5, {5, 43, 53, 91, 101}},
        {"there and back, at the start", StraightPath, adtReturn, Endless, 0, {0, 48, 96}},
        {"there and back, next to the turn", StraightPath, adtReturn, Endless, 23, {23, 25, 71, 73, 119}},
        {"there and back, at the turn", StraightPath, adtReturn, Endless, 24, {24, 72, 120}},
        {"cycle, not whole", notWhole, adtPath, Endless, 5, {5, 33, 60, 88, 115}},
        {"cycle, not whole, at the end", notWhole, adtPath, Endless, 27, {27, 55, 82, 110}},
        {"loop, not whole, at the start", notWhole, adtLoop, Endless, 0, {0, 28, 55, 83, 110}},
        {"there and back, not whole", notWhole, adtReturn, Endless, 14, {14, 41, 69, 96}},
        {"there and back, not whole, at the start", notWhole, adtReturn, Endless, 0, {0, 55, 110}},
        {"there and back, not whole, at the turn", notWhole, adtReturn, Endless, 27, {27, 82}},
        {"once", StraightPath, adtPath, 0, 5, {5}},
        {"once, at the end", StraightPath, adtPath, 0, 24, {24}},
        {"once, just beyond the end", StraightPath, adtPath, 0, 25, {25}},
        {"once, beyond the end", StraightPath, adtPath, 0, 40, {40}},
        {"once, not whole, at the end", notWhole, adtPath, 0, 27, {27}},
        {"once, not whole, just beyond the end", notWhole, adtPath, 0, 28, {28}},
        // Every tick holds passes over the event: they fold into one firing a tick.
        {"loop, shorter than a tick", ShortPath, adtLoop, Endless, 1, EveryTick(1, 120), 40},
        {"loop, shorter than a tick, at the start", ShortPath, adtLoop, Endless, 0, EveryTick(0, 120), 40},
        {"there and back, shorter than a tick", ShortPath, adtReturn, Endless, 1, EveryTick(1, 120), 40},
        {"there and back, shorter than a tick, at the start", ShortPath, adtReturn, Endless, 0, EveryTick(0, 120), 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        TItemBase* item = Place(MakeImage("box", c.Path));
        item->Speed = c.Speed;
        TProbe* probe = Append<TProbe>(At(SetEnds(item, c.Type, c.RepeatCount), c.EventTick), [](TProbe&) {});

        std::vector<int> firedAt;
        for (Loop.Start();; Loop.Tick()) {
            // Start fires the events of frame 0 itself, so the probe is looked at before the first
            // Tick. Resizing fills just the new places with the current frame, and two firings in
            // one frame would show up as a repeated number.
            firedAt.resize(probe->Times.size(), Loop.PlayFrame);
            if (Loop.PlayFrame == 120)
                break;
        }
        EXPECT_EQ(firedAt, c.FiresAt);
        EXPECT_EQ(std::exchange(probe->Times, {}), c.FiresAt); // The actions get the tick at which they fire.

        RebuildFrame(Card, 120);
        EXPECT_EQ(probe->Times, c.FiresAt);
        Card.DeleteItem(item);
    }
}

TEST_F(Firing, AnEventAtTheEndOfAOncePathStaysOnItAfterASpeedChange)
{
    // The event beyond the end keeps its place in time; a third of 40 ticks fires at its whole tick, as the export
    // carries it.
    const struct {
        int From, To, LastTick, Beyond;
    } cases[] = {{10, 20, 6, 20}, {5, 10, 13, 20}, {10, 30, 4, 13}, {5, 20, 6, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "speed " << c.From << " to " << c.To);
        TItemBase* item = SetEnds(Place(MakeImage("box", NotWholePath)), adtPath, 0);
        item->Speed = c.From;
        item->Rewind(true);
        const int end = item->GetEndTime() - Settings::ExtraFrames;
        const TProbe* atEnd = Append<TProbe>(At(item, end), [](TProbe&) {});
        const TProbe* beyond = Append<TProbe>(At(item, 40), [](TProbe&) {});
        const TTimeActions* endEvent = item->FindTimeAction(end, esAt);
        item->CurGraphic->SetPropertySpeed(c.To);
        // At speed 10 the 137 pixels take 13.7 ticks, at 20 they take 6.85. Scaling tick 13 would
        // give 6.5, but the event has to land on 6 exactly, the last whole tick of the faster
        // path. The one at tick 40 is simply scaled, to 20.
        EXPECT_EQ(endEvent->Time, TicksToTime(c.LastTick));
        PlayTo(60);
        EXPECT_EQ(atEnd->Times, std::vector{c.LastTick});
        EXPECT_EQ(beyond->Times, std::vector{c.Beyond});
        Card.DeleteItem(item);
    }
}

/// Notes each firing, with its owner's label, in a log that several share.
class TLogProbe final : public TActionChangeColor {
public:
    using TActionChangeColor::TActionChangeColor;
    QString Label;
    std::vector<std::pair<QString, int>>* Log = nullptr;

protected:
    // Several probes share one log, which thus keeps the order of firing across items. The pointer
    // starts as null and must be set before the first event fires.
    void Perform(int tick, bool) override { Log->emplace_back(Label, tick); }
};

TEST_F(Firing, EveryFrameRebuiltShowsWhatPlayShowedAndHasFiredWhatPlayFired)
{
    const struct {
        const char* What;
        TPointList Path;
        TAnimDirType Type;
        int RepeatCount;
        int Speed = 5, NewSpeed = 5;
        int Turn = 0; ///< Where the probes of the turn go instead of the path's own turn.
    } cases[] = {
        {"cycle", StraightPath, adtPath, Endless},
        {"cycle, not whole", NotWholePath, adtPath, Endless},
        {"loop", StraightPath, adtLoop, Endless},
        {"loop, not whole", NotWholePath, adtLoop, Endless},
        {"there and back", StraightPath, adtReturn, Endless},
        {"there and back, not whole", NotWholePath, adtReturn, Endless},
        {"once", StraightPath, adtPath, 0},
        {"once, not whole", NotWholePath, adtPath, 0},
        {"once, faster", NotWholePath, adtPath, 0, 10, 20},
        {"loop, shorter than a tick", ShortPath, adtLoop, Endless, 40, 40},
        {"there and back, shorter than a tick", ShortPath, adtReturn, Endless, 40, 40},
        {"cycle, at the edge of the stage's coordinates", EdgePath, adtPath, Endless},
        // The guest and the effect text come on stage at tick 0, which play begins with.
        {"cycle, everything brought on stage at the start", StraightPath, adtPath, Endless, 5, 5, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        Card.LogicalSetScene(AddScene(c.What));
        std::vector<std::pair<QString, int>> log;
        // Puts a log entry into the event at that tick and returns its actions, so that whatever
        // the caller adds comes after the entry in the same event.
        const auto probe = [&](TItemBase* item, int tick, const QString& label) -> TActionList& {
            TActionList& actions = At(item, tick);
            Append<TLogProbe>(actions, [&](TLogProbe& action) {
                action.Label = label;
                action.Log = &log;
            });
            return actions;
        };
        const auto travelling = [&](std::unique_ptr<TItemBase> made) {
            made->Speed = c.Speed;
            made->PathType = c.Type;
            made->RepeatCount = c.RepeatCount;
            made->Rewind(true);
            return made;
        };

        TItemBase* walker = Place(MakeAnim());
        TItemBase* runner = Place(travelling(MakeImage("ring", c.Path)));
        // A path shorter than a tick turns at every tick: its probes go to ticks 1 and 2.
        const int turn = c.Turn > 0 ? c.Turn : std::max(runner->GetEndTime() % Settings::ExtraFrames, 2);
        const int middle = turn / 2;
        // The guest comes after the runner, the early one before it: it fires its first events a round later.
        TItemBase* guest = Bring(probe(runner, middle, "runner middle"), travelling(MakeAnim("walk", 4, c.Path)));
        TItemBase* early = Bring(At(runner, middle), MakeImage("box"));
        // Moves the last item, `early`, to the front and the others back by one. This has to come
        // before the text is brought, which would otherwise be the one moved.
        std::rotate(Card.CurItems().begin(), Card.CurItems().end() - 1, Card.CurItems().end());
        TItemBase* text = Bring(probe(guest, middle, "guest middle"), MakeText({"Hi"}));
        TextOf(text).Effects = teTypeWriter | teShrink;
        TextOf(text).EffectsEnabled = true;

        Tint(probe(runner, 0, "runner start"), clRed);
        Aim<TActionStopAnim>(At(runner, middle), walker);
        Aim<TActionContAnim>(probe(runner, turn - 1, "runner before the turn"), walker);
        Aim<TActionHideItem>(probe(runner, turn, "runner at the turn"), walker);
        Tint(At(runner, turn), clBlue);
        Aim<TActionShowItem>(probe(runner, turn + 13, "runner beyond the end"), walker);
        Tint(probe(guest, 0, "guest start"), clGreen);
        Aim<TActionStopAnim>(At(guest, 0), guest);
        Aim<TActionContAnim>(probe(guest, turn, "guest at the turn"), guest);
        Tint(probe(early, 0, "early start"), clNavy);
        Aim<TActionHideItem>(probe(early, 3, "early"), text);
        Tint(probe(text, 0, "text start"), clSilver);
        Aim<TActionShowItem>(At(text, 0), text);
        // Comes after all the events are set, because a new speed also moves those that are there.
        runner->CurGraphic->SetPropertySpeed(c.NewSpeed);

        std::vector<QString> played;
        std::vector<size_t> firedBy;
        for (Loop.Start(); Loop.PlayFrame < 400; Loop.Tick()) {
            for (size_t i = firedBy.empty() ? 0 : firedBy.back(); i < log.size(); ++i)
                ASSERT_EQ(log[i].second, Loop.PlayFrame) << log[i].first.toStdString();
            played.push_back(PlayState(Card));
            // Entry n is the number of firings up to and including frame n, which later tells how
            // much of the play's log a rebuild of that frame must repeat.
            firedBy.push_back(log.size());
        }
        const auto fired = [&](const QString& label) {
            return std::ranges::count(log, label, &decltype(log)::value_type::first);
        };
        EXPECT_EQ(fired("early start"), 1);
        EXPECT_EQ(fired("text start"), 1);
        EXPECT_GE(fired("guest start"), 1);

        const auto playLog = log;
        for (int frame = 0; frame < 400; ++frame) {
            log.clear();
            RebuildFrame(Card, frame);
            ASSERT_EQ(PlayState(Card), played[frame]) << "frame " << frame;
            // Compared with the front part of the play's log, order included: firing the right
            // events in another order fails here.
            ASSERT_TRUE(std::ranges::equal(log, std::span(playLog).first(firedBy[frame]))) << "frame " << frame;
        }
    }
}

TEST_F(Firing, AnItemBroughtOnStageFiresItsFirstEventsOnceAndAtOnce)
{
    const struct {
        const char* What;
        bool ByClick, BehindItsAdder;
    } cases[] = {
        {"in front of its adder", false, false}, {"behind its adder", false, true}, {"by a click", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        Card.LogicalSetScene(AddScene(c.What));
        TItemBase* adder = Place(MakeImage());
        TItemBase* added = Bring(c.ByClick ? OnClick(adder) : At(adder, 6), MakeImage("ring", StraightPath));
        if (c.BehindItsAdder)
            std::rotate(Card.CurItems().begin(), Card.CurItems().end() - 1, Card.CurItems().end());
        TProbe* first = Append<TProbe>(At(added, 0), [](TProbe&) {});
        Play(At(added, 0), "hello");
        Tint(At(added, 0), clRed);
        const TProbe* next = Append<TProbe>(At(added, 2), [](TProbe&) {});
        Tint(At(adder, 6), clBlue); // Comes before the new item's tint when that is behind.

        PlayTo(6);
        if (c.ByClick)
            Loop.Click({50, 50});
        EXPECT_EQ(Sounds.Heard, QStringList("play hello"));
        EXPECT_EQ(Card.CurStage->CurrentColor, clRed);
        while (Loop.PlayFrame < 20)
            Loop.Tick();
        // Frame 6 is the newcomer's tick 0, which makes its tick 2 frame 8. Its path takes 24
        // ticks, so nothing is due a second time by frame 20.
        EXPECT_EQ(first->Times, std::vector{6});
        EXPECT_EQ(next->Times, std::vector{8});
        Sounds.Heard.clear();
    }
}

TEST_F(Firing, TimesStayRightAfterAnHourOfPlay)
{
    TItemBase* item = Place(MakeImage("box", StraightPath));
    const TProbe* probe = Append<TProbe>(At(item, 5), [](TProbe&) {});
    // 4000 cycles of 24 ticks and 5 more, reached in a single call. One firing is expected, not
    // one for each cycle skipped.
    item->FireTimeActions(24 * 4000 + 5, true);
    EXPECT_EQ(probe->Times, std::vector{24 * 4000 + 5});
}

TEST_F(Firing, ARebuildNeitherSoundsNorLeavesTheScene)
{
    AddScene("Two");
    TItemBase* item = Place(MakeImage());
    Play(At(item, 1), "ping");
    Silence(At(item, 2), "");
    GoTo(At(item, 2), "Two");
    Tint(At(item, 2), clRed);
    RebuildFrame(Card, 5);
    // The colour shows that the events of tick 2 did run, so the missing sounds and scene change
    // are not due to a rebuild that stopped short.
    EXPECT_EQ(VisibleState(), "One #0000ff box@50,50");
    EXPECT_EQ(Sounds.Heard, QStringList());
    EXPECT_EQ(Card.PendingScene, nullptr);
}

TEST_F(Firing, ActionsOfLaterCyclesLeaveTheSameStateLiveAndRebuilt)
{
    for (const TAnimDirType type : {adtLoop, adtReturn}) {
        Card.LogicalSetScene(AddScene("Test"));
        TItemBase* alarm = Place(MakeImage());
        TItemBase* runner = SetEnds(Place(MakeImage("box", StraightPath)), type, Endless);
        TItemBase* walker = Place(MakeAnim());
        Aim<TActionStopAnim>(At(runner, 4), walker);
        Aim<TActionContAnim>(At(runner, 11), walker);
        const TItemBase* added = Bring(At(runner, 7), MakeAnim("walk", 4, StraightPath));
        // This one comes on stage late, and so counts its cycles from there.
        TItemBase* late = Bring(At(alarm, 30), MakeImage("ring", StraightPath));
        const TItemBase* latest = Bring(At(SetEnds(late, type, Endless), 20), MakeAnim());

        for (int frame = 72; frame < 100; ++frame) {
            const auto state = [&] {
                // The freeze fields and start ticks need not show in the visible state at once,
                // but a difference in them could surface frames later.
                return std::tuple(VisibleState(), walker->FreezeTick, walker->FreezeShift, added->Start, latest->Start);
            };
            PlayTo(frame);
            const auto live = state();
            RebuildFrame(Card, frame);
            ASSERT_EQ(state(), live) << "type " << type << ", frame " << frame;
        }
        // The event at 7 comes round again, in a loop first at 31, yet the item keeps its first
        // start. The one brought at the late item's tick 20 starts at 30 + 20.
        EXPECT_EQ(added->Start, 7);
        EXPECT_EQ(latest->Start, 50);
        EXPECT_EQ(latest->GetStartDelay(), TicksToTime(50));
    }
}

TEST_F(Firing, ARebuildInterleavesTheEventsOfDifferentItemsAsPlayDoes)
{
    TItemBase* back = Place(MakeImage());
    TItemBase* front = Place(MakeImage("ring"));
    TItemBase* guest = Bring(At(back, 2), MakeAnim());
    Tint(At(guest, 1), clRed); // Counts although the guest is hidden later.
    Aim<TActionHideItem>(At(back, 6), guest);
    Tint(At(guest, 5), clGreen); // Comes while it is hidden.
    Aim<TActionShowItem>(At(front, 9), guest);
    Aim<TActionHideItem>(At(back, 12), guest);
    Tint(At(front, 14), clBlue);
    Tint(At(back, 15), clNavy);

    // A rebuild that took the items one after another would run the hiding at 12 before the
    // showing at 9, and the tint at 15 before the one at 14, leaving the guest visible on blue
    // instead of hidden on navy.
    for (int frame = 0; frame < 20; ++frame) {
        PlayTo(frame);
        const QString live = VisibleState();
        RebuildFrame(Card, frame);
        EXPECT_EQ(VisibleState(), live) << "frame " << frame;
    }
}

TEST_F(Firing, TheLastGoToOfATickWinsAndTheNewSceneStartsAtFrameZero)
{
    AddScene("Two");
    TScene* three = AddScene("Three");
    GoTo(At(Place(MakeImage()), 3), "Two");
    GoTo(At(Place(MakeImage()), 3), "Three");
    GoTo(At(Place(MakeImage()), 3), "Nowhere");
    Card.LogicalSetScene(three);
    Tint(At(Place(MakeImage("ring", StraightPath)), 0), clRed);
    Card.LogicalSetScene(Card.Scenes.First());

    // Stops a tick short, so that the single Tick below performs all three jumps of tick 3.
    // `Nowhere` names no scene and does not undo the jump to Three.
    PlayTo(2);
    Loop.Tick();
    EXPECT_EQ(Loop.PlayFrame, 0);
    EXPECT_EQ(VisibleState(), "Three #0000ff ring@0,0");
    Loop.Tick();
    EXPECT_EQ(VisibleState(), "Three #0000ff ring@5,0");
}

TEST_F(Firing, AClickGoesToTheTopmostVisibleItemOnly)
{
    Play(OnClick(Place(MakeImage())), "bottom");
    Play(OnClick(Place(MakeImage("ring"))), "middle");
    TItemBase* top = Place(MakeImage());
    Play(OnClick(top), "top");
    Aim<TActionHideItem>(OnClick(top), top);
    Play(OnClick(top), "hidden, but heard");

    Loop.Start();
    // The first click hides the top item midway through its own actions, and the rest still run.
    // The second then reaches the middle one, and the third, at x 60, hits nothing.
    for (const QPoint point : {QPoint(50, 50), QPoint(50, 50), QPoint(60, 50)})
        Loop.Click(point);
    EXPECT_EQ(Sounds.Heard, QStringList({"play top", "play hidden, but heard", "play middle"}));
}

} // namespace
