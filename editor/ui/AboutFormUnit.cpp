/*
 * An about box animated by a timer. Execute resets the scroll, draws a first frame and starts the
 * timer before it shows the dialog. On a tick the stars and then the credits are drawn into
 * StarBitmap, and an update of that area lets paintEvent copy it to the window. Closing or hiding
 * the dialog stops the timer.
 */
#include "editor/ui/AboutFormUnit.h"

#include "foundation/Files.h"
#include "foundation/Fonts.h"
#include "foundation/LangStrings.h"
#include "foundation/Settings.h"

#include <QPainter>
#include <QRandomGenerator>

namespace {

constexpr QPoint StarPlace(194, 80);
constexpr QSize StarSize(265, 233);
constexpr int RowHeight = 15;
constexpr TColor HeadingColor = 0x909090;
constexpr TColor BandColor = 0xD5D5D5;
constexpr int TimerInterval = 100;
constexpr int StartDelay = 40;
const QString CreditsFile = QStringLiteral("credkeldor.txt");
const QString Version = QStringLiteral("1.0");

// From 0 to below - 1, so Random(60) gives 0 to 59.
int Random(int below)
{
    return static_cast<int>(QRandomGenerator::global()->bounded(below));
}

} // namespace

TAboutForm::TAboutForm(QWidget* parent)
    : TStdTavikForm("AboutForm", parent), Label1(new QLabel(this)),
      StarBitmap(NewBitmap(StarSize.width(), StarSize.height(), clWhite))
{
    setWindowTitle("About");
    setFixedSize(465, 354);
    BackColor = clWhite;
    LineColor = 0x909090;
    ButtonsPlaced = true;
    StdLabelTitle->hide();
    BtnOk->hide();
    InfoPanel->hide();
    BtnCancel->SetCaption("Close");
    BtnCancel->SetFaces("\\StdWin\\Message\\Full");
    BtnCancel->TextDX = 0;

    Label1->setObjectName("Label1");
    Label1->setTextFormat(Qt::PlainText);
    Label1->setGeometry(176, 61, 193, 16);
    SetTextColor(Label1, clNavy);

    // Without the file there are simply no credits.
    Credits = ReadTextLinesIfPresent(Settings::DataDir + CreditsFile);
    // A star left at its defaults would stand in the top left corner with no speed and never
    // leave.
    for (TStar& star : Stars)
        ResetStar(star);
    TimerScroll.setInterval(TimerInterval);
    TimerScroll.callOnTimeout(this, [this] { RunGuarded([this] { TimerScrollTimer(); }); });
    FormCreate();
}

void TAboutForm::Execute()
{
    Label1->setText(LangStrings.GetTextFmt("AboutForm.Label1", Version));
    // At 100 ms a tick, 40 ticks hold the credits still for 4 seconds. Then they move one pixel a
    // tick, a row of 15 pixels in 1.5 seconds.
    Delay = StartDelay;
    ScrollPos = 0;
    PaintBackground();
    DrawFrame();
    TimerScroll.start();
    ShowModal();
}

void TAboutForm::PaintBackground()
{
    Background = NewBitmap(width(), height(), clWhite);
    QPainter canvas(&Background);
    DrawBottomCurve(canvas);
    DrawBitmap(canvas, 155, 9, LoadStdBitmap("about\\VorlanesLogo"));
    DrawBitmap(canvas, 0, 19, LoadStdBitmap("about\\KeldorLogo"));
}

void TAboutForm::DrawBottomCurve(QPainter& canvas)
{
    const QImage curve = LoadStdBitmap("Message\\SingleCurve");
    CurveLeft = width() - curve.width();
    CurveTop = height() - curve.height();
    DrawBitmap(canvas, CurveLeft, CurveTop, curve);
    // Both corners belong to the rectangle, so the band is 19 pixels high and runs two columns
    // into the curve.
    canvas.fillRect(QRect(QPoint(0, CurveTop + 26), QPoint(CurveLeft + 1, CurveTop + 44)), ToQColor(BandColor));
    BtnCancel->move(CurveLeft + 22, CurveTop + 9);
}

void TAboutForm::TimerScrollTimer()
{
    // The frame is drawn before the counters move, so a new scroll position shows on the next
    // tick.
    DrawFrame();
    update(QRect(StarPlace, StarSize));
    if (Delay > 0)
        --Delay;
    else
        ++ScrollPos;
}

void TAboutForm::DrawFrame()
{
    StarBitmap.fill(Qt::white);
    const QRect inside = StarBitmap.rect();
    for (TStar& star : Stars) {
        // Only stars inside may be set as pixels. A star at X 262 moving by 8 reaches 270, past
        // the last column 264, and the next frame gives it a new start instead of drawing it.
        if (inside.contains(star.X, star.Y)) {
            StarBitmap.setPixelColor(star.X, star.Y, ToQColor(star.Color));
            star.X += star.DX;
            star.Y += star.DY;
        } else {
            ResetStar(star);
        }
    }
    QPainter canvas(&StarBitmap);
    DrawCredits(canvas);
}

void TAboutForm::DrawCredits(QPainter& canvas) const
{
    if (Credits.isEmpty())
        return;
    // 233 / 15 is 15, so rows 0 to 15 are drawn, one more than fits whole, to have text coming in
    // at the bottom.
    const int rows = StarBitmap.height() / RowHeight;
    for (int row = 0; row <= rows; ++row) {
        const QString line = Credits[(ScrollPos / RowHeight + row) % Credits.size()];
        // A blank line still takes up its row.
        if (line.isEmpty())
            continue;
        const bool heading = line.startsWith('!');
        const QString text = heading ? line.mid(1) : line;
        QFont font = InterfaceFont();
        font.setBold(heading);
        canvas.setFont(font);
        canvas.setPen(ToQColor(heading ? HeadingColor : clBlack));
        // Measured after the font is set, as a bold heading has other widths than plain text.
        const int x = (StarBitmap.width() - canvas.fontMetrics().horizontalAdvance(text)) / 2;
        const int y = row * RowHeight - ScrollPos % RowHeight;
        canvas.drawText(QRect(x, y, StarBitmap.width(), RowHeight), Qt::AlignLeft | Qt::AlignVCenter, text);
    }
}

void TAboutForm::ResetStar(TStar& star) const
{
    const int width = StarBitmap.width();
    const int height = StarBitmap.height();
    // X starts between 102 and 161 around the middle at 132. Stars left of it fly left and the
    // others right, by 1 to 8 pixels a frame. The speed is never 0, so each star leaves the
    // picture in time.
    star.X = width / 2 - 30 + Random(60);
    star.Y = height / 2 - 30 + Random(60);
    star.DX = (1 + Random(8)) * (star.X < width / 2 ? -1 : 1);
    star.DY = (1 + Random(8)) * (star.Y < height / 2 ? -1 : 1);
    star.Color = 0x02000000 | Random(0xFFFFFF);
}

void TAboutForm::BtnCancelClick()
{
    TimerScroll.stop();
    TStdTavikForm::BtnCancelClick();
}

void TAboutForm::hideEvent(QHideEvent* event)
{
    // Covers a dialog that is hidden in another way than by its button.
    TimerScroll.stop();
    TStdTavikForm::hideEvent(event);
}

void TAboutForm::paintEvent(QPaintEvent* event)
{
    TStdTavikForm::paintEvent(event);
    QPainter canvas(this);
    DrawBitmap(canvas, StarPlace.x(), StarPlace.y(), StarBitmap);
}
