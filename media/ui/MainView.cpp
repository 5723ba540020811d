/*
 * Runs the modal window in which the user finds media by keyword, at random or by browsing titles,
 * and sends the chosen items to a magazine. DataLibrary.ResultList drives it: index 0 belongs to
 * the centre slot, Slots[0], and the later entries are shown a page at a time in the other slots.
 * ReloadSelectedImage loads the selected picture, UpdateImages loads the page, and
 * RefreshWorkSpace composes them into WorkBitmap, which paintEvent copies to the screen. Busy is
 * held while a page loads, because UpdateImages lets events through. SEMainForm creates the one
 * instance, and Init must prepare it for a kind before it is shown.
 */
#include "media/ui/MainView.h"

#include "foundation/Fonts.h"
#include "foundation/Hints.h"
#include "foundation/LangStrings.h"
#include "foundation/MediaLibrary.h"
#include "foundation/Messages.h"
#include "foundation/Settings.h"
#include "foundation/WorkFolder.h"
#include "foundation/ui/FormTexts.h"
#include "foundation/ui/Help.h"
#include "foundation/ui/Modal.h"
#include "foundation/ui/StdForm.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QScreen>
#include <QThread>
#include <QTimer>

namespace {

constexpr QSize ClientSize(632, 453);
constexpr int PreviewSide = 120;
constexpr int ZoomSteps = 20;
// The key colour: Keyed makes pixels of exactly this colour transparent, so boxes are filled with
// it where the backdrop should show through.
constexpr QRgb Lime = qRgb(0, 255, 0);
// TColor values carry blue in the high byte and red in the low one, the reverse of QRgb: 0x800000
// is a dark blue and 0x0000FF is red.
constexpr TColor Navy = 0x800000;
constexpr TColor Red = 0x0000FF;
constexpr TColor Ink = 13043459;
constexpr TColor Grey = 8421504;
const QString NotAvailable = QStringLiteral("Not Available!");
const QString KeywordSearch = QStringLiteral("Keyword Search");
const QString BrowseItemList = QStringLiteral("Browse Item List");

/// The hourglass while it lives.
class TBusyCursor {
public:
    TBusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TBusyCursor() { QApplication::restoreOverrideCursor(); }
    Q_DISABLE_COPY_MOVE(TBusyCursor)
};

/// A real number rounded to the nearest integer, halves to the even neighbour.
int RoundEven(double value)
{
    // nearbyint follows the current rounding mode, which is to even by default: 2.5 gives 2 and
    // 3.5 gives 4.
    return static_cast<int>(std::nearbyint(value));
}

/// Where a picture of `size` lies when fitted into a box: kept and centred when it fits, else shrunk to the box.
QRect FitRect(QSize size, QSize box)
{
    // The larger of the two ratios decides which side fills the box. A picture of 200x100 in a box
    // of 120x120 has rx 1.67 and ry 0.83, so the width becomes 120, the height 120 * 0.83 / 1.67 =
    // 60, and the top 30.
    const double rx = static_cast<double>(size.width()) / box.width();
    const double ry = static_cast<double>(size.height()) / box.height();
    const double r = rx > ry ? rx : ry;
    if (r < 1)
        return {(box.width() - size.width()) / 2, (box.height() - size.height()) / 2, size.width(), size.height()};
    if (rx > ry) {
        const int height = RoundEven(box.height() * ry / rx);
        return {0, (box.height() - height) / 2, box.width(), height};
    }
    const int width = RoundEven(box.width() * rx / ry);
    return {(box.width() - width) / 2, 0, width, box.height()};
}

QImage Filled(QSize size, QRgb color)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(color);
    return picture;
}

/// Lime becomes transparent.
QImage Keyed(const QImage& picture)
{
    // The comparison ignores the alpha byte. Writing 0 clears alpha and colour together, and
    // scanLine detaches the image, so the caller's picture is not changed.
    QImage keyed = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < keyed.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(keyed.scanLine(y));
        for (int x = 0; x < keyed.width(); ++x) {
            if ((line[x] & 0xFFFFFF) == (Lime & 0xFFFFFF))
                line[x] = 0;
        }
    }
    return keyed;
}

/// A tile larger than 50 pixels is shrunk so that its larger side is 50.
QImage ShrunkTile(const QImage& picture, const QString& name)
{
    // The name decides, not the size alone: a picture of 100x60 whose name contains "tile" gets
    // factor 100 * 0.02 = 2 and comes back as 50x30, while another name leaves it at 100x60.
    if (!name.toLower().contains("tile") || std::max(picture.width(), picture.height()) <= 50)
        return picture;
    const double factor = std::max(picture.width(), picture.height()) * 0.02;
    return picture.scaled(RoundEven(picture.width() / factor), RoundEven(picture.height() / factor));
}

// Owns the single window; SEMainForm fills it and FreeSEMainForm empties it.
std::unique_ptr<TSEMainForm> Instance;

/// A combo box that tells a pick from its list apart from the text it reports when it loses the focus.
class TPickingComboBox : public QComboBox {
public:
    using QComboBox::QComboBox;

    /// True once, right after an entry was picked from the list.
    bool TakePick() { return std::exchange(Picking, false); }

    void showPopup() override
    {
        // The flag is set as the list opens, since the pick is reported only after the list has
        // closed again. TakePick reads and clears it, so one opening yields at most one pick.
        Picking = true;
        QComboBox::showPopup();
    }

    void hidePopup() override
    {
        QComboBox::hidePopup();
        // A pick is reported right after the list closes; anything later is no pick.
        QTimer::singleShot(0, this, [this] { Picking = false; });
    }

private:
    bool Picking = false;
};

} // namespace

void TPreviewImage::paintEvent(QPaintEvent*)
{
    QPainter(this).drawImage(0, 0, Picture);
}

void TPreviewImage::mouseReleaseEvent(QMouseEvent* event)
{
    // Qt sends a second release after a double click. The flag swallows that one, so a double
    // click does not also count as another single click.
    if (event->button() == Qt::LeftButton && !std::exchange(AfterDoubleClick, false))
        emit Clicked();
}

void TPreviewImage::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        AfterDoubleClick = true;
        emit DoubleClicked();
    }
}

void TPreviewImage::mouseMoveEvent(QMouseEvent* event)
{
    emit MouseMoved(event->position().toPoint());
}

