#include "document/PlayLoop.h"
#include "foundation/Settings.h"
#include "tests/support/Cards.h"

namespace {

constexpr int Endless = TItemBase::Endless;

/// 137 pixels: 27.4 ticks at speed 5.
const TPointList NotWholePath = {{0, 0}, {68, 0}, {137, 0}};

/// Notes the whole tick of every time that it is played with.
class TProbe final : public TActionChangeColor {
public:
    using TActionChangeColor::TActionChangeColor;
    std::vector<int> Times;

protected:
    void Perform(int tick, bool) override { Times.push_back(tick); }
};

class Firing : public TDocumentTest {
protected:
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
        std::vector<int> FiresAt; ///< Up to frame 120.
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
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        TItemBase* item = Place(MakeImage("box", c.Path));
        TProbe* probe = Append<TProbe>(At(SetEnds(item, c.Type, c.RepeatCount), c.EventTick), [](TProbe&) {});

        std::vector<int> firedAt;
        for (Loop.Start();; Loop.Tick()) {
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
    // The event beyond the end keeps its place in time; a third of 40 ticks fires at the next whole tick.
    const struct {
        int From, To, LastTick, Beyond;
    } cases[] = {{10, 20, 6, 20}, {5, 10, 13, 20}, {10, 30, 4, 14}, {5, 20, 6, 10}};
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
        EXPECT_EQ(endEvent->Time, TicksToTime(c.LastTick));
        PlayTo(60);
        EXPECT_EQ(atEnd->Times, std::vector{c.LastTick});
        EXPECT_EQ(beyond->Times, std::vector{c.Beyond});
        Card.DeleteItem(item);
    }
}

TEST_F(Firing, TimesStayRightAfterAnHourOfPlay)
{
    TItemBase* item = Place(MakeImage("box", StraightPath));
    const TProbe* probe = Append<TProbe>(At(item, 5), [](TProbe&) {});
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
                return std::tuple(VisibleState(), walker->FreezeTick, walker->FreezeShift, added->Start, latest->Start);
            };
            PlayTo(frame);
            const auto live = state();
            RebuildFrame(Card, frame);
            ASSERT_EQ(state(), live) << "type " << type << ", frame " << frame;
        }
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
    for (const QPoint point : {QPoint(50, 50), QPoint(50, 50), QPoint(60, 50)})
        Loop.Click(point);
    EXPECT_EQ(Sounds.Heard, QStringList({"play top", "play hidden, but heard", "play middle"}));
}

} // namespace
