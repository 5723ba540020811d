/*
 * Assembles the editor's window around the open card and carries events both ways between the two.
 * The constructor builds the menu bar, the panels and the info bar before it clears the card,
 * since the card reports back through the TCardView methods near the end, which reach into those
 * controls. Input takes the opposite way: key, mouse, drop and activation events become calls on
 * Keyboard, Card, Playback or Magazines. Playing is paced by PlayTimer, which EditModeChanged
 * starts and stops. The destructor frees the controls itself, because they refer to members of the
 * window.
 */
#include "editor/ui/Main.h"

#include "editor/ui/DialogCommands.h"
#include "editor/ui/EditEventsUnit.h"
#include "editor/ui/EditorDialogs.h"
#include "editor/ui/CastStrip.h"
#include "editor/ui/LogoUnit.h"
#include "editor/ui/LowerToolPanel.h"
#include "editor/ui/MainMenu.h"
#include "editor/ui/ProjectDialogs.h"
#include "editor/ui/PropPanel.h"
#include "editor/ui/StageView.h"
#include "editor/ui/UpperToolPanel.h"
#include "foundation/DataLists.h"
#include "foundation/Fonts.h"
#include "foundation/Hints.h"
#include "foundation/Messages.h"
#include "foundation/Settings.h"
#include "foundation/Startup.h"
#include "foundation/WorkFolder.h"
#include "foundation/ui/FormTexts.h"
#include "foundation/ui/Gadgets.h"
#include "foundation/ui/Help.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QScreen>
#include <QWindow>

namespace {

constexpr TColor PanelColor = 0xCFCFCF;
constexpr TColor InfoTextColor = 0xC70703;
constexpr int LowerPanelHeight = 180;
constexpr int MinStageBoxHeight = 150;
constexpr int WindowHint = 2004;
constexpr int InfoBarHint = 3210;


void FillWith(QWidget* panel, TColor color)
{
    // A whole palette of its own, so that the controls on it are readable under a dark desktop theme too.
    QPalette palette(ToQColor(color));
    // Entry fields draw their ground with Base, so they stay white whatever colour the panel has.
    palette.setColor(QPalette::Base, Qt::white);
    panel->setPalette(palette);
    // A plain child widget does not paint its palette's window colour unless this is on.
    panel->setAutoFillBackground(true);
}

} // namespace

TMainForm::TMainForm()
{
    setObjectName("MainForm");
    setWindowTitle(ProductName);
    setFont(InterfaceFont(12));
    setFocusPolicy(Qt::ClickFocus);
    setMouseTracking(true);
    setContextMenuPolicy(Qt::NoContextMenu);
    ResetWorkFolder();
    LoadCustomColors();
    // The menu's lambdas use Card.Dialogs without testing it, so it is set before any command can
    // run.
    Card.Dialogs = std::make_unique<TEditorDialogs>(this, Magazines);
    Card.ProjectDialogs = std::make_unique<TEditorProjectDialogs>(this);
    CanCloseCard = [this] { return Card.CanCloseCard(); };
    setAcceptDrops(true);

    // The order matters: BindDialogCommands needs the MainMenu that BuildLayout makes, and
    // SuppressContextMenus reaches just the fields that exist when it runs.
    BuildLayout();
    BindDialogCommands(*MainMenu, Card, this);
    SuppressContextMenus(this);
    LocalizeForm(this);
    RestorePlace();
    // View methods such as ShowStage and FillSceneCmb use the panels without a null test, so the
    // card may be cleared only after BuildLayout.
    Card.ClearCard();
    Card.Media.LoadMagazines();
    StartTimers();
    MainForm = this;
}

