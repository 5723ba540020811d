/*
 * Builds a row of three groups (insert buttons, the scene box, and play buttons with the frame
 * field) and turns their events into calls on Card and Playback. Typed text is committed when its
 * field loses the focus, so many handlers simply move the focus to the window. The modified flag
 * of each line tells what the user typed from what the code wrote. In the other direction,
 * FollowEditMode, FillSceneCmb and ShowFrame bring the controls in line with the card and the
 * playback.
 */
#include "editor/ui/UpperToolPanel.h"

#include "editor/OpenCard.h"
#include "foundation/Messages.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace {

constexpr int FrameHint = 3180;
constexpr int SceneHint = 15030;
constexpr int GroupGap = 8;

} // namespace

TUpperToolPanel::TUpperToolPanel(TOpenCard& card, TPlayback& playback, QWidget* parent)
    : TClearPanel(parent), Card(card), Playback(playback)
{
    setObjectName("UpperToolPanel");
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(6, 4, 6, 4);
    row->setSpacing(GroupGap);
    AddInsertButtons(AddGroup("TopLeftPanel", 0));
    AddSceneBox(AddGroup("TopCenterPanel", 1));
    AddPlayButtons(AddGroup("TopRightPanel", 0));
    // Has to come after the three groups, because it uses the buttons and fields they create.
    FollowEditMode();
}

QBoxLayout* TUpperToolPanel::AddGroup(const char* name, int stretch)
{
    auto* panel = new TClearPanel(this);
    panel->setObjectName(name);
    // The cast holds because the constructor installs a QHBoxLayout before it adds the first
    // group.
    static_cast<QBoxLayout*>(layout())->addWidget(panel, stretch);
    auto* group = new QHBoxLayout(panel);
    group->setContentsMargins({});
    group->setSpacing(2);
    return group;
}

TBmpButton* TUpperToolPanel::AddButton(QBoxLayout* group, const char* name, const QString& face, int helpContext)
{
    auto* button = new TBmpButton(group->parentWidget());
    button->setObjectName(name);
    button->SetFaces("UpperToolPanel\\" + face);
    button->HelpContext = helpContext;
    group->addWidget(button);
    connect(button, &TBmpButton::OnHint, this, [this, button] { Card.View.ShowHint(button->HintId()); });
    // Taking the focus away commits a scene name or frame number still being typed. Slots run in
    // the order they were connected, so this happens before the mouse-down handlers that callers
    // add to the button afterwards.
    connect(button, &TBmpButton::OnMouseDown, this, [this] { window()->setFocus(); });
    return button;
}

void TUpperToolPanel::AddInsertButtons(QBoxLayout* group)
{
    const auto add = [&](const char* name, const char* face, int helpContext, void (TOpenCard::*insert)()) {
        TBmpButton* button = EditingButtons.emplace_back(AddButton(group, name, face, helpContext));
        connect(button, &TBmpButton::OnMouseDown, this, [this] { Card.Deselect(); });
        connect(button, &TBmpButton::OnClick, this, std::bind_front(insert, &Card));
    };
    add("BtnAddItemBack", "AddBack", 2720, &TOpenCard::InsertBackground);
    add("BtnAddItemAnim", "AddAnim", 2730, &TOpenCard::InsertAnimItems);
    add("BtnAddItemText", "AddText", 2740, &TOpenCard::InsertTextItem);
    add("BtnAddItemImage", "AddImage", 2750, &TOpenCard::InsertImageItems);
}

