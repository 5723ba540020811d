/*
 * Lets the user pick rows from a list that has a picture, a speaker or three scene buttons beside
 * it. The caller fills the list or SoundNames, calls Execute, which sets the dialog up for the
 * kind and runs it modally, and then reads the rows or the scene choice. List and scene buttons
 * steer each other: choosing a row presses the existing-scene button, and pressing one of the
 * other two clears the row. Signals of the list are blocked while code changes it, so that the two
 * handlers don't set each other off.
 */
#include "editor/ui/ListFormUnit.h"

#include "editor/OpenCard.h"
#include "foundation/Files.h"
#include "platform/Sound.h"

#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr TColor LabelColor = TextOnBodyColor;
constexpr TColor ChosenLabelColor = 0x0004FDAE;
constexpr int ImagePreviewHint = 8030;

// The hint numbers that Execute gives to the list, the two buttons and the form itself.
struct TKindHints {
    int List;
    int Cancel;
    int Ok;
    int Form;
};

/// By list kind.
constexpr std::array<TKindHints, 6> KindHints = {{
    {8020, 8040, 8050, 8000},
    {9020, 9040, 9050, 9000},
    {17015, 17030, 17040, 17000},
    {18015, 18030, 18040, 18000},
    {15030, 15050, 15060, 15000},
    {16020, 16030, 16040, 16000},
}};

// Holds the item index behind a row. Rows made by SetNames have none, and SelectedItems gives 0
// for them.
constexpr int EntryItemRole = Qt::UserRole;

} // namespace

// Card is declared last and so is bound last, after the scene buttons and labels are made;
// AddSceneButton and AddSceneLabel must not use it.
TListForm::TListForm(TOpenCard& card, QWidget* parent)
    : TStdTavikForm("ListForm", parent), ListBox(new QListWidget(this)), ImagePreview(new QLabel(this)),
      BtnSpeaker(new TBmpButton(this)), BtnBlankScene(AddSceneButton("BtnBlankScene", scBlankScene, 50, 15020)),
      BtnCopyScene(AddSceneButton("BtnCopyScene", scCopyScene, 80, 15040)),
      BtnGotoScene(AddSceneButton("BtnGotoScene", scExistingScene, 110, 15030)),
      LabelBlankScene(AddSceneLabel("LabelBlankScene", "New Blank Scene", scBlankScene, {48, 55}, 15020)),
      LabelCopyScene(AddSceneLabel("LabelCopyScene", "New Duplicated Scene", scCopyScene, {48, 85}, 15040)),
      LabelGotoScene(AddSceneLabel("LabelGotoScene", "Existing Scene(s):", scExistingScene, {48, 114}, 15030)),
      Card(card)
{
    setWindowTitle("Select");
    setFixedSize(296, 337);
    SetInfoLines(2); // A narrow window, and the hint of the scene list is long.
    ButtonsPlaced = true;
    BtnCancel->move(169, 288);
    BtnOk->move(232, 288);

    ListBox->setObjectName("ListBox");
    ListBox->setGeometry(25, 140, 164, 137);
    ListBox->setFrameShape(QFrame::NoFrame);
    ListBox->setTextElideMode(Qt::ElideRight);
    connect(ListBox, &QListWidget::itemSelectionChanged, this, [this] { ListBoxClick(); });
    connect(ListBox, &QListWidget::itemDoubleClicked, this, [this] {
        // A double click must not get past a dimmed OK button.
        if (!BtnOk->Dimmed())
            BtnOkClick();
    });

    ImagePreview->setObjectName("ImagePreview");
    ImagePreview->setGeometry(210, 82, 68, 68);
    ControlOnHint(ImagePreview, ImagePreviewHint);

    BtnSpeaker->setObjectName("BtnSpeaker");
    BtnSpeaker->BmpsOff = BtnSpeaker->BmpsOn = BtnSpeaker->BmpsPressed = BtnSpeaker->BmpsDimmed =
        "StdWin\\NewSoundIcon";
    BtnSpeaker->LoadBitmaps();
    BtnSpeaker->setGeometry(211, 92, 65, 47);
    connect(BtnSpeaker, &TBmpButton::OnClick, this, [this] { PlayCurrentSound(); });
    connect(BtnSpeaker, &TBmpButton::OnHint, this, [this] { BmpButtonHint(BtnSpeaker); });
    FormCreate();
}

