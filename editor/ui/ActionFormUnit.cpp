/*
 * A dialog in which a button stands for a kind of action and carries the function that makes it.
 * Execute remembers the event's action list and owner item while the dialog is shown. A click goes
 * to RunAction, which builds a TNewActions on them and runs the button's function; some functions
 * first ask for targets through ListForm. The function returns how many actions it made, and that
 * number decides between OK and Cancel.
 */
#include "editor/ui/ActionFormUnit.h"

#include "document/SoundActions.h"
#include "editor/NewActions.h"
#include "editor/OpenCard.h"
#include "editor/ui/ListFormUnit.h"
#include "foundation/LangStrings.h"

#include <QListWidget>
#include <QPainter>

namespace {

constexpr int CancelShift = 27;
constexpr int CancelHint = 4150;
constexpr int BackdropTop = 34;

} // namespace

// The buttons are declared before Card and ListForm and so are made before those references are
// bound. AddActionButton must therefore not use them. The functions that capture this reach them
// only later, when a button is clicked.
TNewActionForm::TNewActionForm(TOpenCard& card, TListForm& listForm, QWidget* parent)
    : TStdTavikForm("NewActionForm", parent),
      BtnAddText(AddActionButton("BtnAddText", "Add Text", {10, 51}, 4020,
                                 [](TNewActions& actions) { return actions.AddItemAction(agText); })),
      BtnAddImage(AddActionButton("BtnAddImage", "Add Image", {10, 83}, 4030,
                                  [](TNewActions& actions) { return actions.AddItemAction(agImage); })),
      BtnAddAnimation(AddActionButton("BtnAddAnimation", "Add Animation", {10, 116}, 4040,
                                      [](TNewActions& actions) { return actions.AddItemAction(agAnimation); })),
      BtnPlaySound(AddActionButton("BtnPlaySound", "Play Sound", {10, 177}, 4050,
                                   [](TNewActions& actions) { return actions.AddPlaySound(); })),
      BtnStopSound(AddActionButton("BtnStopSound", "Stop Sound", {10, 210}, 4060,
                                   [this](TNewActions& actions) { return AddStopSounds(actions); })),
      BtnReplaceItem(AddActionButton("BtnReplaceItem", "Replace Item", {201, 51}, 4070,
                                     [](TNewActions& actions) { return actions.AddReplaceAction(); })),
      BtnHideItem(AddActionButton("BtnHideItem", "Hide Item(s)", {201, 83}, 4080,
                                  [this](TNewActions& actions) { return AddShowHide(actions, false); })),
      BtnShowItem(AddActionButton("BtnShowItem", "Show Item(s)", {201, 116}, 4090,
                                  [this](TNewActions& actions) { return AddShowHide(actions, true); })),
      BtnStopAnim(AddActionButton("BtnStopAnim", "Freeze Animation", {201, 177}, 4100,
                                  [this](TNewActions& actions) { return AddAnimation(actions, true); })),
      BtnContAnim(AddActionButton("BtnContAnim", "Resume Animation", {201, 210}, 4110,
                                  [this](TNewActions& actions) { return AddAnimation(actions, false); })),
      BtnGotoScene(AddActionButton("BtnGotoScene", "Go to Scene", {357, 51}, 4120,
                                   [this](TNewActions& actions) { return AddGotoScene(actions); })),
      BtnGotoUrl(AddActionButton("BtnGotoUrl", "Go to web site", {357, 83}, 4130,
                                 [](TNewActions& actions) { return actions.AddGotoURL(); })),
      BtnChangeBkdColor(AddActionButton("BtnChangeBkdColor", "Background Color", {357, 116}, 4140,
                                        [](TNewActions& actions) { return actions.AddChangeColor(); })),
      Card(card), ListForm(listForm)
{
    setFixedSize(497, 313);
    BtnOk->hide();
    ButtonsPlaced = true;
    BtnCancel->BmpsOff = BtnCancel->BmpsDimmed = "\\StdWin\\Single";
    BtnCancel->BmpsOn = "\\StdWin\\SingleR";
    BtnCancel->BmpsPressed = "\\StdWin\\SingleC";
    BtnCancel->LoadBitmaps();
    BtnCancel->TextDX = 0;
    BtnCancel->HelpContext = CancelHint;
    FormCreate();
}

// The connection keeps its own copy of the work for as long as the button is connected, so the
// caller need not hold on to it.
TBmpButton* TNewActionForm::AddActionButton(const char* name, const QString& caption, QPoint place, int helpContext,
                                            TWork work)
{
    TBmpButton* button = AddButton(name, caption);
    // The names of the faces must be set before LoadBitmaps is called.
    button->BmpsOff = button->BmpsPressed = button->BmpsDimmed = "StdWin\\LongButton";
    button->BmpsOn = "StdWin\\LongButtonR";
    button->LoadBitmaps();
    button->setGeometry(QRect(place, QSize(121, 25)));
    button->HelpContext = helpContext;
    connect(button, &TBmpButton::OnClick, this, [this, work = std::move(work)] { RunAction(work); });
    return button;
}

