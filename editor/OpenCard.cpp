/*
 * Keeps the editor's current state, that is scene, frame, selection and edit mode, and passes its
 * changes on to the view and the painter. UpdateStage is the common end of the commands: it brings
 * the items to the current frame and draws them, unless play or the path editor has the stage.
 * SetScene and SetCurTimeLine do not draw the items themselves, so their callers follow them with
 * UpdateStage.
 */
#include "editor/OpenCard.h"

#include "document/ItemText.h"
#include "document/PlayLoop.h"
#include "editor/CardMagazineLists.h"
#include "foundation/Hints.h"
#include "foundation/LangStrings.h"
#include "foundation/Settings.h"

namespace {

/// Keeps damaged preferences from asking for an impossible image.
constexpr int MaxStageSide = 8192;

} // namespace

TOpenCard::TOpenCard(TCardView& view) : View(view)
{
    HintsEnabled = true;
    MagazineLists = std::make_unique<TCardMagazineLists>(Media);
}

void TOpenCard::ClearCard()
{
    // The path editor has to let go before the scenes it works on are cleared.
    if (EditMode == emPath)
        SetEditMode(emEditing);
    HoverCursor = nullptr;
    ClipStream = TTextStrMem();
    UndoList.clear();
    RedoList.clear();
    LoadTextDefaults();

    Scenes.ClearItems();
    // A stored side of 0 becomes 1, and one of 20000 becomes 8192.
    StageRect = {0, 0, std::clamp(Settings::StageWidth, 1, MaxStageSide),
                 std::clamp(Settings::StageHeight, 1, MaxStageSide)};
    SelPart = spBackground;
    SelIndex = 0;
    SetScene(AddScene(false));
    ResizeStage();
}

void TOpenCard::SaveUndo(TUndoAction action)
{
    Modified = true;
    PushUndo(UndoList, action, true);
}

void TOpenCard::SetScene(TScene* scene)
{
    // Setting the same scene again keeps the selection; an item of another scene must not stay
    // selected.
    if (scene != CurScene)
        SelectItem(nullptr);
    scene->Stage->ImageHidden = false;
    LogicalSetScene(scene);
    // Called here directly because SetCurTimeLine returns early when the frame is already 0. It
    // must follow LogicalSetScene, so that it reaches the new scene's items.
    ForgetPlayVisibility();
    SetCurTimeLine(0);
    RedrawBackground();
    SetCaption();
    View.FillSceneCmb();
    View.UpdatePropPanels();
    View.RedrawCastList();
}

void TOpenCard::SetCurTimeLine(int frame)
{
    if (frame == CurFrame)
        return;
    ForgetPlayVisibility();
    CurFrame = frame;
    View.ShowFrame(frame);
}

void TOpenCard::ForgetPlayVisibility()
{
    for (TItemBase* item : CurItems())
        item->ShownAtFrame = false;
}

void TOpenCard::SetEditMode(TEditMode mode)
{
    if (mode == EditMode)
        return;
    // The form ends its work while the mode is still emPath; only then does the new mode take
    // effect.
    if (EditMode == emPath)
        BezierForm.EndEdit();
    EditMode = mode;
    HintsEnabled = mode != emPlaying;
    View.EditModeChanged();
    View.UpdatePropPanels();
}

void TOpenCard::SetCaption()
{
    View.ShowCaption(LangStrings.GetTextFmt("MainForm", ProductName, ProjectName, SceneTitle(CurScene)));
}

void TOpenCard::SelectItem(TItemBase* item)
{
    // std::exchange stores the new item and returns the old one, so the list is redrawn only for a
    // real change.
    if (std::exchange(SelItem, item) != item)
        View.RedrawCastList();
}

void TOpenCard::UpdateStage()
{
    if (EditMode == emPlaying)
        return;
    if (EditMode == emPath)
        return BezierForm.Refresh();
    // The items must be brought to the frame before the painter draws them.
    RebuildFrame(*this, CurFrame);
    Painter.DrawStage();
    View.RedrawCastList();
}

void TOpenCard::ResizeStage()
{
    // The images get their new size first, because UpdateStage draws into them.
    Painter.ResizeImages();
    View.StageResized();
    UpdateStage();
}