// ActivateSlideshow and ClickTimer switch themselves off before they act and so fire once per
// start. SlideShowTimer and UpDownArrowTimer keep firing until something disables them. The
// callbacks use members that are built later, which is fine because no timer is enabled during
// construction.
TSEMainForm::TSEMainForm(QWidget* parent)
    : QDialog(parent), SlideShowTimer([this] { RunGuarded([this] { SlideShowTimerTimer(); }); }),
      ActivateSlideshow([this] {
          RunGuarded([this] {
              ActivateSlideshow.SetEnabled(false);
              PreviewActivate(PendingName, PendingVariant, PendingIndex);
          });
      }),
      ClickTimer([this] {
          RunGuarded([this] {
              ClickTimer.SetEnabled(false);
              SetClick();
          });
      }),
      UpDownArrowTimer([this] { RunGuarded([this] { UpDownArrowTimerTimer(); }); })
{
    setObjectName("SEMainForm");
    setWindowTitle("Associative Search Engine");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    setFixedSize(ClientSize);
    setFont(InterfaceFont(13));
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent); // The back buffer covers every pixel.
    // These are starting values. Setup replaces the intervals of ActivateSlideshow and ClickTimer
    // from the settings, and PreviewActivate sets that of SlideShowTimer for each preview.
    SlideShowTimer.SetInterval(100);
    ActivateSlideshow.SetInterval(1000);
    ClickTimer.SetInterval(300);
    UpDownArrowTimer.SetInterval(1);

    const auto navyFont = [](QWidget* control) {
        QFont font(InstalledFace("Arial"));
        font.setPixelSize(11);
        control->setFont(font);
        SetTextColor(control, Navy);
    };
    SearchModeCmb = new QComboBox(this);
    SearchModeCmb->setObjectName("SearchModeCmb");
    SearchModeCmb->setGeometry(25, 24, 112, 22);
    SearchModeCmb->addItems({KeywordSearch, BrowseItemList});
    navyFont(SearchModeCmb);
    // The signal activated comes from the user's choice, not from setCurrentIndex, so a mode
    // change made by the code does not come back here.
    connect(SearchModeCmb, &QComboBox::activated, this, [this] { RunGuarded([this] { SearchModeCmbChange(); }); });

    auto* keywordBox = new TPickingComboBox(this);
    SearchEdtCmb = keywordBox;
    SearchEdtCmb->setObjectName("SearchEdtCmb");
    SearchEdtCmb->setEditable(true);
    SearchEdtCmb->setInsertPolicy(QComboBox::NoInsert);
    SearchEdtCmb->setGeometry(140, 24, 162, 22);
    navyFont(SearchEdtCmb);
    // The keyboard's keys come to the box, which hands them on to its line without showing them to a filter there;
    // keys sent to the line itself come that way.
    SearchEdtCmb->installEventFilter(this);
    SearchEdtCmb->lineEdit()->installEventFilter(this);
    // textEdited reports changes made by the user, not those made with SetSearchText. KeyTyped
    // tells SearchEdtCmbChange to look up the nearest topic without starting a search.
    connect(SearchEdtCmb->lineEdit(), &QLineEdit::textEdited, this, [this] {
        RunGuarded([this] {
            KeyTyped = true;
            SearchEdtCmbChange();
        });
    });
    // Only a pick from the list: the box also reports its text when it loses the focus.
    connect(SearchEdtCmb, &QComboBox::textActivated, this, [this, keywordBox] {
        if (!keywordBox->TakePick())
            return;
        RunGuarded([this] {
            KeyTyped = false;
            SearchEdtCmbChange();
        });
    });

    UpArrowListBtn = AddButton("UpArrowListBtn", {252, 46, 34, 26}, "NameBack", 1060);
    // Pressing moves one title and starts the timer that scrolls on; releasing stops the timer and
    // loads the picture of the title reached.
    connect(UpArrowListBtn, &TBmpButton::OnMouseDown, this,
            [this] { RunGuarded([this] { UpArrowListBtnMouseDown(); }); });
    connect(UpArrowListBtn, &TBmpButton::OnMouseUp, this,
            [this] { RunGuarded([this] { UpDownArrowListBtnMouseUp(); }); });

    NearestTopic = new QLabel(this);
    NearestTopic->setObjectName("NearestTopic");
    NearestTopic->setGeometry(288, 50, 129, 16);
    NearestTopic->setFont(InterfaceFont(11));
    NearestTopic->setAutoFillBackground(true);
    NearestTopic->setMouseTracking(true);
    NearestTopic->installEventFilter(this);

    DownArrowListBtn = AddButton("DownArrowListBtn", {412, 38, 38, 37}, "NameFwd", 1080);
    connect(DownArrowListBtn, &TBmpButton::OnMouseDown, this,
            [this] { RunGuarded([this] { DownArrowListBtnMouseDown(); }); });
    connect(DownArrowListBtn, &TBmpButton::OnMouseUp, this,
            [this] { RunGuarded([this] { UpDownArrowListBtnMouseUp(); }); });

    SearchBtn = AddButton("SearchBtn", {460, 22, 75, 29}, "Search", 1090);
    SearchBtn->SetCaption("Search");
    SearchBtn->SetDimmed(true);
    connect(SearchBtn, &TBmpButton::OnClick, this, [this] { SearchBtnClick(); });
    // AddButton has already connected a fixed hint. It is removed here so that the one below,
    // which depends on the button's state and the search mode, is the one shown.
    disconnect(SearchBtn, &TBmpButton::OnHint, this, nullptr);
    connect(SearchBtn, &TBmpButton::OnHint, this, [this] {
        ShowHint(SearchBtn->Dimmed() ? 1091 : SearchMode == 1 ? 1092 : 1090);
    });

    Back = AddButton("Back", {531, 50, 25, 22}, "HisBkd", 1160);
    Back->SetDimmed(true);
    connect(Back, &TBmpButton::OnClick, this, [this] { BackClick(); });
    // Wide enough for the caption with room on both sides; the forward arrow moves right to make the room, its edge
    // in line with the white field's.
    HistoryLabel = new QLabel("History", this);
    HistoryLabel->setObjectName("HistoryLabel");
    HistoryLabel->setGeometry(558, 54, 39, 17);
    HistoryLabel->setAlignment(Qt::AlignCenter);
    HistoryLabel->setFont(InterfaceFont(11));
    Fwrd = AddButton("Fwrd", {600, 50, 26, 22}, "HisFwd", 1170);
    Fwrd->SetDimmed(true);
    connect(Fwrd, &TBmpButton::OnClick, this, [this] { FwrdClick(); });

    RandomBtn = AddButton("RandomBtn", {11, 87, 85, 43}, "Random", 1100);
    RandomBtn->SetCaption("Random");
    RandomBtn->RollLeft = 9;
    RandomBtn->RollTop = 9;
    RandomBtn->RollRight = 92;
    RandomBtn->RollBottom = 36;
    connect(RandomBtn, &TBmpButton::OnClick, this, [this] { RandomBtnClick(); });

    PrevPageBtn = AddButton("PrevPageBtn", {487, 76, 51, 46}, "Previous", 1060);
    connect(PrevPageBtn, &TBmpButton::OnClick, this, [this] { PrevPageBtnClick(); });
    NextPageBtn = AddButton("NextPageBtn", {488, 322, 56, 57}, "next", 1080);
    connect(NextPageBtn, &TBmpButton::OnClick, this, [this] { NextPageBtnClick(); });

    EssenceMemo = new QPlainTextEdit(this);
    EssenceMemo->setObjectName("EssenceMemo");
    EssenceMemo->setGeometry(28, 317, 140, 60);
    EssenceMemo->setReadOnly(true);
    EssenceMemo->setFrameShape(QFrame::NoFrame);
    EssenceMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    EssenceMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    EssenceMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    EssenceMemo->document()->setDocumentMargin(0);
    {
        QFont font(InstalledFace("Arial"));
        font.setPixelSize(11);
        EssenceMemo->setFont(font);
        SetTextColor(EssenceMemo, Grey);
        SetFieldColors(EssenceMemo, Grey);
    }
    EssenceMemo->viewport()->setMouseTracking(true);
    EssenceMemo->viewport()->installEventFilter(this);

    auto* foundCountPanel = new QWidget(this);
    foundCountPanel->setGeometry(413, 358, 74, 14);
    PageCount = new QLabel(foundCountPanel);
    PageCount->setObjectName("PageCount");
    PageCount->setGeometry(0, 0, 74, 14);
    PageCount->setAlignment(Qt::AlignCenter);
    PageCount->setFont(InterfaceFont(11));
    SetTextColor(PageCount, Ink);
    FoundCount = new QLabel(foundCountPanel); // Lies below the panel's edge, as it always did: never seen.
    FoundCount->setObjectName("FoundCount");
    FoundCount->setGeometry(1, 22, 41, 23);

    auto* namePanel = new QWidget(this);
    namePanel->setObjectName("namePanel");
    namePanel->setGeometry(31, 391, 198, 16);
    namePanel->setAutoFillBackground(true);
    namePanel->setPalette(QPalette(Qt::white));
    NameBar = new QLabel(namePanel);
    NameBar->setObjectName("NameBar");
    NameBar->setGeometry(0, 0, 198, 16);
    NameBar->setFont(InterfaceFont(11));
    SetTextColor(NameBar, Ink);
    NameBar->setMouseTracking(true);
    NameBar->installEventFilter(this);

    AddBtn = AddButton("AddBtn", {244, 377, 200, 36}, "add", 1240);
    AddBtn->TextDY = -1;
    AddBtn->TextPressedDX = 1;
    AddBtn->TextPressedDY = 1;
    connect(AddBtn, &TBmpButton::OnClick, this, [this] { AddBtnClick(); });
    // Removes the connection made by AddButton that ends the preview when the mouse enters, so
    // moving onto this button leaves a running preview alone. The page buttons are treated the
    // same way further down.
    disconnect(AddBtn, &TBmpButton::OnEnter, this, nullptr);
    // Cancel and OK stand wholly on the white field, clear of its bottom border.
    CancelBtn = AddButton("CancelBtn", {480, 396, 77, 36}, "Cancel", 1200);
    CancelBtn->SetCaption("  Cancel");
    connect(CancelBtn, &TBmpButton::OnClick, this, [this] { CancelBtnClick(); });
    ChooseBtn = AddButton("ChooseBtn", {557, 396, 50, 36}, "Ok", 1210);
    ChooseBtn->SetCaption("OK   ");
    ChooseBtn->SetDimmed(true);
    connect(ChooseBtn, &TBmpButton::OnClick, this, [this] { ChooseBtnClick(); });
    disconnect(PrevPageBtn, &TBmpButton::OnEnter, this, nullptr);
    disconnect(NextPageBtn, &TBmpButton::OnEnter, this, nullptr);

    // The variant buttons sit right under the selected picture, which they change.
    SizeBtn = AddButton("SizeBtn", {99, 282, 22, 21}, "var\\Size", 1120);
    ColorBtn = AddButton("ColorBtn", {127, 283, 18, 19}, "var\\Color", 1130);
    FlipBtn = AddButton("FlipBtn", {149, 282, 25, 22}, "var\\Flip", 1140);
    for (TBmpButton* button : {SizeBtn, ColorBtn, FlipBtn}) {
        button->BmpsPressed.clear();
        button->LoadBitmaps();
        button->SetDimmed(true);
        button->hide();
    }
    // StepVariant receives the digit by reference and recognises from its address which button it
    // belongs to.
    connect(SizeBtn, &TBmpButton::OnClick, this, [this] { RunGuarded([this] { StepVariant(SizeVariant); }); });
    connect(ColorBtn, &TBmpButton::OnClick, this, [this] { RunGuarded([this] { StepVariant(ColorVariant); }); });
    connect(FlipBtn, &TBmpButton::OnClick, this, [this] { RunGuarded([this] { StepVariant(FlipVariant); }); });

    auto* infoPanel = new QFrame(this);
    infoPanel->setGeometry(0, ClientSize.height() - 15, ClientSize.width(), 15);
    infoPanel->setFrameShape(QFrame::Panel);
    infoPanel->setFrameShadow(QFrame::Sunken);
    infoPanel->setPalette(QPalette(ToQColor(InfoPanelColor)));
    infoPanel->setAutoFillBackground(true);
    InfoBar = new QLabel(infoPanel);
    InfoBar->setObjectName("InfoBar");
    InfoBar->setGeometry(2, 1, ClientSize.width() - 4, 13);
    QFont infoFont = InterfaceFont(11);
    // On a screen whose logical density is not 96 dots per inch the bar uses Arial instead of the
    // interface face.
    if (screen() && std::lround(screen()->logicalDotsPerInch()) != 96)
        infoFont.setFamily(InstalledFace("Arial"));
    InfoBar->setFont(infoFont);
    SetTextColor(InfoBar, 204);

    PreviewImage = new TPreviewImage(this);
    // The starting place lies to the right of the window, which is 632 pixels wide.
    // PreviewActivate gives the widget its real position and size before showing it.
    PreviewImage->setGeometry(656, 192, PreviewSide, PreviewSide);
    PreviewImage->setMouseTracking(true);
    PreviewImage->hide();
    connect(PreviewImage, &TPreviewImage::Clicked, this, [this] { RunGuarded([this] { PreviewImageClick(); }); });
    connect(PreviewImage, &TPreviewImage::DoubleClicked, this, [this] { RunGuarded([this] { FormDblClick(); }); });
    // The preview covers the slot it belongs to and gets the mouse moves there. They are
    // translated to window coordinates, so FormMouseMove still finds the slot beneath and does not
    // end the preview.
    connect(PreviewImage, &TPreviewImage::MouseMoved, this, [this](QPoint point) {
        const QPoint inWindow = PreviewImage->mapToParent(point);
        RunGuarded([&] { FormMouseMove(inWindow.x(), inWindow.y()); });
    });

    BackdropBitmap = LoadInterfaceBitmap("Search\\BkdSrc").convertToFormat(QImage::Format_RGB32);
    // Slots and labels take pieces of the backdrop at their own window coordinates, so it must
    // have exactly the window's size.
    if (BackdropBitmap.size() != ClientSize)
        BackdropBitmap = BackdropBitmap.scaled(ClientSize);
    WorkBitmap = BackdropBitmap.copy();
    DownArrowListBtn->SetDimmed(true);
    UpArrowListBtn->SetDimmed(true);
    // Comes last, when the controls and their captions exist.
    LocalizeForm(this);
}

TSEMainForm::~TSEMainForm() = default;

