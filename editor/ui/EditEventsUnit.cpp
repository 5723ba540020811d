/*
 * Runs the dialog that lists the actions of an event and lets the user add, edit, delete and hear
 * them, or move the event in time. Execute starts a session in Editor, sets the form up for the
 * mode, shows it modally and ends the session with either Accept or Cancel. Rows of ListBox and
 * entries of Editor share their index, so a change to the entries is followed by FillActionList,
 * which reloads both and calls UpdateControls. Changes of the selection made by the code are
 * hidden behind a QSignalBlocker, because ListBoxClick would otherwise play the sound of the
 * selected row. LoopPlaying and the time line's timer are state that must be reset when the dialog
 * closes.
 */
#include "editor/ui/EditEventsUnit.h"

#include "document/SoundActions.h"
#include "editor/OpenCard.h"
#include "editor/ui/ActionFormUnit.h"
#include "editor/ui/MainMenu.h"
#include "foundation/Files.h"
#include "foundation/Hints.h"
#include "foundation/LangStrings.h"
#include "foundation/Settings.h"
#include "platform/Sound.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>

namespace {

// In milliseconds: a held arrow moves the event ten times a second.
constexpr int TimerInterval = 100;
constexpr int LargestStep = 7;
// The three Shift values are the direction codes given to Editor.ShiftEvent; ShiftCommit marks the
// end of a move instead of a direction.
constexpr int ShiftLater = 0;
constexpr int ShiftEarlier = 1;
constexpr int ShiftCommit = 8;

// The pitch is the distance from one cell to the next; the width is two pixels less, which leaves
// room for the dividing lines. Painting and hit testing both use the pitch and must stay in step.
constexpr int CellPitch = 19;
constexpr int CellWidth = 17;

constexpr int PreviewHint = 5130;
// Indexed by TEventsMode in Execute, so the order must follow that enum; at() throws for a mode
// without an entry.
constexpr std::array<int, 3> FormHints = {6000, 5000, 13000};

/// The strip of event numbers, drawn and clicked through the dialog.
class TPointStrip final : public TClearPaintBox {
public:
    using TClearPaintBox::TClearPaintBox;

    // Both callbacks may be empty and are tested before use, since calling an empty std::function
    // throws.
    std::function<void(QPainter&)> OnPaint;
    std::function<void(QPoint)> OnMouseUp;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter canvas(this);
        if (OnPaint)
            OnPaint(canvas);
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && OnMouseUp)
            OnMouseUp(event->pos());
    }
};

// True for playing and for stopping a sound: both are shown with the speaker instead of a picture.
// A null action gives false, as dynamic_cast passes null through.
bool IsSoundAction(const TActionBase* action)
{
    return dynamic_cast<const TActionPlaySound*>(action) || dynamic_cast<const TActionStopSound*>(action);
}

// A stop action names a sound too, so the user can hear which one it stops. Other actions and null
// give an empty string, which PlayCurrentSound takes as nothing to play.
QString SoundOf(const TActionBase* action)
{
    if (const auto* play = dynamic_cast<const TActionPlaySound*>(action))
        return play->SoundName;
    if (const auto* stop = dynamic_cast<const TActionStopSound*>(action))
        return stop->SoundName;
    return {};
}

} // namespace