// The list and the item are held by pointer, so both must outlive the call.
void TNewActionForm::Execute(const QString& title, TActionList& actions, TItemBase& ownerItem, bool userEvent)
{
    Actions = &actions;
    OwnerItem = &ownerItem;
    UserEvent = userEvent;
    setWindowTitle(
        LangStrings.GetText(userEvent ? "NewActionForm.TitleNewInteraction" : "NewActionForm.TitleNewTimedEvent"));
    StdLabelTitle->setText(title);

    // Serves only to ask what can be offered now. RunAction makes another one for the actual work.
    const TNewActions offered(Card, actions, ownerItem, userEvent);
    BtnReplaceItem->SetCaption(LangStrings.GetTextFmt("NewActionForm.BtnReplaceWith", offered.OwnerKind()));
    // Freezing and resuming need an animation to act on, and stopping a sound needs a sound name.
    // Without them the buttons are dimmed anew at each opening.
    BtnStopAnim->SetDimmed(!offered.HasAnimations());
    BtnContAnim->SetDimmed(!offered.HasAnimations());
    BtnStopSound->SetDimmed(SoundNameList.isEmpty());

    PaintBackground();
    ShowModal();
    // The card may be replaced by the time the dialog opens again.
    Actions = nullptr;
    OwnerItem = nullptr;
}

// Runs while Execute is still inside ShowModal, so the two pointers stay set until the work is
// done. Outside Execute they are null and a click does nothing.
void TNewActionForm::RunAction(const TWork& work)
{
    if (!Actions || !OwnerItem)
        return;
    // Hidden before the work, so that a list dialog opened by it does not stand on top of this
    // one.
    hide();
    TNewActions actions(Card, *Actions, *OwnerItem, UserEvent);
    // Stays 0 when the work fails before it returns a number, and the dialog then closes as
    // cancelled.
    int made = 0;
    RunGuarded([&] { made = work(actions); });
    // Closes in both cases: cancelling the choice of targets does not lead back to the buttons.
    done(made > 0 ? mrOk : mrCancel);
}

// Fills the list with the items that can be shown or hidden, lets the user choose and makes the
// actions from the choice. Returning 0 on a cancelled list makes RunAction report Cancel. The
// title gets the word in lower case, the action name as it is.
int TNewActionForm::AddShowHide(TNewActions& actions, bool show)
{
    const QString name = show ? "Show" : "Hide";
    ListForm.SetEntries(actions.ShowHideEntries());
    if (!ListForm.Execute(show ? lkShow : lkHide, LangStrings.GetTextFmt("ListForm.ActionName", name),
                          LangStrings.GetTextFmt("ListForm.Title", name.toLower()), pkItem, true))
        return 0;
    return actions.AddShowHideActions(ListForm.SelectedItems(), show);
}

// Works as AddShowHide does, but offers animations and leaves the word in the title capitalised.
int TNewActionForm::AddAnimation(TNewActions& actions, bool freeze)
{
    const QString name = freeze ? "Freeze" : "Resume";
    ListForm.SetEntries(actions.AnimationEntries());
    if (!ListForm.Execute(freeze ? lkFreeze : lkResume, LangStrings.GetTextFmt("ListForm.ActionNameAnim", name),
                          LangStrings.GetTextFmt("ListForm.TitleAnim", name), pkItem, true))
        return 0;
    return actions.AddAnimationActions(ListForm.SelectedItems(), freeze);
}

// The list works with plain names here, not items. The chosen rows are positions in
// ListForm.SoundNames, so that list must stay unchanged until they are turned back into names:
// rows 0 and 2 of A, B, C give A and C.
int TNewActionForm::AddStopSounds(TNewActions& actions)
{
    ListForm.SoundNames = TNewActions::StopSoundNames();
    if (!ListForm.Execute(lkStopSound, LangStrings.GetText("ListForm.ActionNameStopSound"),
                          LangStrings.GetText("ListForm.TitleStopSound"), pkSpeaker, true))
        return 0;
    QStringList chosen;
    for (const int row : ListForm.SelectedRows())
        chosen.append(ListForm.SoundNames.at(row));
    return actions.AddStopSounds(chosen);
}

int TNewActionForm::AddGotoScene(TNewActions& actions)
{
    ListForm.SetNames(actions.SceneNames());
    // Preselects the first scene after the names are filled in, so that a row is current even if
    // the user clicks none.
    ListForm.ListBox->setCurrentRow(0);
    if (!ListForm.Execute(lkGotoScene, LangStrings.GetText("ListForm.ActionNameGotoScene"),
                          LangStrings.GetText("ListForm.TitleGotoScene"), pkSceneChoice, false))
        return 0;
    // Both the kind of choice and the current row are passed on; which of them counts is left to
    // TNewActions.
    return actions.AddGotoScene(ListForm.SceneChoice(), ListForm.CurrentRow());
}

void TNewActionForm::PaintBackground()
{
    // The inherited background comes first, as the picture is laid over it from BackdropTop down.
    TStdTavikForm::PaintBackground();
    QPainter canvas(&Background);
    DrawBitmap(canvas, 0, BackdropTop, LoadStdBitmap("ActionBg"));
}

void TNewActionForm::DrawBottomCurve(QPainter& canvas)
{
    // Moves the button only after the inherited drawing, so that its own placement is the one that
    // stays.
    TStdTavikForm::DrawBottomCurve(canvas);
    BtnCancel->move(CurveLeft + CancelShift, CurveTop);
}
