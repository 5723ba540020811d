/*
 * Adds playing, looping and sound details to the general magazine window. UpdateControls sets the
 * buttons and the info text from the selection, and plays the focused sound only if a click in the
 * list has just set PlayOnSelect. Looping and the play button's caption change together in
 * StartLoop and StopLoop, and StopPreview ends either kind of playback. Sounds from the library
 * arrive through the OpenLibrary callback and are imported one by one.
 */
#include "media/ui/SoundMagazineForm.h"

#include "foundation/LangStrings.h"
#include "foundation/LibraryItems.h"
#include "foundation/Settings.h"
#include "platform/Sound.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr TColor BoxColor = 0x909090;

} // namespace

// Sounds refers to the same store that the base receives as media.Sounds, so media must outlive
// the window.
TSoundMagazineForm::TSoundMagazineForm(TCardMagazines& media, TOpenLibrary openLibrary, QWidget* parent)
    : TMagazineForm("SoundMagazineForm", media, &media.Sounds), playBtn(AddButton("playBtn", "Play Loop")),
      BtnSpeaker(AddButton("BtnSpeaker", {})), Looped(new QCheckBox(this)), Label1(new QLabel(this)),
      Sounds(media.Sounds), OpenLibrary(std::move(openLibrary))
{
    // The current flags are passed along because setParent with a parent alone would clear the
    // window flag and turn the form into an embedded child.
    setParent(parent, windowFlags());
    FileFilter = "Sounds (*.wav)|*.wav";
    FilterIndex = 1;
    StdLabelTitle->resize(179, StdLabelTitle->height());
    ObjectListBox->resize(160, 242);
    preview->setGeometry(239, 81, 65, 47);
    preview->hide();
    FlipBtn->move(800, FlipBtn->y());

    playBtn->setGeometry(214, 143, 121, 25);
    SetButtonFaces(playBtn, "StdWin\\LongButton", true);
    BtnSpeaker->BmpsOff = BtnSpeaker->BmpsOn = BtnSpeaker->BmpsPressed = BtnSpeaker->BmpsDimmed =
        "StdWin\\NewSoundIcon";
    BtnSpeaker->LoadBitmaps();
    // The same rectangle as preview, which is hidden above, so the speaker icon takes its place.
    BtnSpeaker->setGeometry(239, 81, 65, 47);
    BtnSpeaker->DrawCaption = false;
    BtnSpeaker->HelpContext = 6030;

    Looped->setObjectName("Looped");
    Looped->setGeometry(55, 311, 13, 15);
    SetTextColor(Looped, BoxColor);
    Label1->setObjectName("Label1");
    Label1->setGeometry(79, 311, 110, 15);
    Label1->setTextFormat(Qt::PlainText);
    Label1->setAttribute(Qt::WA_TranslucentBackground);
    SetTextColor(Label1, TextOnBoxColor);
    QFont small = Label1->font();
    small.setPixelSize(11);
    Label1->setFont(small);
    // The check box is only 13 pixels wide and carries no text, so eventFilter lets a press on the
    // label toggle it as well.
    Label1->installEventFilter(this);

    connect(ObjectListBox, &QListWidget::itemClicked, this, [this] { RunGuarded([this] { ObjectListBoxClick(); }); });
    connect(playBtn, &TBmpButton::OnClick, this, [this] { RunGuarded([this] { playBtnClick(); }); });
    connect(BtnSpeaker, &TBmpButton::OnClick, this, [this] { RunGuarded([this] { previewClick(); }); });
    connect(BtnSpeaker, &TBmpButton::OnDblClick, this, [this] {
        if (BtnOk->isVisible() && !BtnOk->Dimmed())
            RunGuarded([this] { BtnOkClick(); });
    });
    FormCreate();
}

// Reads the search setting again whenever the window becomes active, so a change made while
// another window was in front shows in the button.
bool TSoundMagazineForm::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        UpdateLibraryButton();
    return TMagazineForm::event(event);
}

// Returning true ends the handling of the press here; all other events go on to the base.
bool TSoundMagazineForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Label1 && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        Looped->toggle();
        return true;
    }
    return TMagazineForm::eventFilter(watched, event);
}

// Hidden when searching is switched off, dimmed when there is no callback to open a library.
// BSearchClick tests both conditions again.
void TSoundMagazineForm::UpdateLibraryButton()
{
    BSearch->setVisible(Settings::SearchEnabled);
    BSearch->SetDimmed(!OpenLibrary);
}

void TSoundMagazineForm::PaintBackground()
{
    TMagazineForm::PaintBackground();
    // Drawn after the base has filled Background, or the base would cover these pictures.
    QPainter canvas(&Background);
    DrawBitmap(canvas, 0, 40, LoadStdBitmap("Magazine\\MagazineBg"));
    DrawBitmap(canvas, 204, 40, LoadStdBitmap("Magazine\\SoundMagBg"));
    DrawBitmap(canvas, 28, 306, LoadStdBitmap("Magazine\\LoopBg"));
}

// Null when no sound has the focused name, so callers test the result.
const TSoundDB* TSoundMagazineForm::FocusedSound() const
{
    return Sounds.FindSound(FocusedName());
}