// Gives a button the look and the two connections that the buttons here share: its hint goes to
// the info bar, and entering it ends a preview. Callers that need something else disconnect those
// afterwards. The window is the button's parent and deletes it.
TBmpButton* TSEMainForm::AddButton(const QString& name, QRect place, const QString& faces, int helpContext)
{
    auto* button = new TBmpButton(this);
    button->setObjectName(name);
    button->move(place.topLeft());
    button->resize(place.size());
    button->HelpContext = helpContext;
    button->DrawCaption = true;
    SetGreyFaceCaptionColors(button);
    button->SetFaces("search\\" + faces);
    connect(button, &TBmpButton::OnHint, this, [this, button] { ShowHint(button->HintId()); });
    connect(button, &TBmpButton::OnEnter, this, [this] { RunGuarded([this] { PreviewStop(); }); });
    return button;
}

// Runs once, right after the window is built. FadeOutGrad, HistoryLimit and the click interval
// keep the values read here for the life of the window, while Init reads the slide show delay
// again.
void TSEMainForm::Setup()
{
    ChosenItems.clear();
    ActivateSlideshow.SetInterval(Settings::ActivateSlideShow);
    FadeOutGrad = Settings::FadeOutGrad;
    HistoryLimit = Settings::HistoryLimit;
    ClickTimer.SetInterval(Settings::ClickTimer);
    NearestTopic->clear();
}

QString TSEMainForm::LibraryKindName() const
{
    switch (SearchKind) {
    case skAnimation:
        return "Animation";
    case skImage:
        return "Image";
    case skBackground:
        return "Background";
    default:
        return "???";
    }
}

// Resets the window for one kind of media and must run before each showing. With searching
// disabled it returns at once and leaves the earlier state in place.
void TSEMainForm::Init(int kind, TColor backdropColor)
{
    if (!Settings::SearchEnabled)
        return;
    // Must come before the first use of DataLibrary below, because the code that follows reads its
    // coordinates, keywords, topics and engine.
    DataLibrary.WaitForSearchData();
    FoundCount->clear();
    PageCount->clear();
    ChosenItems.clear();
    KeyTyped = false;
    SearchKind = kind;
    BackdropColor = backdropColor;
    ActivateSlideshow.SetInterval(Settings::ActivateSlideShow);
    CreateImages();
    DataLibrary.HistoryList.clear();
    DataLibrary.ResultList.clear();
    // The selection is emptied before the mode is set further down. Otherwise a change from
    // browsing back to keywords would start a search while Engine still belongs to the previous
    // kind.
    ClearSelectedItem();
    Page = 0;
    Back->SetDimmed(true);
    Fwrd->SetDimmed(true);
    SetTextColor(HistoryLabel, Grey);
    ChooseBtn->SetDimmed(true);
    AddBtn->SetDimmed(true);
    for (TBmpButton* button : {ColorBtn, SizeBtn, FlipBtn})
        button->SetDimmed(true);
    SetSearchText({});
    NearestTopic->clear();
    RefreshWorkSpace(false, true);
    PreviewImage->hide();
    PreviewImage->Picture = QImage();

    // The range test relies on the three kinds having consecutive values, from skAnimation to
    // skBackground. For another kind Engine stays null, which is why the handlers test it before
    // use.
    const bool known = kind >= skAnimation && kind <= skBackground;
    AddBtn->SetCaption(kind == skAnimation ? "Add to Animation Magazine"
                       : known             ? "Add to Image Magazine"
                                           : "Add to ???");
    {
        // Clearing and filling the box would send change signals, so they are blocked until its
        // text is empty again.
        const QSignalBlocker quiet(SearchEdtCmb);
        SearchEdtCmb->clear();
        if (known)
            SearchEdtCmb->addItems(DataLibrary.Keywords(kind));
        SearchEdtCmb->setEditText({});
    }
    // SearchMode is often 0 already, and then UpdateSelectSearchCategory would return without
    // doing anything. The flag makes it set the arrows, the label colour and the drawing all the
    // same.
    ForceModeUpdate = true;
    UpdateSelectSearchCategory(0);
    Busy = false;
    CancelFill = false;

    Engine = known ? &DataLibrary.Engine(kind) : nullptr;
    ItemTitles = known ? DataLibrary.ItemTitles(kind) : QStringList();
    Topics = known ? DataLibrary.Topics(kind) : QStringList();
    // The variant buttons are offered for animations and images; a background is loaded by its
    // plain name, without a variant.
    for (TBmpButton* button : {ColorBtn, SizeBtn, FlipBtn})
        button->setVisible(kind == skAnimation || kind == skImage);
    updatePageButtons();
    RefreshWorkSpace(true, true);
    setWindowTitle(LibraryKindName() + " Library");
}

// Besides the modal result, callers can get 3, which is returned without showing the window when
// the check of the library path fails.
int TSEMainForm::ShowLibraryBrowser()
{
    if (!CheckPathExists(Settings::searchLibrary))
        return 3;
    if (!MediaIndexesLoaded)
        LoadMediaIndexes();
    return RunModal(*this, poScreenCenter);
}

// --- Slots and drawing ---

void TSEMainForm::CreateImages()
{
    // Each line gives left, top, height and width, with height before width. A field that is
    // absent or not a number becomes 0. The first line is the centre slot for the selection, and
    // the remaining lines together make up one page.
    Slots.clear();
    for (const QString& line : std::as_const(DataLibrary.ImagesCoordinates)) {
        const QStringList fields = line.split(',');
        TNewImage slot;
        slot.Left = fields.value(0).trimmed().toInt();
        slot.Top = fields.value(1).trimmed().toInt();
        slot.Height = fields.value(2).trimmed().toInt();
        slot.Width = fields.value(3).trimmed().toInt();
        Slots.push_back(slot);
    }
}

// Turns a point into an index in ResultList, or -1. With 13 slots a page holds 12, so slot 3 on
// Page 2 gives 3 + 12 * 2 = 27, while the centre slot gives 0 on any page. Slots without a picture
// are skipped, and the right and bottom edges count as inside.
int TSEMainForm::onItem(int x, int y) const
{
    const int pageSize = static_cast<int>(Slots.size()) - 1;
    for (int i = 0; i < std::ssize(Slots); ++i) {
        const TNewImage& slot = Slots[i];
        if (slot.Picture.isNull() || slot.Picture.width() == 0 || slot.Picture.height() == 0)
            continue;
        if (slot.Left <= x && x <= slot.Left + slot.Width && slot.Top <= y && y <= slot.Top + slot.Height)
            return i == 0 ? 0 : i + pageSize * Page;
    }
    return -1;
}

// Rebuilds WorkBitmap from the backdrop, so whatever was drawn before is gone. It draws pictures
// already held in Slots and loads nothing. Pass false for `paint` when more drawing follows, to
// avoid showing an intermediate state.
void TSEMainForm::RefreshWorkSpace(bool paint, bool drawResults)
{
    WorkBitmap = BackdropBitmap.copy();
    if (!SelectedName.isEmpty())
        DrawImage(0);
    const int pageSize = static_cast<int>(Slots.size()) - 1;
    if (drawResults && !DataLibrary.ResultList.isEmpty()) {
        // Index 0 is not part of a page, hence the - 1. With 12 slots to a page and 20 results,
        // Page 1 shows min(12, 20 - 1 - 12) = 7 pictures.
        const qsizetype shown = std::min<qsizetype>(pageSize, DataLibrary.ResultList.size() - 1 - pageSize * Page);
        for (int slot = 1; slot <= shown; ++slot)
            DrawImage(slot);
    }
    if (paint)
        PaintWindow();
}

void TSEMainForm::DrawImage(int slot)
{
    if (slot < 0 || slot >= std::ssize(Slots))
        return;
    const TNewImage& image = Slots[slot];
    if (image.Picture.isNull())
        return;
    // The picture is fitted into a lime box first and the box is then keyed, so the margins around
    // it let the backdrop through. The temporary painter ends with its statement, before Keyed
    // reads the box.
    QImage box = Filled({image.Width, image.Height}, Lime);
    QPainter(&box).drawImage(FitRect(image.Picture.size(), box.size()), image.Picture);
    QPainter(&WorkBitmap).drawImage(image.Left, image.Top, Keyed(box));
}

void TSEMainForm::PaintWindow()
{
    // repaint draws immediately, whereas update would wait for the event loop, which is not
    // reached while a page is being filled.
    repaint();
}

void TSEMainForm::paintEvent(QPaintEvent*)
{
    QPainter(this).drawImage(0, 0, WorkBitmap);
}

// Wipes the result slots from the last to the first by copying the backdrop over them; the centre
// slot stays. The slots keep their pictures, so a RefreshWorkSpace that draws results would bring
// them back until UpdateImages clears them.
void TSEMainForm::HideImages()
{
    QPainter painter(&WorkBitmap);
    for (int slot = static_cast<int>(Slots.size()) - 1; slot >= 1; --slot) {
        const QRect rect = Slots[slot].Rect().adjusted(0, 0, 1, 1);
        painter.drawImage(rect.topLeft(), BackdropBitmap, rect);
        // With a delay set, each slot is repainted on its own and followed by a pause, which gives
        // the fading effect. With 0 the whole wipe appears in the single repaint at the end.
        if (FadeOutGrad > 0) {
            repaint(rect);
            QThread::msleep(FadeOutGrad);
        }
    }
    painter.end();
    repaint();
}

// Loads the previews of the current page one by one and shows each as it arrives. Callers set Busy
// first, because events are handled between the pictures.
void TSEMainForm::UpdateImages()
{
    const int pageSize = static_cast<int>(Slots.size()) - 1;
    // Page 1 with 12 slots to a page starts at 12 * 1 + 1 = 13. With 20 results the last index is
    // 19, so the entries 13 to 19 go to slots 1 to 7.
    const qsizetype start = pageSize * Page + 1;
    const qsizetype last = std::min<qsizetype>(start + pageSize - 1, DataLibrary.ResultList.size() - 1);
    // Old pictures are dropped up front, so slots beyond the last result stay empty on a short
    // page.
    for (int slot = 1; slot < std::ssize(Slots); ++slot)
        Slots[slot].Picture = QImage();
    for (qsizetype index = start; index <= last; ++index) {
        const int slot = static_cast<int>(index - start + 1);
        QCoreApplication::processEvents(); // So that Cancel can be clicked.
        // DoChoose and the cancelling handlers set CancelFill. It is cleared as it is read, so it
        // stops one fill.
        if (std::exchange(CancelFill, false))
            return;
        // Checked again because the events handled above may have shortened the list.
        if (index >= DataLibrary.ResultList.size())
            return;
        const QString name = DataLibrary.ResultList[index];
        if (MediaExists(name, lkPreview)) {
            Slots[slot].Picture = LoadMediaBitmap(name, lkPreview);
        } else {
            ShowError("Error.OpenImage", name);
            // The name is emptied but the entry stays, so the later results keep their indexes and
            // therefore their slots.
            DataLibrary.ResultList[index].clear();
            Slots[slot].Picture = QImage();
        }
        if (!Slots[slot].Picture.isNull())
            DrawImage(slot);
        PaintWindow();
    }
}