// Members are initialised in the order of the header, not of this list. PointPanel and
// PanelTimeLine must therefore be declared ahead of the buttons and boxes that take them as
// parent.
TEditEventsForm::TEditEventsForm(TOpenCard& card, TNewActionForm& newActionForm, QWidget* parent)
    : TStdTavikForm("EditEventsForm", parent), Editor(card), ListBox(new QListWidget(this)),
      ImagePreview(new QLabel(this)),
      BtnSpeaker(AddFaceButton(this, "BtnSpeaker", "StdWin\\NewSoundIcon", {229, 104, 65, 47}, 6030)),
      CBoxLoop(new QCheckBox(this)), LoopLabel(new QLabel(this)),
      BtnEdit(AddFaceButton(this, "BtnEdit", "StdWin\\Edit", {220, 174, 82, 27}, 5140)),
      BtnRemove(AddFaceButton(this, "BtnRemove", "StdWin\\Remove", {220, 203, 82, 27}, 5150)),
      BtnAdd(AddFaceButton(this, "BtnAdd", "StdWin\\AddEvent", {32, 250, 162, 32}, 0)),
      PointPanel(new TClearPanel(this)),
      BtnPointArrowLeft(AddFaceButton(PointPanel, "BtnPointArrowLeft", "StdWin\\Arrow1Left", {0, 0, 31, 36}, 5020)),
      PBoxPoints(new TPointStrip(PointPanel)),
      BtnPointArrowRight(
          AddFaceButton(PointPanel, "BtnPointArrowRight", "StdWin\\Arrow1Right", {147, 2, 31, 33}, 5110)),
      PanelTimeLine(new TClearPanel(this)),
      BtnArrowLeft(AddFaceButton(PanelTimeLine, "BtnArrowLeft", "StdWin\\Arrow2Left", {103, 1, 33, 35}, 5170)),
      EditTimeLine(new QLineEdit(PanelTimeLine)),
      BtnArrowRight(AddFaceButton(PanelTimeLine, "BtnArrowRight", "StdWin\\Arrow2Right", {201, 1, 34, 35}, 5180)),
      Card(card), NewActionForm(newActionForm)
{
    setFixedSize(335, 381);
    ButtonsPlaced = true;
    BtnCancel->move(210, 344);
    BtnCancel->HelpContext = 5190;
    BtnOk->move(280, 344);
    BtnOk->HelpContext = 5200;

    ListBox->setObjectName("ListBox");
    ListBox->setGeometry(32, 94, 162, 156);
    ListBox->setFrameShape(QFrame::NoFrame);
    ListBox->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ControlOnHint(ListBox, 5120);
    connect(ListBox, &QListWidget::itemSelectionChanged, this, [this] { ListBoxClick(); });
    // A double click does the same as the Edit button and so obeys its dimmed state, which
    // UpdateControls sets.
    connect(ListBox, &QListWidget::itemDoubleClicked, this, [this] {
        if (!BtnEdit->Dimmed())
            BtnEditClick();
    });

    ImagePreview->setObjectName("ImagePreview");
    ImagePreview->setGeometry(221, 94, 80, 80);
    ControlOnHint(ImagePreview, PreviewHint);
    connect(BtnSpeaker, &TBmpButton::OnClick, this, [this] { BtnSpeakerClick(); });

    CBoxLoop->setObjectName("CBoxLoop");
    ControlOnHint(CBoxLoop, 6040);
    // The signal is clicked, not toggled: setChecked in UpdateControls then does not come back
    // here as if the user had changed the loop.
    connect(CBoxLoop, &QCheckBox::clicked, this, [this] { CBoxLoopClick(); });
    LoopLabel->setObjectName("LoopLabel");
    LoopLabel->setText("Loop");
    SetTextColor(LoopLabel, 0xC70703);
    ControlOnHint(LoopLabel, 6040);

    // The caption of BtnAdd is only a first value; Execute replaces it for user events and for
    // timed events of an item.
    for (auto [button, caption] : {std::pair{BtnEdit, "Edit"}, {BtnRemove, "Delete"}, {BtnAdd, "Add User Event"}}) {
        button->SetCaption(caption);
        button->DrawCaption = true;
        SetGreyFaceCaptionColors(button);
    }
    connect(BtnEdit, &TBmpButton::OnClick, this, [this] { BtnEditClick(); });
    connect(BtnRemove, &TBmpButton::OnClick, this, [this] { BtnRemoveClick(); });
    connect(BtnAdd, &TBmpButton::OnClick, this, [this] { BtnAddClick(); });
    // BtnAdd was made with help context 0, so it has no fixed hint; the hint is chosen here by the
    // mode at the moment it is shown.
    connect(BtnAdd, &TBmpButton::OnHint, this,
            [this] { ShowHintText(InfoBar, Editor.Mode == evItemTimedEvents ? 5160 : 6080); });

    BuildPointPanel();
    BuildTimeLine();

    // The form's cursor choice has no use in this program; it stays hidden.
    for (const char* name : {"BtnCursor", "LabelCursor"}) {
        auto* hidden = new QLabel(this);
        hidden->setObjectName(name);
        hidden->hide();
    }
    FormCreate();
}

