#pragma once

#include "foundation/ui/StdForm.h"

#include <QTimer>

#include <array>

/// The about box: the version, a field of stars bursting from its centre and the credits scrolling over it.
class TAboutForm final : public TStdTavikForm {
public:
    explicit TAboutForm(QWidget* parent = nullptr);

    void Execute();
    /// One step of the animation, as the timer makes it.
    void TimerScrollTimer();

    void PaintBackground() override;

    struct TStar {
        int X = 0;
        int Y = 0;
        int DX = 0;
        int DY = 0;
        TColor Color = 0;
    };

    QLabel* const Label1;
    QTimer TimerScroll;
    /// Ticks before the credits start to move.
    int Delay = 40;
    /// How far the credits have scrolled, in pixels.
    int ScrollPos = 0;
    QImage StarBitmap;
    /// "!" begins a heading.
    QStringList Credits;
    std::array<TStar, 100> Stars;

protected:
    void BtnCancelClick() override;
    void DrawBottomCurve(QPainter& canvas) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void DrawFrame();
    void DrawCredits(QPainter& canvas) const;
    void ResetStar(TStar& star) const;
};
