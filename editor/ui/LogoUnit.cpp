/*
 * Shows the program's picture centred on the primary screen until CloseSplash hides it and drops
 * the picture.
 */
#include "editor/ui/LogoUnit.h"

#include "foundation/InterfaceBitmaps.h"

#include <QApplication>
#include <QPainter>
#include <QScreen>

TLogoForm::TLogoForm()
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint), LogoBitmap(LoadInterfaceBitmap("logo"))
{
    setObjectName("LogoForm");
    setWindowTitle("LogoForm");
    setAttribute(Qt::WA_QuitOnClose, false);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setEnabled(false);
    setFixedSize(LogoBitmap.size());
    QRect place(QPoint(), size());
    place.moveCenter(QApplication::primaryScreen()->availableGeometry().center());
    move(place.topLeft());
}

TLogoForm::~TLogoForm()
{
    // Only the form that the global points to may clear it; destroying another one leaves it
    // alone.
    if (LogoForm == this)
        LogoForm = nullptr;
}

void TLogoForm::CloseSplash()
{
    if (std::exchange(SplashClosed, true))
        return;
    // Frees the picture early, as the form itself may live on. A later paint finds the sizes
    // unequal and fills the window black.
    LogoBitmap = {};
    hide();
}

void TLogoForm::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The window is the picture's size and interface pictures are opaque: only a window without it needs a fill.
    if (LogoBitmap.size() != size())
        painter.fillRect(rect(), Qt::black);
    painter.drawImage(0, 0, LogoBitmap);
}
