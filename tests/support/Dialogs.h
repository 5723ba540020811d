#pragma once

#include "foundation/ui/Modal.h"

#include <QDialog>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

/// Plays the user while it lives: a modal dialog is shown for real and handed to `Script` instead of blocking.
/// One that the script leaves open is closed without an answer.
class TModalUser final : public TModalRunner {
public:
    TModalUser() { SetModalRunner(this); }
    ~TModalUser() override { SetModalRunner(nullptr); }

    int Run(QDialog& dialog) override
    {
        dialog.setResult(0);
        dialog.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        if (Script)
            Script(dialog);
        dialog.hide();
        return dialog.result();
    }

    std::function<void(QDialog&)> Script;
};

// The mouse, played through the control's window, so that enter, leave and the grab of a press work as on a screen.

inline void MoveMouse(const QWidget* control, QPoint point)
{
    QTest::mouseMove(control->window()->windowHandle(), control->mapTo(control->window(), point));
}

inline void PressMouse(const QWidget* control, QPoint point, Qt::MouseButton button = Qt::LeftButton)
{
    MoveMouse(control, point);
    QTest::mousePress(control->window()->windowHandle(), button, {}, control->mapTo(control->window(), point));
}

inline void ReleaseMouse(const QWidget* control, QPoint point, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseRelease(control->window()->windowHandle(), button, {}, control->mapTo(control->window(), point));
}

inline void Click(const QWidget* control, Qt::MouseButton button = Qt::LeftButton)
{
    PressMouse(control, control->rect().center(), button);
    ReleaseMouse(control, control->rect().center(), button);
}
