/*
 * Builds the actions for one event and gathers the choices from which the user picks them. The
 * entry lists carry item indexes of the current scene, which the matching Add methods take back,
 * so the scene and its item order must stay the same in between. Each new action gets the event's
 * item as owner and goes through Append, which hands it to the event's list. Methods that ask the
 * user do so before they append, so cancelling leaves the list as it was.
 */
#include "editor/NewActions.h"

#include "document/ItemActions.h"
#include "document/ItemImage.h"
#include "document/ItemText.h"
#include "document/Japanese.h"
#include "document/SoundActions.h"
#include "document/StageActions.h"
#include "editor/OpenCard.h"

bool IsAnimation(const TGfxItemBase* graphic)
{
    // The class name is compared because a cast would also accept classes derived from the
    // animation. A null graphic is answered with false.
    return graphic && graphic->ClassName() == "TItemAnim";
}

TNewActions::TNewActions(TOpenCard& card, TActionList& actions, TItemBase& owner, bool userEvent)
    : Card(card), Actions(actions), Owner(owner), UserEvent(userEvent)
{
}

// Links the action to its list and gives up ownership to it. The returned pointer is only
// borrowed; callers use it to fill in the remaining fields.
template <class TAction>
TAction* TNewActions::Append(std::unique_ptr<TAction> action)
{
    // This must come before the move in the next statement, which leaves `action` empty.
    action->Container = &Actions;
    return static_cast<TAction*>(Actions.Add(std::move(action)));
}

int TNewActions::AddItemAction(TAddedGraphic graphic)
{
    TScene* scene = Card.CurScene;
    // Text is plain text here also for the Japanese program.
    switch (graphic) {
    case agText:
        return AddItem(NewItem<TItemText>(scene), false);
    case agImage:
        return AddItem(NewItem<TItemImage>(scene), false);
    case agAnimation:
        return AddItem(NewItem<TItemAnim>(scene), false);
    }
    // Reached only by a value outside the enumeration; nothing is added then.
    return 0;
}

int TNewActions::AddReplaceAction()
{
    // The owner's first graphic decides the kind. Animation is tested by name before the cast to
    // TItemImage, since an animation can pass that cast too. Anything that is neither a picture
    // nor Japanese text becomes plain text.
    const TGfxItemBase* first = Owner.Graphics.First();
    TScene* scene = Card.CurScene;
    std::unique_ptr<TItemBase> item;
    if (first->ClassName() == "TItemAnim")
        item = NewItem<TItemAnim>(scene);
    else if (dynamic_cast<const TItemImage*>(first))
        item = NewItem<TItemImage>(scene);
    else if (first->ClassName() == "TItemJapText")
        item = NewItem<TItemJapText>(scene);
    else
        item = NewItem<TItemText>(scene);
    // The new path starts where the owner stands now, which need not be the first point of the
    // owner's own path.
    item->ControlPoints.front() = PackedPoint(Owner.Position);
    return AddItem(std::move(item), true);
}

// Lets the user edit the item and, if that succeeds, wraps it in an add or replace action. On
// cancel, the item is destroyed with the parameter and 0 is returned.
int TNewActions::AddItem(std::unique_ptr<TItemBase> item, bool replace)
{
    const bool edited = item->EditMedia();
    if (edited) {
        std::unique_ptr<TActionAddItem> action =
            replace ? std::make_unique<TActionReplaceItem>(&Owner) : std::make_unique<TActionAddItem>(&Owner);
        // The item is marked while this function still owns it; SetItem below takes it over, and
        // `item` is empty afterwards.
        item->UserAdded = UserEvent;
        TActionAddItem* added = Append(std::move(action));
        added->SetItem(std::move(item))->AssignNumber();
    }
    // The cast list and the stage are refreshed after a cancelled edit as well.
    Card.View.RedrawCastList();
    Card.UpdateStage();
    return edited ? 1 : 0;
}

std::vector<TChoiceEntry> TNewActions::ShowHideEntries() const
{
    std::vector<TChoiceEntry> entries;
    if (const TStage& stage = *Card.CurStage; !stage.ImageName.isEmpty())
        entries.push_back(
            {stage.TileStyle == tsTile ? "Background tile" : "Background image", TActionShowHideItem::BackgroundIndex});
    for (int i = 0; i < Card.GetItemCount(); ++i)
        entries.push_back({Card.GetItem(i)->ClassDesc() + ": " + Card.GetItem(i)->Name, i});
    return entries;
}