void TUpperToolPanel::AddSceneBox(QBoxLayout* group)
{
    SceneCmb = new QComboBox(group->parentWidget());
    SceneCmb->setObjectName("SceneCmb");
    // Typing in it renames the scene; choosing from its list goes to another.
    SceneCmb->setEditable(true);
    // Enter would otherwise add the typed text as a new entry; here the text is a new name for the
    // current scene.
    SceneCmb->setInsertPolicy(QComboBox::NoInsert);
    SceneCmb->lineEdit()->setMaxLength(TOpenCard::SceneNameLength);
    SceneCmb->lineEdit()->installEventFilter(this);
    SceneCmb->setFocusPolicy(Qt::ClickFocus);
    SceneCmb->setMinimumWidth(70);
    SceneCmb->setMaximumWidth(180);
    SceneCmb->installEventFilter(this);
    group->addStretch();
    group->addWidget(SceneCmb, 1);
    group->addStretch();
    connect(SceneCmb, &QComboBox::activated, this, [this](int index) {
        // Drops any typed name first, so that the focus change below cannot give it to the scene
        // just chosen.
        SceneCmb->lineEdit()->setModified(false);
        RunGuarded([&] { Card.GotoScene(index); });
        window()->setFocus();
    });
    // Emitted on Enter as well as on losing the focus; SceneCmbExit tells by the modified flag
    // whether there is anything to do.
    connect(SceneCmb->lineEdit(), &QLineEdit::editingFinished, this, &TUpperToolPanel::SceneCmbExit);
}

void TUpperToolPanel::AddPlayButtons(QBoxLayout* group)
{
    const auto add = [&](const char* name, const char* face, int helpContext, void (TPlayback::*command)()) {
        TBmpButton* button = AddButton(group, name, face, helpContext);
        connect(button, &TBmpButton::OnClick, this, std::bind_front(command, &Playback));
        return button;
    };
    // Each stop button takes the place of its play button.
    BtnPlayBanner = EditingButtons.emplace_back(add("BtnPlayBanner", "PlayBanner", 3140, &TPlayback::BannerPlay));
    // The stop buttons are left out of EditingButtons, so FollowEditMode does not dim them.
    BtnStopBanner = add("BtnStopBanner", "StopBanner", 3140, &TPlayback::StopPlay);
    BtnPlayScene = EditingButtons.emplace_back(add("BtnPlayScene", "PlayScene", 3150, &TPlayback::ScenePlay));
    BtnStopScene = add("BtnStopScene", "StopScene", 3150, &TPlayback::StopPlay);
    group->addSpacing(GroupGap);
    EditingButtons.push_back(add("BtnRewindBanner", "Rewind", 3160, &TPlayback::RewindScene));
    AddFrameButton(group, TPlayback::FrameBack);
    AddFrameField(group);
    AddFrameButton(group, TPlayback::FrameForward);
}

void TUpperToolPanel::AddFrameButton(QBoxLayout* group, TPlayback::TFrameButton which)
{
    const bool back = which == TPlayback::FrameBack;
    TBmpButton* button = EditingButtons.emplace_back(back ? AddButton(group, "BtnFrameBack", "FrameBack", 3170)
                                                          : AddButton(group, "BtnFrameForward", "FrameForward", 3190));
    connect(button, &TBmpButton::OnMouseDown, this, [this, which] { Playback.FrameButtonDown(which); });
    connect(button, &TBmpButton::OnMouseMove, this, [this, button, back](QPoint point) {
        // Passes how far the pointer is beyond the button's outer edge: left of the back button,
        // right of the forward one. At x = -15 the back button gives 15; at x = 40 a forward
        // button 24 wide gives 16. Inside the button the result is zero or negative.
        Playback.FrameButtonDragged(back ? -point.x() : point.x() - button->width());
    });
    connect(button, &TBmpButton::OnMouseUp, this, [this] { Playback.FrameButtonUp(); });
    // Release and leaving both end the press, so FrameButtonUp can be called more than once for
    // it.
    connect(button, &TBmpButton::OnLeave, this, [this] { Playback.FrameButtonUp(); });
}

void TUpperToolPanel::AddFrameField(QBoxLayout* group)
{
    FrameNoMemo = new QLineEdit("0", group->parentWidget());
    FrameNoMemo->setObjectName("FrameNoMemo");
    FrameNoMemo->setFixedSize(52, 24);
    FrameNoMemo->setAlignment(Qt::AlignCenter);
    FrameNoMemo->setContextMenuPolicy(Qt::NoContextMenu);
    // Allows up to six digits and also an empty field, so GotoFrame can be handed empty text.
    FrameNoMemo->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,6}"), FrameNoMemo));
    FrameNoMemo->installEventFilter(this);
    group->addWidget(FrameNoMemo);
}

