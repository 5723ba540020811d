#include "foundation/ui/Gadgets.h"

#include "foundation/Fonts.h"
#include "foundation/Messages.h"
#include "foundation/Settings.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

void SetTextColor(QWidget* control, TColor color)
{
    QPalette palette = control->palette();
    palette.setColor(control->foregroundRole(), ToQColor(color));
    control->setPalette(palette);
}

bool ClaimFieldKeys(QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    if (key != Qt::Key_Escape && key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    event->accept();
    return true;
}

void SetFieldColors(QWidget* field, TColor text)
{
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, ToQColor(text));
    field->setPalette(palette);
}

QLabel* AddTextLabel(QWidget* parent, const char* name, const QString& text, QPoint place, TColor color)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->move(place);
    label->adjustSize();
    SetTextColor(label, color);
    return label;
}

void SetGreyFaceCaptionColors(TBmpButton* button)
{
    // Deeper shades of the palette's red-orange and grey: those would hardly read on the pressed and dimmed faces.
    button->Color = 0xC70703;
    button->ColorRoll = button->ColorPressed = 0x0216AF;
    button->ColorDimmed = 0x464646;
}

TBmpButton::TBmpButton(QWidget* parent) : QWidget(parent)
{
    resize(10, 10);
    setFont(InterfaceFont());
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
}

void TBmpButton::LoadBitmaps()
{
    if (BmpsOff.isEmpty())
        return;
    FreeBitmaps();
    const auto load = [this](const QString& name, const TBitmapStream& fallback) {
        return name.isEmpty() ? fallback : GetBitmapStream(Settings::InterfaceDir, name, size());
    };
    Faces[bsNormal] = load(BmpsOff, nullptr);
    setFixedSize(Faces[bsNormal]->size());
    Faces[bsDimmed] = load(BmpsDimmed, Faces[bsNormal]);
    Faces[bsRoll] = load(BmpsOn, Faces[bsNormal]);
    Faces[bsPressed] = load(BmpsPressed, Faces[BmpsOn.isEmpty() ? bsDimmed : bsRoll]);
    update();
}

void TBmpButton::FreeBitmaps()
{
    Faces = {};
}

void TBmpButton::SetFaces(const QString& name)
{
    BmpsOff = name;
    BmpsOn = name + 'R';
    BmpsPressed = name + 'C';
    BmpsDimmed = name + 'D';
    LoadBitmaps();
}

TBmpButton::TState TBmpButton::State() const
{
    if (IsDimmed)
        return bsDimmed;
    if (IsPressed)
        return bsPressed;
    return Hot && (RollRight == 0 || InRoll) ? bsRoll : bsNormal;
}

void TBmpButton::DrawTo(QPainter& canvas, int x, int y) const
{
    const TState state = State();
    if (!Faces[state]) {
        const TColor signal = state == bsPressed ? clRed : state == bsRoll ? clBlue : clLime;
        canvas.fillRect(rect().translated(x, y), ToQColor(signal));
        return;
    }
    const QImage& face = *Faces[state];
    DrawBitmap(canvas, x, y, face);
    if (!DrawCaption || CaptionText.isEmpty())
        return;

    const QFontMetrics metrics = fontMetrics();
    QPoint origin(x + (face.width() - metrics.horizontalAdvance(CaptionText)) / 2 + TextDX,
                  y + (face.height() - metrics.height()) / 2 + TextDY + metrics.ascent());
    if (state == bsPressed)
        origin += QPoint(TextPressedDX, TextPressedDY);
    canvas.save();
    canvas.setClipRect(face.rect().translated(x, y), Qt::IntersectClip);
    canvas.setFont(font());
    canvas.setPen(ToQColor(std::array{Color, ColorDimmed, ColorRoll, ColorPressed}[state]));
    canvas.drawText(origin, CaptionText);
    canvas.restore();
}

void TBmpButton::SetCaption(const QString& caption)
{
    CaptionText = caption;
    update();
}

void TBmpButton::SetDimmed(bool dimmed)
{
    if (dimmed == IsDimmed)
        return;
    IsDimmed = dimmed;
    if (dimmed && (Hot || Held))
        Leave();
    update();
}

void TBmpButton::SetPressed(bool pressed)
{
    IsPressed = pressed;
    update();
}

void TBmpButton::SetStayDown(bool stayDown)
{
    if (StaysDown && !stayDown)
        SetPressed(false);
    StaysDown = stayDown;
}

bool TBmpButton::event(QEvent* event)
{
    // Signal handlers run in here, and their failures must not reach the event loop.
    bool handled = true;
    RunGuarded([&] { handled = QWidget::event(event); });
    // A modal window opened during a press takes the release away.
    if (event->type() == QEvent::WindowBlocked && (Hot || Held))
        RunGuarded([this] { Leave(); });
    return handled;
}

void TBmpButton::paintEvent(QPaintEvent*)
{
    QPainter canvas(this);
    if (OnPaint)
        OnPaint(canvas);
    else
        DrawTo(canvas, 0, 0);
}

bool TBmpButton::Accepts(const QMouseEvent* event) const
{
    return event->button() == Qt::LeftButton && !IsDimmed && isVisible();
}

void TBmpButton::mousePressEvent(QMouseEvent* event)
{
    if (!Accepts(event))
        return;
    TrackPointer(event->pos());
    Held = true;
    SetPressed(!(ClickBackUp && IsPressed));
    emit OnMouseDown(event->pos());
}

void TBmpButton::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (Accepts(event))
        emit OnDblClick();
    mousePressEvent(event); // Clicking quickly must not lose every other click.
}

void TBmpButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (!Accepts(event) || !Held)
        return;
    // The state is settled first: the click's handler may open a dialog, and may change the state itself.
    EndPress();
    const bool inside = rect().contains(event->pos());
    if (inside)
        emit OnClick();
    emit OnMouseUp(event->pos());
    if (!inside && Hot)
        Leave();
}

void TBmpButton::mouseMoveEvent(QMouseEvent* event)
{
    if (!IsDimmed) {
        TrackPointer(event->pos());
        emit OnMouseMove(event->pos());
    }
    if (Held || rect().contains(event->pos()))
        emit OnHint();
}

void TBmpButton::enterEvent(QEnterEvent* event)
{
    if (!IsDimmed)
        TrackPointer(event->position().toPoint());
}

void TBmpButton::leaveEvent(QEvent*)
{
    if (Hot && !Held) // A held button follows the pointer until the release.
        Leave();
}

void TBmpButton::hideEvent(QHideEvent*)
{
    Hot = false;
    EndPress();
}

void TBmpButton::keyPressEvent(QKeyEvent* event)
{
    if (!event->text().isEmpty())
        emit OnKeyPress(event->text().front());
    event->ignore();
}

void TBmpButton::TrackPointer(QPoint point)
{
    const TState before = State();
    const bool entering = !Hot && rect().contains(point);
    Hot = Hot || entering;
    InRoll = QRect(RollLeft, RollTop, RollRight - RollLeft, RollBottom - RollTop).contains(point);
    if (State() != before)
        update();
    if (entering)
        emit OnEnter();
}

void TBmpButton::EndPress()
{
    Held = false;
    SetPressed(IsPressed && StaysDown);
}

void TBmpButton::Leave()
{
    Hot = false;
    EndPress();
    emit OnLeave();
    if (HideOnLeave)
        hide();
}

TClearPanel::TClearPanel(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
}

TClearPaintBox::TClearPaintBox(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}