// Makes a button and connects its hint to the info line. It runs from the constructor's
// initialiser list, so it must not touch members that are declared later, such as Card.
TBmpButton* TEditEventsForm::AddFaceButton(QWidget* parent, const char* name, const QString& faces, QRect place,
                                           int helpContext)
{
    auto* button = new TBmpButton(parent);
    button->setObjectName(name);
    // The speaker has a single picture, used for all four states; the names must be set before
    // LoadBitmaps reads them.
    if (faces.endsWith("NewSoundIcon")) {
        button->BmpsOff = button->BmpsOn = button->BmpsPressed = button->BmpsDimmed = faces;
        button->LoadBitmaps();
    } else {
        button->SetFaces(faces);
    }
    button->setGeometry(place);
    button->HelpContext = helpContext;
    // Context 0 means that the caller connects a hint of its own or wants none.
    if (helpContext)
        connect(button, &TBmpButton::OnHint, this, [this, button] { BmpButtonHint(button); });
    return button;
}

void TEditEventsForm::BuildPointPanel()
{
    PointPanel->setObjectName("PointPanel");
    PointPanel->setGeometry(24, 48, 179, 36);
    PBoxPoints->setObjectName("PBoxPoints");
    PBoxPoints->setGeometry(31, 4, 117, 27);
    PBoxPoints->HelpContext = 5030;
    ControlOnHint(PBoxPoints, 5030);
    auto* strip = static_cast<TPointStrip*>(PBoxPoints);
    strip->OnPaint = [this](QPainter& canvas) { PBoxPointsPaint(canvas); };
    strip->OnMouseUp = [this](QPoint point) {
        RunGuarded([&] {
            // Integer division turns the click into a cell: x = 60 gives 60 / 19 = 3, the fourth
            // cell. PointAtCell answers below zero when the cell holds no event, and the click is
            // then ignored.
            if (const int index = Editor.PointAtCell(point.x() / CellPitch); index >= 0)
                SelectPoint(index);
        });
    };
    // Scrolling moves only the visible part of the strip; the selected event and the action list
    // stay as they are.
    connect(BtnPointArrowLeft, &TBmpButton::OnClick, this, [this] {
        Editor.ScrollPoints(-1);
        PBoxPoints->update();
    });
    connect(BtnPointArrowRight, &TBmpButton::OnClick, this, [this] {
        Editor.ScrollPoints(1);
        PBoxPoints->update();
    });
}

void TEditEventsForm::BuildTimeLine()
{
    PanelTimeLine->setObjectName("PanelTimeLine");
    PanelTimeLine->setGeometry(61, 290, 244, 36);
    auto* title = new QLabel("Occurrence Point:", PanelTimeLine);
    title->setObjectName("LabelTimeLineTitle");
    title->move(4, 10);
    title->adjustSize();
    SetTextColor(title, TextOnBoxColor);
    EditTimeLine->setObjectName("EditTimeLine");
    EditTimeLine->setGeometry(134, 8, 69, 21);
    // The time cannot be typed: ShowEventTime writes it after the arrows have moved the event or
    // another event was chosen.
    EditTimeLine->setReadOnly(true);
    EditTimeLine->setEnabled(false);
    EditTimeLine->setAlignment(Qt::AlignCenter);
    EditTimeLine->lower(); // The arrows' faces reach over its ends.
    for (TBmpButton* arrow : {BtnArrowLeft, BtnArrowRight}) {
        connect(arrow, &TBmpButton::OnMouseDown, this, [this] { BtnArrowMouseDown(); });
        connect(arrow, &TBmpButton::OnMouseUp, this, [this] { BtnArrowMouseUp(); });
    }
    TimerTimeLine.setInterval(TimerInterval);
    TimerTimeLine.callOnTimeout(this, [this] { RunGuarded([this] { TimerTimeLineTimer(); }); });
}

