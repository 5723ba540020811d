/*
 * Plays and steps a small card against a clock that the tests move by hand. Now is advanced and
 * the timer handlers are called directly or through RunTicks and HoldFor, so results do not depend
 * on the speed of the machine. What play did is read from the current scene and frame, from pixels
 * of the stage, from the sounds heard and from the undo list. Tests that need more than ten ticks
 * in one scene use scene 2, because scene 1 jumps away at tick 10.
 */
#include "foundation/Errors.h"
#include "tests/editor/EditorTest.h"

namespace {

class Playing : public TEditorTest {
protected:
    /// Scene 1 runs a box from left to right and goes to the red scene 2 at tick 10.
    Playing()
    {
        TScene* second = Card.AddScene(false);
        second->Stage->SetColor(clRed);
        // The box moves five pixels a tick, so at tick 9 it stands at 20 + 9 * 5 = 65, which the
        // pixel checks below rely on.
        Runner = Place(MakeImage("box", {{20, 60}, {80, 60}, {140, 60}}));
        GoTo(At(Runner, 10), second->Name);
    }

    void HoldFor(int milliseconds)
    {
        // The clock moves before the handler runs, and a time that is no multiple of the interval
        // is rounded up to a whole one.
        for (int passed = 0; passed < milliseconds; passed += TPlayback::TimeLineInterval) {
            Now += TPlayback::TimeLineInterval;
            Playback.TimerTimeLineTimer();
        }
    }

