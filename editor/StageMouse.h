#pragma once

#include "document/ItemBase.h"

#include <QSize>

class TOpenCard;
class TPlayback;

struct TStageHit {
    /// Null for the background.
    TItemBase* Item = nullptr;
    TStagePart Part = spBackground;
    int Index = 0;
};

/// What the mouse does on the stage: selecting, moving, editing paths, dragging markers, clicking during play.
/// All points are stage coordinates.
class TStageMouse {
public:
    TStageMouse(TOpenCard& card, TPlayback& playback) : Card(card), Playback(playback) {}

    /// A press with Shift held, and the second press of a double click, are `passive`: they select nothing.
    void MouseDown(Qt::MouseButton button, QPoint point, bool passive = false);
    void MouseMove(QPoint point, bool leftHeld);
    void MouseUp(Qt::MouseButton button, QPoint point);
    /// Comes before the second press.
    void DblClick();

    TStageHit HitTest(QPoint point) const;
    /// Hands the stage to the path editor, which waits for a stroke on the selected item.
    void StartPathRecording();

private:
    void SelectAt(QPoint point);
    void PressItem(Qt::MouseButton button, QPoint point);
    void PressInPathEditor(QPoint point);
    void EndPathEditing();
    void Drag(QPoint point);
    void DropMarker();
    void EditBackground();
    /// False when the card is not to be touched again.
    bool EditSelectedItem();
    void ShowStageHint(QPoint point) const;

    TOpenCard& Card;
    TPlayback& Playback;

    /// The press that a release belongs to was on the stage.
    bool StagePressed = false;
    bool Dragging = false;
    /// The drag has gone far enough to move the item, and has its undo entry.
    bool DragMoved = false;
    bool NodePressed = false;
    /// The path editor's press has its undo entry, or needs none.
    bool PathUndoTaken = true;
    QPoint PressPoint;
    QPoint LastMouse;
    /// Where the dragged event goes back to when the user refuses to merge it.
    int SavedEventTime = 0;
};

/// The scroll position that shows the item's first point in a box of that size, now scrolled to `position`.
QPoint ScrollPositionShowing(const TItemBase& item, QPoint position, QSize box);