TMainForm::~TMainForm()
{
    MainForm = nullptr;
    // EditModeChanged reaches into both tool panels, so nothing that changes the mode may run
    // after they are deleted below.
    Playback.StopPlay();
    HintsEnabled = false;

    // A maximized window stores the place it would be restored to, not the full-screen size;
    // geometry() serves where no such place is known.
    const QRect place = normalGeometry().isValid() ? normalGeometry() : geometry();
    Settings::FormLeft = place.x();
    Settings::FormTop = place.y();
    Settings::FormWidth = place.width();
    Settings::FormHeight = place.height();
    RunGuarded(SavePreferences);
    SaveCustomColors();

    // The controls refer to the card, which goes before QWidget would free them.
    delete takeCentralWidget();
    // The menu bar lies outside the central widget, and its commands hold pointers to Card and
    // Playback as well.
    delete MainMenu;
}

void TMainForm::BuildLayout()
{
    // Made first, because the Bind calls and BuildLowerToolPanel need it.
    MainMenu = new TMainMenu(Card, Playback, this);
    MainMenu->Bind("MenuFile_Import", [this] { Magazines.Plain().ImportMediaFiles(); });
    MainMenu->Bind("MenuItem_seachSound", [this] { Magazines.ImportLibrarySounds(); });
    // The library first; what the user takes from it then waits in the magazine.
    MainMenu->Bind("MenuItem_seachImage", [this] {
        // Bind keeps one command for an entry, so this one replaces the library browser that the
        // menu's own constructor had bound. Nothing is inserted unless BrowseLibrary returns true.
        if (Card.IsEditing() && Card.Dialogs->BrowseLibrary(skImage))
            Card.InsertImageItems();
    });
    MainMenu->Bind("MenuItem_seachAnim", [this] {
        if (Card.IsEditing() && Card.Dialogs->BrowseLibrary(skAnimation))
            Card.InsertAnimItems();
    });
    MainMenu->Bind("MenuItem_seachBack", [this] {
        if (Card.IsEditing() && CheckPathExists(Settings::searchLibrary)) {
            Card.CurStage->ChooseImage(true);
            UpdatePropPanels();
        }
    });
    setMenuBar(MainMenu);
    BindEventCommands(*MainMenu, Card);
    // No rule is passed here, so the entry keeps the one from BuildPathMenu: an item must be
    // selected.
    MainMenu->Bind("MenuPath_CreatePath", [this] {
        if (Card.CanEditItem()) {
            Card.SelPart = spPathButton;
            StageMouse.StartPathRecording();
        }
    });

    auto* client = new TClearPanel(this);
    FillWith(client, PanelColor);
    UpperToolPanel = new TUpperToolPanel(Card, Playback, client);
    StageScrollBox = new TStageScrollBox(Card, StageMouse, client);
    StageScrollBox->setMinimumHeight(MinStageBoxHeight);

    auto* column = new QVBoxLayout(client);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addWidget(UpperToolPanel);
    // The stretch of 1 gives the stage the height left over by the other three rows.
    column->addWidget(StageScrollBox, 1);
    column->addWidget(BuildLowerToolPanel());
    column->addWidget(BuildInfoBar());
    // The layout has made the lower panel and the info bar children of client, though they were
    // created with the window as parent. Deleting the central widget therefore frees them too.
    setCentralWidget(client);
}

QWidget* TMainForm::BuildLowerToolPanel()
{
    // LowerToolPanel stays null until this constructor returns, which is why the callbacks at the
    // end test it.
    LowerToolPanel = new TLowerToolPanel(Card, Properties, StageMouse, *MainMenu, this);
    BindPropertyEntries(*MainMenu, Card, Properties);
    MainMenu->Bind("MenuHelp_Topics", [] { ShowHelp(); });
    MainMenu->Bind("VorlanesWebSite1", OpenWebSitePage);
    return LowerToolPanel;
}

QWidget* TMainForm::BuildInfoBar()
{
    auto* bar = new QFrame(this);
    bar->setObjectName("InfoBar");
    bar->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    bar->setFixedHeight(20);
    // Without tracking, moves with no button pressed would not arrive, and mouseMoveEvent could
    // not show the hint for the info text. The label needs it as well as the bar.
    bar->setMouseTracking(true);

    InfoText = new QLabel(bar);
    InfoText->setObjectName("InfoText");
    InfoText->setTextFormat(Qt::PlainText);
    // The text's length is ignored, so a long hint is cut off instead of widening the window.
    InfoText->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    InfoText->setMouseTracking(true);
    SetTextColor(InfoText, InfoTextColor);
    auto* itemPanel = new QLabel(bar);
    itemPanel->setObjectName("ItemPanel");

    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(6, 0, 6, 0);
    row->addWidget(InfoText, 1);
    row->addWidget(itemPanel);
    return bar;
}

