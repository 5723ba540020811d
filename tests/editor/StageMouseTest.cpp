/*
 * Works the card editor's stage with presses, drags, double clicks and pointing, and checks what
 * is selected, moved, opened, hinted or recorded for undo. The tests put items on the shared Card,
 * act through Gesture, DoubleClick or Mouse, and then read Card, View, Dialogs and Messages. Many
 * start from SelectedRunner, whose path fixes the coordinates in their tables. TakePopup and
 * TakeUndo empty what they read, so a later check sees only what came after.
 */
#include "tests/editor/EditorTest.h"

namespace {

class StageMouse : public TEditorTest {
protected:
    /// A selected ring at (100, 30) with nodes at x = 100, 220 and 340, and side buttons from (111, 20) down.
    TItemBase* SelectedRunner()
    {
        // The nodes lie 120 pixels apart. Tests below reach the middle node at tick 25 and x = 320
        // at tick 45, so the ring covers about 5 pixels a tick: 100 pixels in 20 ticks.
        TItemBase* item = Place(MakeImage("ring", {{100, 30}, {220, 30}, {340, 30}}));
        // Truncated samples make the path a trifle longer than it looks: x = 280 is passed just after tick 36.
        Tint(At(item, 12), clWhite); // At about x = 160.
        Tint(At(item, 37), clWhite); // At about x = 285.
        return Select(item);
    }

