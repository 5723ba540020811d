/*
 * Turns the main window's key events into commands on the card and on playback, and reports
 * whether a key was taken. Key-down covers play, frame steps, replacing and the arrow moves;
 * key-up covers Tab, scene changes, clipboard keys and undo. Both first look at the card's edit
 * mode: the path editor gets its keys untouched, and during play only Space is handled, so that it
 * can stop the play. Changes to the card are made through its own commands, followed by a redraw
 * where needed.
 */
#include "editor/Keyboard.h"

#include "editor/OpenCard.h"
#include "editor/Playback.h"

namespace {

constexpr Qt::KeyboardModifiers ShiftCtrlAlt = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;

/// How far an arrow moves the selected item.
int ArrowStep(Qt::KeyboardModifiers modifiers)
{
    // Shift and Ctrl together must be tested before either alone. Alt and the keypad flag play no
    // part in the step.
    const bool shift = modifiers & Qt::ShiftModifier;
    const bool ctrl = modifiers & Qt::ControlModifier;
    if (shift && ctrl)
        return 20;
    if (shift)
        return 10;
    return ctrl ? 5 : 1;
}

QPoint ArrowDirection(int key)
{
    switch (key) {
    case Qt::Key_Left:
        return {-1, 0};
    case Qt::Key_Up:
        return {0, -1};
    case Qt::Key_Right:
        return {1, 0};
    case Qt::Key_Down:
        return {0, 1};
    default:
        // A zero vector tells KeyDown that the key is no arrow.
        return {};
    }
}

} // namespace

bool TKeyboard::KeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    if (Card.EditMode == emPath)
        return false;
    if (key == Qt::Key_Space) {
        Playback.Playing == TPlayback::Nothing ? Playback.BannerPlay() : Playback.StopPlay();
        return true;
    }
    if (Card.EditMode == emPlaying)
        return false;

    const bool keypad = modifiers & Qt::KeypadModifier;
    // Masking drops the keypad flag and other bits, so that the comparisons below can ask for an
    // exact combination.
    const Qt::KeyboardModifiers held = modifiers & ShiftCtrlAlt;
    const bool ctrlOnly = held == Qt::ControlModifier && !keypad;
    if (key == Qt::Key_Minus && ((keypad && !held) || ctrlOnly)) {
        StepFrame(-1);
        return true;
    }
    // Key_Equal counts with Ctrl because on many layouts plus is the shifted equals key, and
    // ctrlOnly rules out Shift.
    if ((key == Qt::Key_Plus && keypad && !held) || ((key == Qt::Key_Plus || key == Qt::Key_Equal) && ctrlOnly)) {
        StepFrame(1);
        return true;
    }
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && Card.SelItem) {
        Card.ReplaceSelection();
        return true;
    }
    if (const QPoint direction = ArrowDirection(key); !direction.isNull() && Card.CanEditItem()) {
        // The undo entry is a snapshot of the card as it stands, so it has to come before the
        // move. Ctrl+Right then shifts the item by (1, 0) * 5 = (5, 0).
        Card.SaveUndo(TUndoAction::MoveItem);
        Card.MoveSelectedItem(direction * ArrowStep(modifiers));
        Card.UpdateStage();
        return true;
    }
    return false;
}

bool TKeyboard::KeyUp(int key, Qt::KeyboardModifiers modifiers)
{
    if (!Card.IsEditing())
        return false;
    const Qt::KeyboardModifiers held = modifiers & ShiftCtrlAlt;
    const int scene = Card.CurSceneIndex();
    const int lastScene = Card.Scenes.Count() - 1;
    const auto gotoScene = [this](int index) {
        Card.SetScene(Card.Scenes[index]);
        Card.UpdateStage();
        return true;
    };

    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // With neither an item nor the background selected, the cycle has no starting point.
        if (held & Qt::ControlModifier || (!Card.SelItem && Card.SelPart != spBackground))
            return false;
        CycleSelection(held == Qt::ShiftModifier);
        return true;
    case Qt::Key_PageUp:
        // The bound is checked first, so on the first scene the key is reported as unused and no
        // scene is touched.
        return scene > 0 && gotoScene(scene - 1);
    case Qt::Key_PageDown:
        return scene < lastScene && gotoScene(scene + 1);
    case Qt::Key_End:
        return scene < lastScene && gotoScene(lastScene);
    case Qt::Key_Insert:
        if (held == Qt::ControlModifier && Card.SelItem)
            Card.CopySelectedItem();
        else if (held == Qt::ShiftModifier && Card.CanPaste())
            Card.PasteItem();
        else
            return false;
        return true;
    case Qt::Key_Delete:
        // Delete alone is the shortcut of the Item menu's Delete.
        if ((held == Qt::ControlModifier || held == Qt::ShiftModifier) && Card.SelItem) {
            Card.CutSelectedItem();
            return true;
        }
        return false;
    case Qt::Key_Backspace:
        if (held == Qt::AltModifier && Card.CanUndo()) {
            Card.Undo();
            return true;
        }
        return false;
    default:
        return false;
    }
}

void TKeyboard::CycleSelection(bool back)
{
    // -1 stands for the background.
    const int count = Card.GetItemCount();
    const int current = Card.SelItem ? Card.CurScene->IndexOf(Card.SelItem) : -1;
    // With three items, going back from the background gives -2, which wraps to item 2; going on
    // from item 2 gives 3, which wraps to -1. Without items both ways end at -1.
    int next = current + (back ? -1 : 1);
    if (next < -1)
        next = count - 1;
    else if (next >= count)
        next = -1;
    Card.SelectItem(next < 0 ? nullptr : Card.GetItem(next));
    // SelectItem leaves SelPart alone, so it is set here to match the new selection.
    Card.SelPart = next < 0 ? spBackground : spPicture;
    Card.SelIndex = 0;
    Card.View.ScrollStage();
    Card.View.ScrollCast();
    Card.UpdateStage();
    Card.View.UpdatePropPanels();
}

void TKeyboard::StepFrame(int frames)
{
    const int frame = Card.CurFrame + frames;
    if (frame < 0)
        return;
    Card.SetCurTimeLine(frame);
    Card.UpdateStage();
}
