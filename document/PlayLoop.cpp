#include "document/PlayLoop.h"

#include "document/CardHost.h"
#include "document/ItemBase.h"
#include "document/SoundActions.h"
#include "platform/Sound.h"

#include <ranges>

void TPlayLoop::Start()
{
    Begin(0, true);
}

void TPlayLoop::StartAt(int frame)
{
    Begin(frame, false);
}

void TPlayLoop::Begin(int frame, bool fromStart)
{
    LoopingSoundAction = nullptr;
    EnterScene(frame, fromStart);
    GotoPendingScene();
}

void TPlayLoop::EnterScene(int frame, bool fromStart)
{
    PlayFrame = frame;
    Card.PendingScene = nullptr;
    Card.CurStage->ResetPlayState();
    for (TItemBase* item : Card.CurItems()) {
        item->Rewind(fromStart);
        item->MoveToTime(frame);
    }
    for (TItemBase* item : Card.CurItems())
        item->FireTimeActions(frame, fromStart);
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
    EnterScene(0, true);
}

void RebuildFrame(TCardHost& card, int frame)
{
    card.CurStage->ResetPlayState();
    std::vector<TItemBase*> waiting = card.CurItems();
    for (TItemBase* item : waiting)
        item->Rewind(false);

    // Replayed events bring further items on stage, whose own events the next pass replays.
    for (;;) {
        const auto appeared = std::ranges::stable_partition(waiting, [](TItemBase* item) { return !item->Visible; });
        if (appeared.empty())
            break;
        for (TItemBase* item : appeared)
            item->MoveToTime(frame);
        for (TItemBase* item : appeared)
            item->FireTimeActions(frame, false);
        waiting.erase(appeared.begin(), appeared.end());
    }
    for (TItemBase* item : card.CurItems())
        item->MoveToTime(frame);
}
