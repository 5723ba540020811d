#pragma once

#include "document/PlayLoop.h"

#include <QString>

#include <functional>

class TOpenCard;
class TScene;

/// Plays the open card in real time, and steps through its frames while editing. The window supplies the timers.
class TPlayback {
public:
    enum TPlaying { Nothing, Banner, Scene };
    enum TFrameButton { NoButton = 0, FrameBack = -1, FrameForward = 1 };
    /// The period of TimerTimeLineTimer, in milliseconds.
    static constexpr int TimeLineInterval = 100;

    explicit TPlayback(TOpenCard& card);

    /// Plays the card from its first scene.
    void BannerPlay();
    void ScenePlay();
    void StopPlay();

    /// Runs every tick that is due, then draws the stage once.
    void PlayTimerTimer();
    int MillisecondsToNextTick() const;

    // The pointer on the stage during play.
    void Hover(QPoint point);
    void Click(QPoint point);

    void RewindBanner();
    void RewindScene();
    /// Shows the frame that was typed; nothing typed is frame 0. Throws EConvertError.
    void GotoFrame(const QString& text);

    /// Steps one frame, and goes on stepping while the button is held.
    void FrameButtonDown(TFrameButton button);
    /// The further the pointer is dragged out of the held button, in its direction, the larger the steps.
    void FrameButtonDragged(int pixelsOutside) { FrameButtonPull = pixelsOutside; }
    void FrameButtonUp() { HeldButton = NoButton; }
    /// Repeats a held frame button and makes the path editor's prompt and a pressed path blink.
    void TimerTimeLineTimer();

    TPlaying Playing = Nothing;
    int PlayFrame() const { return Loop.PlayFrame; }

    /// Milliseconds of a steady clock; tests put in their own.
    std::function<qint64()> Clock;

private:
    void StartPlay(TPlaying what);
    void ShowPlayFrame();
    void StepFrames(int frames);
    void ShowEditFrame(int frame);

    TOpenCard& Card;
    TPlayLoop Loop;
    TScene* PlayStartScene = nullptr;
    qint64 NextTickTime = 0;

    TFrameButton HeldButton = NoButton;
    qint64 FrameButtonDownTime = 0;
    int FrameButtonPull = 0;
    bool EvenTimeLineTick = true;
};