void TSoundMagazineForm::UpdateControls()
{
    if (!HasSelection()) {
        info->clear();
        BtnSpeaker->hide();
        RemoveBtn->SetDimmed(true);
        BtnOk->SetDimmed(true);
        playBtn->SetDimmed(true);
        FlipBtn->SetDimmed(true);
        return;
    }
    // Has to come before PlayOnce, or it would silence the sound just started. It may also change
    // the play button's dimming, which is set again further down.
    StopPreview();
    // Insert takes exactly one sound, whatever the caller allows.
    const TSoundDB* focused = IsSingleSelection() ? FocusedSound() : nullptr;
    if (focused) {
        if (PlayOnSelect)
            PlayOnce(*focused);
        BtnSpeaker->show();
        ShowSoundInfo(*focused);
    } else {
        info->clear();
        BtnSpeaker->hide();
    }
    // The flag counts for one update only, so later refreshes of the same selection stay silent.
    PlayOnSelect = false;
    playBtn->SetDimmed(!focused);
    BtnOk->SetDimmed(!focused);
    const QStringList selected = SelectedNames();
    // One unused sound in the selection is enough to enable Remove: use counts of 2 and 0 enable
    // it, 2 and 1 dim it.
    RemoveBtn->SetDimmed(std::ranges::none_of(selected, [this](const QString& name) {
        const TSoundDB* entry = Sounds.FindSound(name);
        return entry && entry->TimesUsed < 1;
    }));
}

// Each arg call fills the lowest-numbered marker still left, so the calls must stay in the order
// of %1 to %7.
void TSoundMagazineForm::ShowSoundInfo(const TSoundDB& entry)
{
    info->setText(QString("Times Used: %1\n\nOrigin: %2\nSize: %3 bytes\nLength: %4 sec\nChannels: %5\n%6 bits, %7 Hz")
                      .arg(entry.TimesUsed)
                      .arg(entry.OriginKind())
                      .arg(entry.Size)
                      .arg(LengthText(entry.Length))
                      .arg(entry.Channels)
                      .arg(entry.Bits)
                      .arg(entry.Rate));
}

void TSoundMagazineForm::PlayOnce(const TSoundDB& entry)
{
    SoundPlayer().PlayFile(Sounds.FilePath(entry), false);
}

void TSoundMagazineForm::StartLoop(const QString& file)
{
    SoundPlayer().PlayFile(file, true);
    playBtn->SetCaption("Stop");
    Looping = true;
}

// The button stays enabled only while exactly one sound is selected, since playBtnClick does
// nothing otherwise.
void TSoundMagazineForm::StopLoop()
{
    SoundPlayer().StopAll();
    playBtn->SetCaption(LangStrings.GetText("SoundMagazineForm.playBtn"));
    playBtn->SetDimmed(!IsSingleSelection());
    Looping = false;
}

// Without a loop the play button needs no reset, so only the player is stopped.
void TSoundMagazineForm::StopPreview()
{
    if (Looping)
        StopLoop();
    else
        SoundPlayer().StopAll();
}

// The flag must be set before the call, because UpdateControls reads and clears it.
void TSoundMagazineForm::ObjectListBoxClick()
{
    PlayOnSelect = true;
    UpdateControls();
}

void TSoundMagazineForm::playBtnClick()
{
    if (!IsSingleSelection())
        return;
    if (Looping) {
        StopLoop();
    } else if (const TSoundDB* entry = FocusedSound()) {
        StartLoop(Sounds.FilePath(*entry));
    }
}

// Stopping first ends a running loop and restores the play button before the sound is played once.
void TSoundMagazineForm::previewClick()
{
    if (!IsSingleSelection())
        return;
    StopPreview();
    if (const TSoundDB* entry = FocusedSound())
        PlayOnce(*entry);
}

void TSoundMagazineForm::BtnOkClick()
{
    StopPreview();
    TMagazineForm::BtnOkClick();
}

void TSoundMagazineForm::BtnCancelClick()
{
    StopPreview();
    TMagazineForm::BtnCancelClick();
}

void TSoundMagazineForm::ImportBtnClick()
{
    StopPreview();
    TMagazineForm::ImportBtnClick();
}

// Playback ends before the base removes anything, so a removed sound does not go on playing.
void TSoundMagazineForm::RemoveBtnClick()
{
    StopPreview();
    RemoveBtn->SetPressed(false);
    TMagazineForm::RemoveBtnClick();
}

// Any result other than mrOk leaves the magazine unchanged. The list belongs to the library, so it
// is used at once and not kept.
void TSoundMagazineForm::BSearchClick()
{
    if (!Settings::SearchEnabled || !OpenLibrary)
        return;
    const TLibItemsCont* chosen = nullptr;
    if (OpenLibrary(chosen) == mrOk && chosen)
        ImportFromSearch(*chosen);
}

void TSoundMagazineForm::ImportFromSearch(const TLibItemsCont& items)
{
    QString last;
    setCursor(Qt::WaitCursor);
    // A negative index means the item gave no sound and is passed over. With results 4, -1 and 5,
    // the sound at 5 is the one selected afterwards.
    for (const auto& item : items) {
        if (const int index = Sounds.ImportFromSearch(*item); index >= 0)
            last = Sounds.SoundAt(index).Name;
    }
    unsetCursor();
    FillList();
    // FillList rebuilds the rows, so the sound is found again by name. If nothing was imported,
    // row -1 is passed to SelectOnly.
    const auto found =
        last.isEmpty() ? QList<QListWidgetItem*>() : ObjectListBox->findItems(last, Qt::MatchFixedString);
    SelectOnly(found.isEmpty() ? -1 : ObjectListBox->row(found.front()));
}

void TSoundMagazineForm::showEvent(QShowEvent* event)
{
    TMagazineForm::showEvent(event);
    PaintBackground();
    update();
}

// Stops the sound however the window comes to be hidden, not only through its buttons.
void TSoundMagazineForm::hideEvent(QHideEvent* event)
{
    StopPreview();
    TMagazineForm::hideEvent(event);
}
