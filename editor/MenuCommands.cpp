/*
 * Carries out menu commands that change the selected item's place or picture, replace the selected
 * medium or background, or set the transparent colour. Each checks its conditions first and
 * returns without an undo entry when they fail. Where an undo entry is taken here, it precedes the
 * change, and the stage is redrawn after it.
 */
#include "editor/OpenCard.h"

#include "document/ItemImage.h"
#include "foundation/LangStrings.h"
#include "foundation/Messages.h"
#include "foundation/Settings.h"

// The commands of the Item and Edit menus that act on the selection as a whole.

void TOpenCard::CenterSelectedItem()
{
    if (!CanEditItem() || SelPart != spPicture)
        return;
    SaveUndo(TUndoAction::MoveItem);
    const QPoint centre(GetStageWidth() / 2, GetStageHeight() / 2);
    // MovePath takes a shift, not a target. On a 640 by 480 stage, a path that starts at (100, 50)
    // is shifted by (220, 190), so its first point lands on (320, 240).
    SelItem->MovePath(centre - QPoint(SelItem->ControlPoints.front()));
    UpdateStage();
}

void TOpenCard::FlipSelectedItem()
{
    if (!CanEditItem() || SelPart != spPicture)
        return;
    // Graphics that are not pictures, such as text, give null here and leave before an undo entry
    // is made.
    auto* image = dynamic_cast<TItemImage*>(SelItem->CurGraphic);
    if (!image)
        return;
    SaveUndo(dynamic_cast<TItemAnim*>(image) ? TUndoAction::FlipAnim : TUndoAction::FlipImage);
    image->Flip();
    UpdateStage();
    View.UpdatePropPanels();
}

void TOpenCard::ReplaceSelection()
{
    if (!IsEditing())
        return;
    if (SelItem && (SelPart == spPicture || SelPart == spPathButton)) {
        // A selected path button stands for its item, so the selection moves to the picture
        // itself, even when there is no media editor to open.
        SelPart = spPicture;
        if (!Dialogs->HasMediaEditor())
            return;
        SaveUndo(TUndoAction::ChangeItem);
        SelItem->EditMedia();
        UpdateStage();
        View.UpdatePropPanels();
        View.RedrawCastList();
    } else if (!SelItem && SelPart == spBackground) {
        InsertBackground();
    }
}

bool TOpenCard::HasPictures() const
{
    // One scene with an item or a named background picture is enough.
    return std::ranges::any_of(
        Scenes, [](const auto& scene) { return !scene->Items.empty() || !scene->Stage->ImageName.isEmpty(); });
}

bool TOpenCard::ChangeTransparentColor(const std::function<bool(TColor&)>& choose)
{
    if (!IsEditing())
        return false;
    // The colour is palette entry 0 of every picture of the card, which would then show another colour.
    if (HasPictures()) {
        ShowMessageForm("Warning", LangStrings.GetText("Warning.ModifyTransparentColor"), mbCancel);
        return false;
    }
    // The chooser works on a copy, so a cancelled choice cannot alter the setting. Picking the
    // same colour again also counts as no change.
    TColor color = Settings::TransparentColor;
    if (!choose(color) || color == Settings::TransparentColor)
        return false;
    Settings::TransparentColor = color;
    return true;
}
