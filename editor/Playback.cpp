/*
 * Runs play and frame stepping for one card, driven by timers that call in from outside. StartPlay
 * schedules the first tick, PlayTimerTimer works off the ticks that are due and shows one picture
 * for them, and StopPlay gives the card back to editing. While editing, HeldButton links the frame
 * button with TimerTimeLineTimer, which repeats its step.
 */
#include "editor/Playback.h"

#include "editor/OpenCard.h"
#include "foundation/Settings.h"

#include <QDeadlineTimer>

namespace {

/// The most of missed play time that is made up for at once.
constexpr qint64 MaxCatchUpMilliseconds = 1000;

constexpr int PlayingHint = 2792;
constexpr int ForwardRepeatDelay = 500;
constexpr int MinPull = 20;
constexpr int PullPerFrame = 10;

int TickInterval()
{
    // At least 1, because the catch-up loop in PlayTimerTimer advances by this amount and would
    // never end on zero.
    return std::max(Settings::PlayTimer, 1);
}

} // namespace

TPlayback::TPlayback(TOpenCard& card)
    : Clock([] { return QDeadlineTimer::current().deadline(); }), Card(card), Loop(card)
{
}

void TPlayback::BannerPlay()
{
    StartPlay(Banner);
}

void TPlayback::ScenePlay()
{
    StartPlay(Scene);
}

void TPlayback::StartPlay(TPlaying what)
{
    if (!Card.IsEditing())
        return;
    // Noted before a banner jumps to the first scene, so that StopPlay can return to the scene
    // that was open.
    PlayStartScene = Card.CurScene;
    if (what == Banner)
        Card.SetScene(Card.Scenes.First());

    Playing = what;
    // TimerTimeLineTimer does not check the edit mode, so a button still held is let go here, or
    // it would step frames during play.
    HeldButton = NoButton;
    NextTickTime = Clock() + TickInterval();
    Card.View.ShowHint(PlayingHint);
    Card.SetEditMode(emPlaying);
    if (Settings::PlayFromFrame)
        Loop.StartAt(Card.CurFrame);
    else
        Loop.Start();
    ShowPlayFrame();
}

void TPlayback::StopPlay()
{
    if (Playing == Nothing)
        return;
    Playing = Nothing;
    Loop.Stop();
    Card.HoverCursor = nullptr;
    Card.SetEditMode(emEditing);

    if (Settings::StopResetFrame)
        Card.SetScene(PlayStartScene);
    else // Not through SetCurTimeLine: the items are to stay visible as play left them.
        Card.CurFrame = Loop.PlayFrame;
    Card.View.ShowFrame(Card.CurFrame);
    if (Card.CurScene != PlayStartScene)
        Card.SelectItem(nullptr);
    Card.UpdateStage();
}

void TPlayback::PlayTimerTimer()
{
    const qint64 now = Clock();
    if (Playing == Nothing || now < NextTickTime)
        return;
    // Ticks keep to their schedule when the timer comes late; only their pictures are dropped. After a long stall
    // (a suspended machine) play goes on from now instead of running every missed tick at once.
    const qint64 catchUpEnd = NextTickTime + MaxCatchUpMilliseconds;
    // With an interval of 40, a tick due at 1000 and a clock of 1090, ticks run for 1000, 1040 and
    // 1080, and the next is due at 1120. With a clock of 5000 the loop ends after 25 ticks, at
    // 2000, and the next is due at 5040.
    for (; NextTickTime <= now && NextTickTime < catchUpEnd; NextTickTime += TickInterval())
        Loop.Tick();
    if (NextTickTime <= now)
        NextTickTime = now + TickInterval();
    ShowPlayFrame();
}

int TPlayback::MillisecondsToNextTick() const
{
    return ClampToInt(std::max<qint64>(NextTickTime - Clock(), 0));
}

void TPlayback::ShowPlayFrame()
{
    // Items move under a pointer that stays still, so the cursor is worked out anew for each
    // picture.
    if (const auto pointer = Card.View.PointerOnStage())
        Hover(*pointer);
    Card.View.ShowFrame(Loop.PlayFrame);
    Card.Painter.DrawStage();
}

void TPlayback::Hover(QPoint point)
{
    const TItemBase* item = Loop.HitTestClickable(point);
    Card.HoverCursor = item && !item->GetUserEvents().IsEmpty() ? item->CurGraphic->CursorBitmap.get() : nullptr;
}

void TPlayback::Click(QPoint point)
{
    const TScene* clickedIn = Card.CurScene;
    Loop.Click(point);
    // Within a scene the result shows with the next tick, which first moves what the click brought on stage.
    if (Card.CurScene != clickedIn)
        ShowPlayFrame();
}

void TPlayback::RewindBanner()
{
    // At the very start there is nothing to rewind, and no undo step is saved.
    if (!Card.IsEditing() || (Card.CurScene == Card.Scenes.First() && Card.CurFrame <= 0))
        return;
    Card.SaveUndo(TUndoAction::RewindCard);
    Card.SetScene(Card.Scenes.First());
    Card.UpdateStage();
}

void TPlayback::RewindScene()
{
    if (!Card.IsEditing() || Card.CurFrame <= 0)
        return;
    Card.SaveUndo(TUndoAction::RewindScene);
    ShowEditFrame(0);
}

void TPlayback::GotoFrame(const QString& text)
{
    if (Card.IsEditing())
        ShowEditFrame(text.isEmpty() ? 0 : StrToInt(text));
}

void TPlayback::ShowEditFrame(int frame)
{
    Card.SetCurTimeLine(std::max(frame, 0));
    Card.UpdateStage();
}

void TPlayback::StepFrames(int frames)
{
    // HeldButton serves as the sign: from frame 3, back by 5 gives -2, which ShowEditFrame raises
    // to 0.
    ShowEditFrame(Card.CurFrame + HeldButton * frames);
}

void TPlayback::FrameButtonDown(TFrameButton button)
{
    if (!Card.IsEditing())
        return;
    HeldButton = button;
    FrameButtonDownTime = Clock();
    FrameButtonPull = 0;
    StepFrames(1);
}

void TPlayback::TimerTimeLineTimer()
{
    EvenTimeLineTick = !EvenTimeLineTick;
    if (EvenTimeLineTick && Card.BezierForm.State == TBezierForm::AwaitingStroke)
        Card.BezierForm.ToggleDragLabel();

    if (Card.PathBlinking) {
        Card.PathBlinkPhase = !Card.PathBlinkPhase;
        Card.UpdateStage();
    }

    // Back repeats from the next timer call on, forward only after more than 500 milliseconds.
    const bool repeating =
        HeldButton == FrameBack || (HeldButton == FrameForward && Clock() - FrameButtonDownTime > ForwardRepeatDelay);
    // A pull of 19 pixels still steps 1 frame, 20 pixels step 2 and 35 step 3.
    if (repeating)
        StepFrames(FrameButtonPull >= MinPull ? FrameButtonPull / PullPerFrame : 1);
}
