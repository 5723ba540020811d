/*
 * Gives the wizard's windows their common look: a form of fixed size with bitmap buttons, a
 * background composed of several pictures, and a tip box that fits its height to its text. A
 * derived form passes a TWizardLook with its pictures and their places, which the constructor
 * stores and PaintBackground draws from. The Add methods make child controls that the form owns as
 * their parent. BtnNo exists only in forms with a Back button and is null in the others.
 */
#include "wizard/ui/WizardLook.h"

#include "foundation/Hints.h"

#include <QPainter>

namespace {

constexpr TColor BandColor = 0xAC757B;
// On the purple plates the frame's red-orange and its grey would hardly show: the captions take light tints of them.
constexpr TColor ActiveCaptionColor = 0xA0AAF2;
constexpr TColor DimmedCaptionColor = 0xCFBEC0;
constexpr int BackHint = 30010;
constexpr int OkHint = 30000;
constexpr int CancelHint = 30020;

// The faces differ by a suffix: "WizardNext" serves the off and dimmed states, "WizardNextR" the
// on state and "WizardNextC" the pressed one. The names have to be set before LoadBitmaps is
// called.
void LoadWizardFaces(TBmpButton* button, const QString& name)
{
    button->BmpsOff = button->BmpsDimmed = "Stdwin\\Wizard\\" + name;
    button->BmpsOn = button->BmpsOff + 'R';
    button->BmpsPressed = button->BmpsOff + 'C';
    button->LoadBitmaps();
}

} // namespace

TTipMemo::TTipMemo(QWidget* parent, const char* name, QRect place, TColor color) : QLabel(parent)
{
    setObjectName(name);
    // Shows a tip's characters as they are; by default QLabel would interpret text that looks like
    // markup.
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(place);
    QPalette palette(ToQColor(color));
    palette.setColor(QPalette::WindowText, Qt::white);
    setPalette(palette);
    // Without this a child label does not fill its own background, and the palette's colour would
    // not show.
    setAutoFillBackground(true);
    ShowTip({});
}

void TTipMemo::ShowTip(const QString& text)
{
    setText(text);
    setVisible(!text.isEmpty());
    // An empty tip takes no height, and the width is kept for the next one.
    if (text.isEmpty())
        return resize(width(), 0);
    // One text line of the font for each line the tip wraps to; a font whose lines overlap a little (a line spacing
    // below the letters' height) still shows each line whole.
    const QFontMetrics metrics(font());
    // The very tall rectangle leaves the width as the only limit, so the height measured is that
    // of the whole wrapped text.
    const int wrapped = metrics.boundingRect(0, 0, width(), 1 << 20, Qt::TextWordWrap, text).height();
    // Rounding recovers the line count when lines overlap. Three lines of height 17 at a spacing
    // of 15 measure 47; 47 / 15 rounds to 3, and 3 * 17 asks for 51 pixels. The label's own
    // heightForWidth wins if it is larger.
    const int lines = std::max(1, qRound(static_cast<double>(wrapped) / metrics.lineSpacing()));
    resize(width(), std::max(lines * metrics.height(), heightForWidth(width())));
}

TWizardForm::TWizardForm(const QString& name, TWizardLook look, bool withBack, QWidget* parent)
    : TStdTavikForm(name, parent), BtnNo(withBack ? AddButton("BtnNo", "Back") : nullptr), Look(std::move(look))
{
    setFixedSize(499, 373);
    BackColor = FormColor;
    ButtonsPlaced = true;
    SetTextColor(StdLabelTitle, TitleColor);

    for (TBmpButton* button : {BtnOk, BtnCancel, BtnNo}) {
        // BtnNo is null in a form without Back.
        if (!button)
            continue;
        button->Color = LabelColor;
        button->ColorRoll = button->ColorPressed = ActiveCaptionColor;
        button->ColorDimmed = DimmedCaptionColor;
        button->TextDX = button->TextDY = 0;
    }
    LoadWizardFaces(BtnCancel, "WizardCancel");
    LoadWizardFaces(BtnOk, "WizardNext");
    BtnOk->HelpContext = OkHint;
    BtnCancel->HelpContext = CancelHint;
    if (BtnNo) {
        LoadWizardFaces(BtnNo, "WizardPrevious");
        BtnNo->move(356, 328);
        // Made after the info line, it would lie over it; like its neighbours it hides its lower edge under it.
        BtnNo->stackUnder(InfoPanel);
        BtnNo->HelpContext = BackHint;
        connect(BtnNo, &TBmpButton::OnClick, this, [this] { BtnNoClick(); });
        BtnCancel->move(286, 328);
        BtnOk->move(416, 328);
        BtnOk->TextDX = -4;
    } else {
        BtnCancel->move(344, 328);
        BtnOk->move(413, 328);
    }
}