    TItemBase* Runner;
};

TEST_F(Playing, TheCardPlaysFromItsFirstSceneAndChangesSceneOnTheTick)
{
    Card.GotoScene(1);
    Playback.BannerPlay();
    EXPECT_EQ(View.Hint, 2792);
    RunTicks(9);
    EXPECT_EQ(Card.CurSceneIndex(), 0);
    EXPECT_EQ(Shown({20, 60}), Qt::white);
    EXPECT_EQ(Shown({65, 60}), Qt::red);
    EXPECT_EQ(View.Frame, 9);

    RunTicks(1);
    EXPECT_EQ(View.Caption, "Vorlanes - Untitled: Scene 2");
    EXPECT_EQ(Shown({0, 0}), Qt::red);
    EXPECT_EQ(View.Frame, 0);
}

TEST_F(Playing, LateTicksAllRunButAreDrawnOnceAndTheScheduleHolds)
{
    Play(At(Runner, 2), "ping");
    Playback.ScenePlay();
    View.StagesShown = 0;
    // With 40 milliseconds to a tick, 39 are not enough for the first. After 39 + 136 = 175 four
    // ticks are due, the last at 160, and the fifth follows at 200, which is 25 away.
    Now += 39;
    Playback.PlayTimerTimer();
    EXPECT_EQ(Playback.PlayFrame(), 0);

    Now += 136;
    Playback.PlayTimerTimer();
    EXPECT_EQ(Playback.PlayFrame(), 4);
    EXPECT_EQ(View.StagesShown, 1);
    EXPECT_EQ(Sounds.Heard, QStringList("play ping"));
    EXPECT_EQ(Playback.MillisecondsToNextTick(), 25);
}

TEST_F(Playing, AfterALongStallPlayMakesUpOneSecondAndGoesOnFromNow)
{
    Card.GotoScene(1);
    Playback.ScenePlay();
    // An hour would owe 90,000 ticks. Only the ticks of one second are made up, and the next one
    // is due a full interval from now.
    Now += 3'600'000;
    Playback.PlayTimerTimer();
    EXPECT_EQ(Playback.PlayFrame(), 1000 / Settings::PlayTimer);
    EXPECT_EQ(Playback.MillisecondsToNextTick(), Settings::PlayTimer);

    Now += Settings::PlayTimer;
    Playback.PlayTimerTimer();
    EXPECT_EQ(Playback.PlayFrame(), 1000 / Settings::PlayTimer + 1);
}

TEST_F(Playing, AClickFiresUserEventsAndAClickableItemShowsItsCursor)
{
    GoTo(OnClick(Place(MakeImage("ring", {{300, 60}}))), "Scene 2");
    Playback.BannerPlay();
    const QImage plain = Card.Painter.StageCanvas.copy(291, 60, 20, 20);
    for (const auto& [pointer, cursorShown] : {std::pair(QPoint(301, 60), true), {{30, 60}, false}}) {
        View.Pointer = pointer;
        RunTicks(1);
        EXPECT_EQ(Card.HoverCursor != nullptr, cursorShown);
        EXPECT_EQ(Card.Painter.StageCanvas.copy(291, 60, 20, 20) != plain, cursorShown);
    }
    View.Pointer = {305, 64};
    RunTicks(1);
    EXPECT_EQ(Shown({305, 64}), Qt::black) << "the tip of the hand is on the pointer";
    EXPECT_NE(Shown({304, 64}), Qt::black);

    Gesture({{30, 60}});
    EXPECT_EQ(Card.CurSceneIndex(), 0);
    EXPECT_EQ(Card.SelItem, nullptr);
    // Just three ticks have run, so the change of scene comes from this click and not from the
    // box's event at tick 10.
    Gesture({{300, 60}});
    EXPECT_EQ(Card.CurSceneIndex(), 1);
    EXPECT_EQ(Shown({0, 0}), Qt::red);
}

TEST_F(Playing, StoppingKeepsWhatPlayLeftUntilTheFrameChanges)
{
    Bring(OnClick(Runner), MakeImage("ring", {{300, 60}}));
    Playback.ScenePlay();
    Gesture({{20, 60}});
    RunTicks(4);
    Playback.StopPlay();
    EXPECT_EQ(Card.EditMode, emEditing);
    EXPECT_EQ(Card.CurFrame, 4);
    EXPECT_EQ(Sounds.Heard, QStringList("stop"));
    EXPECT_EQ(Shown({291, 60}), Qt::blue);

    // The ring came by a click, which belongs to no frame, so working out frame 5 afresh leaves it
    // out.
    Playback.GotoFrame("5");
    EXPECT_EQ(Shown({291, 60}), Qt::white);
}

TEST_F(Playing, StoppingCanGoBackToWherePlayStarted)
{
    Settings::StopResetFrame = true;
    Bring(At(Runner, 2), MakeImage("ring", {{300, 60}}));
    // Four ticks stay within scene 1, while fourteen end in scene 2 and also need the way back to
    // the first scene.
    for (const int ticks : {4, 14}) {
        Playback.ScenePlay();
        RunTicks(ticks);
        Playback.StopPlay();
        EXPECT_EQ(VisibleState(), "Scene 1 #ffffff box@20,60");
        EXPECT_EQ(Shown({291, 60}), Qt::white);
        EXPECT_EQ(View.Frame, 0);
    }
}

TEST_F(Playing, ASceneCanPlayFromTheEditedFrame)
{
    Play(At(Runner, 2), "ping");
    Tint(At(Runner, 2), clBlue);
    // From frame 5 one tick leads to tick 6, where the box is at 20 + 6 * 5 = 50. The tint of tick
    // 2 is already in effect, but its sound stays silent. TColor keeps blue in the high byte, so
    // clBlue reads ff0000.
    for (const auto& [fromFrame, state] :
         {std::pair(true, "Scene 1 #ff0000 box@50,60"), {false, "Scene 1 #ffffff box@25,60"}}) {
        Settings::PlayFromFrame = fromFrame;
        Playback.GotoFrame("5");
        Playback.ScenePlay();
        RunTicks(1);
        EXPECT_EQ(VisibleState(), state);
        EXPECT_EQ(Sounds.Heard.filter("ping"), QStringList());
        Playback.StopPlay();
    }
}

TEST_F(Playing, EveryFrameLooksTheSameSteppedToAsPlayedTo)
{
    Card.GotoScene(1);
    Card.InsertBackground();
    TItemBase* shuttle = SetEnds(Place(MakeImage("ring", {{20, 20}, {90, 150}, {200, 30}})), adtReturn, -1);
    TItemBase* walker = Bring(At(shuttle, 4), MakeAnim("walk", 4, {{300, 20}, {320, 90}, {400, 30}}));
    TItemBase* text = Bring(At(SetEnds(walker, adtPath, 0), 6), MakeText({"Hello"}, {{200, 90}}));
    TextOf(text).Effects = teTypeWriter | teElastic;
    TextOf(text).EffectsEnabled = true;
    Aim<TActionContAnim>(At(walker, 3), walker);
    Aim<TActionStopAnim>(At(walker, 13), walker);
    Tint(At(text, 20), clNavy);
    Aim<TActionHideItem>(At(text, 30), nullptr);
    Card.Deselect();

    std::vector<QImage> played;
    // The picture is stored before the tick, so the first entry is frame 0 as play began it.
    for (Playback.ScenePlay(); played.size() < 130; RunTicks(1))
        played.push_back(Card.Painter.StageCanvas);
    Playback.StopPlay();

    Playback.RewindScene();
    for (const QImage& frame : played) {
        ASSERT_EQ(Card.Painter.StageCanvas, frame) << "frame " << Card.CurFrame;
        Playback.FrameButtonDown(TPlayback::FrameForward);
    }
}

TEST_F(Playing, HeldFrameButtonsRepeatAndGoFasterWhenPulled)
{
    Playback.FrameButtonDown(TPlayback::FrameForward);
    HoldFor(2000);
    EXPECT_EQ(Card.CurFrame, 16);
    Playback.FrameButtonDragged(50);
    HoldFor(200);
    Playback.FrameButtonUp();
    HoldFor(200);
    EXPECT_EQ(Card.CurFrame, 26);

    Playback.FrameButtonDown(TPlayback::FrameBack);
    HoldFor(300);
    EXPECT_EQ(Card.CurFrame, 22);
    // The strong pull would carry play back past the start, so this also checks that stepping
    // stops at frame 0.
    Playback.FrameButtonDragged(90);
    HoldFor(500);
    EXPECT_EQ(Card.CurFrame, 0);
}

TEST_F(Playing, RewindingTakesAnUndoEntryOnlyWhenThereIsSomethingToRewind)
{
    // Nothing has moved yet, so these two must leave no entries; the list at the end holds just
    // the later pair.
    Playback.RewindScene();
    Playback.RewindBanner();
    Card.GotoScene(1);
    Playback.GotoFrame("7");
    EXPECT_THROW(Playback.GotoFrame("1.5"), EConvertError);
    EXPECT_EQ(Card.CurFrame, 7);
    Playback.RewindScene();
    EXPECT_EQ(std::pair(Card.CurSceneIndex(), Card.CurFrame), std::pair(1, 0));
    Playback.RewindBanner();
    EXPECT_EQ(Card.CurSceneIndex(), 0);
    EXPECT_THAT(TakeUndo(), ElementsAre(RewindScene, RewindCard));
}

} // namespace
