#include "document/PlayLoop.h"

#include "document/CardHost.h"
#include "document/ItemBase.h"
#include "document/SoundActions.h"
#include "platform/Sound.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <ranges>
#include <tuple>

namespace {

// Fires the events of the tick, back to front. An item that an action brings on stage after its turn has passed
// fires in a further round, so that every item begins to fire at the tick it comes on stage.
void FireItems(std::vector<TItemBase*> waiting, int tick)
{
    for (bool fired = true; fired;) {
        fired = false;
        std::vector<TItemBase*> passedOver;
        for (TItemBase* item : waiting) {
            if (item->OnStage) {
                item->FireTimeActions(tick, true);
                fired = true;
            } else {
                passedOver.push_back(item);
            }
        }
        waiting = std::move(passedOver);
    }
}

std::vector<TItemBase*> OffStage(const std::vector<TItemBase*>& items)
{
    std::vector<TItemBase*> offStage;
    std::ranges::copy_if(items, std::back_inserter(offStage), [](const TItemBase* item) { return !item->OnStage; });
    return offStage;
}

} // namespace

void TPlayLoop::Start()
{
    LoopingSoundAction = nullptr;
    EnterScene();
    GotoPendingScene();
}

void TPlayLoop::StartAt(int frame)
{
    LoopingSoundAction = nullptr;
    PlayFrame = frame;
    Card.PendingScene = nullptr;
    RebuildFrame(Card, frame);
}

void TPlayLoop::EnterScene()
{
    PlayFrame = 0;
    Card.PendingScene = nullptr;
    Card.CurStage->ResetPlayState();
    for (TItemBase* item : Card.CurItems())
        item->Rewind(true);
    FireItems(Card.CurItems(), 0);
    // As at every later tick, the items move after the events: what tick 0 brings on stage shows its own tick 0,
    // not what an earlier play or frame left in it.
    for (TItemBase* item : Card.CurItems())
        item->MoveToTime(0);
}

void TPlayLoop::Tick()
{
    ++PlayFrame;
    FireItems(Card.CurItems(), PlayFrame);
    if (Card.PendingScene)
        return GotoPendingScene();
    for (TItemBase* item : Card.CurItems())
        item->MoveToTime(PlayFrame);
}

void TPlayLoop::Click(QPoint point)
{
    TItemBase* clicked = HitTestClickable(point);
    if (!clicked)
        return GotoPendingScene();
    const std::vector<TItemBase*> offStage = OffStage(Card.CurItems());
    clicked->FireUserEvents(PlayFrame);
    // What the click brings on stage fires its first events now, not a tick late.
    FireItems(offStage, PlayFrame);
    GotoPendingScene();
}

void TPlayLoop::Stop()
{
    SoundPlayer().StopAll();
    Card.PendingScene = nullptr;
    for (TItemBase* item : Card.CurItems())
        item->StopPlayback();
}

TItemBase* TPlayLoop::HitTestClickable(QPoint point) const
{
    for (TItemBase* item : Card.CurItems() | std::views::reverse) {
        if (item->Visible && item->PtInItem(point))
            return item;
    }
    return nullptr;
}

void TPlayLoop::GotoPendingScene()
{
    if (!Card.PendingScene)
        return;
    Card.SetScene(Card.PendingScene);
    EnterScene();
}

void RebuildFrame(TCardHost& card, int frame)
{
    card.CurStage->ResetPlayState();
    std::vector<TItemBase*> offStage = card.CurItems();
    for (TItemBase* item : offStage)
        item->Rewind(false);

    // Events are replayed in the order in which play meets them: by tick, by round and by layer, as FireItems takes
    // them; what one does depends on what other items' events did before. An item's own join the queue when it comes
    // on stage, in the round of the event that brought it, or in the next when its turn had passed.
    using TPlace = std::tuple<int, int, int>;
    std::multimap<TPlace, TFiring> queue;
    const auto enqueueWhenOnStage = [&](const TItemBase* item, TPlace bringer) {
        if (!item->OnStage)
            return false;
        const auto [broughtAt, round, bringerLayer] = bringer;
        const int layer = card.CurScene->IndexOf(item);
        const int firstRound = layer < bringerLayer ? round + 1 : round;
        for (const TFiring& due : item->DueEvents(frame, false)) {
            const int tick = WholeTicks(due.Time);
            queue.emplace(TPlace(tick, tick == broughtAt ? firstRound : 0, layer), due);
        }
        return true;
    };
    std::erase_if(offStage, [&](const TItemBase* item) { return enqueueWhenOnStage(item, {-1, 0, -1}); });
    while (!queue.empty()) {
        auto next = queue.extract(queue.begin());
        next.mapped().Event->Fire(next.mapped().Time, false);
        std::erase_if(offStage, [&](const TItemBase* item) { return enqueueWhenOnStage(item, next.key()); });
    }

    for (TItemBase* item : card.CurItems())
        item->MoveToTime(frame);
}
