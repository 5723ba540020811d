#pragma once

#include <QPoint>

class TCardHost;
class TItemBase;

/// Plays the card's current scene tick by tick. It neither draws nor keeps time.
class TPlayLoop {
public:
    explicit TPlayLoop(TCardHost& card) : Card(card) {}

    /// Starts at frame 0.
    void Start();
    /// Starts in the state that the scene has at that frame.
    void StartAt(int frame);
    /// Fires the events that are due, then changes the scene when one of them asked for it, or else moves the items.
    void Tick();
    /// Fires the user events of the item that HitTestClickable finds, and the first events of what they bring on stage.
    void Click(QPoint point);
    /// Silences the card and leaves the items as the editor shows them after play.
    void Stop();

    /// The topmost visible item whose rectangle holds the point.
    TItemBase* HitTestClickable(QPoint point) const;
    void GotoPendingScene();

    int PlayFrame = 0;

private:
    void EnterScene();

    TCardHost& Card;
};

/// Brings the current scene into its state at that frame for the editor, without sounds and without leaving it.
void RebuildFrame(TCardHost& card, int frame);
