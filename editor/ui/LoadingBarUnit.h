#pragma once

#include "foundation/TextStr.h"

#include <QDialog>
#include <QElapsedTimer>

#include <functional>

/// The window that shows a card being read: an eight-frame picture that moves on every 100 ms while it lasts.
///
/// Qt paints on the main thread only, so the reading runs there, and the stream moves the picture on as it is read.
class TLoadingBarForm final : public QDialog {
public:
    static constexpr int FrameCount = 8;
    static constexpr int FrameInterval = 100;

    explicit TLoadingBarForm(QWidget* parent = nullptr);

    /// Shows the window while `load` reads from the stream, and closes it afterwards; gives mrOk. The last frame
    /// stays in sight for its interval. A failing load closes the window at once.
    int Execute(TTextStr& stream, const std::function<void()>& load);

    /// Milliseconds; tests put in their own.
    std::function<qint64()> Clock;
    /// The picture numbers (1 to 8) of the frames shown, in order.
    std::vector<int> FramesShown;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void BuildBackground();
    /// Shows the next frame when its time has come.
    void StepWhenDue();
    void Step();

    QImage Background;
    std::vector<QImage> Frames;
    int FrameX = 0;
    int FrameY = 0;
    int FrameIndex = 0;
    qint64 LastStep = 0;
    QElapsedTimer Elapsed;
};
