/*
 * Shows the picture of the selected entry and adds pictures by flipping or pasting. A change of
 * selection runs UpdateControls, which has ShowItemInfo load the preview frames, fit the box and
 * fill the info lines. The animation form builds on the protected constructor and overrides
 * ShowItemInfo. After a flip or a paste the list is rebuilt, so the new rows are found by name.
 */
#include "media/ui/ImageMagazineForm.h"

#include "foundation/LangStrings.h"
#include "foundation/Settings.h"
#include "media/ui/FileChooser.h"
#include "platform/ImagingKit.h"

#include <QKeyEvent>
#include <QPainter>

TImageMagazineForm::TImageMagazineForm(TCardMagazines& media, QWidget* parent)
    : TImageMagazineForm("ImageMagazineForm", media, media.Images)
{
    setParent(parent, windowFlags());
    // Left out of the shared constructor, so that a derived form can place its own buttons before
    // calling it.
    FormCreate();
}

TImageMagazineForm::TImageMagazineForm(const QString& name, TCardMagazines& media, TImageMagazine& magazine)
    : TMagazineForm(name, media, &magazine), Pictures(magazine)
{
    setFixedSize(367, 433);
    FileFilter = PictureFileFilter() + '|' + AllFilesFilter;
    FilterIndex = 1;
    preview->move(246, 57);
    BtnCancel->move(193, 387);
    BtnOk->move(261, 387);
    ImportBtn->setGeometry(214, 341, 73, 29);
    SetButtonFaces(ImportBtn, "StdWin\\Magazine\\Import", false);
    pasteBtn->setGeometry(287, 341, 73, 29);
    SetButtonFaces(pasteBtn, "StdWin\\Magazine\\Paste", false);
    FlipBtn->move(225, 143);
    RemoveBtn->move(225, 167);
    info->setGeometry(234, 216, 127, 105);
    connect(FlipBtn, &TBmpButton::OnClick, this, [this] { RunGuarded([this] { FlipBtnClick(); }); });
    connect(pasteBtn, &TBmpButton::OnClick, this, [this] { RunGuarded([this] { pasteBtnClick(); }); });
}

void TImageMagazineForm::SetImageMagazineKind(const QString& kind)
{
    QString suffix;
    if (kind.compare("BG", Qt::CaseInsensitive) == 0)
        suffix = "Background";
    else if (kind == "Image")
        suffix = "Image";
    else
        return;
    setWindowTitle(LangStrings.GetText("ImageMagazineForm.Title" + suffix));
    StdLabelTitle->setText(LangStrings.GetText("ImageMagazineForm.StdLabelTitle" + suffix));
    PaintBackground();
    update();
}

void TImageMagazineForm::UpdatePasteButton()
{
    pasteBtn->SetDimmed(!ClipboardReady());
}

bool TImageMagazineForm::event(QEvent* event)
{
    // The clipboard may have changed while another window was active, so the buttons are checked
    // again on return.
    if (event->type() == QEvent::WindowActivate) {
        UpdatePasteButton();
        UpdateLibraryButton();
    }
    return TMagazineForm::event(event);
}

void TImageMagazineForm::keyReleaseEvent(QKeyEvent* event)
{
    // On key-up, as the program always pasted; Ctrl+Shift+V is no paste.
    const auto modifiers = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    // The mask above drops the keypad flag, so Insert on the number pad counts as well.
    const bool paste = (event->key() == Qt::Key_V && modifiers == Qt::ControlModifier) ||
                       (event->key() == Qt::Key_Insert && modifiers == Qt::ShiftModifier);
    // A button moved past the right edge still counts as visible to Qt, so its position is tested
    // too. The animation form turns pasting off that way.
    if (paste && pasteBtn->isVisible() && pasteBtn->geometry().left() < width() && !pasteBtn->Dimmed())
        RunGuarded([this] { pasteBtnClick(); });
    TMagazineForm::keyReleaseEvent(event);
}

void TImageMagazineForm::PaintBackground()
{
    // The base version is not called, as it would move Cancel from the place set in the
    // constructor. Later drawings cover earlier ones, so the order counts.
    Background = NewBitmap(width(), height(), BackColor);
    QPainter canvas(&Background);
    canvas.drawImage(Background.rect(), LoadStdBitmap("BackColor"));
    DrawBitmap(canvas, -1, 44, LoadStdBitmap("Magazine\\ImgMagBg"));
    DrawPreviewFrame(canvas);
    ButtonsPlaced = true;
    DrawTopCurve(canvas);
    DrawBottomCurve(canvas);
    DrawBitmap(canvas, 167, 383, LoadStdBitmap("Magazine\\BottomCurveWide"));
}

void TImageMagazineForm::UpdateControls()
{
    TMagazineForm::UpdateControls();
    if (!HasSelection()) {
        ClearPreview();
        return;
    }
    if (IsSingleSelection()) {
        if (const TImageDB* entry = Pictures.FindImage(FocusedName()))
            ShowItemInfo(*entry);
    } else {
        info->clear();
        ClearPreview();
    }
    bool canFlip = false;
    bool canRemove = false;
    for (const QString& name : SelectedNames()) {
        if (const TImageDB* entry = Pictures.FindImage(name)) {
            // One fitting entry is enough: with three selected and two already having a twin, Flip
            // stays enabled for the third if its file is there.
            canFlip = canFlip || (entry->FlipTwin.isEmpty() && !Pictures.IsMissing(*entry));
            canRemove = canRemove || Pictures.CanRemove(*entry);
        }
    }
    FlipBtn->SetDimmed(!canFlip);
    RemoveBtn->SetDimmed(!canRemove);
}