// The tag is the button's TSceneChoice: SceneChoice casts it back, and it ties the button to the
// label with the same tag.
TBmpButton* TListForm::AddSceneButton(const char* name, int tag, int top, int helpContext)
{
    auto* button = new TBmpButton(this);
    button->setObjectName(name);
    button->Tag = tag;
    button->HelpContext = helpContext;
    button->BmpsOff = button->BmpsOn = button->BmpsDimmed = "StdWin\\RadioOff";
    button->BmpsPressed = "StdWin\\RadioOn";
    button->LoadBitmaps();
    button->setGeometry(23, top, 20, 20);
    // Nothing here releases the other two buttons; BtnSceneClick does that.
    button->SetStayDown(true);
    connect(button, &TBmpButton::OnMouseDown, this, [this, button] { BtnSceneClick(button); });
    connect(button, &TBmpButton::OnHint, this, [this, button] { BmpButtonHint(button); });
    return button;
}

QLabel* TListForm::AddSceneLabel(const char* name, const QString& text, int tag, QPoint place, int helpContext)
{
    auto* label = new QLabel(text, this);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setProperty("Tag", tag);
    label->move(place);
    label->adjustSize();
    SetTextColor(label, LabelColor);
    ControlOnHint(label, helpContext);
    return label;
}

// With signals blocked, filling the list doesn't run ListBoxClick for a half-built list. Execute
// calls it once when everything is set.
void TListForm::SetEntries(const std::vector<TChoiceEntry>& entries)
{
    const QSignalBlocker quiet(ListBox);
    ListBox->clear();
    for (const TChoiceEntry& entry : entries) {
        auto* row = new QListWidgetItem(entry.Text, ListBox);
        row->setData(EntryItemRole, entry.ItemIndex);
    }
}

void TListForm::SetNames(const QStringList& names)
{
    const QSignalBlocker quiet(ListBox);
    ListBox->clear();
    ListBox->addItems(names);
}

bool TListForm::Execute(TListKind kind, const QString& caption, const QString& title, TPreviewKind previewKind,
                        bool multiSelect)
{
    // The kind is the index: lkGotoScene is 4 and takes the row that starts with 15030. A kind
    // without a row makes at() throw.
    const TKindHints& hints = KindHints.at(kind);
    ControlOnHint(ListBox, hints.List);
    BtnCancel->HelpContext = hints.Cancel;
    BtnOk->HelpContext = hints.Ok;
    HelpContext = hints.Form;
    // This replaces whatever the list held, so SoundNames must be filled before Execute.
    if (kind == lkStopSound)
        SetNames(SoundNames);

    setWindowTitle(caption);
    StdLabelTitle->setText(title);
    {
        const QSignalBlocker quiet(ListBox);
        ListBox->setSelectionMode(multiSelect ? QAbstractItemView::ExtendedSelection
                                              : QAbstractItemView::SingleSelection);
    }
    ListKind = kind;
    PreviewKind = previewKind;

    ImagePreview->setVisible(previewKind == pkItem);
    BtnSpeaker->setVisible(previewKind == pkSpeaker);
    for (QWidget* control : SceneButtons())
        control->setVisible(previewKind == pkSceneChoice);
    for (QWidget* control : SceneLabels())
        control->setVisible(previewKind == pkSceneChoice);
    // The scene buttons stand above the list: the lowest starts at 110 and is 20 high, so it ends
    // at 130 and the list can begin at 140. Without them the list begins at 81.
    if (previewKind == pkSceneChoice)
        ListBox->setGeometry(25, 140, ListBox->width(), 135);
    else
        ListBox->setGeometry(25, 81, ListBox->width(), 176);

    // PreviewKind must be set by now, since PaintBackground decides by it whether to draw the
    // preview's frame.
    PaintBackground();
    SetTextColor(LabelBlankScene, LabelColor);
    // Called by hand because the changes above sent no signals. It presses the existing-scene
    // button, so the blank scene must be pressed after it; the other way round, the dialog would
    // open with the wrong button down.
    ListBoxClick();
    if (kind == lkGotoScene)
        PressSceneButton(BtnBlankScene);
    PaintBackground();
    return ShowModal() == mrOk;
}

void TListForm::BtnOkClick()
{
    done(mrOk);
}

// Walks the rows from the top because selectedItems() promises no row order.
std::vector<int> TListForm::SelectedRows() const
{
    std::vector<int> rows;
    for (int row = 0; row < ListBox->count(); ++row) {
        if (ListBox->item(row)->isSelected())
            rows.push_back(row);
    }
    return rows;
}

int TListForm::CurrentRow() const
{
    return ListBox->currentRow();
}

std::vector<int> TListForm::SelectedItems() const
{
    std::vector<int> items;
    for (const int row : SelectedRows())
        items.push_back(ListBox->item(row)->data(EntryItemRole).toInt());
    return items;
}

// Gives scExistingScene when no button is down.
TSceneChoice TListForm::SceneChoice() const
{
    for (const TBmpButton* button : SceneButtons()) {
        if (button->Pressed())
            return static_cast<TSceneChoice>(button->Tag);
    }
    return scExistingScene;
}

