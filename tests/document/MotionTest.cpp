/*
 * Checks the arithmetic behind item movement: curves become samples, samples become running
 * lengths, and a tick becomes a distance along those lengths and so a position. Coordinates are
 * whole pixels and lengths are counted in 1/256 pixel, so many expected values depend on
 * truncation at a given step. Further cases cover the ends of paths, start and offset, items that
 * cannot move, the editing of points and the frames of animations.
 */
#include "foundation/Settings.h"
#include "tests/support/Cards.h"

using Motion = TDocumentTest;

TEST_F(Motion, SegmentsAreSampledInTwelveTruncatedSteps)
{
    // Three points form a quadratic curve with the middle one as its handle. Sample 1 lies at t =
    // 1/12: x is 8.33 and y is 2 * 1/12 * 11/12 * 100 = 15.28, which truncate to (8, 15).
    EXPECT_EQ(SamplePath({{0, 0}, {50, 100}, {100, 0}}), TPointList({{0, 0},
                                                                     {8, 15},
                                                                     {16, 27},
                                                                     {25, 37},
                                                                     {33, 44},
                                                                     {41, 48},
                                                                     {50, 50},
                                                                     {58, 48},
                                                                     {66, 44},
                                                                     {75, 37},
                                                                     {83, 27},
                                                                     {91, 15},
                                                                     {100, 0}}));

    // With less precision some of these whole numbers come out one too small.
    const TPointList even = SamplePath({{0, 0}, {12, 0}, {24, 0}});
    for (int i = 0; i <= 12; ++i)
        EXPECT_EQ(even.at(i), PackedPoint(2 * i, 0));

    // A segment needs three points, and the next one shares its end. Five points give 2 * 12 + 1 =
    // 25 samples, since the joint is stored once. A fourth point alone completes no segment and
    // adds nothing.
    for (const auto& [points, samples] : {std::pair(1, 0), {2, 0}, {3, 13}, {4, 13}, {5, 25}})
        EXPECT_EQ(std::ssize(SamplePath(TPointList(points))), samples);
}

TEST_F(Motion, LengthsAddUpInSubPixels)
{
    const TItemBase* item = Place(MakeImage("box", {{0, 0}, {50, 100}, {100, 0}}));
    // Lengths are running totals in 1/256 pixel. The step from (0, 0) to (8, 15) is exactly 17
    // pixels long.
    EXPECT_EQ(item->Lengths[1], 17 * 256);
    // The next step is (8, 12), so its length is the root of 64 + 144. That is scaled by 256
    // before truncation: 14.422 * 256 gives 3692.
    EXPECT_EQ(item->Lengths[2], 17 * 256 + 3692); // The root of 208, truncated.
    EXPECT_EQ(item->PathLength, item->Lengths[12]);
}

TEST_F(Motion, EachKindOfPathHasItsOwnTimetable)
{
    constexpr int Endless = TItemBase::Endless;
    // The path takes 24 ticks at 5 pixels each. An endless path is at 0 again on tick 24, and
    // 2400001 leaves a remainder of 1, hence x 5. A pause of 6 holds the item at 120 for ticks 24
    // to 29 and makes the round 30 ticks long. For adtReturn the repeat count counts single legs:
    // 0 stops at the far end, 1 comes back to 0.
    const struct {
        TAnimDirType Type;
        int RepeatCount, Pause;
        std::vector<std::pair<int, int>> XByTick;
        bool EndsStopped;
        int EndTime;
    } cases[] = {
        {adtPath, Endless, 0, {{0, 0}, {1, 5}, {23, 115}, {24, 0}, {25, 5}, {2'400'001, 5}}, false, 24},
        {adtPath, 0, 0, {{23, 115}, {24, 120}, {99, 120}}, true, 1024},
        {adtPath, 1, 0, {{24, 0}, {47, 115}, {48, 120}}, true, 1024},
        {adtPath, Endless, 6, {{24, 120}, {29, 120}, {30, 0}, {31, 5}}, false, 30},
        {adtLoop, 0, 0, {{23, 115}, {24, 0}, {30, 0}}, true, 24},
        {adtReturn, Endless, 0, {{24, 120}, {26, 110}, {27, 105}, {47, 5}, {48, 0}, {49, 5}}, false, 24},
        {adtReturn, 0, 0, {{24, 120}, {30, 120}}, true, 24},
        {adtReturn, 1, 0, {{36, 60}, {48, 0}, {60, 0}}, true, 24},
    };
    TItemBase* item = Place(MakeImage("box", StraightPath));
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        // All rows share one item, and endless rows follow rows that ended stopped, so Stopped
        // must not stick once the settings change.
        item->Pause = c.Pause;
        SetEnds(item, c.Type, c.RepeatCount);
        EXPECT_EQ(item->GetEndTime(), c.EndTime);
        for (const auto& [tick, x] : c.XByTick) {
            item->MoveToTime(tick);
            EXPECT_EQ(item->Position, QPoint(x, 0)) << "tick " << tick;
        }
        // Read after the last tick of the row, when a limited path has run out.
        EXPECT_EQ(item->Stopped, c.EndsStopped);
    }
}

