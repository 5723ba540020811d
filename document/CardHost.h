#pragma once

#include "document/CardDialogs.h"
#include "document/MediaUsage.h"
#include "document/SceneUnit.h"
#include "document/UndoAction.h"
#include "foundation/Geometry.h"

#include <array>

/// The open card as scenes, items and actions see it: its state, and the requests that the editor answers.
/// One exists at a time; it must outlive every object of the card.
class TCardHost {
public:
    TCardHost();
    TCardHost(const TCardHost&) = delete;
    TCardHost& operator=(const TCardHost&) = delete;
    virtual ~TCardHost();

    virtual void SaveUndo(TUndoAction action) = 0;
    virtual void UpdateStage() = 0;
    virtual void RedrawBackground() = 0;
    /// Sets the frame shown while editing.
    virtual void SetCurTimeLine(int frame) = 0;
    /// Switches to the scene, for the user to see.
    virtual void SetScene(TScene* scene) = 0;

    /// Makes the scene the current one without redrawing anything.
    void LogicalSetScene(TScene* scene);
    int CurSceneIndex() const { return Scenes.IndexOf(CurScene); }
    /// The current scene's items, back to front.
    std::vector<TItemBase*>& CurItems() const { return CurScene->Items; }
    TItemBase* GetItem(int index) const { return CurItems().at(index); }
    int GetItemCount() const { return static_cast<int>(CurItems().size()); }
    /// Places the item in the current scene, in front of the others.
    TItemBase* AppendItem(std::unique_ptr<TItemBase> item) const;

    /// Frees the item with every action aimed at it; events that are left without actions go too.
    void DeleteItem(TItemBase* item);
    /// Frees the scene with every action that leads to it; events that are left without actions go too.
    void DeleteScene(TScene* scene);
    /// Replaces the scenes by those of the stream and makes the first the current one.
    /// When the stream is damaged, it throws and the card stays as it was.
    void LoadScenes(TTextStr& stream);

    int GetStageWidth() const { return StageRect.Right; }
    int GetStageHeight() const { return StageRect.Bottom; }
    /// The part of the stage inside a visible border.
    TRect GetStageRect() const;

    TMediaUsage& Magazine(TMediaKind kind) const { return *Magazines[kind]; }

    // Called by objects that are being freed, so that nothing here is left pointing at them.
    void Forget(const TScene* scene);
    void Forget(const TItemBase* item);
    void Forget(const TTimeActions* event);

    std::array<std::unique_ptr<TMediaUsage>, MediaKindCount> Magazines;
    std::unique_ptr<TCardDialogs> Dialogs = std::make_unique<TCardDialogs>();

    /// One size for every scene; Left and Top are 0.
    TRect StageRect;
    TBaseObjectCont<TScene> Scenes;
    TScene* CurScene = nullptr;
    TStage* CurStage = nullptr;

    TItemBase* SelItem = nullptr;
    TTimeActions* SelTimedEvent = nullptr;
    bool ShowTimedEvents = true;
    bool PathBlinking = false;
    bool PathBlinkPhase = false;

    /// Where play goes after this tick's events.
    TScene* PendingScene = nullptr;
    /// The sound that an action started last.
    QString LoopSoundName;

    /// Something was changed since the card was last begun, opened or saved.
    bool Modified = false;
};

/// The host that exists.
TCardHost& CardHost();
