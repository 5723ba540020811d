/*
 * Checks what the actions of a card do to its items, background, animation frames and sounds. They
 * hang on the clicks or ticks of an item, StateAt plays on to a frame, and the state there is
 * compared as one line of text. Loop.Start has to come first, and the frames asked of StateAt must
 * rise, since it only plays forward. Descriptions, sound editing and previews are tested without
 * play.
 */
#include "document/PlayLoop.h"
#include "tests/support/Cards.h"

namespace {

class Actions : public TDocumentTest {
protected:
    QString StateAt(int frame)
    {
        while (Loop.PlayFrame < frame)
            Loop.Tick();
        return VisibleState();
    }

    TPlayLoop Loop{Card};
    TItemBase* Box = Place(MakeImage());
};

TEST_F(Actions, EachDescribesItselfInOneLine)
{
    TActionList& list = OnClick(Box);
    const TItemBase* walk = Bring(list, MakeAnim());
    Bring<TActionReplaceItem>(list, MakeText({"  Hello, wide world"}));
    Append<TActionGotoURL>(list, [](auto& action) { action.URL = "next.html"; });
    GoTo(list, "Gone");
    Aim<TActionShowItem>(list, nullptr);
    Aim<TActionShowItem>(list, Box);
    Aim<TActionHideItem>(list, nullptr);
    Aim<TActionHideItem>(list, Box);
    Aim<TActionStopAnim>(list, walk);
    Aim<TActionContAnim>(list, walk);
    Tint(list, clRed);
    Play(list, "a.wav");
    Silence(list, "a.wav");

    QStringList lines;
    for (const auto& action : list)
        lines.append(action->UserDesc() + (action->CanEdit() ? "*" : ""));
    // A star stands for CanEdit. The replacing text shows as its first ten characters without the
    // leading blanks, and a null target reads as the background.
    EXPECT_EQ(lines.join('|'), "Add: Animation : walk*|Replace with: Hello, wid*|Goto URL: next.html*|Goto: Gone|"
                               "Show Background|Show: box|Hide Background|Hide: box|Freeze Animation: walk|"
                               "Resume Animation: walk|Change bkd. Color to:*|Play Sound: a.wav*|Stop Sound: a.wav");
}

TEST_F(Actions, ItemsAndTheBackgroundComeAndGo)
{
    TItemBase* ring = Bring(At(Box, 2), MakeImage("ring", StraightPath));
    Aim<TActionHideItem>(At(Box, 4), ring);
    Aim<TActionHideItem>(At(Box, 4), nullptr);
    Tint(At(ring, 3), clRed); // Passed while the ring is hidden, so it does nothing.
    Aim<TActionShowItem>(At(Box, 6), ring);
    Aim<TActionShowItem>(At(Box, 6), nullptr);
    // The ring came at tick 2, so this falls on frame 7, one after it is shown again. The colour
    // is printed with blue first, which makes clBlue #ff0000.
    Tint(At(ring, 5), clBlue);
    Bring<TActionReplaceItem>(At(ring, 6), MakeAnim("walk", 4, StraightPath));

    Loop.Start();
    EXPECT_EQ(StateAt(1), "One #ffffff box@50,50");
    EXPECT_EQ(StateAt(3), "One #ffffff box@50,50 ring@5,0");
    EXPECT_EQ(StateAt(5), "One #ffffff bare box@50,50");
    EXPECT_EQ(StateAt(7), "One #ff0000 box@50,50 ring@25,0");
    EXPECT_EQ(StateAt(11), "One #ff0000 box@50,50 walk@15,0/1");
}

TEST_F(Actions, AReplacementByClickTakesOverAtTheClickedItemsPlace)
{
    const TItemBase* walk = Bring<TActionReplaceItem>(OnClick(Box), MakeAnim("walk", 4, StraightPath));
    Loop.Start();
    StateAt(10);
    Loop.Click({50, 50});
    // Two ticks after the click at 10 the path has covered 10 pixels, counted from the clicked box
    // at (50, 50) rather than from the path's own start.
    EXPECT_EQ(StateAt(12), "One #ffffff walk@60,50/0");
    EXPECT_EQ(walk->Start, 10);
    EXPECT_EQ(walk->GetStartDelay(), 0);
}

TEST_F(Actions, AFrozenAnimationGoesOnFromTheFrameItStoodOn)
{
    TItemBase* walk = Place(MakeAnim());
    Aim<TActionContAnim>(At(Box, 1), walk);
    Aim<TActionStopAnim>(At(Box, 4), walk);
    Aim<TActionStopAnim>(At(Box, 8), walk);
    Aim<TActionContAnim>(At(Box, 20), walk);
    Loop.Start();
    // The animation changes every 3 ticks. Frozen at tick 4 on frame 1, it goes on at 20 as if
    // that were tick 4 again, so frame 2 comes at 22. Had the second stop, at 8, counted, frame 3
    // would be there by then.
    for (const auto& [tick, frame] : {std::pair(3, 1), {7, 1}, {19, 1}, {21, 1}, {22, 2}, {25, 3}}) {
        StateAt(tick);
        EXPECT_EQ(AnimOf(walk).CurFrame, frame) << tick;
    }
}

TEST_F(Actions, ALoopIsNotRestartedByItsOwnActionAndStopsOnlyByItsName)
{
    Play(OnClick(Box), "tune", true);
    Play(At(Box, 1), "tune", true);
    Silence(At(Box, 2), "other");
    Silence(At(Box, 3), "tune");
    Play(At(Box, 4), "../../bang");

    Loop.Start();
    Loop.Click({50, 50});
    Loop.Click({50, 50});
    StateAt(4);
    // The second click runs the same action and starts nothing, while the event at tick 1 is
    // another action and starts the loop anew. Slashes become underscores for the player, but the
    // name list keeps them.
    EXPECT_EQ(Sounds.Heard, QStringList({"loop tune", "loop tune", "stop", "play .._.._bang"}));
    EXPECT_EQ(SoundNameList, QStringList({"../../bang", "tune", "tune"}));
}

TEST_F(Actions, EditingASoundMovesItsUse)
{
    struct TChoosesBell : TCardDialogs {
        bool ChooseSound(QString& name) override
        {
            name = "bell";
            return true;
        }
    };
    TActionPlaySound* action = Play(OnClick(Box), "tune");
    action->Edit();
    EXPECT_EQ(action->SoundName, "tune");

    Card.Dialogs = std::make_unique<TChoosesBell>();
    action->Edit();
    EXPECT_EQ(SoundNameList, QStringList("bell"));
    EXPECT_EQ(Card.Magazine(mkSound).TimesUsed("tune"), 0);
    EXPECT_EQ(Card.Magazine(mkSound).TimesUsed("bell"), 1);
}

TEST_F(Actions, APreviewIsCentredAndShrunkOnlyWhenItMustBe)
{
    const TActionBase* show = Aim<TActionShowItem>(OnClick(Box), Box);
    // The picture is 20 by 10: centred in 40 it starts at (10, 15), while in 10 it is halved to 10
    // by 5 and starts at row 2.
    for (const auto& [side, drawn] : {std::pair(40, QRect(10, 15, 20, 10)), {10, QRect(0, 2, 10, 5)}}) {
        QImage picture = SolidPicture(side, side, Qt::white);
        show->DrawPreview(picture);
        QRect red;
        for (int i = 0; i < side * side; ++i) {
            if (picture.pixelColor(i % side, i / side) == Qt::red)
                red |= QRect(i % side, i / side, 1, 1);
        }
        EXPECT_EQ(red, drawn);
    }
}

} // namespace
