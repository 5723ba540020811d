/*
 * Plays mouse strokes on a selected item and compares what they leave behind: control points,
 * samples, path type, edit mode and undo entries. Most tests place an image, enter emPath through
 * ClickPathButton and send a Gesture, whose release is expected to bring back emEditing. Control
 * points alternate between anchors and curve points, so n segments take 2n + 1 points and the even
 * indexes are anchors.
 */
#include "tests/editor/EditorTest.h"

namespace {

/// Points ten pixels apart along the lines between the corners.
std::vector<QPoint> Through(const std::vector<QPoint>& corners)
{
    std::vector<QPoint> points = {corners.front()};
    for (size_t i = 1; i < corners.size(); ++i) {
        // The distance is cut to whole steps, so a leg of 56 pixels gets 5 steps of about 11. A
        // leg shorter than ten adds no point, not even its corner.
        const int steps = PointDistance(corners[i - 1], corners[i]) / 10;
        for (int step = 1; step <= steps; ++step)
            points.push_back(corners[i - 1] + (corners[i] - corners[i - 1]) * step / steps);
    }
    return points;
}

class PathEditor : public TEditorTest {
protected:
    // Needs a selected item, since the button's place is read through SelItem. A failing ASSERT
    // leaves just this helper, and the calling test runs on.
    void ClickPathButton()
    {
        Gesture({Card.SelItem->GetButtonsRect().TopLeft() + QPoint(10, 4)});
        ASSERT_EQ(Card.EditMode, emPath);
    }
};

TEST_F(PathEditor, AStrokeBecomesSegmentsThatBreakAtItsCorners)
{
    // Strokes are pointer positions, paths are item positions, and the item starts at (50, 50).
    // Grabbed at x = 42 it stays 8 pixels ahead of the pointer, so 242 becomes 250. The last
    // stroke ends at (50, 54), near enough to the start to snap onto it and make a loop.
    const struct {
        const char* What;
        std::vector<QPoint> Stroke;
        TPointList Path;
        TAnimDirType Type;
    } cases[] = {
        {"straight", Through({{50, 50}, {250, 50}}), {{50, 50}, {150, 50}, {250, 50}}, adtPath},
        {"one corner",
         Through({{50, 50}, {150, 50}, {150, 110}}),
         {{50, 50}, {100, 50}, {150, 50}, {150, 80}, {150, 110}},
         adtPath},
        {"hardly moved", {{50, 50}, {56, 50}, {56, 57}}, {{50, 50}}, adtPath},
        {"grabbed off centre", {{42, 50}, {242, 50}, {442, 50}}, {{50, 50}, {250, 50}, {450, 50}}, adtPath},
        {"pointer at rest",
         {{42, 50}, {70, 50}, {70, 50}, {70, 50}, {98, 50}},
         {{50, 50}, {78, 50}, {106, 50}},
         adtPath},
        {"back to the start",
         Through({{50, 50}, {130, 50}, {130, 110}, {50, 110}, {50, 54}}),
         {{50, 50}, {90, 50}, {130, 50}, {130, 80}, {130, 110}, {90, 110}, {50, 110}, {50, 94}, {50, 50}},
         adtLoop},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        TItemBase* item = Select(Place(MakeImage()));
        ClickPathButton();
        Gesture(c.Stroke);
        EXPECT_EQ(item->ControlPoints, c.Path);
        EXPECT_EQ(item->PathType, c.Type);
        EXPECT_EQ(item->Position, QPoint(50, 50));
        EXPECT_EQ(Card.EditMode, emEditing);
        EXPECT_THAT(TakeUndo(), ElementsAre(EditPath));
        Card.DeleteItem(item);
    }
}

TEST_F(PathEditor, AStrokeOfSmallPointerStepsGivesTheSamePathWhereverTheItemWasGrabbed)
{
    // A quarter circle as a mouse reports it: one or two pixels at a time.
    std::vector<QPoint> arc;
    for (int step = 0; step <= 100; ++step) {
        const double angle = step * M_PI / 200;
        arc.emplace_back(qRound(50 + 100 * std::sin(angle)), qRound(150 - 100 * std::cos(angle)));
    }
    std::optional<TPointList> first;
    for (const QPoint grip : {QPoint(0, 0), QPoint(-10, 0), QPoint(9, -5)}) {
        SCOPED_TRACE(testing::PrintToString(grip));
        TItemBase* item = Select(Place(MakeImage()));
        ClickPathButton();
        std::vector<QPoint> pointer;
        for (const QPoint point : arc)
            pointer.push_back(point + grip);
        Gesture(pointer);
        EXPECT_LE(item->ControlPoints.size(), 7U);
        EXPECT_EQ(item->ControlPoints.back(), PackedPoint(arc.back()));
        // The first round compares the path with itself, later rounds with the path of the round
        // before.
        EXPECT_EQ(item->ControlPoints, first.value_or(item->ControlPoints));
        first = item->ControlPoints;
        Card.DeleteItem(item);
    }
}

TEST_F(PathEditor, AStrokeThatOpensALoopEndsTheLoop)
{
    const TPointList loop = {{50, 50}, {150, 50}, {150, 100}, {100, 150}, {50, 50}};
    TItemBase* item = Select(Place(MakeImage("box", loop)));
    item->PathType = adtLoop;
    ClickPathButton();
    Gesture(Through({{50, 50}, {150, 150}}));
    EXPECT_EQ(item->ControlPoints.back(), PackedPoint(150, 150));
    EXPECT_EQ(item->PathType, adtPath);
}

TEST_F(PathEditor, TheSamplesFollowACurvedStroke)
{
    std::vector<QPoint> arch;
    // A parabola that rises from y = 100 to 100 - 150 * 150 / 300 = 25 in the middle.
    for (int x = 0; x <= 300; x += 10)
        arch.emplace_back(50 + x, 100 - x * (300 - x) / 300);
    const TItemBase* item = Select(Place(MakeImage("box", {arch.front()})));
    ClickPathButton();
    Gesture(arch);
    ASSERT_FALSE(item->Samples.empty());
    for (const QPoint sample : item->Samples)
        EXPECT_GE(FindPointNear({arch.begin(), arch.end()}, sample, 6), 0) << testing::PrintToString(sample);
    EXPECT_EQ(item->Samples.back(), PackedPoint(arch.back()));
}

TEST_F(PathEditor, AVeryLongStrokeIsKeptToItsEnd)
{
    TPointList zigzag;
    for (int i = 0; i < 5001; ++i)
        zigzag.emplace_back(i * 6, i % 4 * 20);
    EXPECT_EQ(FitStroke(zigzag).back(), zigzag.back());
}

TEST_F(PathEditor, AStrokeContinuesThePathFromWhereTheItemStandsAndUndoGivesTheOldOneBack)
{
    const TPointList old = {{50, 20}, {110, 20}, {170, 20}};
    // At five pixels a tick the box has gone 80 pixels by now, from x = 50 to about 130, where the
    // stroke picks it up.
    Card.SetCurTimeLine(16);
    Select(Place(MakeImage("box", old)));

    ClickPathButton();
    Mouse.MouseMove({10, 10}, false);
    Gesture(Through({{130, 20}, {130, 100}}));
    const int x = Card.SelItem->ControlPoints.at(2).X;
    EXPECT_NEAR(x, 130, 1); // Samples are truncated.
    EXPECT_EQ(Card.SelItem->ControlPoints, TPointList({{50, 20}, {110, 20}, {x, 20}, {x, 60}, {x, 100}}));

    ASSERT_EQ(Card.UndoList.Count(), 1);
    Card.Undo();
    EXPECT_EQ(Card.GetItem(0)->ControlPoints, old);
}

TEST_F(PathEditor, ThePromptBlinksUntilAPressAndOneBesideTheItemChangesNothing)
{
    TItemBase* item = Select(Place(MakeImage()));
    ClickPathButton();
    const QImage prompt = Card.Painter.StageCanvas;
    EXPECT_NE(Shown({50, 50}), Qt::white);
    // Two timer ticks make one phase of the blinking: hidden after the first pair, the same
    // picture again after the second.
    for (const bool shown : {false, true}) {
        Playback.TimerTimeLineTimer();
        Playback.TimerTimeLineTimer();
        Card.UpdateStage();
        EXPECT_EQ(Card.Painter.StageCanvas == prompt, shown);
    }

    Gesture(Through({{200, 50}, {300, 50}}));
    EXPECT_FALSE(item->HasPath());
    EXPECT_EQ(Card.EditMode, emEditing);
    EXPECT_THAT(TakeUndo(), IsEmpty());
}

TEST_F(PathEditor, AReleaseWithNothingSelectedLeavesPathModeOnTheBackground)
{
    Select(Place(MakeImage()));
    ClickPathButton();
    Card.SelectItem(nullptr);
    Gesture({{200, 50}});
    EXPECT_EQ(Card.EditMode, emEditing);
    EXPECT_EQ(Card.SelPart, spBackground);
    EXPECT_EQ(Messages.Shown, QStringList());
}

TEST_F(PathEditor, DraggingANodeMovesOnlyThatNode)
{
    // A curve point is grabbed where the curve passes halfway, not at its control point. Between x
    // = 100 and 240 with control x 160 that is (100 + 2 * 160 + 240) / 4 = 165. Dropped at (170,
    // 40), the control point becomes (2 * 170 - 170, 2 * 40 - 20) = (170, 60).
    const TPointList open = {{100, 20}, {160, 20}, {220, 20}, {220, 60}, {220, 100}};
    TItemBase* item = Select(Place(MakeImage("box", open)));
    const struct {
        const char* What;
        QPoint From, To;
        TPointList Path;
        TAnimDirType Type;
    } drags[] = {
        {"an anchor", {222, 22}, {240, 20}, {{100, 20}, {160, 20}, {240, 20}, {220, 60}, {220, 100}}, adtPath},
        {"a curve point", {165, 20}, {170, 40}, {{100, 20}, {170, 60}, {240, 20}, {220, 60}, {220, 100}}, adtPath},
        {"onto the start", {220, 100}, {104, 24}, {{100, 20}, {170, 60}, {240, 20}, {220, 60}, {100, 20}}, adtLoop},
        {"a loop's ends", {100, 20}, {60, 70}, {{60, 70}, {170, 60}, {240, 20}, {220, 60}, {60, 70}}, adtLoop},
    };
    // The drags build on each other: each starts from the path that the one before left.
    for (const auto& drag : drags) {
        SCOPED_TRACE(drag.What);
        // The detour over (5, 5) shows that only the place of release counts.
        Gesture({drag.From, {5, 5}, drag.To});
        EXPECT_EQ(item->ControlPoints, drag.Path);
        EXPECT_EQ(item->Samples, SamplePath(drag.Path));
        EXPECT_EQ(item->PathType, drag.Type);
        EXPECT_THAT(TakeUndo(), ElementsAre(EditPath));
    }
}

} // namespace