void TMainForm::RestorePlace()
{
    const QPoint corner(Settings::FormLeft, Settings::FormTop);
    const QScreen* screen = QGuiApplication::screenAt(corner);
    const QRect desktop = (screen ? screen : QGuiApplication::primaryScreen())->availableVirtualGeometry();
    // The desktop limits the stored size, but the minimum size wins over both. With 3000 x 900
    // stored and a desktop of 1920 x 1040, the window becomes 1920 x 900.
    resize(QSize(Settings::FormWidth, Settings::FormHeight).boundedTo(desktop.size()).expandedTo(minimumSizeHint()));
    // The screen that the window was last on may be gone; then the desktop chooses the place.
    if (screen)
        setGeometry(QRect(corner, size()));
}

void TMainForm::StartTimers()
{
    // Each shot is started anew with a delay worked out after the tick, so the time that the tick
    // took can be allowed for.
    PlayTimer.setSingleShot(true);
    PlayTimer.setTimerType(Qt::PreciseTimer);
    PlayTimer.callOnTimeout([this] {
        RunGuarded([this] { Playback.PlayTimerTimer(); });
        // The tick may have ended the playing, so the mode is read again before the next shot.
        if (Card.EditMode == emPlaying)
            PlayTimer.start(Playback.MillisecondsToNextTick());
    });
    TimerTimeLine.callOnTimeout([this] { RunGuarded([this] { Playback.TimerTimeLineTimer(); }); });
    TimerTimeLine.start(TPlayback::TimeLineInterval);
}

void TMainForm::CheckColorDepth()
{
    if (screen()->depth() < MinBitsPerPixel)
        WarnDisplayChange();
}

void TMainForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (LogoForm)
        LogoForm->CloseSplash();
    setFocus();
    ShowHint(WindowHint);
    // The native window exists by now, which it need not in the constructor. The window can be
    // shown more than once, hence the unique connection.
    connect(windowHandle(), &QWindow::screenChanged, this, &TMainForm::CheckColorDepth, Qt::UniqueConnection);
}

void TMainForm::paintEvent(QPaintEvent* event)
{
    QMainWindow::paintEvent(event);
    // Editing begins with the first paint; the test keeps later paints from setting the mode
    // again.
    if (Card.EditMode == emNone)
        Card.SetEditMode(emEditing);
}

void TMainForm::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    const bool activation = event->type() == QEvent::ActivationChange;
    // ActivationChange arrives both when the window gains and when it loses activation, so
    // isActiveWindow tells which it was. Losing it, or being minimized, stops the playing.
    if (activation && isActiveWindow()) {
        setFocus();
        Magazines.ProgramActivated();
    } else if (activation || (event->type() == QEvent::WindowStateChange && isMinimized()))
        RunGuarded([this] { Playback.StopPlay(); });
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    // Refused beforehand, so that the window stays open if the guarded code ends before it reaches
    // setAccepted.
    event->ignore();
    RunGuarded([&] {
        Playback.StopPlay();
        event->setAccepted(CanCloseCard());
    });
}

void TMainForm::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1) {
        ShowContextHelp();
    } else if (event->key() != Qt::Key_Space || !event->isAutoRepeat()) {
        // A field lets Shift and the other modifiers pass on to the window: one is pressed to type a capital there.
        const int key = event->key();
        if (key != Qt::Key_Shift && key != Qt::Key_Control && key != Qt::Key_Alt && key != Qt::Key_AltGr &&
            key != Qt::Key_Meta && key != Qt::Key_CapsLock)
            setFocus();
        // Repeats of a held Space do not get here, but those of other keys do. A key that Keyboard
        // does not take is left unaccepted.
        RunGuarded([&] { event->setAccepted(Keyboard.KeyDown(event->key(), event->modifiers())); });
    }
}

