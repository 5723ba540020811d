/*
 * Shows a small window whose picture moves on while a card is read on the main thread. Execute
 * hooks StepWhenDue to the stream's OnRead, runs the load and unhooks it, so the picture moves
 * only when the stream reports a read. Step draws each frame into Background, and paintEvent
 * copies that image out whole.
 */
#include "editor/ui/LoadingBarUnit.h"

#include "foundation/Colors.h"
#include "foundation/InterfaceBitmaps.h"
#include "foundation/Messages.h"
#include "foundation/ui/Modal.h"

#include <QApplication>
#include <QEventLoop>
#include <QPainter>
#include <QScopeGuard>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace {

constexpr QSize ClientSize(262, 79);
const QColor BandColor(0xD5, 0xD5, 0xD5);
constexpr QPoint FrameOffset(47, 57);
constexpr int BandOffset = 59;
/// How long showing the window may wait for the window system.
constexpr int ExposeTimeout = 500;

} // namespace

TLoadingBarForm::TLoadingBarForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName("LoadingBarForm");
    setFixedSize(ClientSize);
    setModal(true);
    // Hiding this window must not end the program when no other window is open.
    setAttribute(Qt::WA_QuitOnClose, false);
    setAttribute(Qt::WA_OpaquePaintEvent);
    Elapsed.start();
    Clock = [this] { return Elapsed.elapsed(); };
    for (int n = 1; n <= FrameCount; ++n)
        Frames.push_back(LoadInterfaceBitmap("stdwin\\load\\load" + QString::number(n)));
    BuildBackground();
}

void TLoadingBarForm::BuildBackground()
{
    Background = QImage(ClientSize, QImage::Format_RGB32);
    Background.fill(Qt::white);
    const QImage picture = LoadInterfaceBitmap("stdwin\\load\\load");
    FrameX = ClientSize.width() - picture.width();
    FrameY = ClientSize.height() - picture.height();
    QPainter painter(&Background);
    painter.drawImage(FrameX, FrameY, picture);
    // A QRect made from two points includes both, so the band reaches the picture's first column.
    painter.fillRect(QRect(QPoint(0, FrameY + BandOffset), QPoint(FrameX, ClientSize.height() - 1)), BandColor);
}

int TLoadingBarForm::Execute(TTextStr& stream, const std::function<void()>& load)
{
    if (const QScreen* screen = QApplication::primaryScreen()) {
        QRect place(QPoint(), frameSize());
        place.moveCenter(screen->availableGeometry().center());
        move(place.topLeft());
    }
    show();
    raise();
    // Painted once before the reading holds the main thread.
    for (const qint64 start = Elapsed.elapsed();
         !(windowHandle() && windowHandle()->isExposed()) && Elapsed.elapsed() - start < ExposeTimeout;)
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
    // Paints at once; an update() would wait for the event loop, which the load holds up.
    repaint();
    // Runs also when load() throws, so the stream never keeps a callback into this form.
    const auto close = qScopeGuard([&] {
        stream.OnRead = nullptr;
        hide();
    });

    LastStep = Clock();
    stream.OnRead = [this] { StepWhenDue(); };
    load();
    stream.OnRead = nullptr;
    // A load shorter than one interval still shows one frame.
    if (FramesShown.empty())
        Step();
    // If the last step was 30 ms ago, this waits the remaining 70 ms, with user input held back.
    if (const qint64 rest = FrameInterval - (Clock() - LastStep); rest > 0) {
        QEventLoop pause;
        QTimer::singleShot(rest, &pause, &QEventLoop::quit);
        pause.exec(QEventLoop::ExcludeUserInputEvents);
    }
    return mrOk;
}

void TLoadingBarForm::StepWhenDue()
{
    // Missed intervals aren't made up: a read that comes after 350 ms moves the picture on by one
    // frame.
    if (Clock() - LastStep >= FrameInterval)
        Step();
}

void TLoadingBarForm::Step()
{
    LastStep = Clock();
    // The index starts at 0 and is raised first, so the first frame shown is picture 2; after
    // index 7 it wraps to 0, picture 1.
    FrameIndex = (FrameIndex + 1) % FrameCount;
    QPainter(&Background).drawImage(QPoint(FrameX, FrameY) + FrameOffset, Frames[FrameIndex]);
    FramesShown.push_back(FrameIndex + 1);
    repaint();
}

void TLoadingBarForm::paintEvent(QPaintEvent*)
{
    QPainter(this).drawImage(0, 0, Background);
}
