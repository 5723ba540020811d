#include "document/ItemBase.h"

#include "document/CardHost.h"
#include "document/ExchangeSort.h"
#include "document/ItemActions.h"

#include <algorithm>
#include <ranges>

void TItemBase::FireTimeActions(int tick, bool fire)
{
    for (const TFiring& due : DueEvents(tick, fire))
        due.Event->Fire(due.Time, fire);
}

namespace {

/// The first whole tick at or after a time that is not negative.
qint64 CeilTicks(TFixedTime time)
{
    return (time + OneTick - 1) >> 16;
}

/// Whether the event fires at that time already. The firings of a tick come last in the list.
bool IsDue(const TFirings& due, const TTimeActions* event, TFixedTime time)
{
    for (auto firing = due.rbegin(); firing != due.rend() && firing->Time == time; ++firing) {
        if (firing->Event == event)
            return true;
    }
    return false;
}

/// Play takes an event at its whole tick: a speed change can leave its time between two ticks, and the export
/// carries whole ticks only, so that the web player fires each event when the editor does.
TFixedTime FiringTime(const TTimeActions& event)
{
    return TicksToTime(event.Tick());
}

} // namespace

TFirings TItemBase::DueEvents(int tick, bool fire) const
{
    TFirings due;
    if (!OnStage || tick < Start || TimedEvents.IsEmpty())
        return due;
    const int ticks = tick - Start;
    const int from = fire ? ticks : 0;
    if (Travels())
        AddPathEvents(due, from, ticks);
    if (EventHorizon != MaxInt)
        AddPlainTimeEvents(due, from, ticks);
    return due;
}

// An event belongs to a place on the path: each pass of the item over it fires it once. A path played a limited
// number of times passes its events in its first cycle only; those from the horizon on fire by plain time.
void TItemBase::AddPathEvents(TFirings& due, int from, int to) const
{
    if (RepeatCount != Endless)
        return AddPassEvents(due, 0, 0, CycleLength / Step, from, to);
    for (qint64 cycle = CycleAt(std::max(from - 1, 0));;) {
        const qint64 begin = CycleStartTick(cycle);
        if (begin > to)
            return;
        const qint64 end = CycleStartTick(cycle + 1);
        AddPassEvents(due, cycle, begin, end, from, to);
        // The passes that lie wholly between two ticks fold into the tick after them. All those of one direction
        // fire alike there, so the first of each stands for the others.
        const qint64 next = CycleAt(end);
        for (qint64 folded = cycle + 1; folded < std::min(next, cycle + 3); ++folded)
            AddPassEvents(due, folded, end, end, from, to);
        cycle = next;
    }
}

// A pass fires an event at the first tick at which it has reached the event's place, counted from the tick at which
// the pass really begins, so that the actions get that very tick. An event that lies beyond the last place the pass
// shows fires at its last tick, which is also the first of the next pass. A pass that turns back on a return path
// leaves its first place to the pass that ended there, unless it is shorter than a tick: its first place is then its
// last as well. Passes that reach an event at the same tick fire it once.
void TItemBase::AddPassEvents(TFirings& due, qint64 cycle, qint64 begin, qint64 end, int from, int to) const
{
    const bool forward = RunsForward(cycle);
    const TFixedTime turn = TicksToTime(CycleLength / Step);
    const bool turned = PathType == adtReturn && cycle > 0 && turn > 0;
    const auto pass = [&](const TTimeActions* event) {
        const TFixedTime time = FiringTime(*event);
        const TFixedTime place = forward ? time : turn - time;
        if (place < 0 || (place == 0 && turned) || time >= EventHorizon)
            return;
        const qint64 tick = begin + std::min(CeilTicks(place), end - begin);
        const TFixedTime firing = TicksToTime(Start + tick);
        if (tick >= from && tick <= to && !IsDue(due, event, firing))
            due.push_back({event, firing});
    };
    if (forward)
        std::ranges::for_each(TimedEvents, [&](const auto& event) { pass(event.get()); });
    else
        std::ranges::for_each(TimedEvents | std::views::reverse, [&](const auto& event) { pass(event.get()); });
}

