#include "foundation/ui/Modal.h"

#include "foundation/Messages.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QScopeGuard>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace {

TModalRunner* Runner = nullptr;

/// Null before the first window is shown.
QWidget* FrontWindow()
{
    // A dialog that is still open counts also while another application is in front.
    QWidget* window = QApplication::activeModalWidget();
    if (!window)
        window = QApplication::activeWindow();
    return window && window->isVisible() ? window : nullptr;
}

void Center(QDialog& dialog, const QRect& area, const QRect& screen)
{
    if (!dialog.testAttribute(Qt::WA_Resized))
        dialog.adjustSize(); // Qt would do it only when showing the dialog, after it has been placed.
    QRect place = dialog.rect();
    place.moveCenter(area.center());
    dialog.move(std::max(screen.left(), std::min(place.left(), screen.right() + 1 - place.width())),
                std::max(screen.top(), std::min(place.top(), screen.bottom() + 1 - place.height())));
}

} // namespace

int RunModal(QDialog& dialog, TPosition position)
{
    const QWidget* front = FrontWindow();
    const QRect screen = (front ? front : &dialog)->screen()->availableGeometry();
    Center(dialog, front && position == poActiveWindowCenter ? front->geometry() : screen, screen);

    // Tied to the front window for this showing only: a parent would own the dialog, and a lasting tie could form a
    // cycle when two dialogs open each other in turn.
    dialog.winId();
    QWindow* handle = dialog.windowHandle();
    const QPointer<QWindow> earlier = handle->transientParent();
    const auto untie = qScopeGuard([&] { handle->setTransientParent(earlier); });
    if (front)
        handle->setTransientParent(front->windowHandle());

    dialog.setAttribute(Qt::WA_QuitOnClose, false); // It may be the only window so far.
    const int result = Runner ? Runner->Run(dialog) : dialog.exec();
    return result == mrNone ? mrCancel : result;
}

void SetModalRunner(TModalRunner* runner)
{
    Runner = runner;
}
