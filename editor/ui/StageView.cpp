/*
 * Shows the card's stage picture in a scrollable box and hands the mouse on to the stage mouse.
 * The paint box copies the canvas as it stands, while scrolling, resizing and showing restart one
 * timer whose timeout asks the card to update the stage. Both widgets share one pointer position:
 * presses and moves write it, and ScrollStage shifts it when it moves the stage under a held
 * button. ResizeStage must be called after the card's stage size changes, as nothing here watches
 * for that.
 */
#include "editor/ui/StageView.h"

#include "editor/OpenCard.h"
#include "editor/StageMouse.h"
#include "foundation/Messages.h"
#include "foundation/ui/Gadgets.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

namespace {

constexpr TColor SurroundColor = 0x909090;
/// The least distance of the stage from the top and the left of its box.
constexpr int StageMargin = 20;
// Milliseconds of quiet before the update: events at 0, 30 and 60 cost one update, at 110.
constexpr int RedrawDelay = 50;

class TStagePaintBox final : public TClearPaintBox {
public:
    TStagePaintBox(const TOpenCard& card, TStageMouse& mouse, QPoint& pointer, QWidget* parent)
        : TClearPaintBox(parent), Card(card), Mouse(mouse), Pointer(pointer)
    {
        setObjectName("PBoxStage");
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // While play draws an item's click cursor into the frame, that picture is the pointer.
        const bool cursorDrawn = Card.EditMode == emPlaying && Card.HoverCursor;
        if (cursorDrawn != (cursor().shape() == Qt::BlankCursor))
            setCursor(cursorDrawn ? Qt::BlankCursor : Qt::ArrowCursor);
        QPainter(this).drawImage(0, 0, Card.Painter.StageCanvas);
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        Pointer = event->globalPosition().toPoint();
        window()->setFocus();
        RunGuarded([&] { Mouse.MouseDown(event->button(), event->pos(), event->modifiers() & Qt::ShiftModifier); });
    }

    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        // Qt sends the second press of a double click here and not to mousePressEvent, so the
        // MouseDown that goes with the coming release is sent from here.
        if (event->button() == Qt::LeftButton)
            RunGuarded([&] { Mouse.DblClick(); });
        Mouse.MouseDown(event->button(), event->pos(), true);
    }

    void mouseMoveEvent(QMouseEvent* event) override
    {
        Pointer = event->globalPosition().toPoint();
        RunGuarded([&] { Mouse.MouseMove(event->pos(), event->buttons() & Qt::LeftButton); });
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        RunGuarded([&] { Mouse.MouseUp(event->button(), event->pos()); });
    }

private:
    const TOpenCard& Card;
    TStageMouse& Mouse;
    QPoint& Pointer;
};

} // namespace

// Pointer is declared after PBoxStage and so is not yet constructed here: the paint box may bind
// the reference, but its constructor must not read it.
TStageScrollBox::TStageScrollBox(TOpenCard& card, TStageMouse& mouse, QWidget* parent)
    : QScrollArea(parent), PBoxStage(new TStagePaintBox(card, mouse, Pointer, new TClearPanel(this))), Card(card)
{
    setObjectName("StageScrollBox");
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    setWidget(PBoxStage->parentWidget());
    widget()->setPalette(QPalette(ToQColor(SurroundColor)));
    setMouseTracking(true);
    viewport()->setMouseTracking(true);

    ScrollStageTimer.setSingleShot(true);
    ScrollStageTimer.setInterval(RedrawDelay);
    ScrollStageTimer.callOnTimeout([this] { RunGuarded([this] { Card.UpdateStage(); }); });
}

void TStageScrollBox::ResizeStage()
{
    PBoxStage->setFixedSize(Card.GetStageWidth(), Card.GetStageHeight());
    // The panel fills the viewport until this minimum no longer fits, then the scroll bars appear.
    // A 400 by 300 stage asks for 420 by 320.
    widget()->setMinimumSize(PBoxStage->size() + QSize(StageMargin, StageMargin));
    CenterStage();
}

void TStageScrollBox::CenterStage()
{
    const QSize margin = (viewport()->size() - PBoxStage->size());
    // With 200 pixels to spare across and 10 down, the stage goes to (100, 20): half of 10 is
    // below the margin.
    PBoxStage->move(std::max(margin.width() / 2, StageMargin), std::max(margin.height() / 2, StageMargin));
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
}

void TStageScrollBox::ScrollStage()
{
    if (!Card.SelItem)
        return;
    const QPoint scrolled(horizontalScrollBar()->value(), verticalScrollBar()->value());
    // The helper gets its position in stage coordinates. With the stage at 20 in the panel and the
    // bar at 50, it gets 30, and the 20 is added back to its answer.
    const QPoint wanted = ScrollPositionShowing(*Card.SelItem, scrolled - PBoxStage->pos(), size()) + PBoxStage->pos();
    // The bars clamp what they are given, so the shift is measured on the screen and not taken
    // from `wanted`.
    const QPoint stageBefore = PBoxStage->mapToGlobal(QPoint());
    horizontalScrollBar()->setValue(wanted.x());
    verticalScrollBar()->setValue(wanted.y());
    // A dragged item must stay under the pointer: the pointer goes along with the stage, or the next move would
    // take the item as far again.
    const QPoint shift = PBoxStage->mapToGlobal(QPoint()) - stageBefore;
    if (!shift.isNull() && QGuiApplication::mouseButtons().testFlag(Qt::LeftButton)) {
        Pointer += shift;
        QCursor::setPos(screen(), Pointer);
    }
}

std::optional<QPoint> TStageScrollBox::PointerOnStage() const
{
    // Over the surround the point lies outside the stage and can be negative.
    return underMouse() ? std::optional(PBoxStage->mapFromGlobal(QCursor::pos())) : std::nullopt;
}

void TStageScrollBox::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    CenterStage();
    ScrollStageTimer.start();
}

void TStageScrollBox::showEvent(QShowEvent* event)
{
    QScrollArea::showEvent(event);
    ScrollStageTimer.start();
}

void TStageScrollBox::scrollContentsBy(int dx, int dy)
{
    QScrollArea::scrollContentsBy(dx, dy);
    ScrollStageTimer.start();
}