// Builds the file name part of a variant: with FlipVariant 2, SizeVariant 1 and ColorVariant 3 it
// is "o2s1c3".
QString TSEMainForm::VariantText() const
{
    return QString("o%1s%2c%3").arg(FlipVariant).arg(SizeVariant).arg(ColorVariant);
}

// The frames lie side by side, so a strip 480 pixels wide with 6 frames yields a first frame of
// 80. A count below 1 is treated as one frame.
QImage TSEMainForm::FirstFrame(const QImage& strip, int frames) const
{
    return strip.copy(0, 0, strip.width() / std::max(1, frames), strip.height());
}

// A name containing "back" marks a picture that is shown whole, fitted into the box. Another
// picture is repeated from the top left corner and cut off at the box's edges.
QImage TSEMainForm::RenderBackground(const QImage& picture, const QString& name, QSize box) const
{
    const QImage shown = ShrunkTile(picture, name);
    QImage target = Filled(box, ToQColor(BackdropColor).rgb());
    QPainter painter(&target);
    const QImage keyed = Keyed(shown);
    if (name.toLower().contains("back")) {
        // Lime pixels inside the picture take the backdrop colour, while the box around it is
        // filled with lime, so that only the margins become transparent when the result is keyed.
        QImage ground = Filled(shown.size(), ToQColor(BackdropColor).rgb());
        QPainter(&ground).drawImage(0, 0, keyed);
        target.fill(Lime);
        painter.drawImage(FitRect(shown.size(), box), ground);
    } else {
        // The step is at least 1, so an empty picture cannot make these loops endless. A tile of
        // 50 pixels in a box of 120 is drawn at 0, 50 and 100.
        for (int y = 0; y < box.height(); y += std::max(1, shown.height())) {
            for (int x = 0; x < box.width(); x += std::max(1, shown.width()))
                painter.drawImage(x, y, keyed);
        }
    }
    return target;
}

// Brings everything that depends on SelectedName up to date: the centre picture, the keyword memo,
// the name bar and the buttons. It does not redraw WorkBitmap; callers follow it with DrawImage or
// RefreshWorkSpace. `fromTopic` decides whether the search box gets the item's own topic or keeps
// the nearest topic.
void TSEMainForm::ReloadSelectedImage(bool fromTopic)
{
    if (SelectedName.isEmpty()) {
        // Items collected earlier with the add button can still be handed over, so OK stays
        // available when any exist even though nothing is selected.
        if (ChosenItems.empty()) {
            ChooseBtn->SetDimmed(true);
            EnableAddButton(false);
        }
        if (!Slots.empty())
            Slots[0].Picture = QImage();
        ClearSelectedItem();
        return;
    }
    ChooseBtn->SetDimmed(false);
    EnableAddButton(true);
    // Stays -1 when the engine has no record of the name, which the animation branch below uses to
    // recognise that it cannot cut the strip.
    int frames = -1;
    EssenceMemo->clear();
    int memoLine = 0;
    NameBar->clear();

    if (const int found = Engine ? Engine->Find(SelectedName) : -1; found >= 0) {
        const TItem& record = Engine->Items()[found];
        frames = record.Frames;
        SelectedTopic = record.Topic;
        SelectedTitle = record.Title;
        // Callers may have passed a position in ResultList as the index. From here on it is the
        // position in the engine's items, which the browsing arrows need.
        SelectedIndex = found;
        QString memo = record.Topic;
        QString line = memo;
        const QFontMetrics metrics(font());
        for (const QString& keyword : record.Keywords) {
            // The memo does not wrap by itself, so lines are broken here by measured width, with
            // room kept for two dots. After three breaks, a keyword that no longer fits the fourth
            // line ends the list with dots.
            if (metrics.horizontalAdvance(line + ", " + keyword + "..") < EssenceMemo->width()) {
                memo += ", " + keyword;
                line += ", " + keyword;
            } else if (memoLine >= 3) {
                memo += "...";
                break;
            } else {
                ++memoLine;
                memo += ",\n" + keyword;
                line = keyword;
            }
        }
        EssenceMemo->setPlainText(memo + ".");
    }

    // Used when the media file is not there: the centre slot and its entry in the results are
    // emptied and the selection is cleared. The entry itself remains, so the other results keep
    // their indexes.
    const auto drop = [this] {
        Slots[0].Picture = QImage();
        if (!DataLibrary.ResultList.isEmpty())
            DataLibrary.ResultList[0].clear();
        ClearSelectedItem();
    };
    const QString variant = SelectedName + "\\" + VariantText();
    if (SearchKind == skBackground) {
        if (!MediaExists(SelectedName, lkLibrary))
            return drop();
        Slots[0].Picture =
            RenderBackground(LoadMediaBitmap(SelectedName, lkLibrary), SelectedName, {Slots[0].Width, Slots[0].Height});
    } else if (!MediaExists(variant, lkLibrary)) {
        return drop();
    } else if (SearchKind == skAnimation) {
        // Without a record there is no frame count, and the strip could not be cut into frames.
        if (frames == -1) {
            ShowError("Error.LoadSelectedAnimation", SelectedName);
            return;
        }
        Slots[0].Picture = FirstFrame(LoadMediaBitmap(variant, lkLibrary), frames);
    } else {
        Slots[0].Picture = LoadMediaBitmap(variant, lkLibrary);
    }
    UpdateMainImageTools();
    NameBar->setText(SelectedTitle);
    // While titles are browsed the box holds a title, so it is left alone in that mode.
    if (SearchMode == 0) {
        SetSearchText(fromTopic ? SelectedTopic : NearestTopic->text());
        SearchEdtCmb->lineEdit()->selectAll();
    }
    update();
}

// A button becomes available when some file differs from the shown variant in that button's digit
// and in no other. While o1s1c1 is shown, o2s1c1 enables FlipBtn, but o2s2c1 enables none.
void TSEMainForm::UpdateMainImageTools()
{
    for (TBmpButton* button : {FlipBtn, SizeBtn, ColorBtn})
        button->SetDimmed(true);
    if (SelectedName.isEmpty())
        return;
    for (const QString& name : ListMediaVariants(SelectedName)) {
        // The last ten characters have the form "o1s1c1.BMP", so the digits stand at positions 1,
        // 3 and 5.
        const QString digits = name.right(10);
        const int x = digits.mid(1, 1).toInt();
        const int y = digits.mid(3, 1).toInt();
        const int z = digits.mid(5, 1).toInt();
        if (x != FlipVariant && y == SizeVariant && z == ColorVariant)
            FlipBtn->SetDimmed(false);
        if (x == FlipVariant && y != SizeVariant && z == ColorVariant)
            SizeBtn->SetDimmed(false);
        if (x == FlipVariant && y == SizeVariant && z != ColorVariant)
            ColorBtn->SetDimmed(false);
    }
}

// Moves to the next variant that exists. `digit` must be one of the three variant members, since
// its address selects the button.
void TSEMainForm::StepVariant(int& digit)
{
    TBmpButton* button = &digit == &FlipVariant ? FlipBtn : &digit == &SizeVariant ? SizeBtn : ColorBtn;
    if (Busy || button->Dimmed())
        return;
    // The digit runs from 1 to 9 and wraps, so nine steps come back to the start. When 1, 2 and 4
    // exist, the clicks go from 1 to 2, then to 4, then to 1.
    for (int step = 0; step < 9; ++step) {
        digit = digit % 9 + 1;
        if (MediaExists(SelectedName + "\\" + VariantText(), lkLibrary))
            break;
    }
    ReloadSelectedImage(true);
    UpdateMainImageTools();
    RefreshWorkSpace(true, true);
}

void TSEMainForm::ClearSelectedItem()
{
    // The name is cleared first, because UpdateMainImageTools dims the three variant buttons and
    // stops there when it is empty. Slots and ResultList are untouched, but RefreshWorkSpace no
    // longer draws the centre slot.
    SelectedName.clear();
    SelectedTopic.clear();
    SelectedIndex = 0;
    EssenceMemo->clear();
    NameBar->clear();
    UpdateMainImageTools();
}

void TSEMainForm::ShowHint(int id)
{
    ShowHintText(InfoBar, id);
}

void TSEMainForm::SetSearchText(const QString& text)
{
    // Blocks the box's signals, so text set by the code is not taken for the user's.
    const QSignalBlocker quiet(SearchEdtCmb);
    SearchEdtCmb->setEditText(text);
}

void TSEMainForm::SetNearestTopic(const QString& text, TColor color)
{
    NearestTopic->setText(text);
    SetTextColor(NearestTopic, color);
}

bool TSEMainForm::NearestTopicShowsTopic() const
{
    // The label doubles as state: its text is what a search will use, except when it is empty or
    // carries the message that nothing matched.
    return !NearestTopic->text().isEmpty() && NearestTopic->text() != NotAvailable;
}

void TSEMainForm::SetSelection(const QString& name, int index)
{
    SelectedName = name;
    SelectedIndex = index;
}

// --- Searching, browsing, pages and history ---

void TSEMainForm::SearchEssencesKeywords(const QString& topic)
{
    // The topic is passed both as topic and as the sole keyword. If nothing is found, the user is
    // told and the library's first item stands in, so FillWithAssociations still has an entry to
    // start from. Callers must have checked Engine.
    Engine->SearchKeywords(topic, {topic}, DataLibrary.ResultList, false);
    if (DataLibrary.ResultList.isEmpty()) {
        ShowError("Error.NoAnswers");
        if (!Engine->Items().empty())
            DataLibrary.ResultList = {Engine->Items().front().Name};
    }
    FillWithAssociations();
}

// Adds related items until the entries after the first fill whole pages. With 12 slots to a page
// and 20 results, 19 % 12 = 7, so 5 are wanted and the list ends at 25. If too few related items
// come back, the last page stays short.
void TSEMainForm::FillWithAssociations()
{
    QStringList& results = DataLibrary.ResultList;
    const qsizetype pageSize = std::ssize(Slots) - 1;
    const auto whole = [&] { return results.size() >= 2 && (results.size() - 1) % pageSize == 0; };
    if (results.isEmpty() || whole())
        return;
    // Names are compared in lower case, so one that differs only in its capitals is not added
    // twice.
    QSet<QString> present;
    for (const QString& name : std::as_const(results))
        present.insert(name.toLower());
    const qsizetype wanted = pageSize - (results.size() - 1) % pageSize;
    QStringList related;
    // Asks for more than is wanted, because the answer may contain names that the list already
    // has.
    Engine->SearchRelated(results.front(), related, true, wanted + results.size());
    for (const QString& name : std::as_const(related)) {
        if (whole())
            break;
        if (!present.contains(name.toLower())) {
            results.append(name);
            present.insert(name.toLower());
        }
    }
}