TEST_F(Motion, StartAndOffsetShiftTimeAndPlace)
{
    TItemBase* item = Place(MakeImage("box", StraightPath));
    item->Start = 10;
    item->Offset = {50, 1};
    item->MoveToTime(9);
    // Before its start the item stays on the first point, without the offset. At tick 13 it has
    // travelled 3 ticks, so x is 3 * 5 + 50 = 65.
    EXPECT_EQ(item->Position, QPoint(0, 0));
    item->MoveToTime(13);
    EXPECT_EQ(item->Position, QPoint(65, 1));

    Tint(At(item, 300), clRed);
    // Event times count from the item's start: 10 + 300.
    EXPECT_EQ(item->GetEndTime(), 310);
}

TEST_F(Motion, StepsBetweenSamplesTruncateTowardZero)
{
    // The distance is in 1/256 pixel, so 255 is not yet a whole step. 384 is one and a half and
    // gives -1, not -2, when going left. Two equal points have no direction and must not lead to a
    // division by zero.
    EXPECT_EQ(StepToward({0, 0}, {10, 0}, 255), QPoint(0, 0));
    EXPECT_EQ(StepToward({0, 0}, {-10, 0}, 384), QPoint(-1, 0));
    EXPECT_EQ(StepToward({3, 3}, {3, 3}, 384), QPoint(3, 3));
}

TEST_F(Motion, AnItemThatCannotTravelStandsStillAndFiresByPlainTime)
{
    TItemBase* noLength = Place(MakeImage("box", {{0, 0}, {0, 0}, {0, 0}}));
    TItemBase* noSpeed = Place(MakeImage("box", StraightPath));
    noSpeed->Speed = 0;
    // Three reasons for standing still: a path without length, a speed of 0 and a single point.
    for (TItemBase* item : {noLength, noSpeed, Place(MakeImage("box", {{0, 0}}))}) {
        Play(At(item, 3), "ping");
        item->Rewind(true);
        for (int tick = 0; tick < 10; ++tick) {
            // Events fire before the move, as the item's time is still that of the tick before.
            item->FireTimeActions(tick, true);
            item->MoveToTime(tick);
        }
        EXPECT_EQ(item->Position, QPoint(0, 0));
        EXPECT_EQ(item->GetEndTime(), Settings::ExtraFrames);
        // Exactly one sound in ten ticks, so the event neither repeats nor gets lost. The exchange
        // also empties the list for the next item.
        EXPECT_EQ(std::exchange(Sounds.Heard, {}), QStringList("play ping"));
    }
}

TEST_F(Motion, InsertingAPointSplitsItsSegmentWithHalfwayHandles)
{
    TItemBase* item = Place(MakeImage("box", {{-1, 0}, {50, 100}, {101, 0}}));
    item->InsertPathPoint(1);
    // The new node is the curve's middle, (50, 50). Each new handle is halfway between that node
    // and an old end, so both halves become straight: (-1 + 50) / 2 = 24.5 gives 24.
    EXPECT_EQ(item->ControlPoints, TPointList({{-1, 0}, {24, 25}, {50, 50}, {75, 25}, {101, 0}}));
    EXPECT_EQ(item->Samples.size(), 25U);

    const auto lengths = item->Lengths;
    item->MovePath({-10, 5});
    EXPECT_EQ(item->ControlPoints[2], PackedPoint(40, 55));
    EXPECT_EQ(item->Samples[12], PackedPoint(40, 55));
    // Moving shifts points and samples alike, so the distances between them must not change.
    EXPECT_EQ(item->Lengths, lengths);
}

TEST_F(Motion, TrimmingEndsThePathWhereTheItemStands)
{
    // At tick 5 the item is at x 25 and only that point is left. At tick 15 the first segment
    // keeps its handle and ends at 75 instead of 120. At tick 26 the item has just passed the
    // middle node, which moves on to 130.
    const std::pair<int, TPointList> cases[] = {
        {5, {{25, 0}}}, {15, {{0, 0}, {60, 0}, {75, 0}}}, {26, {{0, 0}, {60, 0}, {130, 0}}}};
    for (const auto& [tick, trimmed] : cases) {
        TItemBase* item = Place(MakeImage("box", {{0, 0}, {60, 0}, {120, 0}, {180, 0}, {240, 0}}));
        item->MoveToTime(tick);
        item->TrimPath();
        ASSERT_EQ(item->ControlPoints.size(), trimmed.size());
        EXPECT_EQ(item->ControlPoints.back(), PackedPoint(item->Position));
        // The table holds ideal positions; truncation along the samples may cost a pixel. The new
        // end itself must match the item's position exactly.
        EXPECT_TRUE(WithinReach(item->Position, trimmed.back(), 1));
        EXPECT_EQ(item->Lengths.size(), trimmed.size() == 1 ? 0U : 13U);
    }
}

TEST_F(Motion, AnAnimationStepsByItsTempoAndCanRestOnItsLastFrame)
{
    TItemBase* item = Place(MakeAnim());
    const auto framesAt = [&](std::initializer_list<int> ticks) {
        std::vector<int> frames;
        for (const int tick : ticks) {
            item->MoveToTime(tick);
            frames.push_back(AnimOf(item).CurFrame);
        }
        return frames;
    };
    // Four frames of three ticks each make a round of 12, so tick 12 shows frame 0 again.
    EXPECT_THAT(framesAt({0, 2, 3, 11, 12, 15}), testing::ElementsAre(0, 0, 1, 3, 0, 1));
    AnimOf(item).AnimTempoLoop = 1;
    // Now the frame stays at 3 once the round is over. Going back to tick 5 still gives frame 1,
    // since the frame follows from the tick and not from earlier calls.
    EXPECT_THAT(framesAt({5, 11, 12, 100}), testing::ElementsAre(1, 3, 3, 3));
}
