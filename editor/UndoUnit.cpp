/*
 * Undo and redo by snapshots of the whole card, written as text, rather than by reversing single
 * edits. PushUndo stores the present state in a list, dropping the oldest entries when it is full.
 * RestoreUndo stores the present state in the opposite list, then loads the newest entry of the
 * first one, so the same code serves both directions. The selection travels as indexes beside the
 * text and is looked up again in the loaded scenes.
 */
#include "editor/UndoUnit.h"

#include "editor/OpenCard.h"
#include "foundation/ImagePool.h"
#include "foundation/LangStrings.h"
#include "foundation/Settings.h"

#include <QScopeGuard>

namespace {

/// The header of the card file, which a snapshot begins with too.
constexpr const char* CardTag = "Ver971112";

// Indexed by the value of TUndoAction, so the order must match the enumeration. The names are also
// the tails of the language keys that UndoActionKey makes.
constexpr std::array<const char*, static_cast<int>(TUndoAction::LastUndoAction) + 1> ActionNames = {
    "FirstUndoAction",  "CardSize",      "CutItem",           "PasteItem",     "RemoveScene",  "NewScene",
    "DuplicateScene",   "RenameScene",   "RewindScene",       "RewindCard",    "AddItem",      "RemoveItem",
    "ClearBackgrd",     "DuplicateItem", "ChangeItem",        "ChangeBackgrd", "ChangeBorder", "LayerTop",
    "LayerBottom",      "LayerUp",       "LayerDown",         "ChangeSpeed",   "ChangeFont",   "ChangeSize",
    "ChangeFontStyle",  "ChangeAlign",   "ChangeSpacing",     "ChangeEffect",  "ChangeColor",  "ChangeBackgrdStyle",
    "ChangeAnimLoop",   "ChangeTempo",   "ChangeEffectTempo", "FlipImage",     "FlipAnim",     "RemovePath",
    "PathReverse",      "PathSimplify",  "RemovePoint",       "AddPoint",      "PathLoad",     "AddInteraction",
    "EditInteractions", "AddEvent",      "EditEvents",        "RemoveEvent",   "MoveItem",     "RenameItem",
    "EditPath",         "TrimPath",      "LastUndoAction"};

// An empty list has a text of its own under the key with "Disabled" added, and Last must not be
// called on it.
QString EntryCaption(const TUndoList& list, const char* key)
{
    if (list.IsEmpty())
        return LangStrings.GetText(QString(key) + "Disabled");
    return LangStrings.GetTextFmt(key, LangStrings.GetText(UndoActionKey(list.Last().Action)));
}

} // namespace

// With depth 3 and three entries one is dropped, leaving two and room for the next. The test for
// empty ends the loop even when depth is 0.
void TUndoList::MakeRoom(int depth)
{
    while (!Entries.empty() && Count() >= depth)
        Entries.pop_front();
}

// The list must not be empty. The caller owns the entry afterwards.
std::unique_ptr<TUndoObject> TUndoList::TakeLast()
{
    std::unique_ptr<TUndoObject> last = std::move(Entries.back());
    Entries.pop_back();
    return last;
}

std::vector<TUndoAction> TUndoList::Actions() const
{
    std::vector<TUndoAction> actions;
    for (const auto& entry : Entries)
        actions.push_back(entry->Action);
    return actions;
}

int UndoDepth()
{
    // With no room at all, an entry would go as it is made.
    return std::max(Settings::UndoMaxCount, 1);
}

// RestoreUndo reads these back in the same order: the tag line, the width, the height, then the
// scenes. A change here needs the same change there.
void WriteCardSnapshot(const TOpenCard& card, TTextStr& stream)
{
    stream.OpenWrite();
    stream.WriteValue({}, CardTag);
    stream.WriteValue({}, card.StageRect.Right);
    stream.WriteValue({}, card.StageRect.Bottom);
    card.Scenes.Save(stream, {});
}