// Sets the form up afresh for each call, since the same form serves all three modes. Begin comes
// first because the visibility and dimming below are read from Editor. The result is true when the
// dialog was cancelled, the reverse of what the callers in TEditorDialogs return.
bool TEditEventsForm::Execute(TEventsMode mode, TItemBase* owner, int eventIndex)
{
    LoopPlaying = false;
    Editor.Begin(mode, owner, eventIndex);
    HelpContext = FormHints.at(mode);

    BtnAdd->setVisible(Editor.ForItem());
    PointPanel->setVisible(mode == evItemTimedEvents);
    PanelTimeLine->setVisible(mode == evItemTimedEvents);
    // Without a chosen event there is nothing to move; SelectPoint wakes the arrows once the user
    // picks one.
    BtnArrowLeft->SetDimmed(Editor.EventIndex < 0);
    BtnArrowRight->SetDimmed(Editor.EventIndex < 0);
    EditTimeLine->clear();
    // The controls on the right are placed from the top of the list. With the top at 94 the
    // speaker is at 104 and the loop box at 153.
    const int top = ListBox->y();
    ImagePreview->move(221, top);
    BtnSpeaker->move(229, top + 10);
    // The loop box under the speaker's left edge, its label's text level with the box.
    CBoxLoop->setGeometry(BtnSpeaker->x(), top + 59, 18, 18);
    // The label must have its final size before it is centred: a label 14 pixels high beside the
    // box of 18 is moved down by (18 - 14) / 2 = 2.
    LoopLabel->adjustSize();
    LoopLabel->move(CBoxLoop->x() + 22, CBoxLoop->y() + (CBoxLoop->height() - LoopLabel->height()) / 2);

    switch (mode) {
    case evUserEvents:
        setWindowTitle(LangStrings.GetText("EditEventsForm.TitleEditUserEvents"));
        BtnAdd->SetCaption(LangStrings.GetText("EditEventsForm.BtnAdd"));
        StdLabelTitle->setText(LangStrings.GetText("EditEventsForm.StdLabelTitleAction"));
        break;
    case evItemTimedEvents:
        setWindowTitle(LangStrings.GetText("EditEventsForm.TitleEditTimedEvents"));
        BtnAdd->SetCaption(LangStrings.GetText("EditEventsForm.BtnAddTimedEvent"));
        StdLabelTitle->setText(LangStrings.GetText("EditEventsForm.StdLabelTitleSelectPoint"));
        ShowEventTime();
        break;
    case evSceneTimedEvents:
        setWindowTitle(LangStrings.GetTextFmt("EditEventsForm.TitleTimedEvents", Card.CurScene->Name));
        StdLabelTitle->setText(LangStrings.GetText("EditEventsForm.StdLabelTitleTimedEvents"));
        break;
    }

    // Set directly rather than through DrawPreviewFrame, which would skip the painting when the
    // flag is already true. The background must be painted anew anyway, because the time line may
    // have appeared or gone.
    PreviewFrameOn = true;
    PaintBackground();
    FillActionList();
    const int result = ShowModal();
    // The dialog can close while an arrow is held or a sound is looping, so both are ended here
    // for every way out.
    TimerTimeLine.stop();
    StopSound();
    if (result != mrOk)
        Editor.Cancel(); // However it was closed, nothing of it stays; a second Cancel does nothing.
    Editor.End();
    {
        // The rows refer to entries of the session that has just ended; they are cleared quietly
        // so that ListBoxClick does not run on them.
        const QSignalBlocker quiet(ListBox);
        ListBox->clear();
    }
    return result != mrOk;
}

