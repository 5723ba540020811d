/*
 * Gives dialogs a common frame: a title strip, Cancel and Ok on a curve, and an info line for
 * hints. While the form is shown it filters the application's events, so that keys reach
 * PreviewKey and pointer moves reach ShowHintAt before the controls get them. PreviewKey hands
 * keys to FormKeyDown or FormKeyUp, and what those refuse goes on to the control. PaintBackground
 * draws into the bitmap that paintEvent copies, and its curve also decides where the buttons go.
 */
#include "foundation/ui/StdForm.h"

#include "foundation/Fonts.h"
#include "foundation/Hints.h"
#include "foundation/ui/FormTexts.h"
#include "foundation/ui/Help.h"

#include <QApplication>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QWindow>

namespace {

constexpr TColor CaptionColor = 0xC70703;
constexpr TColor BandColor = 0x909090;
constexpr TColor InfoTextColor = 0x0000CC;

constexpr int InfoPanelHeight = 15;
constexpr int DragStripHeight = 20;
constexpr char HintProperty[] = "HelpContext";

QLabel* NewLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText); // Texts hold names that the user chose.
    return label;
}

/// The frame's buttons show that they are dimmed by their caption alone.
void LoadFrameFaces(TBmpButton* button, const QString& name)
{
    button->BmpsOff = button->BmpsDimmed = name;
    button->BmpsOn = name + 'R';
    button->BmpsPressed = name + 'C';
    button->LoadBitmaps();
}

} // namespace

