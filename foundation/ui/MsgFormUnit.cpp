/*
 * Shows a message, and optionally a check box, in a window sized by its text. Execute chooses the
 * buttons, wraps and cuts the text to the screen, and has PaintBackground fit the window before
 * ShowModal runs. The window title picks the picture; the curve in the bottom-right corner sets
 * `CurveLeft` and `CurveTop`, from which the buttons are placed. TSaveMsgForm takes the same path,
 * but draws a row with a third button and answers mrYes for Ok.
 */
#include "foundation/ui/MsgFormUnit.h"

#include "foundation/LangStrings.h"
#include "foundation/Settings.h"
#include "foundation/ui/FormTexts.h"

#include <QPainter>
#include <QScreen>
#include <QTextLayout>

#include <algorithm>

namespace {

constexpr TColor BandColor = 0xD5D5D5;
constexpr QSize SmallestBox(310, 140);
/// What the box needs beyond its text, in both directions.
constexpr int RoomAroundText = 100;
constexpr int MaxTextWidth = 640;
constexpr int MinPictureWidth = 70;
constexpr int AnswerTextDX = -3;

/// Breaks lines that are too wide, inside a word if need be (paths have no blanks), and leaves out what is too much.
QString FitText(const QString& text, const QFont& font, QSize room)
{
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QStringList lines;
    for (const QString& paragraph : text.split('\n')) {
        QTextLayout layout(paragraph, font);
        layout.setTextOption(option);
        layout.beginLayout();
        // An empty paragraph still gives one line, so blank lines in the message survive.
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(room.width());
            lines.append(paragraph.mid(line.textStart(), line.textLength()));
        }
        layout.endLayout();
    }
    // With room for 25 lines, 30 become 24 and the dots. The lower limit of 2 keeps one line of
    // text above the dots however small the room.
    const int maxLines = std::max(2, room.height() / QFontMetrics(font).lineSpacing());
    if (lines.size() > maxLines)
        lines = lines.first(maxLines - 1) << "...";
    return lines.join('\n');
}

} // namespace

TMsgForm::TMsgForm() : TMsgForm("MsgForm")
{
    // Not in the constructor below, because TSaveMsgForm still has to add BtnNo and change a
    // caption before it takes the texts itself.
    LocalizeForm(this);
}

TMsgForm::TMsgForm(const QString& name) : TStdTavikForm(name), MsgCheck(new QCheckBox(this))
{
    setWindowTitle(name);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    Position = poActiveWindowCenter;
    HelpContext = 7000;
    BackColor = clWhite;
    InfoPanel->setFixedHeight(0);
    StdLabelTitle->move(80, 24);

    BtnCancel->HelpContext = 7040;
    BtnOk->HelpContext = 7020;
    BtnOk->TextDX = AnswerTextDX;
    BtnOk->TextDY = 0;

    MsgCheck->setObjectName("MsgCheck");
    MsgCheck->setPalette(QPalette(ToQColor(BandColor))); // A white box with a clear outline, whatever the theme.
    SetTextColor(MsgCheck, clNavy);
}

int TMsgForm::Execute(const QString& title, const QString& text, TMsgButtons buttons, const QString& checkCaption)
{
    const bool hasCancel = buttons.testFlag(mbCancel);
    // No flags at all still give an Ok button, so the box can be answered.
    const bool hasOk = buttons.testFlag(mbOK) || !hasCancel;
    ButtonCount = hasOk && hasCancel ? 2 : 1;
    BtnOk->setVisible(hasOk);
    BtnCancel->setVisible(hasCancel);
    MsgCheck->setVisible(!checkCaption.isEmpty());
    MsgCheck->setText(checkCaption);
    MsgCheck->setChecked(false);

    setWindowTitle(title);
    // A fifth of the screen is left for the window's frame and for air.
    const QSize room = screen()->availableSize() * 0.8 - QSize(RoomAroundText, RoomAroundText);
    StdLabelTitle->setText(
        FitText(ToDisplayText(text), StdLabelTitle->font(), {std::min(room.width(), MaxTextWidth), room.height()}));
    PaintBackground();
    return ShowModal();
}

