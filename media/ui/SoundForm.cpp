/*
 * Runs a modal window in which sounds are narrowed down by kind, then category, then name.
 * SelectKind picks a kind and passes its first category to SelectCategory, which refills both the
 * visible list and CategorySounds. A click in the list stores the sound's path in
 * CurrentSoundPath, and both looping and adding work from that path. Added sounds gather in
 * Chosen, which OpenSoundLibrary hands out by pointer. The media indexes have to be loaded before
 * the window is built, because its constructor already selects a kind and reads the lists.
 */
#include "media/ui/SoundForm.h"

#include "foundation/Hints.h"
#include "foundation/LangStrings.h"
#include "foundation/MediaLibrary.h"
#include "foundation/Settings.h"
#include "foundation/WorkFolder.h"
#include "platform/Sound.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <ranges>

namespace {

constexpr TColor CaptionColor = 0xC70703;
constexpr TColor PressedTabColor = 0x04FDAE;
// The current category is a selected row.
constexpr TColor CategoryBack = 0x909090;
constexpr TColor CategoryColor = TextOnBoxColor;
constexpr TColor CurrentCategoryBack = CategoryColor;
constexpr int FirstLineTop = 21;
constexpr int LineGap = 10;

// One row per kind, so the row order must follow the kind numbers. The order on screen comes from
// Place alone: Music starts at x = 32, Voice at 32 + 57 = 89 and Effects at 89 + 49 = 138.
struct TKindTab {
    const char* Name;
    const char* Caption;
    const char* Face;
    QRect Place;
    int HelpContext;
    int CategoryHint;
    int SoundHint;
};

/// By kind: voice, music, effects.
constexpr std::array<TKindTab, SoundKindCount> KindTabTable = {{
    {"BtnVoice", "Voice", "voiceTab", {89, 56, 49, 29}, 10050, 10060, 10070},
    {"BtnMusic", "Music", "musicTab", {32, 56, 57, 29}, 10080, 10090, 10100},
    {"BtnEffects", "Effects", "effectTab", {138, 56, 57, 29}, 10020, 10030, 10040},
}};

// The dimmed state reuses the idle picture, so these buttons need no fourth bitmap. LoadBitmaps
// comes last because it works from the names set here.
void SetFaces(TBmpButton* button, const QString& off, const QString& on, const QString& pressed)
{
    button->BmpsOff = off;
    button->BmpsOn = on;
    button->BmpsPressed = pressed;
    button->BmpsDimmed = off;
    button->LoadBitmaps();
}

} // namespace

/// Paints every pixel itself and passes the mouse on.
class TSoundForm::TCategoryBox final : public TClearPaintBox {
public:
    // The form is also the Qt parent and deletes the box, so the reference stays valid for the
    // box's whole life.
    TCategoryBox(TSoundForm& form) : TClearPaintBox(&form), Form(form)
    {
        setObjectName("PBoxCategories");
        setMouseTracking(true);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter canvas(this);
        Form.PaintCategories(canvas);
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        RunGuarded([&] { Form.CategoryMouseDown(event->position().toPoint()); });
    }

private:
    TSoundForm& Form;
};