TStdTavikForm::TStdTavikForm(const QString& name, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      StdLabelTitle(NewLabel(this, "StdLabelTitle")), BtnCancel(AddButton("BtnCancel", "Cancel")),
      BtnOk(AddButton("BtnOk", "Ok")), InfoPanel(new QFrame(this)), InfoBar(NewLabel(InfoPanel, "InfoBar"))
{
    setObjectName(name);
    setFont(InterfaceFont());
    setFixedSize(441, 148);
    StdLabelTitle->move(8, 8);
    SetTextColor(StdLabelTitle, CaptionColor);
    SetUpButtons();
    SetUpInfoLine();
}

void TStdTavikForm::SetUpButtons()
{
    // The place matters only with `ButtonsPlaced` set; otherwise DrawBottomCurve moves both
    // buttons onto the curve. The size gives way to that of the face.
    BtnCancel->setGeometry(289, 102, 67, 33);
    BtnCancel->TextDX = 3;
    LoadFrameFaces(BtnCancel, "\\StdWin\\Cancel");
    connect(BtnCancel, &TBmpButton::OnClick, this, &TStdTavikForm::BtnCancelClick);

    BtnOk->setGeometry(357, 102, 46, 37);
    BtnOk->TextDX = -5;
    BtnOk->TextDY = -2;
    LoadFrameFaces(BtnOk, "\\StdWin\\Ok");
    connect(BtnOk, &TBmpButton::OnClick, this, &TStdTavikForm::BtnOkClick);
}

void TStdTavikForm::SetUpInfoLine()
{
    InfoPanel->setObjectName("InfoPanel");
    InfoPanel->setFixedHeight(InfoPanelHeight);
    InfoPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    InfoPanel->setPalette(QPalette(ToQColor(InfoPanelColor)));
    InfoPanel->setAutoFillBackground(true);
    // With its size hint ignored, the label takes the room the layout gives it, so a long hint
    // cannot ask for more.
    InfoBar->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    SetTextColor(InfoBar, InfoTextColor);

    auto* line = new QHBoxLayout(InfoPanel);
    line->setContentsMargins(3, 0, 0, 0);
    line->addWidget(InfoBar);

    // Only the info panel is laid out, pushed to the bottom edge by the stretch. The form's size
    // stays with setFixedSize.
    auto* column = new QVBoxLayout(this);
    column->setSizeConstraint(QLayout::SetNoConstraint);
    column->setContentsMargins({});
    column->addStretch();
    column->addWidget(InfoPanel);
}

// Call it once per form: the panel's height is set afresh, but the window's is added to. If each
// line takes 13, three lines add 26, so the panel grows from 15 to 41 and a window 148 high to
// 174.
void TStdTavikForm::SetInfoLines(int lines)
{
    const QFontMetrics metrics = InfoBar->fontMetrics();
    const auto linesHigh = [&](int count) {
        return metrics.boundingRect(QRect(0, 0, 1 << 16, 1 << 16), 0, QStringList(count, "X").join('\n')).height();
    };
    const int added = linesHigh(lines) - linesHigh(1);
    InfoBar->setWordWrap(lines > 1);
    InfoPanel->setFixedHeight(InfoPanelHeight + added);
    setFixedSize(width(), height() + added);
}

void TStdTavikForm::FormCreate()
{
    LocalizeForm(this); // First, because the title strip is as wide as the title.
    PaintBackground();
}

TBmpButton* TStdTavikForm::AddButton(const QString& name, const QString& caption)
{
    auto* button = new TBmpButton(this);
    button->setObjectName(name);
    button->SetCaption(caption);
    button->DrawCaption = true;
    button->TextPressedDX = button->TextPressedDY = 1;
    SetGreyFaceCaptionColors(button);
    connect(button, &TBmpButton::OnHint, this, [this, button] { BmpButtonHint(button); });
    return button;
}

QImage TStdTavikForm::LoadStdBitmap(const QString& name)
{
    return LoadInterfaceBitmap("StdWin\\" + name);
}

void TStdTavikForm::PaintBackground()
{
    Background = NewBitmap(width(), height(), BackColor);
    QPainter canvas(&Background);
    canvas.setPen(ToQColor(LineColor));
    canvas.drawImage(Background.rect(), LoadStdBitmap("BackColor"));
    DrawTopCurve(canvas);
    DrawBottomCurve(canvas);
}

void TStdTavikForm::DrawTopCurve(QPainter& canvas)
{
    StdLabelTitle->adjustSize();
    const QImage curve = LoadStdBitmap("TopCurve");
    // A title 100 wide gives a white strip of 105, and the curve begins where the strip ends.
    const int stripWidth = StdLabelTitle->width() + 5;
    canvas.fillRect(0, 0, stripWidth, curve.height(), Qt::white);
    DrawBitmap(canvas, stripWidth, 0, curve);
}

void TStdTavikForm::DrawBottomCurve(QPainter& canvas)
{
    const QImage curve = LoadStdBitmap("BottomCurve");
    // In a window 148 high with an info panel of 15, a curve 60 high starts at 73. Both values
    // have to be set before DrawCurveWithBand, which reads them.
    CurveLeft = width() - curve.width();
    CurveTop = height() - curve.height() - InfoPanel->height();
    DrawCurveWithBand(canvas, curve, 19, BandColor);
    if (!ButtonsPlaced) {
        BtnCancel->move(CurveLeft + 29, CurveTop + 2);
        BtnOk->move(CurveLeft + 97, CurveTop + 2);
    }
}

void TStdTavikForm::DrawCurveWithBand(QPainter& canvas, const QImage& curve, int bandTop, TColor bandColor) const
{
    DrawBitmap(canvas, CurveLeft, CurveTop, curve);
    // Carries the curve's lower part on to the left edge. The extra column overlaps the curve, so
    // that no gap shows between them.
    canvas.fillRect(0, CurveTop + bandTop, CurveLeft + 1, curve.height() - bandTop, ToQColor(bandColor));
}

void TStdTavikForm::BmpButtonHint(const TBmpButton* button)
{
    ShowHintText(InfoBar, button->HintId());
}

void TStdTavikForm::ControlOnHint(QWidget* control, int helpContext)
{
    // ShowHintAt finds the number here, also for children of the control that have none of their
    // own.
    control->setProperty(HintProperty, helpContext);
}

void TStdTavikForm::ShowHintAt(QPoint point)
{
    // Climbs from the innermost control, so the nearest hint wins. A stored 0 counts as a hint too
    // and ends the search.
    for (const QWidget* control = childAt(point); control && control != this; control = control->parentWidget()) {
        if (qobject_cast<const TBmpButton*>(control))
            return; // It announces its hint itself.
        if (const QVariant hint = control->property(HintProperty); hint.isValid())
            return ShowHintText(InfoBar, hint.toInt());
    }
    if (HelpContext != 0)
        ShowHintText(InfoBar, HelpContext);
}

bool TStdTavikForm::FormKeyDown(const QKeyEvent& key)
{
    if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter)
        return false;
    if (!BtnOk->isHidden() && !BtnOk->Dimmed())
        BtnOkClick();
    // Enter is used up even when Ok is hidden or dimmed, so the focused control does not react to
    // it instead.
    return true;
}

bool TStdTavikForm::FormKeyUp(const QKeyEvent& key)
{
    if (key.key() != Qt::Key_Escape)
        return false;
    BtnCancelClick();
    return true;
}

