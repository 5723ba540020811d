/*
 * Adds, copies, removes, switches and renames the scenes of an open card. The commands do nothing
 * unless the card is being edited, and take their undo entry before the scene list or a name
 * changes; AddScene leaves both to its caller. SetScene then makes the resulting scene current.
 */
#include "editor/OpenCard.h"

#include "foundation/Messages.h"

namespace {

// Goes through the save format: the scene is written to memory and loaded back, so the copy has
// items of its own.
std::unique_ptr<TScene> CopyOf(TScene& scene)
{
    TTextStrMem stream;
    scene.Save(stream, {});
    auto copy = TBaseObject::LoadRequired<TScene>(stream, nullptr);
    copy->PrepareItems();
    return copy;
}

} // namespace

TScene* TOpenCard::AddScene(bool duplicate)
{
    auto scene = duplicate ? CopyOf(*CurScene) : std::make_unique<TScene>();
    scene->SetName(UnusedSceneName());
    TScene* added = Scenes.Add(std::move(scene));
    if (CurScene)
        View.FillSceneCmb();
    return added;
}

// Go-to-scene actions are stored by name: a second scene of one name would take over their links.
QString TOpenCard::UnusedSceneName() const
{
    // With three scenes the first try is "Scene 4"; if that name is taken, "Scene 5", and so on.
    for (int number = Scenes.Count() + 1;; ++number) {
        const QString name = "Scene " + QString::number(number);
        if (std::ranges::find(Scenes, name, &TScene::Name) == Scenes.end())
            return name;
    }
}

void TOpenCard::NewScene(bool duplicate)
{
    if (!IsEditing())
        return;
    SaveUndo(duplicate ? TUndoAction::DuplicateScene : TUndoAction::NewScene);
    SetScene(AddScene(duplicate));
    UpdateStage();
}

void TOpenCard::RemoveScene()
{
    if (!IsEditing() || !Confirm("Confirm.RemoveScene", CurScene->Name))
        return;
    // The only scene is not deleted here, because Scenes.First() below needs another one to be
    // left.
    if (Scenes.Count() == 1)
        return ClearCard();
    Deselect();
    SaveUndo(TUndoAction::RemoveScene);
    DeleteScene(CurScene);
    SetScene(Scenes.First());
    UpdateStage();
}

void TOpenCard::GotoScene(int index)
{
    if (!IsEditing() || index < 0 || index >= Scenes.Count() || Scenes[index] == CurScene)
        return;
    SetScene(Scenes[index]);
    UpdateStage();
}

void TOpenCard::RenameScene(const QString& name)
{
    const QString trimmed = name.trimmed();
    if (!IsEditing() || trimmed.isEmpty() || trimmed == CurScene->Name)
        return;
    SaveUndo(TUndoAction::RenameScene);
    CurScene->SetName(trimmed.left(SceneNameLength));
    SetScene(CurScene);
}

QString TOpenCard::SceneTitle(const TScene* scene) const
{
    return scene->Name + (scene->IsLinked(Scenes.First()) ? "" : " (unlinked)");
}
