#include "document/ItemBase.h"

#include "document/CardHost.h"
#include "document/ExchangeSort.h"
#include "document/ItemActions.h"

#include <ranges>

void TItemBase::FireTimeActions(int tick, bool fire)
{
    for (const TFiring& due : DueEvents(tick, fire))
        due.Event->Fire(due.Time, fire);
}

TFirings TItemBase::DueEvents(int tick, bool fire) const
{
    TFirings due;
    if (!OnStage || tick < Start || TimedEvents.IsEmpty())
        return due;
    if (Travels())
        AddPathEvents(due, tick - Start, fire);
    if (EventHorizon != MaxInt)
        AddPlainTimeEvents(due, tick - Start, fire);
    return due;
}

// An event belongs to a place on the path: it fires whenever the item passes it, in either direction.
// Those from the horizon on are left to AddPlainTimeEvents. Stored cards depend on every comparison here.
void TItemBase::AddPathEvents(TFirings& due, int ticks, bool fire) const
{
    const qint64 travelled = ticks * Step;
    const qint64 cycle = travelled / CycleLength;
    const bool finite = RepeatCount != Endless;
    if (!fire) {
        // Live play fires a finite path's events in its first cycle only, and never more than one cycle in a tick.
        for (qint64 finished = 0; finished < std::min<qint64>(cycle, finite ? 1 : ticks); ++finished)
            AddWholeCycle(due, finished);
    }
    if (finite && (travelled > CycleLength || (!fire && cycle > 0)))
        return;

    const auto timeInCycle = [&](qint64 distance) { return TicksToTime(distance % CycleLength / Step); };
    const TFixedTime now = timeInCycle(travelled);
    const TFixedTime previous = !fire ? 0 : ticks == 0 ? -OneTick : timeInCycle(travelled - Step);
    const bool newCycle = previous > now;
    const TFixedTime cycleTime = TicksToTime(CycleLength / Step);
    const TFixedTime base = TicksToTime(Start) + cycle * cycleTime;

    if (RunsForward(cycle)) {
        for (const auto& event : TimedEvents) {
            if (newCycle && PathType != adtReturn && event->Time > previous && event->Time < EventHorizon)
                due.push_back({event.get(), base - cycleTime + event->Time});
        }
        for (const auto& event : TimedEvents) {
            if (event->Time > now)
                break;
            const bool firedAtStart = fire && event->Time == 0 && ticks == 1 && Start == 0;
            const bool firedBefore = event->Time < previous || (event->Time > 0 && event->Time == previous);
            if (!firedAtStart && !firedBefore)
                due.push_back({event.get(), base + event->Time});
        }
    } else {
        for (const auto& event : TimedEvents | std::views::reverse) {
            if (!newCycle || event->Time < previous)
                break;
            if (event->Time < EventHorizon)
                due.push_back({event.get(), base + cycleTime - event->Time});
        }
        for (const auto& event : TimedEvents | std::views::reverse) {
            if (event->Time < cycleTime - now)
                break;
            if (event->Time < cycleTime - previous)
                due.push_back({event.get(), base + cycleTime - event->Time});
        }
    }
}

void TItemBase::AddWholeCycle(TFirings& due, qint64 cycle) const
{
    const TFixedTime cycleTime = TicksToTime(CycleLength / Step);
    const TFixedTime base = TicksToTime(Start) + cycle * cycleTime;
    if (RunsForward(cycle)) {
        for (const auto& event : TimedEvents) {
            if (event->Time >= EventHorizon)
                break;
            due.push_back({event.get(), base + event->Time});
        }
    } else {
        for (const auto& event : TimedEvents | std::views::reverse) {
            if (event->Time < EventHorizon)
                due.push_back({event.get(), base + cycleTime - event->Time});
        }
    }
}

// Events of an item without a path, and those that lie beyond the end of its motion.
void TItemBase::AddPlainTimeEvents(TFirings& due, int ticks, bool fire) const
{
    const TFixedTime now = TicksToTime(ticks);
    const TFixedTime previous = fire ? now - OneTick : 0;
    for (const auto& event : TimedEvents) {
        if (event->Time > now)
            break;
        const bool firedAtStart = fire && event->Time == 0 && now > 0 && Start == 0;
        const bool firedBefore = event->Time < previous || (event->Time > 0 && event->Time == previous);
        if (!firedAtStart && !firedBefore && event->Time >= EventHorizon)
            due.push_back({event.get(), TicksToTime(Start) + event->Time});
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