void TEditEventsForm::DrawBottomCurve(QPainter& canvas)
{
    TStdTavikForm::DrawBottomCurve(canvas);
    // At 344 the info line would cover half of their faces: they sit on the curve, as in the other dialogs.
    BtnCancel->move(BtnCancel->x(), CurveTop + 2);
    BtnOk->move(BtnOk->x(), CurveTop + 2);
}

// Paints into the Background image on top of what the base class draws there, so the base call
// must come first.
void TEditEventsForm::PaintBackground()
{
    TStdTavikForm::PaintBackground();
    QPainter canvas(&Background);
    // isHidden tells the panel's own setting. isVisible would be false here before the form is
    // shown, and the time line would be missing from the first painting.
    if (!PanelTimeLine->isHidden()) {
        const QRect panel = PanelTimeLine->geometry();
        canvas.drawImage(panel, LoadStdBitmap("TimeLineBack"));
        DrawBitmap(canvas, panel.x() + 103, panel.y() + 1, LoadStdBitmap("TimeLineBox"));
    }
    // The frame is removed by drawing it again in the background colour.
    canvas.setPen(PreviewFrameOn ? ToQColor(LineColor) : ToQColor(BackColor));
    // drawRect reaches one pixel past the given width and height. For the preview at 221, 94 with
    // a size of 80 by 80 the lines run at 220 and 301 across and at 93 and 174 down, just outside
    // the label, which would otherwise cover them.
    canvas.drawRect(ImagePreview->geometry().adjusted(-1, -1, 0, 0));
}

// Repaints the whole background, so it returns early when nothing changes; UpdateControls calls it
// at each selection of a single action.
void TEditEventsForm::DrawPreviewFrame(bool on)
{
    if (on == PreviewFrameOn)
        return;
    PreviewFrameOn = on;
    PaintBackground();
    update();
}

// Reloads the entries from the document and then the rows from the entries. Any earlier row number
// may be out of date afterwards, and the earlier selection is lost.
void TEditEventsForm::FillActionList()
{
    Editor.FillActionList();
    {
        const QSignalBlocker quiet(ListBox);
        ListBox->clear();
        ListBox->addItems(Editor.EntryTexts());
        // For an item the first action is selected at once; the list of the whole scene starts
        // without a selection.
        if (Editor.ForItem() && ListBox->count() > 0)
            ListBox->setCurrentRow(0);
    }
    // The blocked signals did not reach ListBoxClick, so the buttons and the preview are brought
    // up to date by hand, without playing a sound.
    UpdateControls();
    if (Editor.OwnerItem()) {
        // When all events fit into the strip, also when they fill it exactly, there is nothing to
        // scroll.
        const bool fewPoints = Editor.EventCount() <= TEventsEditor::PointsShown;
        BtnPointArrowLeft->SetDimmed(fewPoints);
        BtnPointArrowRight->SetDimmed(fewPoints);
    }
    if (Editor.Mode == evItemTimedEvents)
        PBoxPoints->update();
}

const TActionBase* TEditEventsForm::CurrentAction() const
{
    return Editor.EntryAction(ListBox->currentRow());
}