TSoundForm::TSoundForm(QWidget* parent)
    : TStdTavikForm("SoundForm", parent), PBoxCategories(new TCategoryBox(*this)),
      BtnArrowUp(AddButton("BtnArrowUp", {})), BtnArrowDown(AddButton("BtnArrowDown", {})),
      LBoxSounds(new QListWidget(this)), playLoopBtn(AddButton("playLoopBtn", "Play Loop")),
      BtnAdd(AddButton("BtnAdd", "Add To Magazine"))
{
    setFixedSize(370, 425);
    SetInfoLines(2); // The hints of the sound list are longer than the window is wide.
    StdLabelTitle->move(5, StdLabelTitle->y());
    SetTextColor(StdLabelTitle, CaptionColor);

    for (int kind = 0; kind < SoundKindCount; ++kind) {
        const TKindTab& tab = KindTabTable[kind];
        TBmpButton* button = AddButton(tab.Name, tab.Caption);
        const QString face = QString("StdWin\\Sound\\") + tab.Face;
        SetFaces(button, face, face, face + "Check");
        button->setGeometry(tab.Place);
        button->HelpContext = tab.HelpContext;
        button->SetStayDown(true);
        button->Color = CaptionColor;
        button->ColorPressed = PressedTabColor;
        connect(button, &TBmpButton::OnMouseDown, this,
                [this, kind] { RunGuarded([=, this] { KindTabMouseDown(kind); }); });
        KindTabs[kind] = button;
    }

    PBoxCategories->setGeometry(34, 86, 161, 212);
    BtnArrowUp->setGeometry(167, 88, 25, 23);
    SetFaces(BtnArrowUp, "StdWin\\Sound\\uarrow", "StdWin\\Sound\\uarrowr", "StdWin\\Sound\\uarrowc");
    BtnArrowDown->setGeometry(167, 275, 25, 23);
    SetFaces(BtnArrowDown, "StdWin\\Sound\\darrow", "StdWin\\Sound\\darrowr", "StdWin\\Sound\\darrowc");
    BtnArrowUp->DrawCaption = BtnArrowDown->DrawCaption = false;
    // Both arrows lie inside the box's rectangle (x 167 to 192 of 34 to 195), so they must be
    // above it in the stacking order to be seen and clicked.
    BtnArrowUp->raise();
    BtnArrowDown->raise();

    LBoxSounds->setObjectName("LBoxSounds");
    LBoxSounds->setGeometry(194, 116, 158, 183);
    LBoxSounds->setFrameShape(QFrame::NoFrame);
    LBoxSounds->setSortingEnabled(true);
    LBoxSounds->setMouseTracking(true);
    SetFieldColors(LBoxSounds);
    QFont small = LBoxSounds->font();
    small.setPixelSize(11);
    LBoxSounds->setFont(small);

    playLoopBtn->setGeometry(194, 298, 160, 28);
    playLoopBtn->HelpContext = 10108;
    SetFaces(playLoopBtn, "StdWin\\Sound\\loopArea", "StdWin\\Sound\\loopAreaR", "StdWin\\Sound\\loopAreaP");
    BtnAdd->setGeometry(193, 326, 161, 42);
    BtnAdd->HelpContext = 10112;
    SetFaces(BtnAdd, "StdWin\\Sound\\Search", "StdWin\\Sound\\SearchR", "StdWin\\Sound\\SearchC");
    ButtonsPlaced = true;
    BtnCancel->move(224, 376);
    BtnCancel->HelpContext = 10120;
    BtnOk->move(292, 376);
    BtnOk->HelpContext = 10130;
    InfoPanel->setGeometry(0, 410, 370, InfoPanel->height());

    connect(BtnArrowUp, &TBmpButton::OnClick, this, [this] { RunGuarded([this] { BtnArrowUpClick(); }); });
    connect(BtnArrowDown, &TBmpButton::OnClick, this, [this] { RunGuarded([this] { BtnArrowDownClick(); }); });
    connect(LBoxSounds, &QListWidget::itemClicked, this, [this] { RunGuarded([this] { LBoxSoundsClick(); }); });
    // The first click of a double-click has already gone through LBoxSoundsClick, so the sound is
    // selected and OK is enabled by the time this runs.
    connect(LBoxSounds, &QListWidget::itemDoubleClicked, this, [this] {
        if (!BtnOk->Dimmed())
            RunGuarded([this] { BtnOkClick(); });
    });
    connect(playLoopBtn, &TBmpButton::OnClick, this, [this] { RunGuarded([this] { playLoopBtnClick(); }); });
    connect(BtnAdd, &TBmpButton::OnClick, this, [this] { RunGuarded([this] { BtnAddClick(); }); });
    FormCreate();

    // Starts on the effects.
    KindTabs[skEffects]->SetPressed(true);
    // CurrentKind starts as skMusic, so this call gets past the same-kind check and fills the
    // window. If the member started as skEffects, the call would return early and leave the lists
    // empty.
    KindTabMouseDown(skEffects);
}

// Clearing first keeps sounds from an earlier opening out of this one. Clearing again afterwards
// covers every result other than mrOk, whichever way the window was closed.
int TSoundForm::ChooseSounds()
{
    Chosen.clear();
    const int result = ShowModal();
    if (result != mrOk)
        Chosen.clear();
    return result;
}

// Keeps exactly one tab down. Pressing the current tab only sets it down again, so the category,
// page and sound list stay as they are.
void TSoundForm::KindTabMouseDown(int kind)
{
    if (kind == CurrentKind) {
        KindTabs[kind]->SetPressed(true);
        return;
    }
    for (int other = 0; other < SoundKindCount; ++other)
        KindTabs[other]->SetPressed(other == kind);
    SelectKind(kind);
}