void TSEMainForm::SearchBtnClick()
{
    // The search goes by the nearest topic in the label, not by the raw text in the box.
    if (Busy || !NearestTopicShowsTopic() || !Engine)
        return;
    BeforeSearch();
    Page = 0;
    // While browsing, a search means going back to keywords with the present item. The mode change
    // runs Search itself, so only the page buttons remain to be updated.
    if (SearchMode == 1) {
        UpdateSelectSearchCategory(0);
        AfterSearch();
        return;
    }
    const QString topic = NearestTopic->text().trimmed();
    // Keeps the results that are about to be replaced; a second call after the search stores the
    // new ones. AddToHistory ignores an entry equal to the last, so calling it twice does no harm.
    AddToHistory();
    PreviewStop();
    HideImages();
    DataLibrary.ResultList.clear();
    ClearSelectedItem();
    RefreshWorkSpace(true, true);
    if (topic.isEmpty())
        return;
    Busy = true;
    {
        const TBusyCursor hourglass;
        SearchEssencesKeywords(topic);
        if (!DataLibrary.ResultList.isEmpty())
            SetSelection(DataLibrary.ResultList.front(), 0);
        FlipVariant = SizeVariant = ColorVariant = 1;
        // Passing false keeps the topic searched for in the box, although the first result may
        // belong to another topic.
        ReloadSelectedImage(false);
        DrawImage(0);
        UpdateImages();
        Busy = false;
    }
    RefreshWorkSpace(true, true);
    AddToHistory();
    AfterSearch();
}

// Finds the associations of the selected item by searching its topic. Unlike SearchBtnClick it
// keeps the selection, so the same picture stays in the centre while the slots around it change.
void TSEMainForm::Search()
{
    if (SelectedName.isEmpty() || !Engine)
        return;
    const int found = Engine->Find(SelectedName);
    if (found < 0)
        return;
    const QString topic = Engine->Items()[found].Topic;
    BeforeSearch();
    AddToHistory();
    HideImages();
    DataLibrary.ResultList.clear();
    RefreshWorkSpace(true, true);
    PreviewStop();
    Busy = true;
    {
        const TBusyCursor hourglass;
        SearchEssencesKeywords(topic);
        QStringList& results = DataLibrary.ResultList;
        // Index 0 belongs to the centre slot, so the selected item is moved there from wherever
        // the search placed it.
        if (const qsizetype at = results.indexOf(SelectedName); at > 0)
            results.move(at, 0);
        NearestTopic->setText(SearchEdtCmb->currentText());
        FlipVariant = SizeVariant = ColorVariant = 1;
        ReloadSelectedImage(true);
        UpdateImages();
        Busy = false;
    }
    RefreshWorkSpace(true, true);
    AddToHistory();
    AfterSearch();
}

// Appends random names that are not yet in the list until it has `count` entries or the library
// runs out.
void TSEMainForm::FillRandomly(qsizetype count)
{
    QStringList& results = DataLibrary.ResultList;
    QSet<QString> present(results.begin(), results.end());
    const std::vector<TItem>& items = Engine->Items();
    QSet<QString> names;
    for (const TItem& item : items)
        names.insert(item.Name);
    // Counts distinct names still to be had, which is what ends the loop. With 10 names, 4 of them
    // present, and a count of 13, it stops at 10 entries. For an empty library it is 0, so no
    // random number is drawn from an empty range.
    qsizetype available = names.size() - (present & names).size();
    while (available > 0 && results.size() < count) {
        const QString& name = items[SearchRandom().Next(static_cast<int>(items.size()))].Name;
        if (!present.contains(name)) {
            present.insert(name);
            results.append(name);
            --available;
        }
    }
}

void TSEMainForm::RandomBtnClick()
{
    if (Busy || !Engine)
        return;
    BeforeSearch();
    SearchRandom().Reseed();
    AddToHistory();
    PreviewStop();
    HideImages();
    Page = 0;
    DataLibrary.ResultList.clear();
    // Must come before the mode change: with nothing selected, going back to keywords does not
    // start a search.
    ClearSelectedItem();
    UpdateSelectSearchCategory(0);
    RefreshWorkSpace(true, true);
    SetSearchText({});
    NearestTopic->clear();
    // A random page has no centre item. The empty name holds index 0 so that the drawn names begin
    // at index 1, the first result slot.
    DataLibrary.ResultList = {QString()};
    if (ChosenItems.empty()) {
        ChooseBtn->SetDimmed(true);
        EnableAddButton(false);
    }
    Busy = true;
    // The count is the number of slots, and the empty entry is already one of them: with 13 slots,
    // 12 names are drawn, exactly one page.
    FillRandomly(std::ssize(DataLibrary.ImagesCoordinates));
    ClearSelectedItem();
    ReloadSelectedImage(true);
    UpdateImages();
    UpdateMainImageTools();
    RefreshWorkSpace(true, true);
    AddToHistory();
    Busy = false;
    AfterSearch();
}

// Fills the window on its first activation after a showing. Both the queued call in showEvent and
// the activation event lead here, and clearing JustShown lets just one of them do the work.
void TSEMainForm::FormActivate()
{
    if (!std::exchange(JustShown, false) || !Engine)
        return;
    BeforeSearch();
    ChosenItems.clear();
    // After an earlier choice the window opens on that topic and its keywords again; otherwise it
    // opens on a random page.
    if (!LastChosenTopic.isEmpty() && LastChosenKeywords) {
        PaintWindow();
        Busy = true;
        Engine->SearchKeywords(LastChosenTopic, *LastChosenKeywords, DataLibrary.ResultList, false);
        const qsizetype pageSize = std::ssize(Slots) - 1;
        QStringList& results = DataLibrary.ResultList;
        const qsizetype count = results.size();
        // Rounds up to whole pages plus the centre entry. With pages of 12, 20 results give 20 +
        // (12 - 7) % 12 = 25, while 13 give 13 + 12 % 12 = 13. Fewer than 2 results give 13.
        const qsizetype target = count < 2 ? pageSize + 1 : count + (pageSize - (count - 1) % pageSize) % pageSize;
        FillRandomly(target);
        SetSelection(results.value(0), 0);
        FlipVariant = SizeVariant = ColorVariant = 1;
        ReloadSelectedImage(true);
        DrawImage(0);
        UpdateImages();
        AddToHistory();
        Busy = false;
    } else {
        PaintWindow();
        RandomBtnClick();
    }
    AfterSearch();
    NearestTopic->setText(SearchEdtCmb->currentText());
}

// Switches between keyword search, mode 0, and browsing titles, mode 1. Calling it with the
// current mode does nothing unless ForceModeUpdate is set, and then it refreshes the display
// without searching.
void TSEMainForm::UpdateSelectSearchCategory(int mode)
{
    if (mode == SearchMode && !ForceModeUpdate)
        return;
    ForceModeUpdate = false;
    {
        const QSignalBlocker quiet(SearchModeCmb);
        SearchModeCmb->setCurrentIndex(mode == 1 ? 1 : 0);
    }
    if (mode == 1) {
        // Browsing needs an item to start from, so the first one is taken when nothing is
        // selected.
        if (SelectedName.isEmpty() && Engine && !Engine->Items().empty())
            SetSelection(Engine->Items().front().Name, 0);
        RefreshWorkSpace(false, false);
    } else {
        RefreshWorkSpace(false, true);
    }
    QPalette palette = NearestTopic->palette();
    // The label takes the backdrop's colour at its own corner, so it blends into the picture
    // behind it.
    palette.setColor(QPalette::Window, BackdropBitmap.pixelColor(NearestTopic->pos()));
    NearestTopic->setPalette(palette);
    update();
    UpArrowListBtn->SetDimmed(mode == 0);
    DownArrowListBtn->SetDimmed(mode == 0);
    const bool changed = mode != SearchMode;
    // Stored before the calls below, since Search and ReloadSelectedImage behave according to the
    // mode.
    SearchMode = mode;
    if (!changed || (mode == 0 && SelectedName.isEmpty()))
        return;
    if (mode == 0) {
        SetSearchText(SelectedTopic);
        Search();
        return;
    }
    PreviewStop();
    // While browsing, the list holds the selected item alone, so no result slots are drawn around
    // it.
    DataLibrary.ResultList = {SelectedName};
    if (Engine && Engine->Find(SelectedName) >= 0)
        SetSearchText(Engine->Items()[Engine->Find(SelectedName)].Title);
    FlipVariant = SizeVariant = ColorVariant = 1;
    ReloadSelectedImage(true);
    RefreshWorkSpace(true, true);
}

void TSEMainForm::SearchModeCmbChange()
{
    if (Busy)
        return;
    UpdateSelectSearchCategory(SearchModeCmb->currentText() == KeywordSearch ? 0 : 1);
    SearchEdtCmb->setFocus();
    // Makes the text in the box count as typed. Otherwise SearchEdtCmbChange would start a search
    // at once or, while browsing, switch straight back to keywords.
    KeyTyped = true;
    SearchEdtCmbChange();
    AfterSearch();
}