// Derives the state of the buttons, the preview and the loop box from the selection alone, so it
// can be called at any time after the rows and entries agree. Edit and the preview need exactly
// one selected row; Delete takes one or more.
void TEditEventsForm::UpdateControls()
{
    const QList<QListWidgetItem*> selected = ListBox->selectedItems();
    const TActionBase* single = selected.size() == 1 ? Editor.EntryAction(ListBox->row(selected.first())) : nullptr;
    BtnEdit->SetDimmed(!single || !single->CanEdit());
    BtnRemove->SetDimmed(selected.isEmpty());
    BtnAdd->SetDimmed(!Editor.CanAdd());
    PanelTimeLine->setEnabled(Editor.CanAdd());

    bool soundAction = false;
    const auto* playSound = dynamic_cast<const TActionPlaySound*>(single);
    if (single) {
        soundAction = IsSoundAction(single);
        DrawPreviewFrame(!playSound);
        // The action draws into an image filled with the background colour, so whatever it leaves
        // free blends with the form.
        QImage preview(ImagePreview->size(), QImage::Format_RGB32);
        preview.fill(ToQColor(BackColor));
        single->DrawPreview(preview);
        ImagePreview->setPixmap(QPixmap::fromImage(preview));
        Editor.ShowEntry(ListBox->row(selected.first()));
    } else {
        ClearPreview();
    }
    ImagePreview->setVisible(!soundAction);
    BtnSpeaker->setVisible(soundAction);
    // The box shows the loop flag of the action; setChecked does not emit clicked, so nothing is
    // written back.
    if (playSound)
        CBoxLoop->setChecked(playSound->Loop);
    CBoxLoop->setVisible(playSound != nullptr);
    LoopLabel->setVisible(playSound != nullptr);
}

void TEditEventsForm::ClearPreview()
{
    QImage blank(ImagePreview->size(), QImage::Format_RGB32);
    blank.fill(ToQColor(BackColor));
    ImagePreview->setPixmap(QPixmap::fromImage(blank));
}

// Makes another timed event the current one. Editor must have switched before the time and the
// list are read from it; FillActionList also repaints the strip with the new highlight.
void TEditEventsForm::SelectPoint(int index)
{
    Editor.SelectPoint(index);
    ShowEventTime();
    BtnArrowLeft->SetDimmed(false);
    BtnArrowRight->SetDimmed(false);
    FillActionList();
}

void TEditEventsForm::ShowEventTime()
{
    EditTimeLine->setText(Editor.EventTimeText());
}

// Silence and the flag go together: if LoopPlaying stayed true, the next press of the speaker
// would stop instead of start the loop.
void TEditEventsForm::StopSound()
{
    SoundPlayer().StopAll();
    LoopPlaying = false;
}

// Plays the sound of the list's current row from the folder of the sound magazine. No current
// action, an action without sound or an empty name plays nothing.
void TEditEventsForm::PlayCurrentSound(bool loop) const
{
    const QString sound = SoundOf(CurrentAction());
    if (sound.isEmpty())
        return;
    SoundPlayer().PlayFile(MatchPathCase(FileInFolder(Card.Magazine(mkSound).MagazineFolder, sound)), loop);
}

void TEditEventsForm::BtnAddClick()
{
    StopSound();
    TActionList* actions = Editor.Actions();
    TItemBase* owner = Editor.OwnerItem();
    // There is no single list to add to without an owner, so nothing happens then.
    if (!actions || !owner)
        return;
    const bool userEvent = Editor.Mode == evUserEvents;
    NewActionForm.Execute(LangStrings.GetText(userEvent ? "NewActionForm.TitleSelectActionInteraction"
                                                        : "NewActionForm.TitleSelectActionPoint"),
                          *actions, *owner, userEvent);
    // The list is reloaded whether or not the user added something, since the result of the form
    // is not asked for.
    FillActionList();
    Card.UpdateStage();
}

void TEditEventsForm::BtnEditClick()
{
    StopSound();
    const QList<QListWidgetItem*> selected = ListBox->selectedItems();
    if (selected.size() != 1)
        return;
    // The action is remembered by pointer because its row may differ once the list has been filled
    // again; RowOf finds the new one.
    TActionBase* action = Editor.EntryAction(ListBox->row(selected.first()));
    if (!action || !action->CanEdit())
        return;
    action->Edit();
    FillActionList();
    {
        const QSignalBlocker quiet(ListBox);
        // FillActionList has selected the first row of an item's list; this moves the selection
        // back to the edited action.
        ListBox->clearSelection();
        ListBox->setCurrentRow(Editor.RowOf(action));
    }
    UpdateControls();
    Card.UpdateStage();
}

