/*
 * Opens the dialogs for the click and timed events of the selected item or of the whole scene,
 * then redraws the stage. Where a command takes `fromPopup`, true leaves the item's picture as the
 * selected part.
 */
#include "editor/OpenCard.h"

void TOpenCard::AddUserEvent(bool fromPopup)
{
    if (!CanEditItem())
        return;
    if (fromPopup)
        SaveUndo(TUndoAction::AddInteraction);
    Dialogs->AddUserActions(*SelItem);
    if (fromPopup)
        SelPart = spPicture;
    UpdateStage();
}

void TOpenCard::EditUserEvents(bool fromPopup)
{
    if (!CanEditItem())
        return;
    Dialogs->EditUserEvents(*SelItem);
    if (fromPopup)
        SelPart = spPicture;
    UpdateStage();
}

void TOpenCard::EditTimedEvents(bool addNew, bool fromPopup)
{
    if (!CanEditItem())
        return;
    // Event times count from the item's start: frame 30 of an item that starts at 10 is passed as
    // 20.
    const bool cancelled = SelItem->EditTimeAction(spPicture, CurFrame - SelItem->Start, addNew);
    if (fromPopup)
        SelPart = spPicture;
    if (!cancelled)
        UpdateStage();
}

void TOpenCard::EditSceneTimedEvents()
{
    if (!IsEditing())
        return;
    Dialogs->EditSceneEvents();
    for (TItemBase* item : CurItems()) {
        item->NormalizeTimeActions();
        item->LayoutTimeActions();
    }
    UpdateStage();
}