    /// The menu, and what is special about its entries.
    QString TakePopup()
    {
        // The exchange empties the list on this way out too, so that one wrong case does not spoil
        // the next.
        if (View.Popups.size() != 1)
            return QString("%1 pop-ups").arg(std::exchange(View.Popups, {}).size());
        const TPopupRequest popup = std::exchange(View.Popups, {}).front();
        const QStringList menus = {"Item", "Bezier", "Bkd", "Interaction", "Event", "EventPoint"};
        // The menu's value is the index into the list above, so the names must keep the order of
        // the enumeration.
        QStringList parts = {menus[static_cast<int>(popup.Menu)], popup.FirstCaption, popup.Checked.section('_', -1)};
        for (const QString& entry : popup.Disabled)
            parts.append("no " + entry.section('_', -1));
        // A menu without a caption or a checked entry leaves empty pieces; kept, they would turn
        // "Bezier" into "Bezier, , ".
        parts.removeAll({});
        return parts.join(", ");
    }
};

TEST_F(StageMouse, APressSelectsByThePixel)
{
    TItemBase* box = Place(MakeImage("box", {{50, 50}}));
    TItemBase* ring = Place(MakeImage("ring", {{50, 50}}));
    TItemBase* edge = Place(MakeImage("box", {{200, 10}}));
    Bring(At(box, 50), MakeImage("ring", {{300, 50}}));
    Card.CurStage->SetBorderVisible(true);
    Card.CurStage->SetBorderWidth(10);

    // What was selected before can decide the outcome. (50, 44) lies in the ring's hole and beside
    // the box: a press there selects nothing, but leaves a ring selected that already was. At (50,
    // 50) the box lies beneath and wins even over the selected ring.
    const struct {
        const char* What;
        TItemBase* Before;
        QPoint Point;
        TItemBase* After;
    } cases[] = {
        {"the upper one", nullptr, {41, 50}, ring},
        {"through its hole", ring, {50, 50}, box},
        {"a hole with nothing beneath", nullptr, {50, 44}, nullptr},
        {"the selected one's hole", ring, {50, 44}, ring},
        {"inside the border", nullptr, {200, 12}, edge},
        {"on the border", edge, {200, 8}, nullptr},
        {"not on stage yet", box, {291, 50}, nullptr},
    };
    for (const auto& c : cases) {
        Select(c.Before);
        Gesture({c.Point});
        EXPECT_EQ(Card.SelItem, c.After) << c.What;
        EXPECT_EQ(Card.SelPart, c.After ? spPicture : spBackground) << c.What;
    }
    // The first case selected the ring at this very point; with true as the last argument the
    // press selects nothing. The undo check then covers the presses of the table as well.
    Mouse.MouseDown(Qt::LeftButton, {41, 50}, true);
    EXPECT_EQ(Card.SelItem, nullptr);
    EXPECT_THAT(TakeUndo(), IsEmpty());
}

TEST_F(StageMouse, AnEffectTextIsPressedWhereItsLettersAreDrawnAtTheFrameShown)
{
    TItemBase* sale = Place(MakeText({"Sale!"}, {{100, 60}}));
    TextOf(sale).Effects = TeTolaat;
    TextOf(sale).EffectsEnabled = true;
    Card.UpdateStage();
    ASSERT_EQ(Card.CurFrame, 0);
    // At frame 0 the wave has raised the first letters to three and two times their size, above the text's frame.
    const TRect frame = TRect::At(sale->Position - sale->HotSpot, sale->GetWidth(), sale->GetHeight());
    // Ten pixels above the text's frame, so a press measured against that frame alone would miss
    // the letter.
    const QPoint onFirstLetter = frame.TopLeft() + QPoint(2, -10);
    Gesture({onFirstLetter});
    EXPECT_EQ(Card.SelItem, sale);
    EXPECT_EQ(Card.SelPart, spPicture);
    EXPECT_TRUE(sale->GetBoundsRect().Contains(onFirstLetter)) << "the selection frame holds the letter";
    EXPECT_GT(sale->GetButtonsRect().Left, frame.Right) << "the side buttons stand beside the enlarged letters";
}

TEST_F(StageMouse, PressingAnItemThatComesLaterGoesToItsFirstFrame)
{
    Select(Bring(At(Place(MakeImage()), 50), MakeImage("ring", {{300, 50}})));
    Gesture({{291, 50}});
    EXPECT_EQ(Card.CurFrame, 50);
}

TEST_F(StageMouse, ADragMovesTheWholePathOnceItHasGoneFarEnough)
{
    // Going 5 pixels across, from 91 to 96, moves nothing, while 6 pixels, to 97, start the drag.
    // Once started it follows the pointer even back to (92, 31), which gives a shift of (1, 1).
    // The last case asks for (-991, 870) and is held at (-241, 239).
    const struct {
        const char* What;
        std::vector<QPoint> Points;
        QPoint Shift;
    } cases[] = {
        {"too short", {{91, 30}, {95, 33}, {96, 30}}, {0, 0}},
        {"by the picture", {{91, 30}, {97, 30}, {120, 50}, {92, 31}}, {1, 1}},
        {"by the curve", {{200, 32}, {210, 62}}, {10, 30}},
        {"far off the stage", {{91, 30}, {-900, 900}}, {-241, 239}},
    };
    for (const auto& c : cases) {
        TItemBase* item = SelectedRunner();
        Gesture(c.Points);
        EXPECT_EQ(item->ControlPoints.back(), PackedPoint(QPoint(340, 30) + c.Shift)) << c.What;
        EXPECT_EQ(item->Position, QPoint(100, 30) + c.Shift) << c.What;
        // The parentheses make a vector of no or one MoveItem: a drag through several points takes
        // a single undo entry.
        EXPECT_EQ(TakeUndo(), std::vector(c.Shift.isNull() ? 0 : 1, MoveItem)) << c.What;
        Card.DeleteItem(item);
    }
}

TEST_F(StageMouse, APressedCurveBlinksUntilThePointerMoves)
{
    SelectedRunner();
    const QColor drawn = Shown({190, 30});
    Mouse.MouseDown(Qt::LeftButton, {200, 32});
    const QColor first = Shown({190, 30});
    Playback.TimerTimeLineTimer();
    EXPECT_NE(Shown({190, 30}), first);
    Playback.TimerTimeLineTimer();
    Mouse.MouseMove({201, 32}, true);
    EXPECT_EQ(Shown({190, 30}), drawn);
}

TEST_F(StageMouse, ADraggedMarkerRetimesItsEventAndMergesOnlyWhenConfirmed)
{
    // The marker of tick 12 is dropped at DropX. At x = 320 it has passed the other event, and the
    // list is in tick order again, 37 before 45. At x = 281 it would land on tick 37, which is
    // taken: Cancel leaves both events as they were, OK leaves one.
    const struct {
        int DropX, Answer;
        std::vector<int> Ticks;
        int Frame;
        bool Asks;
    } cases[] = {
        {161, mrOk, {12, 37}, 12, false},    {203, mrOk, {21, 37}, 21, false}, {320, mrOk, {37, 45}, 45, false},
        {281, mrCancel, {12, 37}, 12, true}, {281, mrOk, {37}, 37, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        // The case before may have ended on another frame, such as 45.
        Card.SetCurTimeLine(0);
        TItemBase* item = SelectedRunner();
        Messages.Answer = c.Answer;
        Gesture({{160, 30}, {c.DropX, 31}});

        std::vector<int> ticks;
        for (const auto& event : item->TimedEvents)
            ticks.push_back(event->Tick());
        EXPECT_EQ(ticks, c.Ticks);
        EXPECT_EQ(Card.CurFrame, c.Frame);
        EXPECT_EQ(Card.SelTimedEvent, item->TimedEvents[Card.SelIndex]);
        EXPECT_EQ(std::exchange(Messages.Shown, {}), QStringList(c.Asks, "Confirm: Events will be merged"));
        Card.DeleteItem(item);
    }
}

TEST_F(StageMouse, ADoubleClickEditsWhatIsUnderIt)
{
    DoubleClick({400, 100});
    EXPECT_EQ(Shown({400, 100}), Qt::blue);
    EXPECT_EQ(Settings::StageColor, clBlue);
    // Set directly, this takes no undo entry: the two ChangeBackgrd entries below belong to the
    // two double clicks.
    Card.CurStage->SetImageAndRedraw(Card.Magazine(mkImage).MagazineFolder, "box");
    DoubleClick({400, 100});
    EXPECT_EQ(Card.CurStage->ImageName, "ring");

    SelectedRunner();
    DoubleClick({91, 30});
    EXPECT_THAT(TakeUndo(), ElementsAre(ChangeBackgrd, ChangeBackgrd, ChangeItem));
    DoubleClick({285, 30});
    EXPECT_EQ(Dialogs->Opened, QStringList({"color", "background", "media", "event 37"}));

    DoubleClick({220, 30});
    EXPECT_EQ(Card.CurFrame, 25);
    EXPECT_EQ(Card.EditMode, emEditing);
}

TEST_F(StageMouse, OnlyACommandThatCanChangeTheCardTakesAnUndoEntry)
{
    SelectedRunner();
    Dialogs->MediaEditor = false;
    DoubleClick({91, 30});
    Card.ReplaceSelection();
    EXPECT_THAT(Dialogs->Opened, IsEmpty());
    EXPECT_THAT(TakeUndo(), IsEmpty());

    Gesture({{220, 30}});
    EXPECT_THAT(TakeUndo(), IsEmpty()) << "a node clicked, not moved";

    Dialogs->MediaEditor = true;
    Dialogs->Accept = false;
    DoubleClick({91, 30});
    EXPECT_THAT(TakeUndo(), ElementsAre(ChangeItem)) << "also when the editor is cancelled";
}

TEST_F(StageMouse, EachPartAsksForItsOwnPopup)
{
    const struct {
        Qt::MouseButton Button;
        QPoint Point;
        const char* Popup;
    } cases[] = {
        {Qt::LeftButton, {120, 50}, "Interaction, no EditInteractions"},
        {Qt::LeftButton, {120, 70}, "Event, New Timed Event"},
        {Qt::RightButton, {120, 70}, "0 pop-ups"},
        {Qt::RightButton, {91, 30}, "Item, Replace Image, RepeatFromBeginning"},
        {Qt::RightButton, {220, 30}, "Bezier"},
        {Qt::RightButton, {340, 30}, "Bezier, no AddPoint"},
        {Qt::RightButton, {160, 30}, "EventPoint"},
        {Qt::RightButton, {200, 30}, "0 pop-ups"},
        {Qt::RightButton, {400, 100}, "Bkd, no Remove"},
        {Qt::RightButton, {30, 100}, "Item, Replace Animation, StopAtEnd, no PathType, no RemovePath"},
    };
    SetEnds(Place(MakeAnim("walk", 4, {{30, 100}})), adtPath, 0);
    TItemBase* runner = SelectedRunner();
    for (const auto& c : cases) {
        Gesture({c.Point}, c.Button);
        EXPECT_EQ(TakePopup(), c.Popup);
        EXPECT_EQ(Card.EditMode, emEditing);
    }

    // At tick 12 the runner stands near x = 160, so its side buttons have gone 60 pixels to the
    // right, from 120 to 180. This tick has an event already, hence "Add" and not "New".
    Card.SetCurTimeLine(12);
    Select(runner);
    Gesture({{180, 70}});
    EXPECT_EQ(TakePopup(), "Event, Add Timed Event");
}

TEST_F(StageMouse, PointingShowsAHintAndLightsUpASideButton)
{
    Place(MakeImage("box", {{30, 100}}));
    SelectedRunner();
    const QImage resting = Card.Painter.StageCanvas;
    const std::pair<QPoint, int> hints[] = {{{91, 30}, 2802},  {{30, 100}, 2800}, {{340, 30}, 2930}, {{220, 30}, 2940},
                                            {{160, 30}, 2945}, {{120, 70}, 2850}, {{120, 50}, 2830}, {{120, 30}, 2810},
                                            {{200, 30}, 2910}, {{400, 100}, 2794}};
    for (const auto& [point, hint] : hints) {
        Mouse.MouseMove(point, false);
        EXPECT_EQ(View.Hint, hint);
        // The points with x = 120 are the side buttons. (200, 30) comes straight after one of
        // them, so this also checks that the light goes out again.
        EXPECT_EQ(Card.Painter.StageCanvas != resting, point.x() == 120) << hint;
    }
}

TEST_F(StageMouse, ScrollingBringsTheItemsFirstPointIntoTheBox)
{
    const TItemBase& item = *Place(MakeImage("box", {{300, 200}}));
    // The first point is (300, 200). A box that starts beyond it goes back until the point is on
    // its near edge. One that ends too early leaves room behind the point, 40 across and 20 down:
    // 300 + 40 - 100 = 240 and 200 + 20 - 100 = 120. At y = 114 only 14 are left below, so it
    // moves although the point is in view.
    EXPECT_EQ(ScrollPositionShowing(item, {250, 150}, {100, 100}), QPoint(250, 150));
    EXPECT_EQ(ScrollPositionShowing(item, {350, 114}, {100, 100}), QPoint(300, 120));
    EXPECT_EQ(ScrollPositionShowing(item, {0, 201}, {100, 100}), QPoint(240, 200));
}

} // namespace