void TEditEventsForm::BtnRemoveClick()
{
    StopSound();
    // The rows are collected in rising order and handed over together, so no removal shifts a row
    // that is still to be read from the list.
    std::vector<int> rows;
    for (int row = 0; row < ListBox->count(); ++row) {
        if (ListBox->item(row)->isSelected())
            rows.push_back(row);
    }
    if (!rows.empty() && Editor.RemoveRows(rows))
        FillActionList();
    {
        const QSignalBlocker quiet(ListBox);
        // Drops the first row that FillActionList selected. Delete is then dimmed, and a second
        // press cannot remove an action that the user did not choose.
        ListBox->setCurrentRow(-1);
        ListBox->clearSelection();
    }
    UpdateControls();
    Card.UpdateStage();
}

void TEditEventsForm::ListBoxClick()
{
    // This must come first: it decides whether the speaker is shown, which is the test below for a
    // sound action.
    UpdateControls();
    if (!BtnSpeaker->isHidden())
        PlayCurrentSound(false);
}

// For a sound with the loop flag the button switches between start and stop, and LoopPlaying
// remembers which comes next. Other sounds are played once at each press.
void TEditEventsForm::BtnSpeakerClick()
{
    const auto* playSound = dynamic_cast<const TActionPlaySound*>(CurrentAction());
    if (playSound && playSound->Loop) {
        if (LoopPlaying)
            SoundPlayer().StopAll();
        else
            PlayCurrentSound(true);
        LoopPlaying = !LoopPlaying;
    } else {
        PlayCurrentSound(false);
    }
}

void TEditEventsForm::CBoxLoopClick()
{
    auto* playSound = dynamic_cast<TActionPlaySound*>(Editor.EntryAction(ListBox->currentRow()));
    if (!playSound)
        return;
    playSound->Loop = CBoxLoop->isChecked();
    // A loop that is still sounding would no longer match the action, so it is ended when the flag
    // is taken away.
    if (!playSound->Loop)
        StopSound();
}

// Lets the label act as part of the loop box and a double click on the preview act as Edit.
// Handled events return true and go no further; the rest is left to the base class.
bool TEditEventsForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == LoopLabel) {
            // toggle does not emit clicked, so CBoxLoopClick has to be called here to store the
            // new state in the action.
            CBoxLoop->toggle();
            RunGuarded([this] { CBoxLoopClick(); });
            return true;
        }
    } else if (event->type() == QEvent::MouseButtonDblClick && watched == ImagePreview && !BtnEdit->Dimmed()) {
        RunGuarded([this] { BtnEditClick(); });
        return true;
    }
    return TStdTavikForm::eventFilter(watched, event);
}

// Draws the strip into an image first and copies it in one go. Cell n shows event PointOffset + n,
// numbered from one: with an offset of 4 the first cell reads 5.
void TEditEventsForm::PBoxPointsPaint(QPainter& canvas) const
{
    QImage strip(PBoxPoints->size(), QImage::Format_RGB32);
    strip.fill(ToQColor(BackColor));
    QPainter painter(&strip);
    const QColor line = ToQColor(LineColor);
    painter.setPen(QPen(line, 2));
    // The rectangles start 19 pixels apart but are 21 wide, so neighbours overlap and share their
    // dividing line.
    for (int i = 0; i < TEventsEditor::PointsShown; ++i)
        painter.drawRect(QRect(QPoint(1 + CellPitch * i, 1), QPoint(21 + CellPitch * i, strip.height())));
    painter.setPen(QPen(line, 1));
    painter.setBrush(Qt::NoBrush);
    const int count = Editor.EventCount();
    // Stops at the strip's edge or at the last event. With a width of 117, cell 5 starts at 97 and
    // fits under the limit of 115; cell 6 would start at 116 and is left out.
    for (int n = 0; 2 + CellPitch * n <= strip.width() - 2 && Editor.PointOffset + n < count; ++n) {
        const int index = Editor.PointOffset + n;
        const QRect cell(2 + CellPitch * n, 2, CellWidth, strip.height() - 4);
        const QString number = QString::number(index + 1);
        if (index == Editor.EventIndex) {
            painter.fillRect(cell, ToQColor(Settings::HighlightColor));
            painter.setPen(Qt::white);
        } else {
            painter.setPen(line);
        }
        painter.drawText(cell, Qt::AlignCenter, number);
    }
    // Drawing into the image is finished before the image is copied.
    painter.end();
    canvas.drawImage(0, 0, strip);
}