void TImageMagazineForm::ShowItemInfo(const TImageDB& entry)
{
    // LoadPreviewImages appends, so the old frames have to go first.
    ClearPreview();
    LoadPreviewImages(entry, entry.Width, entry.Height);
    FitPreview(entry.Width, entry.Height);
    ShowFrame(0);
    info->setText(QString("Times Used: %1\n%2\nOrigin: %3\nSize: %4 bytes\nWidth: %5 pixels\nHeight: %6 pixels\n"
                          "Pixel Depth: %7 bit")
                      .arg(entry.TimesUsed)
                      .arg(MissingNote(entry))
                      .arg(entry.OriginKind())
                      .arg(entry.Size)
                      .arg(entry.Width)
                      .arg(entry.Height)
                      .arg(entry.Bits));
}

QString TImageMagazineForm::MissingNote(const TImageDB& entry) const
{
    return Pictures.IsMissing(entry) ? "File missing: " + entry.FileName : QString();
}

void TImageMagazineForm::LoadPreviewImages(const TImageDB& entry, int frameWidth, int frameHeight)
{
    PreviewEntry = entry.Name;
    QImage picture(Pictures.FilePath(entry));
    // An unreadable picture gets a single placeholder. The size test also protects the loop at the
    // end, which would never advance with a width of 0.
    if (picture.isNull() || frameWidth < 1 || frameHeight < 1) {
        PreviewImages.push_back(QPixmap::fromImage(LoadInterfaceBitmap("dummy")));
        return;
    }
    // This format holds one QRgb per pixel, which the cast of scanLine below relies on.
    picture = picture.convertToFormat(QImage::Format_RGB32);
    const QRgb key = TransparentRgb();
    const QRgb back = ToQColor(BackColor).rgb();
    for (int y = 0; y < picture.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            row[x] = row[x] == key ? back : row[x];
    }
    // Takes whole frames only: 250 pixels at 80 a frame give those at 0, 80 and 160, and the last
    // 10 are dropped.
    for (int x = 0; x + frameWidth <= picture.width(); x += frameWidth)
        PreviewImages.push_back(QPixmap::fromImage(picture.copy(x, 0, frameWidth, frameHeight)));
}

void TImageMagazineForm::ShowFrame(int index)
{
    if (index >= 0 && index < static_cast<int>(PreviewImages.size()))
        preview->setPixmap(PreviewImages[index]);
}

void TImageMagazineForm::ClearPreview()
{
    preview->clear();
    PreviewImages.clear();
    PreviewEntry.clear();
}

// Treats the box as square, using its width for both directions. In a box of 80, a picture of 200
// by 100 becomes 80 by 40 and sits 20 below the top. A square picture larger than the box takes
// the last branch and fills it. The label stretches its pixmap, so setting the geometry is all the
// scaling needed.
void TImageMagazineForm::FitPreview(int width, int height)
{
    const int size = PreviewBox.width();
    // Halves go to the even number under the default rounding mode: 2.5 gives 2, 3.5 gives 4.
    const auto rounded = [](double value) { return static_cast<int>(std::nearbyint(value)); };
    if (width <= size && height <= size) {
        preview->setGeometry(PreviewBox.left() + rounded((size - width) / 2.0),
                             PreviewBox.top() + rounded((size - height) / 2.0), width, height);
    } else if (height < width) {
        const int scaled = rounded(double(height) * size / width);
        preview->setGeometry(PreviewBox.left(), PreviewBox.top() + rounded((size - scaled) / 2.0), size, scaled);
    } else {
        const int scaled = rounded(double(width) * size / height);
        preview->setGeometry(PreviewBox.left() + rounded((size - scaled) / 2.0), PreviewBox.top(), scaled, size);
    }
}

void TImageMagazineForm::FlipBtnClick()
{
    if (!HasSelection())
        return;
    // Read before SelectOnly clears the selection they come from.
    const QStringList names = SelectedNames();
    SelectOnly(-1);
    QStringList twins;
    for (const QString& name : names)
        twins.append(Pictures.FlipAndDuplicate(name));
    FillList();
    // Keeps UpdateControls from running for each twin, as it is called once at the end.
    const QSignalBlocker quiet(ObjectListBox);
    for (const QString& twin : twins) {
        for (QListWidgetItem* item : ObjectListBox->findItems(twin, Qt::MatchFixedString))
            item->setSelected(true);
    }
    UpdateControls();
}

void TImageMagazineForm::pasteBtnClick()
{
    setCursor(Qt::WaitCursor);
    const int index = Pictures.PasteFromClipboard();
    unsetCursor();
    if (index < 0)
        return;
    FillList();
    // Entries also holds removed items and the list sorts itself, so the index is no row number.
    const auto found = ObjectListBox->findItems(Pictures.Entries[index]->Name, Qt::MatchFixedString);
    SelectOnly(found.isEmpty() ? -1 : ObjectListBox->row(found.front()));
}