// False for a single-selection list even when a row is chosen, so previews and automatic sounds
// belong to lists that allow several.
bool TListForm::HasSingleChoice() const
{
    return ListBox->selectionMode() != QAbstractItemView::SingleSelection && ListBox->count() > 0 &&
           ListBox->selectedItems().size() == 1;
}

void TListForm::ListBoxClick()
{
    if (!BtnGotoScene->Pressed())
        PressSceneButton(BtnGotoScene); // Choosing in the list means an existing scene.
    const bool multi = ListBox->selectionMode() != QAbstractItemView::SingleSelection;
    // A list for several goes by the selected rows, since a row can be current without being
    // selected; a single-selection list goes by its current row.
    BtnOk->SetDimmed(multi ? ListBox->selectedItems().isEmpty() : !ListBox->currentItem());
    // Selecting one sound in the stop-sound list plays it at once. Adding a second row makes the
    // choice ambiguous: nothing plays, the picture is blanked and the speaker is dimmed.
    if (!HasSingleChoice()) {
        ClearPreview();
    } else if (PreviewKind == pkItem) {
        ShowPreview();
    } else if (ListKind == lkStopSound) {
        PlayCurrentSound();
    }
    BtnSpeaker->SetDimmed(!HasSingleChoice());
}

void TListForm::ClearPreview()
{
    QImage blank(ImagePreview->size(), QImage::Format_RGB32);
    blank.fill(ToQColor(BackColor));
    ImagePreview->setPixmap(QPixmap::fromImage(blank));
}

// Call it only when HasSingleChoice() holds: with no current row it takes the first selected one,
// which must exist.
void TListForm::ShowPreview()
{
    const QListWidgetItem* current = ListBox->currentItem() ? ListBox->currentItem() : ListBox->selectedItems().first();
    const int index = current->data(EntryItemRole).toInt();
    QImage preview(ImagePreview->size(), QImage::Format_RGB32);
    preview.fill(Qt::white);
    // An entry for something other than an item, with an index such as -1, is drawn with a null
    // item.
    const bool isItem = index >= 0 && index < Card.GetItemCount();
    DrawItemPreview(preview, isItem ? Card.GetItem(index) : nullptr);
    ImagePreview->setPixmap(QPixmap::fromImage(preview));
}

void TListForm::PlayCurrentSound() const
{
    const QListWidgetItem* current = ListBox->currentItem();
    if (!current)
        return;
    // The row's text is used as the file name, so the names listed must be those of files in the
    // sound magazine's folder.
    const QString& folder = Card.Magazine(mkSound).MagazineFolder;
    SoundPlayer().PlayFile(MatchPathCase(FileInFolder(folder, current->text())), false);
}

// Puts the button down first, because BtnSceneClick ignores one that is up; from there a press by
// code goes the same way as one by mouse.
void TListForm::PressSceneButton(TBmpButton* button)
{
    if (!button->Pressed())
        button->SetPressed(true);
    BtnSceneClick(button);
}

void TListForm::BtnSceneClick(TBmpButton* button)
{
    if (!button->Pressed())
        return;
    // An existing scene needs a row before OK is allowed. The other two choices need none, so they
    // clear the list and enable OK.
    if (button == BtnGotoScene) {
        BtnOk->SetDimmed(!ListBox->currentItem());
    } else {
        // Without the blocker, clearing the selection would run ListBoxClick, which would press
        // the existing-scene button again.
        const QSignalBlocker quiet(ListBox);
        ListBox->setCurrentRow(-1);
        ListBox->clearSelection();
        BtnOk->SetDimmed(false);
    }
    for (QLabel* label : SceneLabels())
        SetTextColor(label, label->property("Tag").toInt() == button->Tag ? ChosenLabelColor : LabelColor);
    // Releasing the others makes the three act as radio buttons.
    for (TBmpButton* other : SceneButtons()) {
        if (other != button)
            other->SetPressed(false);
    }
}

// A left click on a scene label counts as a press of the button with the same tag and goes no
// further; other events go to the base class.
bool TListForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        for (QLabel* label : SceneLabels()) {
            if (watched == label && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                for (TBmpButton* button : SceneButtons()) {
                    if (button->Tag == label->property("Tag").toInt())
                        PressSceneButton(button);
                }
                return true;
            }
        }
    }
    return TStdTavikForm::eventFilter(watched, event);
}

void TListForm::PaintBackground()
{
    TStdTavikForm::PaintBackground();
    if (PreviewKind == pkSceneChoice)
        return;
    QPainter canvas(&Background);
    canvas.setPen(ToQColor(LineColor));
    // The outline runs one pixel outside the picture. For the picture at 210, 82 with 68 by 68
    // pixels, the rectangle starts at 209, 81 and is 69 wide; a one-pixel pen then draws its right
    // edge at 278, just past the last picture column, 277.
    canvas.drawRect(ImagePreview->geometry().adjusted(-1, -1, 0, 0));
}