void TEditEventsForm::BtnArrowMouseDown()
{
    {
        const QSignalBlocker quiet(ListBox);
        // An event moves with all its actions, so all rows are marked. The signal is blocked so
        // that ListBoxClick plays no sound.
        ListBox->selectAll();
    }
    UpdateControls();
    TimerStep = 1;
    TimerTimeLine.start();
    // The first move is made at once; without this call a click shorter than the timer's interval
    // would not move the event.
    TimerTimeLineTimer();
}

void TEditEventsForm::BtnArrowMouseUp()
{
    // The timer stops first, so that no further move can follow the commit.
    TimerTimeLine.stop();
    // Letting go ends the move: events that now share a time are merged, when the user agrees.
    if (Editor.ShiftEvent(ShiftCommit, 0))
        FillActionList();
    ShowEventTime();
    PBoxPoints->update();
}

// Moves the event by a step that grows while the arrow is held: 1, 2, 3 and so on up to 7, then 7
// at each tick. Seven ticks thus add up to 28, if no limit in Editor intervenes.
void TEditEventsForm::TimerTimeLineTimer()
{
    const int step = TimerStep;
    if (TimerStep < LargestStep)
        ++TimerStep;
    // The direction is read from the buttons at each tick; when neither is pressed, the commit
    // code is sent instead.
    const int direction = BtnArrowLeft->Pressed() ? ShiftEarlier : BtnArrowRight->Pressed() ? ShiftLater : ShiftCommit;
    if (Editor.ShiftEvent(direction, step))
        FillActionList();
    ShowEventTime();
}

void TEditEventsForm::BtnOkClick()
{
    StopSound();
    // Accept must come before done, because Execute ends the session as soon as ShowModal returns.
    Editor.Accept();
    done(mrOk);
}

// The Escape key arrives here too, through reject(). The form is closed with done, since reject
// would call this method again.
void TEditEventsForm::BtnCancelClick()
{
    StopSound();
    Editor.Cancel();
    done(mrCancel);
}

// The last argument tells the pop-up menus, which pass true, from the main menu, which passes
// false. For timed events the first one is true in the entries that add and false in those that
// edit.
void BindEventCommands(TMainMenu& menu, TOpenCard& card)
{
    menu.Bind("MenuEvents_Interaction_AddEvent", [&card] { card.AddUserEvent(false); });
    menu.Bind("MenuEvents_Interaction_EditEvents", [&card] { card.EditUserEvents(false); });
    menu.Bind("MenuEvents_EventPoint_AddTimedEvents", [&card] { card.EditTimedEvents(true, false); });
    menu.Bind("MenuEvents_EventPoint_EditTimedEvents", [&card] { card.EditTimedEvents(false, false); });
    menu.Bind(
        "MenuEvents_ListEvents", [&card] { card.EditSceneTimedEvents(); }, [&card] { return card.IsEditing(); });
    menu.Bind("PopupInteraction_AddInteractions", [&card] { card.AddUserEvent(true); });
    menu.Bind("PopupInteraction_EditInteractions", [&card] { card.EditUserEvents(true); });
    menu.Bind("PopupEvent_AddEventPoint", [&card] { card.EditTimedEvents(true, true); });
    menu.Bind("PopupEvent_EditEvents", [&card] { card.EditTimedEvents(false, true); });
}