// Looks up the topic or title that begins with the text in the box. KeyTyped separates the two
// ways in: typing only updates the label in keyword mode, while a pick from the list also starts
// the search.
void TSEMainForm::SearchEdtCmbChange()
{
    const QString text = SearchEdtCmb->currentText();
    // Resets the flag on every way out, so the next change counts as a pick unless a key handler
    // sets it again.
    const auto typedDone = qScopeGuard([this] { KeyTyped = false; });
    if (text.isEmpty()) {
        NearestTopic->clear();
        SearchBtn->SetDimmed(true);
        return;
    }
    // The list offers keywords, so a pick from it while browsing leads back to keyword mode.
    if (SearchMode == 1 && !KeyTyped) {
        UpdateSelectSearchCategory(0);
        return;
    }
    const QString typed = text.toLower();
    const auto show = [this](const QString& found) {
        // A null string means that nothing matched; it is told apart from a string that was found.
        if (found.isNull()) {
            SetNearestTopic(NotAvailable, Red);
            SearchBtn->SetDimmed(true);
        } else {
            SetNearestTopic(found.toLower(), Navy);
            SearchBtn->SetDimmed(false);
        }
    };
    if (SearchMode == 0) {
        // Topics are compared as they are with text in lower case, so a topic with capitals would
        // not match. The titles further down are lowered for the comparison. In both cases the
        // first match in list order wins.
        const auto found = std::ranges::find_if(Topics, [&](const QString& topic) { return topic.startsWith(typed); });
        show(found == Topics.end() ? QString() : *found);
        if (!KeyTyped)
            SearchBtnClick();
        return;
    }
    const auto found =
        std::ranges::find_if(ItemTitles, [&](const QString& title) { return title.toLower().startsWith(typed); });
    show(found == ItemTitles.end() ? QString() : *found);
    if (!NearestTopicShowsTopic() || !Engine)
        return;
    const QString title = NearestTopic->text();
    const auto& items = Engine->Items();
    // The label was filled in lower case above, so the item's title is lowered before the two are
    // compared.
    const auto record = std::ranges::find_if(items, [&](const TItem& item) { return item.Title.toLower() == title; });
    if (record == items.end())
        return;
    PreviewStop();
    // Compared before SetSelection overwrites the name. With the same item the results are left as
    // they are.
    const bool changed = record->Name != SelectedName;
    SetSelection(record->Name, static_cast<int>(record - items.begin()));
    if (changed)
        DataLibrary.ResultList = {SelectedName};
    FlipVariant = SizeVariant = ColorVariant = 1;
    ReloadSelectedImage(true);
    RefreshWorkSpace(true, true);
}

void TSEMainForm::BeforeSearch()
{
    KeyTyped = false;
    FoundCount->clear();
    PageCount->clear();
    Page = 0;
}

// Completes what BeforeSearch began, once the results are final. The number includes the entry for
// the centre slot.
void TSEMainForm::AfterSearch()
{
    FoundCount->setText(QString::number(DataLibrary.ResultList.size()));
    updatePageButtons();
}

void TSEMainForm::CalcNumOfPages()
{
    const qsizetype pageSize = std::max<qsizetype>(1, std::ssize(Slots) - 1);
    const qsizetype results = DataLibrary.ResultList.size() - 1;
    // PageMax is the zero-based number of the last page. 20 entries are 19 results besides the
    // centre, and with pages of 12 that gives (19 + 11) / 12 - 1 = 1, so two pages. An empty list
    // gives -1 results and so PageMax 0.
    PageMax = SearchMode == 1 || results <= pageSize ? 0 : static_cast<int>((results + pageSize - 1) / pageSize - 1);
}

void TSEMainForm::updatePageButtons()
{
    CalcNumOfPages();
    if (SearchMode == 1) {
        PrevPageBtn->SetDimmed(true);
        NextPageBtn->SetDimmed(true);
        PageCount->clear();
        return;
    }
    PrevPageBtn->SetDimmed(Page == 0);
    NextPageBtn->SetDimmed(Page >= PageMax);
    // Pages are counted from 0 inside and from 1 for the user.
    PageCount->setText(QString("Page %1 of %2").arg(Page + 1).arg(PageMax + 1));
}

void TSEMainForm::NextPageBtnClick()
{
    if (NextPageBtn->Dimmed() || Busy)
        return;
    Busy = true;
    PreviewStop();
    HideImages();
    // The slots still hold the pictures of the old page, so results are left out of this redraw;
    // UpdateImages draws the new ones as they load.
    RefreshWorkSpace(false, false);
    ++Page;
    updatePageButtons();
    UpdateImages();
    RefreshWorkSpace(true, true);
    Busy = false;
}

void TSEMainForm::PrevPageBtnClick()
{
    // updatePageButtons dims this button on page 0, so this test keeps Page from going below 0.
    if (PrevPageBtn->Dimmed() || Busy)
        return;
    Busy = true;
    PreviewStop();
    HideImages();
    RefreshWorkSpace(false, false);
    --Page;
    updatePageButtons();
    UpdateImages();
    RefreshWorkSpace(true, true);
    Busy = false;
}

QString TSEMainForm::CreateHistory() const
{
    // Each name is followed by a comma, the last one too, so empty names keep their place: an
    // empty name and "a" give ",a,". Names must not contain a comma, since RestoreHistory splits
    // on it.
    QString entry;
    for (const QString& name : std::as_const(DataLibrary.ResultList))
        entry += name + ',';
    return entry;
}

// Appends the current results as the newest entry and drops the oldest beyond HistoryLimit.
// Entries ahead of a place reached with Back are kept, and the new one goes to the end. A limit of
// 0 or less leaves the history empty and HistoryIndex at -1.
void TSEMainForm::AddToHistory()
{
    QStringList& history = DataLibrary.HistoryList;
    const QString entry = CreateHistory();
    if (entry.isEmpty() || (!history.isEmpty() && history.last() == entry))
        return;
    history.append(entry);
    while (history.size() > std::max(0, HistoryLimit))
        history.removeFirst();
    DataLibrary.HistoryIndex = static_cast<int>(history.size()) - 1;
    if (history.size() >= 2) {
        SetTextColor(HistoryLabel, Ink);
        Back->SetDimmed(false);
    }
    Fwrd->SetDimmed(true);
}

// Shows a stored list again from its first page, with the variants back at 1. It neither adds to
// the history nor moves HistoryIndex; the callers do the latter. An index outside the history
// gives empty results.
void TSEMainForm::RestoreHistory(int index)
{
    QStringList& results = DataLibrary.ResultList;
    results.clear();
    HideImages();
    ClearSelectedItem();
    RefreshWorkSpace(false, true);
    if (index >= 0 && index < DataLibrary.HistoryList.size()) {
        QStringList parts = DataLibrary.HistoryList[index].split(',');
        parts.removeLast(); // What follows the last ",".
        results = parts;
    }
    // The first name belongs in the centre. A stored random page has an empty one there, so
    // nothing becomes selected.
    SetSelection(results.value(0), 0);
    FlipVariant = SizeVariant = ColorVariant = 1;
    Busy = true;
    Page = 0;
    {
        const TBusyCursor hourglass;
        ReloadSelectedImage(true);
        // ReloadSelectedImage leaves the box alone when nothing is selected, so the old text is
        // removed here before it is copied to the label.
        if (SelectedName.isEmpty())
            SetSearchText({});
        NearestTopic->setText(SearchEdtCmb->currentText());
        DrawImage(0);
        UpdateImages();
    }
    Busy = false;
    updatePageButtons();
    RefreshWorkSpace(true, true);
}

void TSEMainForm::BackClick()
{
    if (Busy || DataLibrary.HistoryIndex <= 0)
        return;
    // The index moves before the list is restored, and the guard above ensures that it stays at 0
    // or higher.
    RestoreHistory(--DataLibrary.HistoryIndex);
    Back->SetDimmed(DataLibrary.HistoryIndex == 0);
    Fwrd->SetDimmed(false);
}

void TSEMainForm::FwrdClick()
{
    const int last = static_cast<int>(DataLibrary.HistoryList.size()) - 1;
    // An empty history gives last = -1, which no index is below, so this returns.
    if (Busy || DataLibrary.HistoryIndex >= last)
        return;
    RestoreHistory(++DataLibrary.HistoryIndex);
    Fwrd->SetDimmed(DataLibrary.HistoryIndex == last);
    Back->SetDimmed(false);
}

// Changes the selection and the two texts without loading a picture, which keeps it quick enough
// for the scrolling timer. `index` must be valid in the engine's items.
void TSEMainForm::ShowTitleOf(int index)
{
    const TItem& record = Engine->Items()[index];
    SetSelection(record.Name, index);
    SetSearchText(record.Title);
    NearestTopic->setText(record.Title.toLower());
}

void TSEMainForm::DownArrowListBtnMouseDown()
{
    if (Busy || SearchMode != 1 || !Engine)
        return;
    PreviewStop();
    // The first step is made in full, with picture and preview. The timer started below then
    // scrolls on through the titles for as long as the button or key is held.
    if (SelectedIndex >= 0 && SelectedIndex < std::ssize(Engine->Items()) - 1) {
        ShowTitleOf(++SelectedIndex);
        DataLibrary.ResultList = {SelectedName};
        FlipVariant = SizeVariant = ColorVariant = 1;
        ReloadSelectedImage(true);
        RefreshWorkSpace(true, true);
        PreviewSet(SelectedName, "o1s1c1", 0);
    }
    UpDownDirection = 1;
    UpDownArrowTimer.SetEnabled(true);
}

void TSEMainForm::UpArrowListBtnMouseDown()
{
    if (Busy || SearchMode != 1 || !Engine)
        return;
    PreviewStop();
    // The mirror image of the downward step: it needs at least one title above the present one. At
    // the top nothing changes, but the timer is started all the same.
    if (SelectedIndex >= 1 && SelectedIndex < std::ssize(Engine->Items())) {
        ShowTitleOf(--SelectedIndex);
        DataLibrary.ResultList = {SelectedName};
        FlipVariant = SizeVariant = ColorVariant = 1;
        ReloadSelectedImage(true);
        RefreshWorkSpace(true, true);
        PreviewSet(SelectedName, "o1s1c1", 0);
    }
    UpDownDirection = -1;
    UpDownArrowTimer.SetEnabled(true);
}

void TSEMainForm::UpDownArrowTimerTimer()
{
    // Stops itself when the state no longer allows browsing. At either end of the list it keeps
    // running without effect until the release.
    if (Busy || SearchMode != 1 || !Engine) {
        UpDownArrowTimer.SetEnabled(false);
        return;
    }
    const int next = SelectedIndex + UpDownDirection;
    if (next < 0 || next >= std::ssize(Engine->Items()))
        return;
    ShowTitleOf(next);
}

void TSEMainForm::UpDownArrowListBtnMouseUp()
{
    // Arrow key releases come here as well, so a running timer is the sign that a scroll is really
    // in progress.
    if (Busy || SearchMode != 1 || !UpDownArrowTimer.Enabled() || !Engine)
        return;
    UpDownArrowTimer.SetEnabled(false);
    if (SelectedIndex < 0 || SelectedIndex >= std::ssize(Engine->Items()))
        return;
    ShowTitleOf(SelectedIndex);
    // While scrolling only the titles changed. The picture of the title where it stopped is loaded
    // now.
    DataLibrary.ResultList = {SelectedName};
    FlipVariant = SizeVariant = ColorVariant = 1;
    ReloadSelectedImage(true);
    RefreshWorkSpace(true, true);
    PreviewSet(SelectedName, "o1s1c1", 0);
}

