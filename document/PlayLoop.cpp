#include "document/PlayLoop.h"

#include "document/CardHost.h"
#include "document/ItemBase.h"
#include "document/SoundActions.h"
#include "platform/Sound.h"

#include <map>
#include <ranges>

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
    for (TItemBase* item : Card.CurItems()) {
        item->Rewind(true);
        item->MoveToTime(0);
    }
    for (TItemBase* item : Card.CurItems())
        item->FireTimeActions(0, true);
}

void TPlayLoop::Tick()
{
    ++PlayFrame;
    for (TItemBase* item : Card.CurItems())
        item->FireTimeActions(PlayFrame, true);
    if (Card.PendingScene)
        return GotoPendingScene();
    for (TItemBase* item : Card.CurItems())
        item->MoveToTime(PlayFrame);
}

void TPlayLoop::Click(QPoint point)
{
    if (TItemBase* item = HitTestClickable(point))
        item->FireUserEvents(PlayFrame);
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

    // Events are replayed in the order in which play meets them, by tick and then by layer: what one does depends on
    // what other items' events did before. An item's own join the queue when it comes on stage.
    std::multimap<std::pair<int, int>, TFiring> queue;
    const auto enqueueWhenOnStage = [&](const TItemBase* item) {
        for (const TFiring& due : item->DueEvents(frame, false))
            queue.emplace(std::pair(WholeTicks(due.Time + OneTick - 1), card.CurScene->IndexOf(item)), due);
        return item->OnStage;
    };
    std::erase_if(offStage, enqueueWhenOnStage);
    while (!queue.empty()) {
        const TFiring next = queue.extract(queue.begin()).mapped();
        next.Event->Fire(next.Time, false);
        std::erase_if(offStage, enqueueWhenOnStage);
    }

    for (TItemBase* item : card.CurItems())
        item->MoveToTime(frame);
}
