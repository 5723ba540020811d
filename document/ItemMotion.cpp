/*
 * Turns an item's control points into samples with running lengths, and uses these to place the
 * item at a given tick. ComputeSamples has to follow a change of the control points' shape. Rewind
 * prepares a run by deriving the step, the cycle length and the event horizon and resetting the
 * playing state; MoveToTime then relies on them for each tick, and StopPlayback ends the run.
 * Distances are whole numbers of subpixels, and a pause counts as distance too.
 */
#include "document/ItemBase.h"

#include "foundation/Settings.h"

void TItemBase::ComputeSamples()
{
    Samples = SamplePath(ControlPoints);
    ComputeLengths();
}

// Lengths holds the distance from the start to each sample. It has one entry per sample and never
// decreases, which the binary searches in PlaceFromStart and PlaceFromEnd depend on.
void TItemBase::ComputeLengths()
{
    Lengths.clear();
    PathLength = 0;
    for (size_t i = 0; i < Samples.size(); ++i) {
        if (i > 0) {
            const auto squared = static_cast<long double>(DistanceSquared(Samples[i - 1], Samples[i]));
            PathLength += static_cast<qint64>(std::sqrt(squared) * SubPixels);
        }
        Lengths.push_back(PathLength);
    }
    // The pause is turned into distance by way of Step, so Rewind repeats this once it has set
    // Step anew.
    CycleLength = PathLength + Pause * Step;
}

void TItemBase::InsertPathPoint(int handle)
{
    const PackedPoint anchor = Samples.at(handle * SamplesPerNode);
    // Replaces one handle by handle, anchor, handle: A, H, B becomes A, h1, M, h2, B, with M on
    // the old curve. The points must be worked out before the erase, and the handle needs a
    // neighbour on both sides.
    const TPointList split = {Halfway(ControlPoints[handle - 1], anchor), anchor,
                              Halfway(ControlPoints[handle + 1], anchor)};
    ControlPoints.insert(ControlPoints.erase(ControlPoints.begin() + handle), split.begin(), split.end());
    ComputeSamples();
}

void TItemBase::MovePath(QPoint shift)
{
    // Moving the samples along spares a new sampling; the lengths do not change when everything
    // shifts alike.
    for (TPointList* points : {&ControlPoints, &Samples}) {
        for (PackedPoint& point : *points)
            point = QPoint(point) + shift;
    }
}

void TItemBase::TrimPath()
{
    if (!HasPath())
        return;
    // The position takes the place of the anchor just passed, or ends the segment whose middle was just passed.
    const int node = std::min(CurSample / SamplesPerNode, static_cast<int>(ControlPoints.size()) - 1);
    // Anchors have even indexes, handles odd ones. Node 3 and node 4 both keep points 0 to 3, and
    // the position becomes anchor 4.
    ControlPoints.resize(node % 2 == 0 ? node : node + 1);
    ControlPoints.emplace_back(Position);
    ComputeSamples();
}

void TItemBase::Rewind(bool fromStart)
{
    CurGraphic = Graphics.First();
    CurGraphic->ResetHotSpot();

    Step = qint64{Speed} * SubPixels;
    CycleLength = PathLength + Pause * Step;
    if (Travels()) {
        // RepeatCount counts the cycles after the first. With a cycle of 1000, a Step of 300 and
        // one repeat, the last tick is 2000 / 300 = 6 and the horizon is tick 7.
        const qint64 lastTick = (qint64{RepeatCount} + 1) * CycleLength / Step;
        EventHorizon = RepeatCount == Endless ? MaxInt : ClampToInt(TicksToTime(ClampToInt(lastTick + 1)));
        CycleTicks = ClampToInt(CycleLength / Step + 1);
    } else {
        // A horizon of 0 makes DueEvents fire all events by plain time.
        EventHorizon = 0;
        CycleTicks = 0;
    }

    Cycle = 0;
    CurSample = 0;
    Forward = true;
    Position = ControlPoints.front();
    Offset = {};

    // No click comes in the editor, so an item that waits for one is shown while the user works on it.
    if (!fromStart && IsUserAdded() && IsSelectedOrAddedBySelected()) {
        OnStage = true;
    } else {
        OnStage = !AddAction;
        SavedStart = std::exchange(Start, 0);
    }
    Visible = OnStage;
    Stopped = false;
    Frozen = false;
    FreezeShift = 0;
    FreezeTick = 0;
}

void TItemBase::MoveToTime(int tick)
{
    const int ticks = tick - Start;
    if (ticks < 0 || !OnStage)
        return;
    // Comes before the return below, so an animation plays on when its item stands still.
    CurGraphic->Tick(ticks);
    if (Stopped || !Travels())
        return;

    const qint64 travelled = ticks * Step;
    const qint64 cycle = travelled / CycleLength;
    const qint64 distance = travelled % CycleLength;
    Stopped = RepeatCount >= 0 && cycle > RepeatCount;
    Cycle = Stopped ? RepeatCount : ClampToInt(cycle);
    Forward = RunsForward(Cycle);

    TPathPlace place{};
    // Beyond the path's length the item waits out its pause at the end of the pass. With a length
    // of 1000, a Step of 300 and a pause of 2 ticks, tick 4 is at 1200 and waits; tick 6 is 200
    // into the next cycle.
    if (Stopped || distance > PathLength) {
        place.Sample = !Forward || PathType == adtLoop ? 0 : LastSample();
        place.Point = Samples[place.Sample];
    } else {
        place = Forward ? PlaceFromStart(distance) : PlaceFromEnd(distance);
    }
    CurSample = place.Sample;
    Position = place.Point + Offset;
}

TItemBase::TPathPlace TItemBase::PlaceFromStart(qint64 distance) const
{
    // Finds the last sample not beyond the distance: for lengths 0, 100, 250 and a distance of 120
    // it is sample 1, with 20 left to go.
    const int sample = static_cast<int>(std::ranges::upper_bound(Lengths, distance) - Lengths.begin()) - 1;
    if (sample == LastSample())
        return {sample, Samples[sample]};
    return {sample, StepToward(Samples[sample], Samples[sample + 1], distance - Lengths[sample])};
}

TItemBase::TPathPlace TItemBase::PlaceFromEnd(qint64 distance) const
{
    const qint64 fromStart = PathLength - distance;
    // Finds the first sample at or beyond the place, the one the item is coming from: 120 gives
    // sample 2, then 130 back toward sample 1.
    const int sample = static_cast<int>(std::ranges::lower_bound(Lengths, fromStart) - Lengths.begin());
    // On the way back the item stays on the last sample until it has come as far as the one before.
    if (sample == 0 || sample == LastSample())
        return {sample, Samples[sample]};
    return {sample, StepToward(Samples[sample], Samples[sample - 1], Lengths[sample] - fromStart)};
}

void TItemBase::StopPlayback()
{
    ShownAtFrame = Visible;
    CurGraphic->ResetFrame();
    Start = SavedStart;
}

int TItemBase::GetEndTime() const
{
    qint64 end = Travels() ? CycleLength / Step : 0;
    if (!Travels() || IsPlayedOnce())
        end += Settings::ExtraFrames;
    if (PathType == adtPath && RepeatCount == Endless && !TimedEvents.IsEmpty())
        end = std::max<qint64>(end, TimedEvents.Last()->Tick());
    return ClampToInt(end + Start);
}