bool TUpperToolPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Enter)
        Card.View.ShowHint(watched == SceneCmb || watched == SceneCmb->lineEdit() ? SceneHint : FrameHint);
    // The keyboard's keys come to the box, which hands them on to its line without showing them to a filter there.
    if (watched == SceneCmb || watched == SceneCmb->lineEdit()) {
        if (ClaimFieldKeys(event))
            return true;
        return event->type() == QEvent::KeyPress && SceneCmbKeyDown(*static_cast<QKeyEvent*>(event));
    }
    if (watched != FrameNoMemo)
        return false;
    // The event is not stopped here, so the field still handles its own loss of focus.
    if (event->type() == QEvent::FocusOut)
        FrameNoMemoExit();
    const int key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event)->key() : 0;
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    // Moving the focus sends a FocusOut back through this filter, and that is what commits the
    // number.
    window()->setFocus();
    return true;
}

// Returns true for a key that is used up here, which keeps it from the box.
bool TUpperToolPanel::SceneCmbKeyDown(const QKeyEvent& key)
{
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        window()->setFocus(); // Which ends the editing, and renames.
        return true;
    case Qt::Key_Escape:
        // The flag has to go first: while it is set, FillSceneCmb returns at once, and the focus
        // change would rename the scene.
        SceneCmb->lineEdit()->setModified(false);
        FillSceneCmb();
        window()->setFocus();
        return true;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        const int step = key.key() == Qt::Key_PageUp ? -1 : 1;
        SceneCmb->lineEdit()->setModified(false);
        // The index is not checked here: on scene 0, Page Up passes -1 to GotoScene.
        RunGuarded([&] { Card.GotoScene(Card.CurSceneIndex() + step); });
        return true;
    }
    case Qt::Key_Up:
    case Qt::Key_Down:
        return true; // The box shows the current scene and no other.
    default:
        return false;
    }
}

void TUpperToolPanel::SceneCmbExit()
{
    QLineEdit* edit = SceneCmb->lineEdit();
    if (!edit->isModified())
        return;
    // Cleared before the refill below, which would otherwise take the name as still being typed
    // and leave the list alone.
    edit->setModified(false);
    const QString typed = edit->text();
    RunGuarded([&] { Card.RenameScene(typed); });
    FillSceneCmb(); // An empty name shows the old one again.
}

void TUpperToolPanel::FrameNoMemoExit()
{
    if (!FrameNoMemo->isModified())
        return;
    // Read before ShowFrame overwrites it. Setting the text also clears the modified flag, so
    // losing the focus again does not submit the same number twice.
    const QString typed = FrameNoMemo->text();
    ShowFrame(Card.CurFrame); // What stays when the text is no number.
    RunGuarded([&] { Playback.GotoFrame(typed); });
}

// Nothing here watches the card or the playback, so this has to be called again after editing or
// Playing changes. Playing holds one value, so at most one stop button shows.
void TUpperToolPanel::FollowEditMode()
{
    const bool editing = Card.IsEditing();
    for (TBmpButton* button : EditingButtons)
        button->SetDimmed(!editing);
    BtnPlayBanner->setVisible(Playback.Playing != TPlayback::Banner);
    BtnStopBanner->setVisible(Playback.Playing == TPlayback::Banner);
    BtnPlayScene->setVisible(Playback.Playing != TPlayback::Scene);
    BtnStopScene->setVisible(Playback.Playing == TPlayback::Scene);
    SceneCmb->setEnabled(editing);
    FrameNoMemo->setReadOnly(!editing);
    // A read-only field could still be clicked into, so the focus is refused as well.
    FrameNoMemo->setFocusPolicy(editing ? Qt::ClickFocus : Qt::NoFocus);
}

void TUpperToolPanel::FillSceneCmb()
{
    if (SceneCmb->lineEdit()->isModified())
        return; // The user is typing a name.
    SceneCmb->clear();
    for (const auto& scene : Card.Scenes)
        SceneCmb->addItem(scene->Name);
    // Adding the first item to an empty box makes it current, so the real scene has to be selected
    // afterwards. None of these calls emits activated, so refilling does not run GotoScene.
    SceneCmb->setCurrentIndex(Card.CurSceneIndex());
}

// Unlike FillSceneCmb, this replaces a number the user is still typing.
void TUpperToolPanel::ShowFrame(int frame)
{
    FrameNoMemo->setText(QString::number(frame));
}
