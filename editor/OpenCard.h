#pragma once

#include "document/CardHost.h"
#include "editor/CardView.h"
#include "editor/StagePainter.h"
#include "media/Magazines.h"

#include <functional>

enum TEditMode {
    emNone = 0, ///< Until the window first paints.
    emEditing = 1,
    emPath = 3, ///< The path editor has the stage.
    emPlaying = 4
};

/// The card in the editor: what is current and selected, and the commands that change it. It knows no widget.
///
/// Every command checks for itself that it can run, and does nothing otherwise.
class TOpenCard final : public TCardHost {
public:
    /// ClearCard must follow, once the view is ready to be called.
    explicit TOpenCard(TCardView& view);

    // State (OpenCard.cpp).

    /// Makes this a new card with one empty scene, of the preferred size.
    void ClearCard();
    void SaveUndo(TUndoAction action) override;
    void SetScene(TScene* scene) override;
    void SetCurTimeLine(int frame) override;
    void SetEditMode(TEditMode mode);
    void SetCaption();
    /// Leaves SelPart to the caller.
    void SelectItem(TItemBase* item);
    /// Whether commands may run: neither play nor the path editor has the stage.
    bool IsEditing() const { return EditMode != emPath && EditMode != emPlaying; }

    /// Brings the scene to the edited frame and draws it; does nothing during play.
    void UpdateStage() override;
    void RedrawBackground() override { Painter.RedrawBackground(); }
    /// Applies StageRect.
    void ResizeStage();

    // Scenes (SceneCommands.cpp).

    /// Appends an empty scene or a copy of the current one, under a name of its own.
    TScene* AddScene(bool duplicate);
    /// The commands Add Scene and Duplicate Scene.
    void NewScene(bool duplicate);
    /// The command Delete Scene; asks first.
    void RemoveScene();
    void GotoScene(int index);
    /// The name, marked when play cannot get there from the first scene.
    QString SceneTitle(const TScene* scene) const;

    // Items (ItemCommands.cpp).

    TItemBase* AddItem(std::unique_ptr<TItemBase> item);
    void InsertTextItem();
    void InsertImageItems() { InsertMediaItems(mkImage); }
    void InsertAnimItems() { InsertMediaItems(mkAnimation); }
    void InsertBackground();
    /// Deletes the selected item, or the picture of the selected background.
    void RemoveSelectedItem();
    void Deselect();
    void MoveSelectedItem(QPoint shift);

    bool CanEditItem() const { return IsEditing() && SelItem; }
    bool CanRemove() const;
    bool CanPaste() const { return IsEditing() && ClipStream.Mode == smCopy; }
    void CutSelectedItem();
    void CopySelectedItem();
    void PasteItem();
    void DuplicateSelectedItem();
    /// Shows the mirrored twin of the selected picture or animation.
    void FlipSelectedItem();
    bool CanFlip() const;

    void TopLayer() { MoveToLayer(TUndoAction::LayerTop, GetItemCount()); }
    void BottomLayer() { MoveToLayer(TUndoAction::LayerBottom, -GetItemCount()); }
    void LayerUp() { MoveToLayer(TUndoAction::LayerUp, 1); }
    void LayerDown() { MoveToLayer(TUndoAction::LayerDown, -1); }

    TCardView& View;
    /// In the card's place from the start, so that everything the card reads counts its media there.
    TCardMagazines Media{*this};
    TStagePainter Painter{*this};
    TBezierForm BezierForm{Painter};

    TEditMode EditMode = emNone;
    /// The frame shown while editing.
    int CurFrame = 0;
    TStagePart SelPart = spBackground;
    /// The selected node or timed event of SelItem.
    int SelIndex = 0;
    /// During play, the click cursor of the item under the pointer.
    const TMaskedBitmap* HoverCursor = nullptr;

    QString ProjectName = "Untitled";
    /// Empty for a card that was never saved.
    QString ProjectFile;

    /// The commands that ran since the card was cleared, oldest first, at most `UndoMaxCount`.
    std::vector<TUndoAction> UndoList;
    /// Called with each of them while the card is still as it was before.
    std::function<void(TUndoAction)> OnSaveUndo;

private:
    /// Ends showing the items as play left them.
    void ForgetPlayVisibility();
    void InsertMediaItems(TMediaKind kind);
    void SelectInsertedItem(TItemBase* item);
    void DeleteSelectedItem();
    void MoveToLayer(TUndoAction action, int steps);
    QString UnusedSceneName() const;

    /// The private clipboard; it holds an item when its mode is smCopy.
    TTextStrMem ClipStream;

    // Held for the whole run, so that they are decoded only once.
    const TPooledBitmap DefaultCursor = UseCursor(DefaultCursorName);
    const TPooledBitmap DummyBitmap = UseDummyBitmap();
};
