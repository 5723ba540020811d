#pragma once

#include "document/ActionBase.h"

#include <QStringList>

#include <vector>

class TOpenCard;
class TGfxItemBase;

/// What an add-item action brings on stage.
enum TAddedGraphic { agText, agImage, agAnimation };

/// How a go-to-scene action finds its scene; the numbers are the tags of the chooser's buttons.
enum TSceneChoice { scBlankScene = 1, scExistingScene = 2, scCopyScene = 3 };

/// One line of the chooser and the item it stands for: an index in the current scene's items, or
/// TActionShowHideItem::BackgroundIndex for the stage's background picture.
struct TChoiceEntry {
    QString Text;
    int ItemIndex;
    bool operator==(const TChoiceEntry&) const = default;
};

/// Makes the actions that the new-action dialog offers and appends them to the list of one event, with the event's
/// item as their owner. Each Add answers how many actions it made; those that ask the user make none when cancelled.
class TNewActions {
public:
    TNewActions(TOpenCard& card, TActionList& actions, TItemBase& owner, bool userEvent);

    /// A new item, edited in the media browser or the text dialog first.
    int AddItemAction(TAddedGraphic graphic);
    /// A new item of the owner's kind that takes the owner's place.
    int AddReplaceAction();

    /// The stage's background picture, when there is one, then every item of the scene.
    std::vector<TChoiceEntry> ShowHideEntries() const;
    int AddShowHideActions(const std::vector<int>& itemIndexes, bool show);
    /// Only the animations of the scene.
    std::vector<TChoiceEntry> AnimationEntries() const;
    int AddAnimationActions(const std::vector<int>& itemIndexes, bool freeze);
    bool HasAnimations() const { return !AnimationEntries().empty(); }

    /// The sound chosen in the sound magazine.
    int AddPlaySound();
    /// The sounds that play-sound actions start, each once.
    static QStringList StopSoundNames();
    int AddStopSounds(const QStringList& names);

    QStringList SceneNames() const;
    /// `sceneIndex` counts only for an existing scene; the others append a scene to the card.
    int AddGotoScene(TSceneChoice choice, int sceneIndex);
    int AddGotoURL();
    int AddChangeColor();

    /// "Image", "Animation" or "Text": what Replace makes.
    QString OwnerKind() const;

private:
    template <class TAction>
    TAction* Append(std::unique_ptr<TAction> action);
    int AddItem(std::unique_ptr<TItemBase> item, bool replace);
    template <class TAction>
    int AddTargetActions(const std::vector<int>& itemIndexes);

    TOpenCard& Card;
    TActionList& Actions;
    TItemBase& Owner;
    bool UserEvent;
};

/// Whether the graphic is an animation, and not some other kind built on one.
bool IsAnimation(const TGfxItemBase* graphic);