qint64 TItemBase::CycleAt(qint64 ticks) const
{
    return ticks * Step / CycleLength;
}

qint64 TItemBase::CycleStartTick(qint64 cycle) const
{
    return (cycle * CycleLength + Step - 1) / Step;
}

// Events of an item without a path, and those that lie beyond the end of its motion.
void TItemBase::AddPlainTimeEvents(TFirings& due, int from, int to) const
{
    for (const auto& event : TimedEvents) {
        const TFixedTime time = FiringTime(*event);
        if (time < EventHorizon)
            continue;
        const qint64 tick = CeilTicks(time);
        if (tick > to)
            return;
        if (tick >= from)
            due.push_back({event.get(), TicksToTime(Start + tick)});
    }
}

void TItemBase::ScaleTimeActions(int oldSpeed, int newSpeed)
{
    // An event on the path keeps its place; truncation must not carry it past the last tick that the path shows,
    // where play would never reach it.
    const auto lastTick = [&](int speed) { return PathLength / (qint64{speed} * SubPixels); };
    for (const auto& event : TimedEvents) {
        const bool onPath = PathLength > 0 && event->Time < TicksToTime(lastTick(oldSpeed) + 1);
        event->Time = ClampToInt(TFixedTime{event->Time} * oldSpeed / newSpeed);
        if (onPath)
            event->Time = std::min(event->Time, ClampToInt(TicksToTime(lastTick(newSpeed))));
    }
}

void TItemBase::FireUserEvents(int tick)
{
    PlayActions(GetUserEvents(), TicksToTime(tick), true);
}

void TItemBase::PlayActions(const TActionList& actions, TFixedTime time, bool fire)
{
    // An action that hides the item does not silence those behind it in the list.
    VisibleWhenFired = Visible;
    for (const auto& action : actions) {
        if (action)
            action->PlayAction(time, fire);
    }
}

std::vector<TActionList*> TItemBase::ActionLists() const
{
    std::vector<TActionList*> lists;
    for (const auto& event : TimedEvents)
        lists.push_back(&event->FActions);
    for (const auto& graphic : Graphics)
        lists.push_back(&graphic->UserEvents);
    return lists;
}

void TItemBase::LinkActions()
{
    for (TActionList* list : ActionLists())
        ::LinkActions(*list);
}

TFixedTime TItemBase::GetStartDelay() const
{
    if (!AddAction || UserAdded)
        return 0;
    return static_cast<const TTimeActions*>(AddAction->Container->Owner)->Time + GetAddingItem()->GetStartDelay();
}

TTimeActions* TItemBase::InsertTimeAction(std::unique_ptr<TTimeActions> event)
{
    const auto later = std::ranges::find_if(TimedEvents, [&](const auto& other) { return other->Time > event->Time; });
    return TimedEvents.Insert(static_cast<int>(later - TimedEvents.begin()), std::move(event));
}

TTimeActions* TItemBase::FindTimeAction(int tick, TEventSearch search) const
{
    const TFixedTime time = TicksToTime(tick);
    TTimeActions* lastBefore = nullptr;
    for (const auto& event : TimedEvents) {
        if ((search == esAt && event->Time == time) || (search == esAfter && event->Time > time))
            return event.get();
        if (search == esBefore && event->Time < time)
            lastBefore = event.get();
    }
    return lastBefore;
}

TTimeActions* TItemBase::FindTimeActionAt(int& tick) const
{
    if (CycleTicks > 0 && !IsPlayedOnce())
        tick %= CycleTicks;
    return FindTimeAction(tick, esAt);
}

bool TItemBase::HasTimeClash(const TTimeActions* event) const
{
    return std::ranges::any_of(TimedEvents,
                               [&](const auto& other) { return other.get() != event && other->Time == event->Time; });
}

