/*
 * Keeps the open card's scenes and the pointers into them consistent. The constructor registers
 * the one host that CardHost returns. The pointers to the current scene, the pending scene and the
 * selection own nothing, so each Forget overload clears those that match an object being freed.
 */
#include "document/CardHost.h"

#include "document/ItemActions.h"
#include "document/ItemBase.h"
#include "foundation/Settings.h"
#include "foundation/WorkFolder.h"

#include <QScopeGuard>

namespace {
TCardHost* Host = nullptr;
}

TCardHost& CardHost()
{
    Q_ASSERT(Host);
    return *Host;
}

TCardHost::TCardHost()
    : Magazines{std::make_unique<TMediaUsage>(WorkDir + "Image/"),
                std::make_unique<TMediaUsage>(WorkDir + "Animation/"),
                std::make_unique<TMediaUsage>(WorkDir + "Sound/")}
{
    Q_ASSERT(!Host);
    Host = this;
}

TCardHost::~TCardHost()
{
    // The scenes go while Host is still set, because objects being freed call back to Forget and
    // need the host for it.
    Scenes.ClearItems();
    Host = nullptr;
}

void TCardHost::LogicalSetScene(TScene* scene)
{
    CurScene = scene;
    CurStage = scene ? scene->Stage.get() : nullptr;
}

TItemBase* TCardHost::AppendItem(std::unique_ptr<TItemBase> item) const
{
    return CurScene->PlaceItem(std::move(item));
}

void TCardHost::DeleteItem(TItemBase* item)
{
    // The item's destructor takes it out of the scene and frees the actions aimed at it.
    TScene* scene = item->OwnerScene();
    // Either branch frees the item, which is why its scene was fetched first.
    if (item->AddAction)
        item->AddAction->Delete();
    else
        scene->FreePlacedItem(item);
    scene->NormalizeAllTimeActions();
}

void TCardHost::DeleteScene(TScene* scene)
{
    Scenes.Delete(scene);
    for (const auto& remaining : Scenes) {
        remaining->RefreshGotoNames();
        remaining->NormalizeAllTimeActions();
    }
}

void TCardHost::LoadScenes(TTextStr& stream)
{
    // The new scenes are read in place, because their go-to actions look their targets up in `Scenes`.
    TBaseObjectCont<TScene> previous;
    Scenes.SwapItems(previous);
    // On a throw this swaps the old scenes back, and the partly read ones are freed with
    // `previous`.
    auto rollBack = qScopeGuard([&, transparentColor = Settings::TransparentColor] {
        Scenes.SwapItems(previous);
        Settings::TransparentColor = transparentColor;
    });

    Scenes.LoadRequired(stream, nullptr);
    if (Scenes.IsEmpty())
        TBaseObject::FailReading("Error.ReadingFile");
    for (const auto& scene : Scenes)
        scene->PrepareItems();

    rollBack.dismiss();
    // The old scenes are freed at the end of this function; CurScene has to be off them by then.
    LogicalSetScene(Scenes.First());
}

TRect TCardHost::GetStageRect() const
{
    if (!CurStage || !CurStage->BorderVisible || CurStage->BorderWidth <= 0)
        return StageRect;
    const TRect inner = StageRect.Shrunk(CurStage->BorderWidth);
    // A border of 200 on a stage of 400 by 300 puts Top at 200 and Bottom at 100: the result is an
    // empty rectangle at the middle, (200,150).
    if (inner.Left > inner.Right || inner.Top > inner.Bottom)
        return TRect::At({GetStageWidth() / 2, GetStageHeight() / 2}, 0, 0);
    return inner;
}

void TCardHost::Forget(const TScene* scene)
{
    // Goes through LogicalSetScene so that CurStage, which belongs to the scene, is cleared too.
    if (CurScene == scene)
        LogicalSetScene(nullptr);
    if (PendingScene == scene)
        PendingScene = nullptr;
}

void TCardHost::Forget(const TItemBase* item)
{
    if (SelItem == item)
        SelItem = nullptr;
}

void TCardHost::Forget(const TTimeActions* event)
{
    if (SelTimedEvent == event)
        SelTimedEvent = nullptr;
}