// CurrentKind must change before anything else here, since Categories() reads the list of that
// kind.
void TSoundForm::SelectKind(int kind)
{
    SoundPlayer().StopAll();
    CurrentKind = kind;
    // Eight categories fit on one page and need no arrows; a ninth makes both appear.
    const bool paged = Categories().size() > PageLines;
    BtnArrowUp->setVisible(paged);
    BtnArrowDown->setVisible(paged);
    ControlOnHint(PBoxCategories, KindTabTable[kind].CategoryHint);
    ControlOnHint(LBoxSounds, KindTabTable[kind].SoundHint);
    // Forced, because two kinds may have a category of the same name, and without force the sounds
    // of the former kind would stay in the list.
    SelectCategory(Categories().isEmpty() ? QString() : Categories().front(), true);
    FirstCategory = 0;
    PBoxCategories->update();
}

// Playback stops and the buttons are reset before the list is emptied. CategorySounds keeps
// pointers into SoundLists, not copies, so those lists must not change while it is in use. It
// follows their order while the list box sorts by name, so a row number in one means nothing in
// the other and lookups go by name.
void TSoundForm::SelectCategory(const QString& category, bool force)
{
    if (!force && category == CurrentCategory)
        return;
    SetSoundSelected(false);
    CurrentCategory = category;
    PBoxCategories->update();
    LBoxSounds->clear();
    CategorySounds.clear();
    for (const TSoundRec& record : SoundLists.at(CurrentKind)) {
        if (record.Category == category) {
            CategorySounds.push_back(&record);
            LBoxSounds->addItem(record.Name);
        }
    }
}

// Painting and LineHeight both take the font from here, so the measured height is that of the text
// drawn.
QFont TSoundForm::CategoryFont() const
{
    QFont font("Arial");
    font.setPixelSize(14);
    return font;
}

int TSoundForm::LineHeight() const
{
    // A page's lines must all fit the box whole, or a category would be on no page.
    const int textHeight = QFontMetrics(CategoryFont()).height();
    // The last line starts PageLines - 1 steps below the first and still needs its own text
    // height. In the 212-pixel box a text height of 16 gives (212 - 21 - 16) / 7 = 25, which wins
    // over 16 + 10 = 26. A height of 14 gives 177 / 7 = 25, and there 14 + 10 = 24 wins.
    const int fitting = (PBoxCategories->height() - FirstLineTop - textHeight) / (PageLines - 1);
    return std::min(textHeight + LineGap, fitting);
}

QStringList TSoundForm::VisibleCategories() const
{
    return Categories().mid(FirstCategory, PageLines);
}

int TSoundForm::CategoryAt(int y) const
{
    if (y <= 20 || Categories().isEmpty())
        return -1;
    const int line = (y - FirstLineTop) / LineHeight();
    const int index = FirstCategory + line;
    return line < PageLines && index < Categories().size() ? index : -1;
}

void TSoundForm::PaintCategories(QPainter& canvas) const
{
    canvas.fillRect(PBoxCategories->rect(), Qt::white);
    // Copies the part of the window's background that lies behind the box, which makes the box
    // look transparent. Until there is a background, the white fill stays.
    if (!Background.isNull())
        canvas.drawImage(QPoint(0, 0), Background, PBoxCategories->geometry());
    canvas.setFont(CategoryFont());
    canvas.setBackgroundMode(Qt::OpaqueMode);
    const QFontMetrics metrics(CategoryFont());
    int y = FirstLineTop;
    for (const QString& category : VisibleCategories()) {
        const bool current = category == CurrentCategory;
        canvas.setBackground(ToQColor(current ? CurrentCategoryBack : CategoryBack));
        canvas.setPen(current ? QColor(Qt::white) : ToQColor(CategoryColor));
        // drawText expects the baseline, so the ascent is added to put the top of the text at y,
        // the value CategoryAt counts from.
        canvas.drawText(15, y + metrics.ascent(), category);
        y += LineHeight();
    }
}

// A press anywhere in the box silences playback, even beside the lines. On the current category it
// does nothing more, so the sound list keeps its selection.
void TSoundForm::CategoryMouseDown(QPoint point)
{
    SoundPlayer().StopAll();
    if (const int index = CategoryAt(point.y()); index >= 0)
        SelectCategory(Categories().at(index), false);
}

// The page moves first, then its first category is selected, so the current category is in view
// after paging.
void TSoundForm::BtnArrowUpClick()
{
    if (FirstCategory > 0) {
        FirstCategory = std::max(FirstCategory - PageLines, 0);
        SelectCategory(Categories().at(FirstCategory), true);
    }
}

