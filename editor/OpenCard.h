#pragma once

#include "document/CardHost.h"
#include "editor/CardView.h"
#include "editor/ProjectFiles.h"
#include "editor/StagePainter.h"
#include "editor/UndoUnit.h"
#include "media/Magazines.h"

#include <functional>
#include <optional>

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
    static constexpr int SceneNameLength = 30;
    /// Renames the current scene; an empty name keeps the old one.
    void RenameScene(const QString& name);
    /// The name, marked when play cannot get there from the first scene.
    QString SceneTitle(const TScene* scene) const;

    // Undo (UndoUnit.cpp).

    /// Appends a snapshot of the card, as it is now, to the list.
    void PushUndo(TUndoList& list, TUndoAction action, bool clearRedo);
    /// Puts the card back as the newest entry of `from` has it, and keeps the card as it was in `to`.
    /// When the entry cannot be read, it throws and leaves the card and the lists as they were.
    void RestoreUndo(TUndoList& from, TUndoList& to);
    void Undo() { RestoreUndo(UndoList, RedoList); }
    void Redo() { RestoreUndo(RedoList, UndoList); }
    bool CanUndo() const { return IsEditing() && !UndoList.IsEmpty(); }
    bool CanRedo() const { return IsEditing() && !RedoList.IsEmpty(); }

    // Menu commands (MenuCommands.cpp).

    /// Moves the selected item's path so that it starts at the centre of the stage.
    void CenterSelectedItem();
    /// Mirrors the selected picture or animation.
    void FlipSelectedItem();
    /// Lets the user choose another medium or text for the selected item, or another picture for the background.
    void ReplaceSelection();
    /// Whether any scene has an item or a background picture.
    bool HasPictures() const;
    /// Only while the card has no pictures; else it warns. True when `choose` gave another colour, which is then
    /// the transparent colour.
    bool ChangeTransparentColor(const std::function<bool(TColor&)>& choose);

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

    void TopLayer() { MoveToLayer(TUndoAction::LayerTop, GetItemCount()); }
    void BottomLayer() { MoveToLayer(TUndoAction::LayerBottom, -GetItemCount()); }
    void LayerUp() { MoveToLayer(TUndoAction::LayerUp, 1); }
    void LayerDown() { MoveToLayer(TUndoAction::LayerDown, -1); }

    // Paths and events of the selected item (PathCommands.cpp).

    /// Closes the control points into a loop, or opens a loop that was closed so; the caller takes the undo entry.
    void SetAnimDirType(TAnimDirType newType);
    /// One of the four path kinds of the menus: 0 closed loop, 1 repeat, 2 once, 3 back and forth.
    void SetPathType(int number);
    /// Leaves the item standing where it is now.
    void RemovePath();
    void ReverseSelectedItemPath();
    void TrimSelectedItemPath();
    void StraightenSelectedItemPath();
    void SaveSelectedItemPath();
    void LoadItemPath();
    /// On the path node SelIndex.
    void RemoveSelectedPoint();
    /// On the path node SelIndex, which must be a handle.
    void AddPointAtSelection();
    /// Goes to the frame at which the item passes the node SelIndex.
    void JumpToSelectedPoint();
    void DeleteSelectedEvent();
    void ToggleTimedEvents();
    void SelectTimedEvent(int index);
    /// Direction 0 later, 1 earlier, 8 ends the shift and merges; false without a selected event.
    bool ShiftTimedEvent(int direction, int frames);

    // The event dialogs for the selected item and the scene (EventCommands.cpp).

    /// The new-action dialog for a click on the item; from the stage's pop-up menu it takes an undo entry.
    void AddUserEvent(bool fromPopup);
    void EditUserEvents(bool fromPopup);
    /// At the edited frame: the new-action dialog for the event there, made when there is none, or the events dialog.
    void EditTimedEvents(bool addNew, bool fromPopup);
    /// Every timed event of the scene; the items' events are tidied afterwards.
    void EditSceneTimedEvents();

    // Files (ProjectFiles.cpp).

    /// Makes a new untitled card in an emptied working folder.
    void NewProject();
    /// Opens the project file chosen in a dialog that starts in `folder`, or, without the dialog, the one that
    /// `folder` names. True when the card was replaced; `folder` is then the project's folder. A project that cannot be
    /// read is refused with a message, and the open card stays as it was.
    bool OpenProject(QString& folder, bool showDialog);
    /// Saves under the project's file, or asks for one. True when the project was written; a failed save keeps the
    /// previous project file as it was.
    bool SaveProject();
    bool SaveProjectAs();
    /// Writes the project package into that file as Save does, and leaves the card's name, file and changes as they
    /// were.
    bool SaveCopyTo(const QString& path);
    /// Asks whether to save the changes, when there are any. False keeps the card.
    bool CanCloseCard();
    // The commands New and Open, and the other ways in. Each asks about unsaved changes first.
    void FileNew();
    void FileOpen();
    void OpenDroppedFile(const QString& name);
    /// Opens a project named as the first of the program's arguments; without arguments, shows the start-up window
    /// when the `ShowStartup` setting asks for it.
    void AutoOpen(const QStringList& arguments);

    /// Shows the start-up window and begins a card as the user chooses there; with the `ShowStartup` setting New runs
    /// this instead of NewProject, and so does a start without arguments.
    std::function<void()> StartUp;

    std::unique_ptr<TProjectDialogs> ProjectDialogs = std::make_unique<TProjectDialogs>();
    std::unique_ptr<TMagazineLists> MagazineLists = std::make_unique<TMagazineLists>();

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

    /// The card before each of the latest commands, at most `UndoMaxCount`.
    TUndoList UndoList;
    /// The card before each of the latest undos; a new command empties it.
    TUndoList RedoList;

private:
    /// Ends showing the items as play left them.
    void ForgetPlayVisibility();
    void InsertMediaItems(TMediaKind kind);
    void SelectInsertedItem(TItemBase* item);
    void DeleteSelectedItem();
    void MoveToLayer(TUndoAction action, int steps);
    QString UnusedSceneName() const;
    bool ReplaceCard(TTextStr& stream, const QString& staging, const QString& project);
    /// Clears what belongs to the card that was open before, but keeps the scenes just read.
    void TakeReadCard();
    bool SaveTo(const QString& path);

    /// Whether the control-point list is one that a path command may edit.
    bool CanEditPath() const { return CanEditItem() && SelItem->HasPath(); }
    /// Ends a shift of the selected event, asking before it merges.
    bool CommitTimedEventShift();

    /// Where the event of a shift was before the shift began, and which way it went last.
    std::optional<int> ShiftStartTime;
    int ShiftDirection = 0;

    /// The private clipboard; it holds an item when its mode is smCopy.
    TTextStrMem ClipStream;

    // Held for the whole run, so that they are decoded only once.
    const TPooledBitmap DefaultCursor = UseCursor(DefaultCursorName);
    const TPooledBitmap DummyBitmap = UseDummyBitmap();
};
