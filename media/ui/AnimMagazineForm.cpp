/*
 * Lets the user pick animations and plays the selected one in the preview box. ShowItemInfo has
 * the base form cut the picture into PreviewImages, and a timer steps CurrentFrame through them.
 * Insert stores the frame counts beside the chosen names before the window closes.
 */
#include "media/ui/AnimMagazineForm.h"

#include <QPainter>

TAnimMagazineForm::TAnimMagazineForm(TCardMagazines& media, QWidget* parent)
    : TImageMagazineForm("AnimMagazineForm", media, media.Anims), Anims(media.Anims), Timer1(new QTimer(this))
{
    // The flags are passed along because setParent with a parent alone would clear them and embed
    // the form in the parent.
    setParent(parent, windowFlags());
    ImportBtn->setGeometry(248, 341, 78, 29);
    SetButtonFaces(ImportBtn, "StdWin\\ShortButton", false);
    // Lies outside the 367 pixel wide window, which also makes keyReleaseEvent ignore the paste
    // keys.
    pasteBtn->move(800, 341);
    FlipBtn->move(226, 143);
    RemoveBtn->move(226, 167);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(120);
    connect(Timer1, &QTimer::timeout, this, &TAnimMagazineForm::Timer1Timer);
    Timer1->start();
    FormCreate();
}

void TAnimMagazineForm::BtnOkClick()
{
    ChosenNames = SelectedNames();
    ChosenFrameCounts.clear();
    for (const QString& name : ChosenNames) {
        const TAnimDB* entry = Anims.FindAnim(name);
        // A name with no entry counts as one frame, which keeps both lists the same length.
        ChosenFrameCounts.push_back(entry ? entry->FrameCount : 1);
    }
    LastChosenName = FocusedName();
    const TAnimDB* focused = Anims.FindAnim(LastChosenName);
    ChosenFrames = focused ? focused->FrameCount : 1;
    done(mrOk);
}

void TAnimMagazineForm::PaintBackground()
{
    TImageMagazineForm::PaintBackground();
    // Covers the place of the image magazine's Paste button.
    QPainter canvas(&Background);
    canvas.drawImage(QRect(QPoint(214, 343), QPoint(357, 368)), LoadStdBitmap("BackColor"));
}

void TAnimMagazineForm::ShowItemInfo(const TImageDB& image)
{
    const auto& entry = static_cast<const TAnimDB&>(image);
    ClearPreview();
    // Without a frame size the whole picture is one frame. A strip 320 wide with FrameWidth 80
    // gives four.
    const int frameWidth = entry.FrameWidth > 0 ? entry.FrameWidth : entry.Width;
    const int frameHeight = entry.FrameHeight > 0 ? entry.FrameHeight : entry.Height;
    LoadPreviewImages(entry, frameWidth, frameHeight);
    FitPreview(frameWidth, frameHeight);
    CurrentFrame = 0;
    ShowFrame(CurrentFrame);
    info->setText(QString("Times Used: %1\n%2\nOrigin: %3\nFrames: %4\nSize: %5 bytes\nWidth: %6 pixels\n"
                          "Height: %7 pixels\nPixel Depth: %8 bit")
                      .arg(entry.TimesUsed)
                      .arg(MissingNote(entry))
                      .arg(entry.OriginKind())
                      .arg(entry.FrameCount)
                      .arg(entry.Size)
                      .arg(entry.FrameWidth)
                      .arg(entry.FrameHeight)
                      .arg(entry.Bits));
}

void TAnimMagazineForm::Timer1Timer()
{
    // An empty list has to stop here, or the remainder below would divide by zero.
    if (!isVisible() || !IsSingleSelection() || PreviewImages.empty())
        return;
    CurrentFrame = (CurrentFrame + 1) % static_cast<int>(PreviewImages.size());
    ShowFrame(CurrentFrame);
}
