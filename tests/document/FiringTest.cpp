#include "document/PlayLoop.h"
#include "tests/support/Cards.h"

namespace {

constexpr int Endless = TItemBase::Endless;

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
    const struct {
        const char* What;
        bool HasPath;
        TAnimDirType Type;
        int RepeatCount, EventTick;
        std::vector<int> FiresAt; ///< Up to frame 80; a cycle has 24 ticks.
        std::vector<int> Times = FiresAt;
    } cases[] = {
        {"no path, at the start", false, adtPath, Endless, 0, {0}},
        {"no path", false, adtPath, Endless, 30, {30}},
        {"cycle", true, adtPath, Endless, 5, {5, 29, 53, 77}},
        {"cycle, at the start", true, adtPath, Endless, 0, {0, 25, 49, 73}, {0, 24, 48, 72}},
        {"cycle, at the end", true, adtLoop, Endless, 24, {24, 48, 72}},
        {"there and back", true, adtReturn, Endless, 5, {5, 43, 53}},
        {"once", true, adtPath, 0, 5, {5}},
        {"once, at the end", true, adtPath, 0, 24, {24}},
        {"once, just beyond the end", true, adtPath, 0, 25, {25}},
        {"once, beyond the end", true, adtPath, 0, 40, {40}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        TItemBase* item = Place(MakeImage("box", c.HasPath ? StraightPath : TPointList{{0, 0}}));
        TProbe* probe = Append<TProbe>(At(SetEnds(item, c.Type, c.RepeatCount), c.EventTick), [](TProbe&) {});

        std::vector<int> firedAt;
        for (Loop.Start();; Loop.Tick()) {
            firedAt.resize(probe->Times.size(), Loop.PlayFrame);
            if (Loop.PlayFrame == 80)
                break;
        }
        EXPECT_EQ(firedAt, c.FiresAt);
        EXPECT_EQ(std::exchange(probe->Times, {}), c.Times);

        RebuildFrame(Card, 80);
        EXPECT_EQ(probe->Times, c.Times);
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