bool TMsgForm::FormKeyDown(const QKeyEvent& key)
{
    if ((key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) && BtnOk->isHidden()) {
        BtnCancelClick();
        return true;
    }
    return TStdTavikForm::FormKeyDown(key);
}

void TMsgForm::FitToText()
{
    StdLabelTitle->adjustSize();
    QSize text = StdLabelTitle->size();
    // isHidden, not !isVisible: before the window is shown no child counts as visible.
    if (!MsgCheck->isHidden()) {
        // The check box ends 51 beyond the text's height (24 + 10 + 17), within the 100 that
        // `RoomAroundText` adds, so only its width has to be counted.
        MsgCheck->setGeometry(StdLabelTitle->x(), StdLabelTitle->y() + text.height() + 10, MsgCheck->sizeHint().width(),
                              17);
        text.setWidth(std::max(text.width(), MsgCheck->width()));
    }
    // A text of 400 x 60 gives 500 x 160; one of 100 x 20 gives the smallest box, 310 x 140.
    setFixedSize((text + QSize(RoomAroundText, RoomAroundText)).expandedTo(SmallestBox));
}

void TMsgForm::PaintBackground()
{
    // First, because the bitmap is made in the window's size.
    FitToText();
    Background = NewBitmap(width(), height(), BackColor);
    QPainter canvas(&Background);
    const QImage picture = LoadStdBitmap("Message\\" + windowTitle());
    DrawBitmap(canvas, 0, 0, picture.width() < MinPictureWidth ? LoadStdBitmap("Message\\Warning") : picture);
    DrawBottomCurve(canvas);
}

void TMsgForm::DrawBottomCurve(QPainter& canvas)
{
    if (ButtonCount > 1)
        return DrawButtonRow(canvas, "BottomCurve", {BtnOk});
    DrawMessageCurve(canvas, "SingleCurve", 26);
    // Only one of the two is visible, so both can have the same face and place.
    for (TBmpButton* button : {BtnCancel, BtnOk}) {
        button->SetFaces("\\StdWin\\Message\\Full");
        button->move(CurveLeft + 22, CurveTop + 9);
    }
}

void TMsgForm::DrawMessageCurve(QPainter& canvas, const QString& name, int bandTop)
{
    // This box reports that the pictures are missing, so even a blank curve must have room for the buttons.
    const QImage curve = LoadBitmapFile(Settings::InterfaceDir, "StdWin\\Message\\" + name, 200, 48);
    // A 200 x 48 curve in a 310 x 140 window starts at 110, 92. Callers place their buttons from
    // these values, so the curve is drawn first.
    CurveLeft = width() - curve.width();
    CurveTop = height() - curve.height();
    DrawCurveWithBand(canvas, curve, bandTop, BandColor);
}

void TMsgForm::DrawButtonRow(QPainter& canvas, const QString& curveName, std::initializer_list<TBmpButton*> answers)
{
    DrawMessageCurve(canvas, curveName, 18);
    BtnCancel->SetFaces("\\StdWin\\Message\\SaveCancel");
    BtnCancel->move(CurveLeft + 27, CurveTop);
    int left = CurveLeft + 91;
    for (TBmpButton* button : answers) {
        // Before width() is read: the button takes the size of its face, and the next one starts
        // where it ends.
        button->SetFaces("\\StdWin\\Message\\Yes");
        button->move(left, CurveTop);
        left += button->width();
    }
}

TSaveMsgForm::TSaveMsgForm() : TMsgForm("SaveMsgForm"), BtnNo(AddButton("BtnNo", "No"))
{
    // BtnOk serves as Yes: its click gives mrYes, also when Enter causes it.
    BtnOk->SetCaption("Yes");
    BtnNo->TextDX = AnswerTextDX;
    connect(BtnNo, &TBmpButton::OnClick, this, [this] { done(mrNo); });
    LocalizeForm(this);
}

int TSaveMsgForm::Execute(const QString& cardName)
{
    return TMsgForm::Execute("Confirm", NamingFile(LangStrings.GetText("Confirm.SaveChanges"), cardName),
                             mbOK | mbCancel);
}

void TSaveMsgForm::DrawBottomCurve(QPainter& canvas)
{
    DrawButtonRow(canvas, "SaveCurve", {BtnNo, BtnOk});
}
