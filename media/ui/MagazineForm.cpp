/*
 * Gives the magazine windows their common frame: a list of entries, a preview, and the import,
 * delete, library and insert actions. FillList copies the entries' names into the list without
 * signals, so its callers follow it with SelectOnly or UpdateControls to bring the buttons and
 * preview in line. Names, not rows, link the list to the magazine. Insert leaves the choice in
 * ChosenNames and LastChosenName, and the latter is selected again at the next showing. Hiding the
 * window saves the magazines.
 */
#include "media/ui/MagazineForm.h"

#include "foundation/LangStrings.h"
#include "foundation/Messages.h"
#include "foundation/Settings.h"
#include "foundation/ui/FileDialog.h"
#include "media/LibraryBrowser.h"
#include "media/ui/FileChooser.h"
#include "platform/ImagingKit.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPainter>
#include <QSet>

namespace {

/// Opens on All Files, its last entry.
QString MediaFilter()
{
    return PictureFileFilter() + "|Sounds (*.wav)|*.wav|" + AllFilesFilter;
}

QListWidget* NewList(QWidget* parent)
{
    auto* list = new QListWidget(parent);
    list->setObjectName("ObjectListBox");
    list->setGeometry(28, 64, 160, 270);
    list->setFrameShape(QFrame::NoFrame);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setSortingEnabled(true);
    list->setUniformItemSizes(true);
    SetFieldColors(list);
    return list;
}

QLabel* NewLabel(QWidget* parent, const char* name, QRect place)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

TMagazineForm::TMagazineForm(const QString& name, TCardMagazines& media, TMagazine* magazine)
    : TStdTavikForm(name), ObjectListBox(NewList(this)), preview(NewLabel(this, "preview", {232, 57, 80, 80})),
      info(NewLabel(this, "info", {224, 216, 106, 105})), ImportBtn(AddButton("ImportBtn", "Import")),
      FlipBtn(AddButton("FlipBtn", "Flip & Duplicate")), RemoveBtn(AddButton("RemoveBtn", "Delete")),
      pasteBtn(AddButton("pasteBtn", "Paste")), BSearch(AddButton("BSearch", "Library")), Media(media),
      Magazine(magazine)
{
    setFixedSize(339, 433);
    // Lets a form shrink a picture by resizing the label alone, as FitPreview does.
    preview->setScaledContents(true);
    info->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    info->setWordWrap(true);
    SetTextColor(info, TextOnBodyColor);
    QFont small = info->font();
    small.setPixelSize(11);
    info->setFont(small);

    BtnOk->setGeometry(233, 387, 78, 31);
    BtnOk->TextDX = BtnOk->TextDY = 0;
    SetButtonFaces(BtnOk, "\\StdWin\\Magazine\\Insert", false);
    BtnCancel->setGeometry(165, 387, 66, 31);
    BtnCancel->TextDX = 0;
    SetButtonFaces(BtnCancel, "\\StdWin\\Magazine\\MagCancel", false);
    ImportBtn->setGeometry(232, 341, 78, 29);
    SetButtonFaces(ImportBtn, "StdWin\\ShortButton", true);
    FlipBtn->setGeometry(214, 143, 121, 25);
    SetButtonFaces(FlipBtn, "StdWin\\LongButton", true);
    RemoveBtn->setGeometry(214, 168, 121, 25);
    SetButtonFaces(RemoveBtn, "StdWin\\LongButton", true);
    // Beyond the window's 339 pixels, hence out of sight until a derived form moves it in.
    pasteBtn->setGeometry(800, 51, 121, 25);
    pasteBtn->HelpContext = 4020;
    SetButtonFaces(pasteBtn, "StdWin\\LongButton", true);
    BSearch->setGeometry(27, 334, 161, 42);
    SetButtonFaces(BSearch, "StdWin\\Magazine\\Search", false);

    connect(ObjectListBox, &QListWidget::itemSelectionChanged, this,
            [this] { RunGuarded([this] { UpdateControls(); }); });
    connect(ObjectListBox, &QListWidget::itemDoubleClicked, this, [this] {
        if (BtnOk->isVisible() && !BtnOk->Dimmed())
            BtnOkClick();
    });
    // A QLabel has no signal for a double click, so eventFilter catches it.
    preview->installEventFilter(this);
    connect(ImportBtn, &TBmpButton::OnClick, this, [this] { RunGuarded([this] { ImportBtnClick(); }); });
    connect(RemoveBtn, &TBmpButton::OnClick, this, [this] { RunGuarded([this] { RemoveBtnClick(); }); });
    connect(BSearch, &TBmpButton::OnClick, this, [this] { RunGuarded([this] { BSearchClick(); }); });
    ButtonsPlaced = true;
}

void TMagazineForm::SetButtonFaces(TBmpButton* button, const QString& name, bool ownDimmedFace)
{
    button->BmpsOff = name;
    button->BmpsOn = name + 'R';
    button->BmpsPressed = name + 'C';
    // For "StdWin\LongButton" the faces are LongButton, LongButtonR, LongButtonC and, with its own
    // dimmed face, LongButtonD. Without one, the plain face serves for dimmed too.
    button->BmpsDimmed = ownDimmedFace ? name + 'D' : name;
    button->LoadBitmaps();
}

QString& TMagazineForm::LastImportDir() const
{
    // Returned by reference because the import methods also assign through it. Without a magazine,
    // the folder kept in Media is used.
    return Magazine ? Magazine->LastImportDir : Media.LastImportDir;
}

void TMagazineForm::FillList()
{
    // clear() would otherwise report a changed selection before the list is filled again.
    const QSignalBlocker quiet(ObjectListBox);
    ObjectListBox->clear();
    if (!Magazine)
        return;
    for (const auto& entry : Magazine->Entries) {
        if (!entry->Removed)
            ObjectListBox->addItem(entry->Name);
    }
}

void TMagazineForm::SelectOnly(int row)
{
    {
        // The inner block ends the silence before UpdateControls, which then runs once for the
        // whole change. A row out of range, such as -1, or 0 in an empty list, leaves nothing
        // selected.
        const QSignalBlocker quiet(ObjectListBox);
        ObjectListBox->clearSelection();
        if (row >= 0 && row < ObjectListBox->count()) {
            ObjectListBox->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
            ObjectListBox->scrollToItem(ObjectListBox->item(row));
        }
    }
    UpdateControls();
}

QStringList TMagazineForm::SelectedNames() const
{
    QStringList names;
    for (int row = 0; row < ObjectListBox->count(); ++row) {
        if (ObjectListBox->item(row)->isSelected())
            names.append(ObjectListBox->item(row)->text());
    }
    return names;
}

QString TMagazineForm::FocusedName() const
{
    const QListWidgetItem* focused = ObjectListBox->currentItem();
    // The current item need not be selected: a Ctrl+click that takes "c" out of "a", "b" and "c"
    // leaves it current, and the answer is then "a".
    if (focused && focused->isSelected())
        return focused->text();
    const QStringList selected = SelectedNames();
    return selected.isEmpty() ? QString() : selected.front();
}

void TMagazineForm::BtnOkClick()
{
    ChosenNames = SelectedNames();
    LastChosenName = FocusedName();
    done(mrOk);
}

bool TMagazineForm::FormKeyDown(const QKeyEvent& key)
{
    if (key.key() == Qt::Key_Escape && !BtnCancel->Dimmed()) {
        done(mrCancel);
        return true;
    }
    if (key.key() == Qt::Key_Delete && HasSelection()) {
        RunGuarded([this] { RemoveBtnClick(); });
        return true;
    }
    return TStdTavikForm::FormKeyDown(key);
}

void TMagazineForm::UpdateControls()
{
    if (!HasSelection()) {
        info->clear();
        RemoveBtn->SetDimmed(true);
        BtnOk->SetDimmed(true);
        FlipBtn->SetDimmed(true);
        return;
    }
    // Several entries may be inserted unless the form allows a single choice. Delete and Flip are
    // not enabled here but left to the derived form.
    BtnOk->SetDimmed(SingleChoice && !IsSingleSelection());
}

void TMagazineForm::ImportFiles(const QStringList& files)
{
    if (!Magazine)
        return;
    SelectOnly(-1);
    // Names are noted beforehand, since inserting can shift the positions in Entries. With "a" and
    // "b" noted, an imported "c" is the one row selected afterwards.
    const QSet<QString> before = [this] {
        QSet<QString> names;
        for (const auto& entry : Magazine->Entries)
            names.insert(entry->Name);
        return names;
    }();
    setCursor(Qt::WaitCursor);
    Magazine->ImportFiles(files);
    unsetCursor();
    FillList();
    const QSignalBlocker quiet(ObjectListBox);
    for (int row = 0; row < ObjectListBox->count(); ++row) {
        if (!before.contains(ObjectListBox->item(row)->text())) {
            ObjectListBox->item(row)->setSelected(true);
            // Select adds to the selection where the default would replace it. The last new row
            // ends up current, so FocusedName gives it.
            ObjectListBox->setCurrentRow(row, QItemSelectionModel::Select);
        }
    }
    UpdateControls();
}

void TMagazineForm::ImportBtnClick()
{
    Magazine->DialogDir = LastImportDir();
    const QStringList files = FileChooser().ChooseFiles(this, LastImportDir(), FileFilter, FilterIndex);
    if (!files.isEmpty()) {
        // Qt's dialogs leave the current folder alone, so the folder comes from the files.
        LastImportDir() = QFileInfo(files.front()).absolutePath() + '/';
        ImportFiles(files);
    }
}

void TMagazineForm::ImportMediaFiles()
{
    // This dialog is none of the magazines' own, so their lists keep the folders of their own dialogs.
    const QString filter = MediaFilter();
    // The filter index counts from 1, so the number of entries picks the last one, All Files.
    const QStringList files = FileChooser().ChooseFiles(window(), LastImportDir(), filter,
                                                        static_cast<int>(FileDialogFilters(filter).size()));
    if (files.isEmpty())
        return;
    LastImportDir() = QFileInfo(files.front()).absolutePath() + '/';
    ShowMessageForm("Information", Media.ImportMediaFiles(files), mbOK);
    Media.SaveMagazines();
}

void TMagazineForm::RemoveBtnClick()
{
    if (!Magazine)
        return;
    // A confirmation about twins holds for one pass: the flag is cleared before, so that an old
    // answer does not count, and after, so that none carries over. For a magazine that holds no
    // images the cast gives null and the flag is skipped.
    auto* images = dynamic_cast<TImageMagazine*>(Magazine);
    if (images)
        images->TwinRemovalConfirmed = false;
    for (const QString& name : SelectedNames())
        Magazine->RemoveItem(name);
    if (images)
        images->TwinRemovalConfirmed = false;
    FillList();
    SelectOnly(-1);
}

void TMagazineForm::BSearchClick()
{
    TLibraryBrowser* browser = LibraryBrowser();
    if (!browser || BSearch->Dimmed())
        return;
    browser->DoInit();
    // The list is refilled only when the browser ends with brOk. The first row is then selected,
    // or none if the list is empty.
    if (browser->ShowLibraryBrowser() == brOk) {
        FillList();
        SelectOnly(ObjectListBox->count() > 0 ? 0 : -1);
    }
}

// Runs at each showing, and in the image forms also on activation, so that a change of the setting
// or of the browser reaches an existing window.
void TMagazineForm::UpdateLibraryButton()
{
    BSearch->setVisible(Settings::SearchEnabled);
    const TLibraryBrowser* browser = LibraryBrowser();
    // Never a button that does nothing: without the search window there is nothing to open.
    BSearch->SetDimmed(!browser);
    BSearch->SetCaption(browser ? browser->KindName() + " Library" : LangStrings.GetText(objectName() + ".BSearch"));
}

void TMagazineForm::DrawPreviewFrame(QPainter& canvas) const
{
    canvas.setPen(ToQColor(LineColor));
    canvas.setBrush(Qt::NoBrush);
    // One pixel larger on each side, so that the line runs outside the preview and is not covered
    // by it.
    canvas.drawRect(PreviewBox.adjusted(-1, -1, 1, 1));
}

void TMagazineForm::PaintBackground()
{
    TStdTavikForm::PaintBackground();
    QPainter canvas(&Background);
    // isVisibleTo also holds before the window itself is shown, when isVisible would give false
    // and pick the layout for a lone Cancel button.
    if (BtnOk->isVisibleTo(this)) {
        DrawBitmap(canvas, 139, 383, LoadStdBitmap("Magazine\\BottomCurveWide"));
        BtnCancel->move(165, 387);
        SetButtonFaces(BtnCancel, "\\StdWin\\Magazine\\MagCancel", false);
    } else {
        BtnCancel->move(CurveLeft + 27, CurveTop);
        SetButtonFaces(BtnCancel, "\\StdWin\\Single", false);
    }
    DrawBitmap(canvas, 0, 40, LoadStdBitmap("Magazine\\MagazineBg"));
    DrawPreviewFrame(canvas);
}

bool TMagazineForm::eventFilter(QObject* watched, QEvent* event)
{
    // A double click on the picture inserts it, as one on its name does.
    if (watched == preview && event->type() == QEvent::MouseButtonDblClick && BtnOk->isVisible() && !BtnOk->Dimmed()) {
        BtnOkClick();
        return true;
    }
    return TStdTavikForm::eventFilter(watched, event);
}

void TMagazineForm::showEvent(QShowEvent* event)
{
    TStdTavikForm::showEvent(event);
    UpdateLibraryButton();
    FillList();
    // Matches without regard to case. When the last choice is not in the list, the first row is
    // taken.
    const auto found = ObjectListBox->findItems(LastChosenName, Qt::MatchFixedString);
    SelectOnly(found.isEmpty() ? 0 : ObjectListBox->row(found.front()));
}

void TMagazineForm::hideEvent(QHideEvent* event)
{
    TStdTavikForm::hideEvent(event);
    // Runs after Cancel too, since imports and deletions have already changed the magazine and
    // Cancel does not take them back.
    RunGuarded([this] {
        Media.SaveMagazines();
        Media.RememberImportFolders();
    });
}