bool TItemBase::EditTimeAction(TStagePart part, int indexOrTick, bool addNew)
{
    TCardHost& host = CardHost();
    TTimeActions* event = IsMarker(part) ? TimedEvents[indexOrTick] : FindTimeActionAt(indexOrTick);
    const bool addActions = addNew || (IsMarker(part) && event->FActions.IsEmpty());
    if (addActions)
        host.SaveUndo(TUndoAction::AddEvent);
    if (addActions && !event) {
        auto created = std::make_unique<TTimeActions>(this);
        created->Time = ClampToInt(TicksToTime(indexOrTick));
        event = InsertTimeAction(std::move(created));
    }

    host.SelTimedEvent = event;
    if (addActions) {
        host.Dialogs->AddActions(*event);
        if (event->FActions.IsEmpty())
            host.SelTimedEvent = nullptr;
    } else if (!host.Dialogs->EditEvents(*this, event)) {
        return true; // Cancelling may have put an earlier card back: this item is not to be touched again.
    }
    NormalizeTimeActions();
    LayoutTimeActions();
    return false;
}

void TItemBase::DragTimeAction(TTimeActions& event, TStagePart part, QPoint pointer)
{
    constexpr int DeadZoneSquared = 10;
    constexpr int SearchReach = 10;
    if (part != spOffPathMarker && !Travels())
        return;

    if (part != spOffPathMarker && DistanceSquared(pointer, event.Marker) >= DeadZoneSquared) {
        // Only the samples around the marker count, so that it does not jump where the path crosses itself.
        const int count = LastSample() + 1;
        const bool loop = PathType == adtLoop;
        const int first = loop || event.SampleIndex >= SearchReach ? count + event.SampleIndex - SearchReach : count;
        int nearest = first % count;
        for (int i = nearest, end = nearest + 2 * SearchReach; i < end && (loop || i < count); ++i) {
            if (DistanceSquared(Samples[i % count], pointer) < DistanceSquared(Samples[nearest], pointer))
                nearest = i % count;
        }
        event.Marker = Samples[nearest];
        event.SampleIndex = nearest;
        event.Distance = Lengths[nearest];
        // The first tick at which the item has reached the sample, but never one beyond the path's end.
        event.Time = ClampToInt(TicksToTime((event.Distance + (nearest == LastSample() ? 0 : Step - 1)) / Step));
    }
    CardHost().SetCurTimeLine(event.Tick() + Start);
}

int TItemBase::SampleToTime(int tick, int sample) const
{
    if (!Travels() || sample < 0 || sample > LastSample())
        return tick;
    if (!Forward) {
        const qint64 done = (tick - Start) * Step % CycleLength;
        return ClampToInt(tick + (PathLength - Lengths[sample] - done) / Step);
    }
    const qint64 earlierCycles = Cycle * CycleLength;
    const qint64 distance = sample == LastSample() ? Lengths[sample] + earlierCycles
                                                   : Lengths[sample] + Step - 1 + (IsPlayedOnce() ? 0 : earlierCycles);
    return ClampToInt(distance / Step + Start);
}

bool TItemBase::SortTimeActions()
{
    return ExchangeSort(
        TimedEvents.Count(), [&](int i) { return TimedEvents[i]->Time; },
        [&](int i, int j) { TimedEvents.Exchange(i, j); });
}

bool TItemBase::NormalizeTimeActions()
{
    const bool sorted = SortTimeActions();
    const int countBefore = TimedEvents.Count();
    TTimeActions*& selected = CardHost().SelTimedEvent;
    for (int i = TimedEvents.Count() - 1; i >= 0; --i) {
        if (TimedEvents[i]->FActions.IsEmpty() && TimedEvents[i] != selected)
            TimedEvents.Extract(i);
    }
    for (int i = TimedEvents.Count() - 1; i > 0; --i) {
        TTimeActions* survivor = TimedEvents[i - 1];
        TTimeActions* merged = TimedEvents[i];
        if (merged->Time != survivor->Time)
            continue;
        while (!merged->FActions.IsEmpty()) {
            if (TActionBase* action = survivor->FActions.Add(merged->FActions.Extract(0)))
                action->Container = &survivor->FActions;
        }
        if (selected == merged)
            selected = survivor;
        TimedEvents.Extract(i);
    }
    return sorted || TimedEvents.Count() != countBefore;
}
