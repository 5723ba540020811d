#pragma once

#include <Qt>

class TOpenCard;
class TPlayback;

/// The main window's own keys, on top of the menus' shortcuts. Keys on the numeric pad carry Qt::KeypadModifier.
class TKeyboard {
public:
    TKeyboard(TOpenCard& card, TPlayback& playback) : Card(card), Playback(playback) {}

    /// True when the key did something.
    bool KeyDown(int key, Qt::KeyboardModifiers modifiers);
    bool KeyUp(int key, Qt::KeyboardModifiers modifiers);

    /// Selects the background, then each item from the back, then the background again; `back` goes the other way.
    void CycleSelection(bool back);

private:
    void StepFrame(int frames);

    TOpenCard& Card;
    TPlayback& Playback;
};