// --- Previews and clicks ---

void TSEMainForm::FormMouseMove(int x, int y)
{
    const int index = onItem(x, y);
    const bool showsResult = index > 0 && index < DataLibrary.ResultList.size();
    if (9 < x && x <= 200 && 9 < y && y <= 40)
        ShowHint(1010);
    else
        ShowHint(index == 0                                                     ? 1110
                 : showsResult                                                  ? 1150
                 : !SelectedName.isEmpty() || !DataLibrary.ResultList.isEmpty() ? 1002
                                                                                : 1000);
    // Stored even while Busy, because FormClick takes the position of a click from here.
    MouseX = x;
    MouseY = y;
    if (Busy)
        return;
    UpdateSelectSearchCategory(SearchMode);
    if (index >= 0 && index < DataLibrary.ResultList.size()) {
        // Nothing happens while the preview of this picture is already showing. Until it shows,
        // each move stops and restarts the waiting time, so the preview appears once the mouse has
        // rested.
        if (index > 0 && DataLibrary.ResultList[index] != PreviewName) {
            PreviewStop();
            PreviewSet(DataLibrary.ResultList[index], "o1s1c1", index);
        } else if (index == 0 && SelectedName != PreviewName) {
            PreviewStop();
            PreviewSet(SelectedName, VariantText(), 0);
        }
        return;
    }
    // While browsing, a preview goes on after the mouse leaves the picture, because the arrows
    // start one without the mouse being over it.
    if (SearchMode == 0)
        PreviewStop();
}

// Cancels a waiting preview and removes a visible one. It may be called at any time: the window is
// redrawn only if a preview had been activated, which had wiped its slot's picture from
// WorkBitmap.
void TSEMainForm::PreviewStop()
{
    ActivateSlideshow.SetEnabled(false);
    SlideShowTimer.SetEnabled(false);
    PendingName.clear();
    PendingVariant.clear();
    PendingIndex = -1;
    PreviewImage->hide();
    if (!PreviewName.isEmpty()) {
        PreviewName.clear();
        RefreshWorkSpace(true, true);
    }
}

void TSEMainForm::PreviewSet(const QString& name, const QString& variant, int index)
{
    if (name.isEmpty() || Busy || (name == PendingName && variant == PendingVariant && index == PendingIndex))
        return;
    ActivateSlideshow.SetEnabled(false);
    // Must run before the pending fields are filled, because it clears them.
    PreviewStop();
    PendingName = name;
    PendingVariant = variant;
    PendingIndex = index;
    ActivateSlideshow.SetEnabled(true);
}

// Builds the frames of a preview, places it over its slot and starts the slide show. The timer
// passes the pending members by reference, so PreviewStop, which clears them, must not be called
// in here.
void TSEMainForm::PreviewActivate(const QString& name, const QString& variant, int index)
{
    if (Busy)
        return;
    PreviewImage->hide();
    if (name.isEmpty() || variant.isEmpty())
        return;
    const int pageSize = static_cast<int>(Slots.size()) - 1;
    // The reverse of onItem: with 12 slots to a page, index 27 on Page 2 is slot 27 - 24 = 3. An
    // index from another page falls outside the slots and is ignored.
    const int slot = index == 0 ? 0 : index - pageSize * Page;
    if (slot < 0 || slot >= std::ssize(Slots))
        return;
    RefreshWorkSpace(false, true);
    // Set before the files are looked for, so a preview that fails is not tried again with each
    // mouse move over the same picture.
    PreviewName = name;
    const TNewImage& place = Slots[slot];

    QImage strip;
    int steps = ZoomSteps;
    // Lays out twenty squares side by side, each with the picture a little larger. For a slot 60
    // wide the widths run from 60 through 60 + 60 * 10 / 20 = 90 to 117 in the last square.
    const auto zoom = [&](const QImage& box) {
        strip = Filled({PreviewSide * ZoomSteps, PreviewSide}, Lime);
        QPainter painter(&strip);
        for (int r = 0; r < ZoomSteps; ++r) {
            const int width = place.Width + (PreviewSide - place.Width) * r / ZoomSteps;
            const int height = place.Height + (PreviewSide - place.Height) * r / ZoomSteps;
            painter.drawImage(
                QRect(PreviewSide * r + (PreviewSide - width) / 2, (PreviewSide - height) / 2, width, height), box);
        }
    };
    // An animation's file is already a strip of frames, so it is used as it is and plays at the
    // interval from the settings. Still pictures get the zoom strip made above.
    if (SearchKind == skAnimation) {
        const QString file = name + "\\" + variant + ".BMP";
        if (!MediaExists(file, lkLibrary)) {
            ShowError("Error.AnimationSlidesShow", file);
            return;
        }
        SlideShowTimer.SetInterval(Settings::SlideShowTimer);
        const int record = DataLibrary.AnimSE.Find(name);
        if (record < 0) {
            ShowError("Error.PreviewAnimation", name);
            return;
        }
        steps = DataLibrary.AnimSE.Items()[record].Frames;
        strip = LoadMediaBitmap(file, lkLibrary);
    } else if (index == 0) {
        return; // A still picture in the centre is shown at its size already.
    } else if (SearchKind == skImage) {
        SlideShowTimer.SetInterval(1);
        const QString file = name + "\\" + variant + ".BMP";
        if (!MediaExists(file, lkLibrary)) {
            ShowError("Error.PreviewImage", file);
            return;
        }
        const QImage picture = LoadMediaBitmap(file, lkLibrary);
        QImage box = Filled({PreviewSide, PreviewSide}, Lime);
        QPainter(&box).drawImage(FitRect(picture.size(), box.size()), picture);
        zoom(box);
    } else {
        SlideShowTimer.SetInterval(1);
        const QString file = name + ".BMP";
        if (!MediaExists(file, lkLibrary)) {
            ShowError("Error.BackgroundImage", file);
            return;
        }
        zoom(RenderBackground(LoadMediaBitmap(file, lkLibrary), name, {PreviewSide, PreviewSide}));
    }
    // A frame count below 1 would make the division that follows fail or give a negative width.
    steps = std::max(1, steps);
    const QSize frame(strip.width() / steps, strip.height());
    PreviewFrames.clear();
    for (int i = 0; i < steps; ++i)
        PreviewFrames.push_back(Keyed(strip.copy(i * frame.width(), 0, frame.width(), frame.height())));

    // Keeps the preview 5 pixels inside the window. A slot at 560 that is 60 wide puts a frame of
    // 120 at 530; 530 + 120 exceeds 627, so it moves to 632 - 120 - 5 = 507. If it is too large
    // for both margins, the left or top one is kept.
    const auto clamp = [](int start, int length, int size) {
        if (start + length > size - 5)
            start = size - length - 5;
        return std::max(start, 5);
    };
    const QPoint at(clamp(place.Left + (place.Width - frame.width()) / 2, frame.width(), BackdropBitmap.width()),
                    clamp(place.Top + (place.Height - frame.height()) / 2, frame.height(), BackdropBitmap.height()));
    PreviewImage->setGeometry(QRect(at, frame));
    {
        // The slot's own picture is erased from WorkBitmap, or it would show through the
        // transparent parts of the frames. PreviewStop brings it back with a redraw.
        QPainter painter(&WorkBitmap);
        const QRect covered = place.Rect().adjusted(0, 0, 1, 1);
        painter.drawImage(covered.topLeft(), BackdropBitmap, covered);
    }
    // Taken after the erasing: this is the ground on which each frame is drawn afresh, so earlier
    // frames leave no traces.
    Buffer = WorkBitmap.copy(PreviewImage->geometry());
    PreviewFrame = 0;
    PreviewImage->Picture = Buffer.copy();
    QPainter(&PreviewImage->Picture).drawImage(0, 0, PreviewFrames.front());
    SlideShowTimer.SetEnabled(true);
    PreviewImage->show();
    PreviewImage->raise();
    PaintWindow();
}

void TSEMainForm::SlideShowTimerTimer()
{
    if (Busy || PreviewName.isEmpty() || PreviewFrames.empty()) {
        PreviewStop();
        return;
    }
    const int last = static_cast<int>(PreviewFrames.size()) - 1;
    const auto show = [this](int frame) {
        PreviewImage->Picture = Buffer.copy();
        QPainter(&PreviewImage->Picture).drawImage(0, 0, PreviewFrames[frame]);
        PreviewImage->repaint();
    };
    // An animation advances one frame per tick. At the end, a name containing "lanm" starts over,
    // and another one stays on its last frame.
    if (SearchKind == skAnimation) {
        if (++PreviewFrame > last)
            PreviewFrame = PreviewName.toLower().contains("lanm") ? 0 : last;
        show(PreviewFrame);
        return;
    }
    // The zoom of a still picture plays completely within the first tick. PreviewFrame is then
    // left at the last frame, so later ticks only draw that one again.
    for (int frame = PreviewFrame; frame <= last; ++frame) {
        show(frame);
        if (frame < last)
            QThread::msleep(1);
    }
    PreviewFrame = last;
}

// A click is not carried out at once. Its place is noted and ClickTimer started, which leaves time
// for a double click to call it off; otherwise SetClick acts.
void TSEMainForm::FormClick()
{
    LastClickTime = QDateTime::currentDateTime();
    ClickX = MouseX;
    ClickY = MouseY;
    ClickTimer.SetEnabled(true);
}

void TSEMainForm::SetClick()
{
    if (Busy)
        return;
    const int index = onItem(ClickX, ClickY);
    QStringList& results = DataLibrary.ResultList;
    if (index < 0 || index >= results.size() || results[index].isEmpty())
        return;
    // A clicked result moves to the centre and is shown there before the search starts, so the
    // user sees the choice at once. A click on the centre picture goes straight to the search.
    if (index > 0) {
        SetSelection(results[index], index);
        PreviewStop();
        PaintWindow();
        FlipVariant = SizeVariant = ColorVariant = 1;
        ReloadSelectedImage(true);
        RefreshWorkSpace(true, true);
    }
    // Leaving the browsing mode runs Search by itself, so it is not called a second time here.
    if (SearchMode == 1)
        UpdateSelectSearchCategory(0);
    else
        Search();
}