// Paints from back to front: the base picture, the page's own picture if it has one, then the two
// curves, which therefore cover whatever they overlap.
void TWizardForm::PaintBackground()
{
    Background = NewBitmap(width(), height(), FormColor);
    QPainter canvas(&Background);
    canvas.drawImage(Background.rect(), LoadStdBitmap("BackWizard"));
    if (!Look.PagePicture.isEmpty())
        DrawBitmap(canvas, Look.PagePlace.x(), Look.PagePlace.y(), LoadStdBitmap(Look.PagePicture));
    DrawTopCurve(canvas);
    DrawBottomCurve(canvas);
}

void TWizardForm::DrawTopCurve(QPainter& canvas)
{
    // The white strip is as wide as the title, so the label has to fit its current text first. A
    // title 120 pixels wide gives a strip of 125, and the curve begins at x = 125.
    StdLabelTitle->adjustSize();
    const QImage curve = LoadStdBitmap(Look.TopCurve);
    const int stripWidth = StdLabelTitle->width() + 5;
    canvas.fillRect(0, 0, stripWidth, curve.height(), Qt::white);
    DrawBitmap(canvas, stripWidth, 0, curve);
}

void TWizardForm::DrawBottomCurve(QPainter& canvas)
{
    CurveLeft = Look.CurvePlace.x();
    CurveTop = Look.CurvePlace.y();
    DrawBitmap(canvas, CurveLeft, CurveTop, LoadStdBitmap(Look.BottomCurve));
    // Continues the curve to the left edge as a plain band. A QRect made from two points includes
    // both, so with the curve at (319, 322) the band covers rows 342 to 357, 16 pixels high.
    canvas.fillRect(QRect(QPoint(0, CurveTop + 20), QPoint(CurveLeft, CurveTop + 35)), ToQColor(BandColor));
}

QLabel* TWizardForm::AddLabel(const char* name, const QString& text, QPoint place, TColor color)
{
    return AddTextLabel(this, name, text, place, color);
}

TBmpButton* TWizardForm::AddPicture(const char* name, const QString& picture, QPoint place)
{
    auto* button = new TBmpButton(this);
    button->setObjectName(name);
    // The same picture in every state, so the button looks like a still image.
    button->BmpsOff = button->BmpsOn = button->BmpsPressed = button->BmpsDimmed = picture;
    button->LoadBitmaps();
    button->move(place);
    // Mouse events pass through to what lies beneath, so the picture cannot be pressed.
    button->setAttribute(Qt::WA_TransparentForMouseEvents);
    return button;
}

TBmpButton* TWizardForm::AddRadioButton(const QString& pressedFace, QPoint place)
{
    auto* button = new TBmpButton(this);
    // The button stays down once pressed, and nothing here ties it to the others. The form has to
    // release them itself, as TStartupForm::SelectMode does.
    button->SetStayDown(true);
    button->BmpsOff = "StdWin\\StartUp\\PurpleRadioOff";
    button->BmpsPressed = pressedFace;
    button->LoadBitmaps();
    button->move(place);
    return button;
}

void TWizardForm::SetInfoLine(const QString& text)
{
    // Kept besides being shown, so that showEvent can put the line back.
    InfoLine = text;
    InfoBar->setText(text);
    LastHintId = 0;
}

void TWizardForm::showEvent(QShowEvent* event)
{
    TStdTavikForm::showEvent(event);
    // Runs after the base class, so the form's own line replaces whatever the info bar held by
    // then.
    SetInfoLine(InfoLine);
}