void TSoundForm::BtnArrowDownClick()
{
    // The size is signed, so a list shorter than a page gives a negative bound and no move. With
    // 20 categories the pages start at 0, 8 and 16; at 16 the test 16 < 12 fails and paging ends.
    if (FirstCategory < Categories().size() - PageLines) {
        FirstCategory += PageLines;
        SelectCategory(Categories().at(FirstCategory), true);
    }
}

// OK is enabled for a selected sound even when nothing was added yet, because BtnOkClick adds it.
// Without a selection, OK needs at least one sound in Chosen. Both branches stop playback through
// ResetPlayLoop, so a new sound may start only after this call.
void TSoundForm::SetSoundSelected(bool selected)
{
    if (selected) {
        const QListWidgetItem* item = LBoxSounds->currentItem();
        const bool chosen = item && IsChosen(item->text());
        BtnAdd->SetDimmed(chosen);
        if (chosen)
            BtnAdd->SetPressed(false);
        ResetPlayLoop(true);
        BtnOk->SetDimmed(false);
    } else {
        BtnOk->SetDimmed(Chosen.empty());
        ResetPlayLoop(false);
        BtnAdd->SetDimmed(true);
    }
}

// The caption also serves as the loop state: playLoopBtnClick compares it with this same text to
// tell start from stop. Both places must use the same key.
void TSoundForm::ResetPlayLoop(bool enabled)
{
    SoundPlayer().StopAll();
    playLoopBtn->SetCaption(LangStrings.GetText("SoundForm.playLoopBtn"));
    playLoopBtn->SetDimmed(!enabled);
}

void TSoundForm::LBoxSoundsClick()
{
    const QListWidgetItem* item = LBoxSounds->currentItem();
    const bool selected = item && item->isSelected();
    SetSoundSelected(selected);
    if (!selected)
        return;
    // Of sounds with one name, the last is the one heard.
    const auto named = std::ranges::find(CategorySounds | std::views::reverse, item->text(), &TSoundRec::Name);
    if (named == std::ranges::rend(CategorySounds))
        return;
    // The path has no extension and is what BtnAddClick looks the record up by; ".wav" is appended
    // only for the chosen item.
    CurrentSoundPath = (*named)->Path;
    PlayLibrarySound(CurrentSoundPath, false);
}

void TSoundForm::playLoopBtnClick()
{
    if (playLoopBtn->Dimmed())
        return;
    if (playLoopBtn->Caption() == LangStrings.GetText("SoundForm.playLoopBtn")) {
        PlayLibrarySound(CurrentSoundPath, true);
        playLoopBtn->SetCaption("Stop");
    } else {
        ResetPlayLoop(true);
    }
}

// A name already in Chosen is refused, so pressing Add and then OK for one sound adds it once.
// Chosen owns the new item.
void TSoundForm::BtnAddClick()
{
    int kind = 0;
    const TSoundRec* record = FindSoundRec(CurrentSoundPath, kind);
    if (!record || IsChosen(record->Name))
        return;
    Chosen.push_back(std::make_unique<TLibItemSound>(record->Name, record->Path + ".wav"));
    BtnAdd->SetDimmed(true);
    BtnAdd->SetPressed(false);
}

void TSoundForm::BtnOkClick()
{
    SoundPlayer().StopAll();
    // The sound in view counts as chosen.
    BtnAddClick();
    done(mrOk);
}

void TSoundForm::BtnCancelClick()
{
    Chosen.clear();
    SoundPlayer().StopAll();
    done(mrCancel);
}

// The base fills Background first, or it would paint over the picture drawn here. The category box
// copies from Background and therefore has to be repainted too.
void TSoundForm::PaintBackground()
{
    TStdTavikForm::PaintBackground();
    QPainter canvas(&Background);
    DrawBitmap(canvas, 25, 50, LoadStdBitmap("Sound\\soundLibraryBack"));
    PBoxCategories->update();
}

// The list pointer is null only when the folder check fails; after Cancel it points to an empty
// list. The window is made once and kept, so the pointer refers to the same Chosen each time and
// its contents change with the next opening.
int TSoundLibrary::OpenSoundLibrary(const TLibItemsCont*& items)
{
    items = nullptr;
    if (!CheckPathExists(Settings::searchLibrary))
        return 3;
    if (!MediaIndexesLoaded)
        LoadMediaIndexes();
    if (!SoundForm)
        SoundForm = std::make_unique<TSoundForm>();
    const int result = SoundForm->ChooseSounds();
    items = &SoundForm->Chosen;
    return result;
}