std::vector<TChoiceEntry> TNewActions::AnimationEntries() const
{
    std::vector<TChoiceEntry> entries;
    for (int i = 0; i < Card.GetItemCount(); ++i) {
        // The entry keeps the index in the scene, not its place in this list. With a text, an
        // animation, an image and another animation, the entries carry 1 and 3.
        if (IsAnimation(Card.GetItem(i)->CurGraphic))
            entries.push_back({Card.GetItem(i)->Name, i});
    }
    return entries;
}

// Makes one action of the given class per index, in the order given. The show, hide, freeze and
// continue commands differ only in that class.
template <class TAction>
int TNewActions::AddTargetActions(const std::vector<int>& itemIndexes)
{
    // The background has no item, so its special index is turned into a null target; other indexes
    // must be valid in the current scene.
    for (const int index : itemIndexes) {
        auto action = std::make_unique<TAction>(&Owner);
        action->ItemIndex = index;
        Append(std::move(action))
            ->SetTarget(index == TActionShowHideItem::BackgroundIndex ? nullptr : Card.GetItem(index));
    }
    return static_cast<int>(itemIndexes.size());
}

int TNewActions::AddShowHideActions(const std::vector<int>& itemIndexes, bool show)
{
    return show ? AddTargetActions<TActionShowItem>(itemIndexes) : AddTargetActions<TActionHideItem>(itemIndexes);
}

int TNewActions::AddAnimationActions(const std::vector<int>& itemIndexes, bool freeze)
{
    return freeze ? AddTargetActions<TActionStopAnim>(itemIndexes) : AddTargetActions<TActionContAnim>(itemIndexes);
}

int TNewActions::AddPlaySound()
{
    QString name;
    // An accepted dialog with an empty name counts as cancelled, so that no action is left without
    // a sound.
    if (!Card.Dialogs->ChooseSound(name) || name.isEmpty())
        return 0;
    auto* action = Append(std::make_unique<TActionPlaySound>(&Owner));
    action->SetSound(name);
    action->Loop = Card.Dialogs->ChosenSoundLooped();
    return 1;
}

QStringList TNewActions::StopSoundNames()
{
    QStringList names;
    for (const QString& name : SoundNameList) {
        // Names that differ only in case count as the same sound, and the spelling met first is
        // kept.
        if (!names.contains(name, Qt::CaseInsensitive))
            names.append(name);
    }
    return names;
}

int TNewActions::AddStopSounds(const QStringList& names)
{
    for (const QString& name : names)
        Append(std::make_unique<TActionStopSound>(&Owner))->SoundName = name;
    return static_cast<int>(names.size());
}

QStringList TNewActions::SceneNames() const
{
    QStringList names;
    for (const auto& scene : Card.Scenes)
        names.append(scene->Name);
    return names;
}

int TNewActions::AddGotoScene(TSceneChoice choice, int sceneIndex)
{
    TScene* scene = nullptr;
    if (choice == scExistingScene) {
        // The index is checked only in this branch, so callers may pass any number for a blank or
        // copied scene.
        if (sceneIndex < 0 || sceneIndex >= Card.Scenes.Count())
            return 0;
        scene = Card.Scenes[sceneIndex];
    } else {
        scene = Card.AddScene(choice == scCopyScene);
    }
    Append(std::make_unique<TActionGotoScene>(&Owner))->SetScene(scene);
    return 1;
}

int TNewActions::AddGotoURL()
{
    // These values fill the dialog at first and are overwritten through the references.
    QString url = "http://www.";
    QString frame;
    bool relative = false;
    if (!Card.Dialogs->EditURL(url, frame, relative))
        return 0;
    auto* action = Append(std::make_unique<TActionGotoURL>(&Owner));
    action->URL = url;
    action->Frame = frame;
    action->RelativeURL = relative;
    return 1;
}

int TNewActions::AddChangeColor()
{
    // The dialog starts from the stage's present colour and writes the choice into this copy; the
    // stage itself keeps its colour here.
    TColor color = Card.CurStage->Color;
    if (!Card.Dialogs->ChooseColor(color))
        return 0;
    Append(std::make_unique<TActionChangeColor>(&Owner))->Color = color;
    return 1;
}

QString TNewActions::OwnerKind() const
{
    return Owner.ClassDesc();
}