// True keeps the key from the controls. Esc goes by pairs: its press sets `EscapeDown`, and its
// release calls FormKeyUp, which cancels, only if it finds that set. A release without a press
// here does nothing.
bool TStdTavikForm::PreviewKey(const QKeyEvent& key)
{
    const bool down = key.type() == QEvent::KeyPress;
    if (key.key() == Qt::Key_Escape) {
        if (key.isAutoRepeat())
            return true;
        // The release of an Esc that closed a list or another dialog arrives here too, and must not cancel.
        const bool pressedHere = std::exchange(EscapeDown, down);
        if (down)
            FormKeyDown(key);
        else if (pressedHere)
            FormKeyUp(key);
        return true; // Controls never see Esc: it belongs to the dialog.
    }
    if (down && key.key() == Qt::Key_F1) {
        ShowContextHelp();
        return true;
    }
    return down ? FormKeyDown(key) : FormKeyUp(key);
}

// Qt offers an ignored key to one parent after another, and each offer passes the filter again;
// without this test FormKeyDown would see the same press several times. A later event may get the
// same address, so type, key and time have to match too, and `watched` has to be an ancestor of
// the last receiver.
bool TStdTavikForm::IsPassedOn(const QObject* watched, const QKeyEvent& key) const
{
    if (&key != PassedKey.Event || key.type() != PassedKey.Type || key.key() != PassedKey.Key ||
        key.timestamp() != PassedKey.Timestamp || !PassedKey.Receiver)
        return false;
    for (const QObject* parent = PassedKey.Receiver->parent(); parent; parent = parent->parent())
        if (parent == watched)
            return true;
    return false;
}

bool TStdTavikForm::event(QEvent* event)
{
    bool handled = true;
    RunGuarded([&] { handled = QDialog::event(event); });
    return handled;
}

bool TStdTavikForm::eventFilter(QObject* watched, QEvent* event)
{
    const bool isKey = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    const bool isMove = event->type() == QEvent::MouseMove && !DragOffset;
    // The filter sits on the application, so it also sees events of other windows and of objects
    // that are no widgets; those pass untouched.
    if (!(isKey || isMove) || !watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != this)
        return false;
    if (isMove) {
        ShowHintAt(static_cast<QWidget*>(watched)->mapTo(this, static_cast<QMouseEvent*>(event)->pos()));
        return false;
    }
    const auto& key = *static_cast<QKeyEvent*>(event);
    if (IsPassedOn(watched, key)) {
        PassedKey.Receiver = watched; // It goes on up from here.
        return false;
    }
    bool taken = true;
    RunGuarded([&] { taken = PreviewKey(key); });
    // Noted only when let through, so that IsPassedOn knows the key when a parent is offered it.
    if (!taken)
        PassedKey = {&key, key.type(), key.key(), key.timestamp(), watched};
    return taken;
}

void TStdTavikForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    qApp->installEventFilter(this); // The one place that sees keys and moves before any control does.
    PaintBackground();
    ShowHintText(InfoBar, HelpContext);
}

void TStdTavikForm::hideEvent(QHideEvent*)
{
    // Undoes showEvent, and drops a drag or an Esc press left half done, so that neither carries
    // over to the next showing.
    qApp->removeEventFilter(this);
    Background = {};
    DragOffset.reset();
    EscapeDown = false;
    PassedKey = {};
}

void TStdTavikForm::paintEvent(QPaintEvent*)
{
    if (Background.isNull())
        PaintBackground();
    QPainter canvas(this);
    DrawBitmap(canvas, 0, 0, Background);
}

void TStdTavikForm::keyPressEvent(QKeyEvent* event)
{
    event->ignore(); // QDialog's own Enter and Esc would go round the buttons.
}

void TStdTavikForm::mousePressEvent(QMouseEvent* event)
{
    // Only the top 20 rows drag. A window at 100, 50 gripped at 130, 60 on the screen gets the
    // offset -30, -10; with the pointer at 140, 75 it moves to 110, 65.
    if (event->button() != Qt::LeftButton || event->pos().y() >= DragStripHeight)
        return;
    // Under Wayland a window cannot place itself.
    if (QGuiApplication::platformName().startsWith("wayland"))
        windowHandle()->startSystemMove();
    else
        DragOffset = pos() - event->globalPosition().toPoint();
}

void TStdTavikForm::mouseMoveEvent(QMouseEvent* event)
{
    if (DragOffset)
        move(event->globalPosition().toPoint() + *DragOffset);
}

void TStdTavikForm::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Takes in the last stretch of the way before the offset is gone.
    mouseMoveEvent(event);
    DragOffset.reset();
}
