#include "tests/editor/EditorTest.h"

#include "document/PlayLoop.h"

namespace {

class PathCommands : public TEditorTest {
protected:
    TItemBase* PathItem(const TPointList& path = StraightPath) { return Select(Place(MakeImage("box", path))); }

    std::vector<int> EventTicks(const TItemBase* item) const
    {
        std::vector<int> ticks;
        for (int i = 0; i < item->TimedEvents.Count(); ++i)
            ticks.push_back(item->TimedEvents[i]->Tick());
        return ticks;
    }
};

TEST_F(PathCommands, ThePathTypesCloseAndReopenOnlyTheLoopsThatTheyClosed)
{
    TItemBase* item = PathItem();
    struct TCase {
        int Number;
        TPointList Points;
        TAnimDirType Type;
        int RepeatCount;
    };
    const TPointList closed = {{0, 0}, {60, 0}, {120, 0}, {60, 0}, {0, 0}};
    const std::vector<TCase> cases = {
        {0, closed, adtLoop, -1},         {0, closed, adtLoop, -1},         {1, StraightPath, adtPath, -1},
        {2, StraightPath, adtPath, 0},    {3, StraightPath, adtReturn, -1}, {0, closed, adtLoop, -1},
        {3, StraightPath, adtReturn, -1},
    };
    for (const TCase& step : cases) {
        Card.SetPathType(step.Number);
        EXPECT_EQ(item->ControlPoints, step.Points) << step.Number;
        EXPECT_EQ(item->PathType, step.Type);
        EXPECT_EQ(item->RepeatCount, step.RepeatCount);
        EXPECT_EQ(Settings::PathDirType, step.Type);
        EXPECT_EQ(Settings::PathLoop, step.RepeatCount);
        EXPECT_EQ(item->Samples.size(), item->ControlPoints.size() * SamplesPerNode - SamplesPerNode + 1);
    }
    EXPECT_EQ(TakeUndo(), std::vector<TUndoAction>(cases.size(), EditPath));

    // A loop that was drawn as one keeps its points.
    item->ControlPoints = {{0, 0}, {60, 40}, {0, 0}};
    item->PathType = adtLoop;
    item->LoopClosed = false;
    Card.SetPathType(1);
    EXPECT_EQ(item->ControlPoints, (TPointList{{0, 0}, {60, 40}, {0, 0}}));
}

TEST_F(PathCommands, RemovingThePathLeavesTheItemWhereItStandsNow)
{
    TItemBase* item = PathItem();
    Card.SetCurTimeLine(12);
    Card.UpdateStage();
    const QPoint now = item->Position;
    ASSERT_NE(now, QPoint(0, 0));
    Card.SelPart = spPathNode;
    Card.SelIndex = 2;
    Card.RemovePath();
    EXPECT_EQ(item->ControlPoints, TPointList{now});
    EXPECT_FALSE(item->HasPath());
    EXPECT_EQ(item->PathLength, 0);
    EXPECT_EQ(Card.SelPart, spPicture);
    EXPECT_EQ(Card.SelIndex, 0);
    EXPECT_THAT(TakeUndo(), ElementsAre(RemovePath));
}

TEST_F(PathCommands, LoadingADamagedPathFileSaysWhyInTheProgramsBoxAndChangesNothing)
{
    TItemBase* item = PathItem();
    Dialogs->PathFile = WriteFile("damaged.pth", "0\r\n3\r\n0\r\n0\r\n9\r\n9\r\n");
    Card.LoadItemPath();
    EXPECT_THAT(Messages.Shown, ElementsAre("Error: The path file " + Dialogs->PathFile +
                                            " cannot be loaded: line 2 gives 3 points, but the file holds only 2."));
    Messages.Shown.clear();
    Dialogs->PathFile = Root + "absent.pth";
    Card.LoadItemPath();
    ASSERT_EQ(Messages.Shown.size(), 1);
    EXPECT_TRUE(Messages.Shown[0].startsWith("Error: Cannot open " + Dialogs->PathFile))
        << Messages.Shown[0].toStdString();
    EXPECT_EQ(item->ControlPoints, StraightPath);
    EXPECT_THAT(TakeUndo(), IsEmpty());

    Messages.Shown.clear();
    Dialogs->PathFile = WriteFile("whole.pth", "0\r\n3\r\n0\r\n0\r\n9\r\n9\r\n20\r\n0\r\n");
    Card.LoadItemPath();
    EXPECT_THAT(Messages.Shown, IsEmpty());
    EXPECT_EQ(item->ControlPoints, (TPointList{{0, 0}, {9, 9}, {20, 0}}));
    EXPECT_THAT(TakeUndo(), ElementsAre(PathLoad));
}

TEST_F(PathCommands, PointsAreRemovedAndAddedByTheirKind)
{
    TItemBase* item = PathItem({{0, 0}, {30, 40}, {60, 0}, {90, -40}, {120, 0}});
    Card.SelPart = spPathNode;

    Card.SelIndex = 1; // a handle: its segment becomes straight
    Card.RemoveSelectedPoint();
    EXPECT_EQ(item->ControlPoints, (TPointList{{0, 0}, {30, 0}, {60, 0}, {90, -40}, {120, 0}}));

    Card.AddPointAtSelection(); // a handle becomes an anchor between two new handles
    EXPECT_EQ(item->ControlPoints.size(), 7u);
    EXPECT_EQ(item->ControlPoints[2], PackedPoint(30, 0));

    Card.SelIndex = 2; // an anchor leaves with the handle before it
    Card.AddPointAtSelection();
    Card.RemoveSelectedPoint();
    EXPECT_EQ(Card.SelIndex, 1);
    EXPECT_EQ(item->ControlPoints.size(), 5u);
    EXPECT_EQ(item->Samples.size(), 25u);

    Card.SelIndex = 0; // the first anchor leaves with the handle after it
    Card.RemoveSelectedPoint();
    EXPECT_EQ(Card.SelIndex, 0);
    EXPECT_EQ(item->ControlPoints, (TPointList{{60, 0}, {90, -40}, {120, 0}}));
    EXPECT_THAT(TakeUndo(), ElementsAre(RemovePoint, AddPoint, RemovePoint, RemovePoint));
}

TEST_F(PathCommands, WholePathCommandsTakeOneUndoEntryEach)
{
    TItemBase* item = PathItem();
    Card.ReverseSelectedItemPath();
    EXPECT_EQ(item->ControlPoints.front(), PackedPoint(120, 0));
    Card.StraightenSelectedItemPath();
    Card.SetCurTimeLine(6);
    Card.UpdateStage();
    Card.TrimSelectedItemPath();
    EXPECT_EQ(item->ControlPoints.back(), PackedPoint(item->Position));
    EXPECT_THAT(TakeUndo(), ElementsAre(PathReverse, PathSimplify, TrimPath));

    Card.Deselect();
    Card.ReverseSelectedItemPath();
    Card.RemovePath();
    Card.SetPathType(0);
    EXPECT_THAT(TakeUndo(), IsEmpty());
}

TEST_F(PathCommands, JumpHereGoesToTheFrameThatPassesTheNode)
{
    PathItem();
    Card.SelPart = spPathNode;
    Card.SelIndex = 1;
    Card.JumpToSelectedPoint();
    EXPECT_EQ(Card.CurFrame, 12);
    EXPECT_EQ(View.Frame, 12);
    EXPECT_THAT(TakeUndo(), IsEmpty());
}

TEST_F(PathCommands, ATimedEventIsDeletedAndItsMarkersShownOrHidden)
{
    TItemBase* item = PathItem();
    Tint(At(item, 5), clRed);
    Tint(At(item, 9), clBlue);
    Card.UpdateStage();
    Card.SelectTimedEvent(1);
    EXPECT_EQ(Card.SelPart, spPathMarker);
    EXPECT_EQ(Card.CurFrame, 9);
    Card.DeleteSelectedEvent();
    EXPECT_EQ(EventTicks(item), std::vector<int>{5});
    EXPECT_EQ(Card.SelTimedEvent, nullptr);
    EXPECT_THAT(TakeUndo(), ElementsAre(RemoveEvent));

    Card.ToggleTimedEvents();
    EXPECT_FALSE(Card.ShowTimedEvents);
    Card.ToggleTimedEvents();
    EXPECT_TRUE(Card.ShowTimedEvents);
}

TEST_F(PathCommands, ShiftingAnEventAsksBeforeItMergesAndNeverAsksForever)
{
    TItemBase* item = PathItem();
    for (const int tick : {0, 5, 10})
        Tint(At(item, tick), clRed);
    Card.UpdateStage();
    Card.SelectTimedEvent(1);
    Card.ShiftTimedEvent(8, 0); // a free time: nothing asked, nothing merged
    EXPECT_THAT(Messages.Shown, IsEmpty());
    EXPECT_EQ(EventTicks(item), (std::vector<int>{0, 5, 10}));

    EXPECT_TRUE(Card.ShiftTimedEvent(0, 3));
    EXPECT_EQ(Card.CurFrame, 8);
    EXPECT_TRUE(Card.ShiftTimedEvent(0, 2));
    Messages.Answer = mrCancel; // refused: one tick further on, where the time is free
    Card.ShiftTimedEvent(8, 0);
    EXPECT_EQ(Messages.Shown.size(), 1);
    EXPECT_EQ(EventTicks(item), (std::vector<int>{0, 10, 11}));
    EXPECT_EQ(Card.CurFrame, 11);

    // Refused at time 0, where the event cannot go further: it goes back to where its shift began.
    Card.SelectTimedEvent(1);
    EXPECT_TRUE(Card.ShiftTimedEvent(1, 4));
    EXPECT_TRUE(Card.ShiftTimedEvent(1, 20));
    Card.ShiftTimedEvent(8, 0);
    EXPECT_EQ(Messages.Shown.size(), 2);
    EXPECT_EQ(EventTicks(item), (std::vector<int>{0, 10, 11}));

    Messages.Answer = mrOk;
    Card.SelectTimedEvent(2);
    Card.ShiftTimedEvent(1, 1);
    EXPECT_TRUE(Card.ShiftTimedEvent(8, 0));
    EXPECT_EQ(Messages.Shown.size(), 3);
    EXPECT_EQ(EventTicks(item), (std::vector<int>{0, 10}));
    EXPECT_EQ(item->TimedEvents[1]->FActions.Count(), 2);

    Card.SelTimedEvent = nullptr;
    EXPECT_FALSE(Card.ShiftTimedEvent(0, 1));
    EXPECT_THAT(TakeUndo(), IsEmpty());
}

TEST_F(PathCommands, PlayAfterEachCommandShowsWhatTheRebuiltFramesShow)
{
    const std::vector<std::pair<const char*, std::function<void()>>> commands = {
        {"closed loop", [this] { Card.SetPathType(0); }},
        {"repeat", [this] { Card.SetPathType(1); }},
        {"once", [this] { Card.SetPathType(2); }},
        {"back and forth", [this] { Card.SetPathType(3); }},
        {"reverse", [this] { Card.ReverseSelectedItemPath(); }},
        {"straighten", [this] { Card.StraightenSelectedItemPath(); }},
        {"trim", [this] { Card.TrimSelectedItemPath(); }},
        {"remove a handle", [this] { Card.SelIndex = 1, Card.RemoveSelectedPoint(); }},
        {"remove an anchor", [this] { Card.SelIndex = 2, Card.RemoveSelectedPoint(); }},
        {"add a point", [this] { Card.SelIndex = 3, Card.AddPointAtSelection(); }},
        {"remove the path", [this] { Card.RemovePath(); }},
        {"shift an event",
         [this] {
             Card.SelectTimedEvent(1);
             Card.ShiftTimedEvent(0, 5);
             Card.ShiftTimedEvent(8, 0);
         }},
    };
    for (const auto& [what, command] : commands) {
        SCOPED_TRACE(what);
        Card.LogicalSetScene(AddScene(what));
        TItemBase* other = Place(MakeAnim());
        TItemBase* item = PathItem({{0, 0}, {30, 40}, {60, 0}, {90, -40}, {120, 0}});
        item->PathType = adtReturn;
        item->RepeatCount = TItemBase::Endless;
        Tint(At(item, 3), clRed);
        Aim<TActionHideItem>(At(item, 10), other);
        Bring(At(item, 6), MakeImage("ring", StraightPath));
        Card.SetCurTimeLine(7);
        Card.UpdateStage();
        Card.SelPart = spPathNode;
        command();

        TPlayLoop loop(Card);
        std::vector<QString> played;
        for (loop.Start(); loop.PlayFrame < 120; loop.Tick())
            played.push_back(PlayState(Card));
        for (int frame = 0; frame < 120; ++frame) {
            RebuildFrame(Card, frame);
            ASSERT_EQ(PlayState(Card), played[frame]) << "frame " << frame;
        }
        loop.Stop();
    }
}

} // namespace