void TMainForm::keyReleaseEvent(QKeyEvent* event)
{
    // A held key can send a release with each repeat; just the real one counts.
    if (!event->isAutoRepeat())
        RunGuarded([&] { event->setAccepted(Keyboard.KeyUp(event->key(), event->modifiers())); });
}

void TMainForm::mousePressEvent(QMouseEvent* event)
{
    // Only presses that no control took arrive here; those on the tool panels are not meant for the card.
    const bool besideStage = StageScrollBox->rect().contains(StageScrollBox->mapFrom(this, event->pos()));
    if (event->button() == Qt::LeftButton && besideStage)
        RunGuarded([this] { Card.Deselect(); });
}

void TMainForm::mouseMoveEvent(QMouseEvent* event)
{
    // Over any other control the hint is left as it is.
    if (const QWidget* under = childAt(event->pos()); under == InfoText)
        ShowHint(InfoBarHint);
    else if (!under || qobject_cast<const TClearPanel*>(under))
        ShowHint(WindowHint);
}

void TMainForm::dragEnterEvent(QDragEnterEvent* event)
{
    // Qt delivers no drop for a drag that was not accepted here, so dragged text without a URL is
    // turned away.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void TMainForm::dropEvent(QDropEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    event->acceptProposedAction();
    // Just the first file of several is opened. Its name is copied into the lambda, as the event
    // is gone when the timer fires.
    if (urls.isEmpty() || !urls.first().isLocalFile())
        return;
    // Once the drop has ended, so that the window system is not kept waiting by the loading.
    QTimer::singleShot(0, this, [this, name = urls.first().toLocalFile()] {
        RunGuarded([&] {
            Playback.StopPlay();
            Card.OpenDroppedFile(name);
        });
    });
}

void TMainForm::ShowStage()
{
    StageScrollBox->PBoxStage->update();
}

void TMainForm::StageResized()
{
    StageScrollBox->ResizeStage();
}

void TMainForm::ScrollStage()
{
    StageScrollBox->ScrollStage();
}

std::optional<QPoint> TMainForm::PointerOnStage() const
{
    return StageScrollBox->PointerOnStage();
}

void TMainForm::ShowFrame(int frame)
{
    UpperToolPanel->ShowFrame(frame);
}

void TMainForm::ShowNotice(const QString& text)
{
    // The bar no longer shows the hint that was remembered.
    LastHintId = 0;
    InfoText->setText(text);
}

void TMainForm::ShowHint(int id)
{
    ShowHintText(InfoText, id);
}

void TMainForm::ShowPopup(const TPopupRequest& request)
{
    MainMenu->ShowPopup(request, StageScrollBox->PBoxStage);
}

void TMainForm::EditModeChanged()
{
    UpperToolPanel->FollowEditMode();
    LowerToolPanel->CastPanel->UpdateCastBtns();
    // This starts the first shot; the timer's own handler starts the following ones.
    if (Card.EditMode == emPlaying) {
        PlayTimer.start(Playback.MillisecondsToNextTick());
    } else if (PlayTimer.isActive()) {
        PlayTimer.stop();
        ShowHint(WindowHint); // The info bar still says how to stop.
    }
}

void TMainForm::FillSceneCmb()
{
    UpperToolPanel->FillSceneCmb();
}

void TMainForm::UpdatePropPanels()
{
    MainMenu->Refresh();
    // The menu can be refreshed before the lower panel is there; MainMenu itself must exist.
    if (LowerToolPanel)
        LowerToolPanel->Properties->UpdatePropPanels();
}

void TMainForm::RedrawCastList()
{
    if (LowerToolPanel)
        LowerToolPanel->CastPanel->RedrawCastList();
}

void TMainForm::ScrollCast()
{
    if (LowerToolPanel)
        LowerToolPanel->CastPanel->ScrollCast(true);
}
