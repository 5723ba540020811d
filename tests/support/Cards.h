#pragma once

#include "document/CardHost.h"
#include "document/ItemActions.h"
#include "document/ItemBase.h"
#include "document/ItemImage.h"
#include "document/ItemText.h"
#include "document/SoundActions.h"
#include "document/StageActions.h"
#include "platform/Sound.h"
#include "tests/support/Fixtures.h"

// Builders of small cards. They work on the current scene of whichever host exists.

void PrintTo(const PackedPoint& point, std::ostream* out);
void PrintTo(const TItemHit& hit, std::ostream* out);

/// Takes the place of the loudspeaker while it lives.
class TSoundRecorder final : public TSoundPlayer {
public:
    TSoundRecorder() { SetSoundPlayer(this); }
    ~TSoundRecorder() override { SetSoundPlayer(nullptr); }

    void PlayFile(const QString& path, bool loop) override;
    void PlayData(const QByteArray& wave, bool loop) override
    {
        Heard.append(QString("%1 %2 bytes").arg(loop ? "loop" : "play").arg(wave.size()));
    }
    void StopAll() override { Heard.append("stop"); }

    /// "play <file>", "loop <file>" or "stop".
    QStringList Heard;
};

/// A started program without a card. Its working folder holds the pictures "box" (20 by 10, red) and "ring"
/// (20 by 20, blue, transparent but for a rim of 4 pixels), and the animation "walk" (4 frames of 10 by 10).
class TCardTest : public TProgramTest {
protected:
    TCardTest();
    ~TCardTest() override;

    static void WriteMedia();
    /// Copies "apple", the animation "bird" (6 frames) and "meadow" from the default library, for screenshots.
    static void WriteLibraryMedia();

    TSoundRecorder Sounds;
};

/// A card of one scene "One" with a stage of 400 by 200, and no editor.
class TBareCard final : public TCardHost {
public:
    TBareCard();

    void SaveUndo(TUndoAction action) override { UndoList.push_back(action); }
    void UpdateStage() override {}
    void RedrawBackground() override {}
    void SetCurTimeLine(int frame) override { CurFrame = frame; }
    void SetScene(TScene* scene) override { LogicalSetScene(scene); }

    std::vector<TUndoAction> UndoList;
    int CurFrame = 0;
};

class TDocumentTest : public TCardTest {
protected:
    TBareCard Card;
};

/// From (0, 0) to (120, 0) with a sample every 10 pixels: 24 ticks at the default speed of 5.
inline const TPointList StraightPath = {{0, 0}, {60, 0}, {120, 0}};

/// Does not become the current scene.
TScene* AddScene(const QString& name);

// Items that are not in the scene yet.
std::unique_ptr<TItemBase> MakeImage(const QString& name = "box", const TPointList& path = {{50, 50}});
std::unique_ptr<TItemBase> MakeAnim(const QString& name = "walk", int frames = 4, const TPointList& path = {{50, 50}});
std::unique_ptr<TItemBase> MakeText(const QStringList& lines, const TPointList& path = {{50, 50}});

/// Puts the item into the scene, numbered and rewound.
TItemBase* Place(std::unique_ptr<TItemBase> item);
TItemBase* SetEnds(TItemBase* item, TAnimDirType type, int repeatCount);

inline TItemAnim& AnimOf(const TItemBase* item)
{
    return dynamic_cast<TItemAnim&>(*item->CurGraphic);
}

inline TItemText& TextOf(const TItemBase* item)
{
    return dynamic_cast<TItemText&>(*item->CurGraphic);
}

/// The actions of the item's event at that tick, which is made when there is none.
TActionList& At(TItemBase* item, int tick);

inline TActionList& OnClick(TItemBase* item)
{
    return item->GetUserEvents();
}

TItemBase* ItemOf(const TActionList& list);

/// Appends an action that `setUp` has filled in.
template <class TAction, class TSetUp>
TAction* Append(TActionList& list, TSetUp setUp)
{
    auto action = std::make_unique<TAction>(ItemOf(list));
    setUp(*action);
    return static_cast<TAction*>(AppendAction(list, std::move(action)));
}

/// Show, hide, freeze or resume; a null target is the background.
template <class TAction>
TAction* Aim(TActionList& list, const TItemBase* target)
{
    return Append<TAction>(list, [&](TAction& action) { action.ItemIndex = action.OwnerScene()->IndexOf(target); });
}

/// Add or replace; gives the item.
template <class TAction = TActionAddItem>
TItemBase* Bring(TActionList& list, std::unique_ptr<TItemBase> item)
{
    return Append<TAction>(list, [&](TAction& action) { action.SetItem(std::move(item))->AssignNumber(); })->Item.get();
}

TActionGotoScene* GoTo(TActionList& list, const QString& sceneName);
TActionChangeColor* Tint(TActionList& list, TColor color);
TActionPlaySound* Play(TActionList& list, const QString& sound, bool loop = false);
TActionStopSound* Silence(TActionList& list, const QString& sound);

/// Adds a second scene "Two" and fills both with every kind of graphic and of action; the first scene must be "One".
void BuildFullCard();

/// The lines of the object's record, joined by "|".
QString Record(TBaseObject& object, TStreamMode mode = smProject);
/// The same for all scenes of the card, and the way back.
QString SaveCard();
void LoadCard(const QString& record, bool oldFormat = false);

/// Everything that play decides about the current scene. A graphic off stage keeps whatever it showed last.
QString PlayState(const TCardHost& card);

/// Everything about the current scene that a viewer could see.
QString VisibleState();