void TSEMainForm::FormDblClick()
{
    if (JustShown)
        return;
    // Stops the single click that preceded this, which would otherwise start a search.
    ClickTimer.SetEnabled(false);
    const int index = onItem(ClickX, ClickY);
    const QStringList& results = DataLibrary.ResultList;
    if (index > 0 && index < results.size() && !results[index].isEmpty()) {
        SetSelection(results[index], index);
        PreviewStop();
        FlipVariant = SizeVariant = ColorVariant = 1;
        ReloadSelectedImage(true);
        // A double click is also accepted while a page is loading. The redraw is left out then,
        // and the choice ends the fill through CancelFill.
        if (!Busy)
            RefreshWorkSpace(true, true);
        ChooseBtnClick();
    } else if (index == 0) {
        ChooseBtnClick();
    }
}

void TSEMainForm::PreviewImageClick()
{
    // The preview may have come under the mouse after the first click went to the window. Two
    // clicks within the click interval therefore count as a double click even when they reached
    // different widgets.
    const bool soon =
        LastClickTime.isValid() && LastClickTime.msecsTo(QDateTime::currentDateTime()) < ClickTimer.Interval();
    if (soon)
        FormDblClick();
    else
        FormClick();
}

// --- Choosing ---

int TSEMainForm::FindSelected(QString& title, QString& variant) const
{
    // Returns the selected item's position in the engine, or -1 with both texts empty. The variant
    // carries a leading slash, as in "/o1s1c1", which AddBtnClick cuts off for the path.
    title.clear();
    variant.clear();
    const int found = SelectedName.isEmpty() || !Engine ? -1 : Engine->Find(SelectedName);
    if (found >= 0) {
        title = Engine->Items()[found].Title;
        variant = "/" + VariantText();
    }
    return found;
}

void TSEMainForm::DoChoose()
{
    QString title;
    QString variant;
    const int found = FindSelected(title, variant);
    if (found < 0)
        return;
    // The choice may come while UpdateImages is still loading further up the call stack; this
    // makes it stop at the next picture.
    CancelFill = true;
    const TItem& record = Engine->Items()[found];
    // Topic and keywords are kept as copies beyond this showing, so that FormActivate can open on
    // the same subject next time.
    LastChosenTopic = record.Topic;
    if (!LastChosenKeywords)
        LastChosenKeywords = std::make_unique<QStringList>();
    *LastChosenKeywords = record.Keywords;
}

// Collects the selected item without closing the window. Items are told apart by title, so a title
// already collected is not added again, not even in another variant.
void TSEMainForm::AddBtnClick()
{
    if (AddBtn->Dimmed())
        return;
    QString title;
    QString variant;
    const int found = FindSelected(title, variant);
    if (found < 0 || ChosenItems.Exists(title))
        return;
    {
        const TBusyCursor hourglass;
        // A background's file is the name with its extension. Other media have a folder per name
        // with one file per variant, as in name\o1s1c1.BMP.
        const QString path =
            SearchKind == skBackground ? SelectedName + ".BMP" : SelectedName + "\\" + variant.mid(1) + ".BMP";
        if (SearchKind == skAnimation)
            ChosenItems.push_back(std::make_unique<TLibItemAnim>(title, path, Engine->Items()[found].Frames));
        else
            ChosenItems.push_back(std::make_unique<TLibItemImage>(title, path));
        QThread::msleep(240); // Long enough to see that something happened.
    }
    EnableAddButton(false);
}

void TSEMainForm::EnableAddButton(bool enable)
{
    // Whether the item is already collected is judged by the text that NameBar shows at the moment
    // of the call.
    AddBtn->SetDimmed(!enable || ChosenItems.Exists(NameBar->text()));
    AddBtn->SetPressed(false);
    AddBtn->update();
}

// Hands over what was collected, together with the current selection, and closes with mrOk. Before
// the first fill it does nothing.
void TSEMainForm::ChooseBtnClick()
{
    if (JustShown || ChooseBtn->Dimmed())
        return;
    DoChoose();
    // Puts the current selection into the list too, unless the button is dimmed or its title is
    // already there.
    AddBtnClick();
    TLibraryImporter* magazine = SearchKind == skAnimation ? AnimMagazineForm : ImageMagazineForm;
    for (const auto& item : ChosenItems) {
        if (magazine)
            magazine->ImportFromSearch(*item);
    }
    DataLibrary.HistoryList.clear();
    // The importers got references into this list, so it is emptied only after the last item has
    // been handed over.
    ChosenItems.clear();
    Back->SetDimmed(true);
    Fwrd->SetDimmed(true);
    SetTextColor(HistoryLabel, Grey);
    done(mrOk);
}

void TSEMainForm::CancelBtnClick()
{
    if (JustShown)
        return;
    CancelFill = true;
    done(mrCancel);
}

void TSEMainForm::reject()
{
    // QDialog calls this when the window is closed by its title bar. Unlike the Cancel button it
    // also works before the first fill, and collected items are not handed over.
    CancelFill = true;
    done(mrCancel);
}

// --- Events ---

void TSEMainForm::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    RunGuarded([&] { FormMouseMove(point.x(), point.y()); });
}

void TSEMainForm::mouseReleaseEvent(QMouseEvent* event)
{
    // The flag is read and cleared only for the left button, so the release of another button
    // cannot use it up.
    if (event->button() == Qt::LeftButton && !std::exchange(AfterDoubleClick, false))
        RunGuarded([this] { FormClick(); });
}

void TSEMainForm::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    AfterDoubleClick = true; // Its release is no click of its own.
    // Where the double click is, also when the platform sent no single click before it.
    MouseX = ClickX = event->position().toPoint().x();
    MouseY = ClickY = event->position().toPoint().y();
    RunGuarded([this] { FormDblClick(); });
}

void TSEMainForm::keyPressEvent(QKeyEvent* event)
{
    // QDialog would close on Escape and press a default button on Enter. Both keys are kept from
    // it here; Escape takes effect when it is released.
    if (event->key() == Qt::Key_F1)
        RunGuarded([] { ShowContextHelp(); });
    else if (event->key() != Qt::Key_Escape && event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        QDialog::keyPressEvent(event);
}

void TSEMainForm::keyReleaseEvent(QKeyEvent* event)
{
    // A held key can send repeated releases. Ignoring those keeps the scrolling going until the
    // key is really let go.
    if (Busy || event->isAutoRepeat())
        return;
    RunGuarded([&] {
        switch (event->key()) {
        case Qt::Key_Escape:
            CancelBtnClick();
            break;
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
            UpDownArrowListBtnMouseUp();
            break;
        default:
            break;
        }
    });
}

bool TSEMainForm::eventFilter(QObject* watched, QEvent* event)
{
    // These moves only choose a hint. The event itself still goes on to the widget.
    if (event->type() == QEvent::MouseMove) {
        if (watched == NearestTopic)
            ShowHint(SearchMode == 1 ? 1072 : 1070);
        else if (watched == NameBar)
            ShowHint(1180);
        else if (watched == EssenceMemo->viewport())
            ShowHint(1190);
    }
    if (watched != SearchEdtCmb && watched != SearchEdtCmb->lineEdit())
        return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn)
        ShowHint(1230);
    if (event->type() == QEvent::KeyRelease) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The box keeps the key-up of Escape from the window, whose key-up cancels.
        if (key->key() == Qt::Key_Escape) {
            if (!Busy && !key->isAutoRepeat())
                RunGuarded([this] { CancelBtnClick(); });
            return true;
        }
        if ((key->key() == Qt::Key_Left || key->key() == Qt::Key_Right) && !key->isAutoRepeat())
            RunGuarded([this] { UpDownArrowListBtnMouseUp(); });
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // The combo box would step through its keyword list with these keys, which makes no sense
    // while titles are browsed.
    if ((key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) && SearchMode == 1)
        return true;
    // While browsing, Left and Right act as the up and down arrow buttons, from press to release.
    // The repeats of a held key start no new step here, since the timer does the scrolling.
    if (key->key() == Qt::Key_Left && !key->isAutoRepeat() && SearchMode == 1) {
        RunGuarded([this] { UpArrowListBtnMouseDown(); });
        return true;
    }
    if (key->key() == Qt::Key_Right && !key->isAutoRepeat() && SearchMode == 1) {
        RunGuarded([this] { DownArrowListBtnMouseDown(); });
        return true;
    }
    if (key->key() == Qt::Key_Escape)
        return false; // The window's own key-up cancels.
    // Set before the key reaches the line, so the text change it causes is taken as typed.
    KeyTyped = true;
    if (Busy)
        return true;
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        // Enter starts a search only in keyword mode with a matching topic. It is consumed in
        // either case and does not reach the box.
        if (NearestTopicShowsTopic() && SearchMode == 0)
            RunGuarded([this] { SearchBtnClick(); });
        return true;
    }
    const QString text = key->text();
    if (text == "[" || text == "]")
        return true;
    // Capitals are entered as small letters, the form in which topics are looked up.
    if (!text.isEmpty() && text != text.toLower()) {
        SearchEdtCmb->lineEdit()->insert(text.toLower());
        // Set again because a run of SearchEdtCmbChange leaves the flag false, and the call below
        // must still count as typed.
        KeyTyped = true;
        RunGuarded([this] { SearchEdtCmbChange(); });
        return true;
    }
    return false;
}

void TSEMainForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Until FormActivate clears this, the choosing, cancelling and double click handlers return at
    // once, so input left over from before the showing has no effect.
    JustShown = true;
    ChosenItems.clear();
    // The first activation fills the window; offscreen there may be none to wait for.
    QTimer::singleShot(0, this, [this] { RunGuarded([this] { FormActivate(); }); });
}

bool TSEMainForm::event(QEvent* event)
{
    // Whichever comes first, this event or the queued call from showEvent, fills the window; the
    // other then finds the flag cleared.
    if (event->type() == QEvent::WindowActivate && JustShown)
        RunGuarded([this] { FormActivate(); });
    return QDialog::event(event);
}

TSEMainForm& SEMainForm()
{
    // The window is built at the first call and reused afterwards, so the last chosen topic
    // survives between showings. Callers should fetch the reference anew, because FreeSEMainForm
    // makes an old one invalid.
    if (!Instance) {
        Instance = std::make_unique<TSEMainForm>();
        Instance->Setup();
    }
    return *Instance;
}

int ShowLibraryBrowser(int kind)
{
    if (!Settings::SearchEnabled)
        return mrCancel;
    TSEMainForm& form = SEMainForm();
    // Init must come first, as it loads the engine and slots for `kind`. The result is the modal
    // one, or 3 when the library path is not found.
    form.Init(kind, 0);
    return form.ShowLibraryBrowser();
}

void FreeSEMainForm()
{
    // Must run while the application object still exists: Instance is static and would otherwise
    // be destroyed at program exit, too late for a widget.
    Instance.reset();
}
