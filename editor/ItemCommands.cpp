/*
 * Inserts, removes, copies, pastes and restacks items of the current scene. Commands that change
 * the card check first that editing is possible, and most save an undo entry just before the
 * change. New items pass through AddItem and end selected by SelectInsertedItem. Copies travel as
 * text streams, from CopyToStream to ReadCopy, through ClipStream for the clipboard and directly
 * for a duplicate.
 */
#include "editor/OpenCard.h"

#include "document/ItemImage.h"
#include "document/Japanese.h"
#include "foundation/Settings.h"

namespace {

constexpr QPoint DuplicateShift(20, 20);

/// The item without its events, and with the state of its loop, which no record holds.
TTextStrMem CopyToStream(TItemBase& item)
{
    TTextStrMem stream(smCopy);
    item.Save(stream, {});
    // These three values follow the item's record, and ReadCopy has to read them in the same
    // order.
    stream.WriteValue({}, item.LoopEnd.x());
    stream.WriteValue({}, item.LoopEnd.y());
    stream.WriteValue({}, item.LoopClosed);
    return stream;
}

// The stream is taken by value: reading uses up a copy, so the same ClipStream can be pasted
// again.
std::unique_ptr<TItemBase> ReadCopy(TTextStrMem stream, TScene* scene)
{
    auto item = TBaseObject::LoadRequired<TItemBase>(stream, scene);
    item->LoopEnd.setX(stream.ReadInteger());
    item->LoopEnd.setY(stream.ReadInteger());
    item->LoopClosed = stream.ReadBoolean();
    return item;
}

} // namespace

TItemBase* TOpenCard::AddItem(std::unique_ptr<TItemBase> item)
{
    TItemBase* added = AppendItem(std::move(item));
    added->AssignNumber();
    UpdateStage();
    return added;
}

void TOpenCard::SelectInsertedItem(TItemBase* item)
{
    SelectItem(item);
    SelPart = spPicture;
    SelIndex = 0;
    UpdateStage();
    View.UpdatePropPanels();
    View.ScrollCast();
}

void TOpenCard::InsertTextItem()
{
    if (!IsEditing())
        return;
    auto item = Settings::IsJapanese() ? NewItem<TItemJapText>(CurScene) : NewItem<TItemText>(CurScene);
    // The item is not in the scene yet; when the user gives up, it is simply freed and no undo
    // entry is made.
    if (!item->EditMedia())
        return;
    SaveUndo(TUndoAction::AddItem);
    SelectInsertedItem(AddItem(std::move(item)));
}

void TOpenCard::InsertMediaItems(TMediaKind kind)
{
    if (!IsEditing())
        return;
    const std::vector<TChosenMedium> chosen = Dialogs->ChooseMedia(kind);
    if (chosen.empty())
        return;
    // One entry covers the whole choice, so a single Undo takes back all the inserted items.
    SaveUndo(TUndoAction::AddItem);
    for (const TChosenMedium& medium : chosen) {
        auto item = kind == mkAnimation ? NewItem<TItemAnim>(CurScene) : NewItem<TItemImage>(CurScene);
        item->CurGraphic->SetMedia(Magazine(kind).MagazineFolder, medium.Name, medium.Frames);
        AddItem(std::move(item));
    }
    SelectInsertedItem(CurItems().back());
}

void TOpenCard::InsertBackground()
{
    if (!IsEditing())
        return;
    CurStage->ChooseImage();
    View.UpdatePropPanels();
}

bool TOpenCard::CanRemove() const
{
    if (!IsEditing())
        return false;
    if (SelItem)
        return SelPart == spPicture || SelPart == spPathNode || SelPart == spPathButton;
    // Without a selected item, only a background that has an image can be removed.
    return SelPart == spBackground && !CurStage->ImageName.isEmpty();
}

void TOpenCard::RemoveSelectedItem()
{
    if (!CanRemove())
        return;
    if (SelItem) {
        SaveUndo(TUndoAction::RemoveItem);
        DeleteSelectedItem();
    } else {
        SaveUndo(TUndoAction::ClearBackgrd);
        CurStage->ClearImage();
        View.UpdatePropPanels();
    }
}

void TOpenCard::DeleteSelectedItem()
{
    DeleteItem(SelItem);
    UpdateStage();
    View.UpdatePropPanels();
}

void TOpenCard::Deselect()
{
    if (!IsEditing())
        return;
    SelPart = spPicture;
    SelectItem(nullptr);
    View.UpdatePropPanels();
    UpdateStage();
}

void TOpenCard::MoveSelectedItem(QPoint shift)
{
    if (!CanEditItem())
        return;
    SelItem->MovePath(shift);
    View.ScrollStage();
}

void TOpenCard::CopySelectedItem()
{
    if (CanEditItem())
        ClipStream = CopyToStream(*SelItem);
}

void TOpenCard::CutSelectedItem()
{
    if (!CanEditItem())
        return;
    // Saved while the item is still there, and the copy is also taken before the deletion frees
    // it.
    SaveUndo(TUndoAction::CutItem);
    CopySelectedItem();
    DeleteSelectedItem();
}

void TOpenCard::PasteItem()
{
    if (!CanPaste())
        return;
    // Read before SaveUndo, so that a copy that throws while loading leaves no undo entry.
    auto item = ReadCopy(ClipStream, CurScene);
    SaveUndo(TUndoAction::PasteItem);
    SelectInsertedItem(AddItem(std::move(item)));
}

void TOpenCard::DuplicateSelectedItem()
{
    if (!CanEditItem())
        return;
    auto copy = ReadCopy(CopyToStream(*SelItem), CurScene);
    // Moved aside so that the duplicate does not cover its original exactly.
    copy->MovePath(DuplicateShift);
    SaveUndo(TUndoAction::DuplicateItem);
    SelectInsertedItem(AddItem(std::move(copy)));
}

void TOpenCard::MoveToLayer(TUndoAction action, int steps)
{
    if (!CanEditItem())
        return;
    SaveUndo(action);
    std::vector<TItemBase*>& items = CurItems();
    // With five items, layer 3 and 4 steps, 7 is clamped to 4. After the erase four items remain,
    // so inserting at 4 still is valid and puts the item last.
    const int layer = std::clamp(CurScene->IndexOf(SelItem) + steps, 0, GetItemCount() - 1);
    std::erase(items, SelItem);
    items.insert(items.begin() + layer, SelItem);
    UpdateStage();
    View.ScrollCast();
}