std::unique_ptr<TUndoObject> TakeSnapshot(const TOpenCard& card, TUndoAction action)
{
    auto entry = std::make_unique<TUndoObject>();
    entry->Action = action;
    // An index and not a pointer, since a restore reads the scenes anew and has to find the item
    // in them.
    entry->ItemIndex = card.SelItem ? card.CurScene->IndexOf(card.SelItem) : -1;
    entry->SelIndex = card.SelIndex;
    entry->SelPart = card.SelPart;
    entry->SceneIndex = card.CurSceneIndex();
    entry->Frame = card.CurFrame;
    WriteCardSnapshot(card, entry->Snapshot);
    return entry;
}

QString UndoActionKey(TUndoAction action)
{
    return QString("MainForm.MenuEdit_Undo_") + ActionNames.at(static_cast<int>(action));
}

QString UndoCaption(const TUndoList& list)
{
    return EntryCaption(list, "MainForm.MenuEdit_Undo");
}

QString RedoCaption(const TUndoList& list)
{
    return EntryCaption(list, "MainForm.MenuEdit_Redo");
}

// A restore passes false for clearRedo: when it takes from the redo list, clearing that would
// destroy the entry about to be loaded.
void TOpenCard::PushUndo(TUndoList& list, TUndoAction action, bool clearRedo)
{
    if (clearRedo)
        RedoList.clear();
    list.MakeRoom(UndoDepth());
    list.Append(TakeSnapshot(*this, action));
}

void TOpenCard::RestoreUndo(TUndoList& from, TUndoList& to)
{
    if (from.IsEmpty() || !IsEditing())
        return;
    // The present state must be stored before the load replaces it. It takes over the action of
    // the entry being restored, so both captions name the same edit.
    PushUndo(to, from.Last().Action, false);
    std::unique_ptr<TUndoObject> entry = from.TakeLast();
    // Should the entry not read back, the card stays as it is, and so do the lists.
    auto keepLists = qScopeGuard([&] {
        to.TakeLast();
        from.Append(std::move(entry));
    });

    const TKeepPictures keep;
    TTextStrMem& snapshot = entry->Snapshot;
    snapshot.OpenRead();
    // Skips the line with the card tag.
    snapshot.ReadLn();
    // The size waits in locals until the scenes have loaded, so a failed load leaves StageRect
    // alone.
    const int width = snapshot.ReadInteger();
    const int height = snapshot.ReadInteger();
    TItemBase* const selected = SelItem;
    // The selected item belongs to the scenes about to be replaced, so it is let go first and
    // selected again only if the load throws.
    SelectItem(nullptr);
    try {
        LoadScenes(snapshot);
    } catch (...) {
        SelectItem(selected);
        throw;
    }
    // The load succeeded, so the entry is used up and the lists keep their new state.
    keepLists.dismiss();

    const TRect shown = StageRect;
    StageRect = {0, 0, width, height};
    // The scene comes first, because the item index counts within it. With three scenes, a stored
    // index of 5 becomes 2.
    SetScene(Scenes[std::clamp(entry->SceneIndex, 0, Scenes.Count() - 1)]);
    const bool hasItem = entry->ItemIndex >= 0 && entry->ItemIndex < GetItemCount();
    SelectItem(hasItem ? GetItem(entry->ItemIndex) : nullptr);
    // Set after SelectItem, so that the values of the entry are the ones that last.
    SelIndex = entry->SelIndex;
    SelPart = static_cast<TStagePart>(entry->SelPart);
    if (SelItem && IsMarker(SelPart) && SelIndex >= 0 && SelIndex < SelItem->TimedEvents.Count())
        SelTimedEvent = SelItem->TimedEvents[SelIndex];
    SetCurTimeLine(entry->Frame);
    SetEditMode(emEditing);
    if (StageRect != shown)
        ResizeStage();
    View.UpdatePropPanels();
    View.ScrollCast();
    UpdateStage();
}
