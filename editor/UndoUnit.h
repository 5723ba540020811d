#pragma once

#include "document/UndoAction.h"
#include "foundation/TextStr.h"

#include <deque>
#include <memory>
#include <vector>

class TOpenCard;

/// One undo or redo entry: the whole card as it was, with what was selected and shown.
struct TUndoObject {
    TUndoAction Action = TUndoAction::FirstUndoAction;
    /// In the current scene's items; -1 when no item was selected.
    int ItemIndex = -1;
    int SelIndex = 0;
    int SelPart = 0;
    int SceneIndex = 0;
    int Frame = 0;
    /// The card in the card file's layout.
    TTextStrMem Snapshot;
};

/// Entries, oldest first.
class TUndoList {
public:
    int Count() const { return static_cast<int>(Entries.size()); }
    bool IsEmpty() const { return Entries.empty(); }
    bool empty() const { return IsEmpty(); }
    auto size() const { return Entries.size(); }
    void clear() { Entries.clear(); }

    /// Drops the oldest entries while there are `depth` or more, so that one more fits.
    void MakeRoom(int depth);
    void Append(std::unique_ptr<TUndoObject> entry) { Entries.push_back(std::move(entry)); }
    const TUndoObject& Last() const { return *Entries.back(); }
    TUndoObject& Last() { return *Entries.back(); }
    std::unique_ptr<TUndoObject> TakeLast();
    const TUndoObject& operator[](int index) const { return *Entries.at(index); }

    std::vector<TUndoAction> Actions() const;

private:
    std::deque<std::unique_ptr<TUndoObject>> Entries;
};

/// The depth of the undo and of the redo list, which the settings give.
int UndoDepth();

/// A snapshot entry of the card as it is now.
std::unique_ptr<TUndoObject> TakeSnapshot(const TOpenCard& card, TUndoAction action);
/// Writes the stage size and every scene, as the card file holds them.
void WriteCardSnapshot(const TOpenCard& card, TTextStr& stream);

/// "MainForm.MenuEdit_Undo_" and the action's name.
QString UndoActionKey(TUndoAction action);
/// The captions of the Undo and Redo entries for these lists.
QString UndoCaption(const TUndoList& list);
QString RedoCaption(const TUndoList& list);
