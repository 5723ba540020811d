/*
 * Checks which menu entries are offered, dimmed, hidden or checked for the current selection, and
 * that entries, shortcuts and pop-up menus run their commands. Entry states are written as short
 * marks, so one line of text describes a whole menu. A test sets up the card, lets the menus
 * refresh themselves through their aboutToShow signals, and only then reads the states. The pop-up
 * tests build on the same fixture: they find a part of the selected item by hit testing, click it
 * and compare the menu that appears.
 */
#include "editor/ui/Main.h"

#include "editor/ui/MainMenu.h"
#include "editor/ui/StageView.h"
#include "foundation/DataLists.h"
#include "foundation/Settings.h"
#include "tests/support/Cards.h"
#include "tests/support/Dialogs.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>

namespace {

class Menus : public TCardTest {
protected:
    Menus()
    {
        Form = std::make_unique<TMainForm>();
        Form->show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(Form.get()));
        EXPECT_TRUE(QTest::qWaitFor([this] { return Card().EditMode == emEditing; }));
    }

    TOpenCard& Card() const { return Form->Card; }
    TMainMenu& Menu() const { return *Form->MainMenu; }
    QWidget* Stage() const { return Form->findChild<QWidget*>("PBoxStage"); }

    TItemBase* SelectNew(TItemBase* item) const
    {
        Card().SelectItem(item);
        // The menus look at the selected part as well as at the item, so the part is set to the
        // picture explicitly.
        Card().SelPart = spPicture;
        return item;
    }

    /// "+" offered, "-" dimmed, "x" hidden; "*" when checked.
    QString StateOf(const QString& name) const
    {
        // An unknown name gives a mark of its own, so a misspelled entry fails the comparison
        // instead of crashing the test.
        const QAction* entry = Menu().Entry(name);
        if (!entry)
            return "?";
        if (!entry->isVisible())
            return "x";
        return QString(entry->isEnabled() ? "+" : "-") + (entry->isChecked() ? "*" : "");
    }

    QString States(const QStringList& names) const
    {
        // The marks keep the order of the names, so the position of a mark tells which entry it
        // belongs to.
        QStringList states;
        for (const QString& name : names)
            states.append(StateOf(name));
        return states.join(' ');
    }

    /// The captions of the submenu's checked entries.
    QString CheckedIn(const char* submenu) const
    {
        QStringList checked;
        for (const QAction* entry : Form->findChild<QMenu*>(submenu)->actions()) {
            if (entry->isChecked())
                checked.append(entry->text());
        }
        return checked.join(',');
    }

    /// As the user opens each of them.
    void OpenMenus() const
    {
        // States and captions are brought up to date by this signal; read without it, they could
        // still describe the selection before. Each top entry is expected to have a menu.
        for (QAction* topLevel : Menu().actions())
            emit topLevel->menu()->aboutToShow();
    }

    /// The window with the pop-up menu that it shows, as the screen would show them.
    void ScreenshotWithPopup(QMenu* popup, const char* name) const
    {
        // A pop-up is a window of its own and missing from the main window's grab, so it is drawn
        // in at its mapped position.
        QImage picture = Form->grab().toImage();
        // The painter is a temporary and ends with this statement, which leaves the picture free
        // to be saved.
        QPainter(&picture).drawImage(Form->mapFromGlobal(popup->pos()), popup->grab().toImage());
        SaveScreenshot(picture, name);
    }

    std::unique_ptr<TMainForm> Form;
};

// The cases below give one mark for each name in this order, 19 for the item menu. A name added or
// moved here has to be added or moved in each case too.
const QStringList ItemEntries = {"MenuItem_Remove",  "MenuItem_Duplicate", "MenuItem_Deselect", "MenuItem_Replace",
                                 "MenuItem_Order",   "Seperator5",         "MenuItem_Center",   "MenuItem_Flip",
                                 "MenuItem_Speed",   "MenuItem_Loop",      "MenuItem_Tempo",    "MenuItem_Font",
                                 "MenuItem_Size",    "MenuItem_Style",     "MenuItem_Color",    "MenuItem_Alignment",
                                 "MenuItem_Spacing", "MenuItem_Effect",    "MenuItem_Tile"};
const QStringList PathEntries = {"MenuPath_CreatePath", "MenuPath_RemovePath",     "MenuPath_ReverseDirection",
                                 "MenuPath_TrimPath",   "MenuPath_StraightenPath", "MenuPath_PathType",
                                 "MenuPath_SavePath",   "MenuPath_LoadPath"};
const QStringList EventEntries = {
    "MenuEvents_Interaction", "MenuEvents_Interaction_AddEvent",      "MenuEvents_Interaction_EditEvents",
    "MenuEvents_EventPoint",  "MenuEvents_EventPoint_AddTimedEvents", "MenuEvents_EventPoint_EditTimedEvents",
    "MenuEvents_ListEvents",  "MenuEvents_ViewEventPointsonPath"};
const QStringList EditEntries = {"MenuEdit_Undo", "MenuEdit_Redo", "MenuEdit_Cut", "MenuEdit_Copy", "MenuEdit_Paste"};

TEST_F(Menus, EachTopMenuFollowsTheSelection)
{
    // The path and event commands have rules of their own, which show once the commands are bound.
    for (const QString& name : PathEntries + EventEntries)
        Menu().Bind(name, [] {});
    for (const char* name : {"MenuPath_PathType_ClosedLoop", "MenuPath_PathType_StopAtEnd"})
        Menu().Bind(name, [] {});
    // The path has three points that are not on one line; with it, an animation is offered every
    // path entry.
    const TPointList bend = {{0, 0}, {60, 0}, {120, 30}};

    // Each case holds a set-up and the expected marks, in the order of the four lists above.
    const struct {
        const char* What;
        std::function<void()> SetUp;
        QString Item, Path, Events, Edit;
    } cases[] = {
        {"nothing selected", [&] { Place(MakeImage()), Card().Deselect(); }, "- - - - - x x x x x x x x x x x x x x",
         "- - - - - - - -", "- - - - - - + +*", "- - - - -"},
        {"the background with a picture, tiled",
         [&] {
             Card().CurStage->SetImageAndRedraw(Card().Magazine(mkImage).MagazineFolder, "ring");
             // The next case sets the same style without a picture: the tile entry is shown and
             // checked here but hidden there, so the picture decides whether it appears.
             Card().CurStage->TileStyle = tsTile;
         },
         "+ - + + - + x x x x x x x x + x x x +*", "- - - - - - - -", "- - - - - - + +*", "- - - - -"},
        {"the background without a picture", [&] { Card().CurStage->TileStyle = tsTile; },
         "- - + + - + x x x x x x x x + x x x x", "- - - - - - - -", "- - - - - - + +*", "- - - - -"},
        {"a picture without a path", [&] { SelectNew(Place(MakeImage())); }, "+ + + + + + + + - x x x x x x x x x x",
         "+ - - - - - - +", "+ + - + + - + +*", "- - + + -"},
        {"an animation on a closed loop", [&] { SelectNew(SetEnds(Place(MakeAnim("walk", 4, bend)), adtLoop, -1)); },
         "+ + + + + + + + + +* + x x x x x x x x", "+ + + + + + + +", "+ + - + + - + +*", "- - + + -"},
        {"a text with an event at this frame",
         [&] {
             // The event sits at frame 0, the current one. That is what turns on the entry for
             // editing timed events, which is dimmed for the picture two cases above.
             TItemBase* text = SelectNew(Place(MakeText({"Hi"})));
             Tint(At(text, 0), clRed);
         },
         "+ + + + + + + x - x - + + + + + + + x", "+ - - - - - - +", "+ + - + + + + +*", "- - + + -"},
    };
    for (const auto& c : cases) {
        c.SetUp();
        // The menus are refreshed after the set-up and before the first comparison; all four lists
        // read the same refresh.
        OpenMenus();
        EXPECT_EQ(States(ItemEntries), c.Item) << c.What;
        EXPECT_EQ(States(PathEntries), c.Path) << c.What;
        EXPECT_EQ(States(EventEntries), c.Events) << c.What;
        EXPECT_EQ(States(EditEntries), c.Edit) << c.What;
        // Clears items, background and selection, so that no case depends on the one before.
        Card().ClearCard();
    }
}

TEST_F(Menus, ChecksAndCaptionsShowTheSelectedItemsValues)
{
    TItemBase* walker = SelectNew(Place(MakeAnim("walk", 4, StraightPath)));
    SetEnds(walker, adtPath, 0);
    walker->CurGraphic->SetPropertySpeed(20);
    // The caption runs against the stored value: 17 is shown as 4, and the text's delay of 16
    // further down as 5. Both fit 21 less the stored number, with 20 entries in the menu.
    AnimOf(walker).Tempo = 17;
    OpenMenus();
    EXPECT_EQ(CheckedIn("MenuItem_Speed"), "20");
    EXPECT_EQ(CheckedIn("MenuItem_Tempo"), "4");
    EXPECT_EQ(CheckedIn("MenuPath_PathType"), "&Stop At End");
    EXPECT_EQ(StateOf("MenuEvents_EventPoint_AddTimedEvents"), "+");
    // The caption depends on the current frame: "New" while the item has no event there, "Add"
    // once it has one, as for the text below.
    EXPECT_EQ(Menu().Entry("MenuEvents_EventPoint_AddTimedEvents")->text(), "New Timed Event...");

    TItemBase* text = SelectNew(Place(MakeText({"Hi"})));
    TItemText& graphic = TextOf(text);
    graphic.Font.Size = 36;
    graphic.Font.Style = fsBold;
    graphic.Spacing = 10;
    graphic.TextAlign = taRightJustify;
    // The effects are flags that can be joined, so two entries are checked at the same time.
    graphic.Effects = teBlink | TeTolaat;
    // The tempo entry is dimmed for a text without effects, as the test above shows; with effects
    // on, it is offered and stands for EffectDelay.
    graphic.EffectsEnabled = true;
    graphic.EffectDelay = 16;
    Tint(At(text, 3), clRed);
    // The event is at frame 3, so the time line has to stand there before the menus are opened.
    Card().SetCurTimeLine(3);
    OpenMenus();
    EXPECT_EQ(CheckedIn("MenuItem_Size"), "36");
    EXPECT_EQ(CheckedIn("MenuItem_Spacing"), "10");
    EXPECT_EQ(CheckedIn("MenuItem_Font"), graphic.Font.DisplayName);
    EXPECT_EQ(CheckedIn("MenuItem_Alignment"), "&Rignt");
    EXPECT_EQ(CheckedIn("MenuItem_Style"), "&Bold");
    EXPECT_EQ(CheckedIn("MenuItem_Effect"), "1. Blink,2. Wave");
    EXPECT_EQ(CheckedIn("MenuItem_Tempo"), "5");
    EXPECT_EQ(StateOf("MenuItem_Tempo"), "+");
    EXPECT_EQ(Menu().Entry("MenuEvents_EventPoint_AddTimedEvents")->text(), "Add Timed Event...");

    // Gives the undo list a newest entry whose name goes into the caption, while nothing has been
    // undone yet for Redo to offer.
    Card().DuplicateSelectedItem();
    OpenMenus();
    EXPECT_EQ(Menu().Entry("MenuEdit_Undo")->text(), "&Undo Duplicate Item");
    EXPECT_EQ(Menu().Entry("MenuEdit_Redo")->text(), "Nothing to Redo");
    EXPECT_EQ(StateOf("MenuEdit_Undo"), "+");
}

TEST_F(Menus, PlayAndThePathEditorDimEveryTopMenu)
{
    const QString allOn = "+ + + + + + +";
    const auto topStates = [&] {
        QStringList states;
        for (const QAction* topLevel : Menu().actions()) {
            // Hidden menus are left out, so the seven marks stand for the menus the user sees; the
            // hidden libraries menu is checked by itself.
            if (topLevel->isVisible())
                states.append(topLevel->isEnabled() ? "+" : "-");
        }
        return states.join(' ');
    };
    EXPECT_EQ(topStates(), allOn);
    EXPECT_EQ(StateOf("MenuLibraries"), "x");

    Click(Form->findChild<QWidget*>("BtnPlayBanner"));
    EXPECT_EQ(topStates(), "- - - - - - -");
    Click(Form->findChild<QWidget*>("BtnStopBanner"));
    EXPECT_EQ(topStates(), allOn);

    SelectNew(Place(MakeImage()));
    // Recording is started directly, without the button beside the item, since only its effect on
    // the menus matters here.
    Form->StageMouse.StartPathRecording();
    EXPECT_EQ(topStates(), "- - - - - - -");
    // Nor do the shortcuts reach the commands.
    QTest::keyClick(Form->windowHandle(), Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(Card().GetItemCount(), 1);
}

TEST_F(Menus, ShortcutsUndoAndRedoWithoutOpeningTheMenu)
{
    SelectNew(Place(MakeImage()));
    Card().UpdateStage();
    // The shortcut of a dimmed action does nothing, so the states have to fit the new selection
    // before the first key is sent.
    Form->MainMenu->Refresh();
    QTest::keyClick(Form->windowHandle(), Qt::Key_D, Qt::ControlModifier);
    // Ctrl+5 centres the selected item, which is the copy just made; its path therefore starts at
    // (234, 60).
    QTest::keyClick(Form->windowHandle(), Qt::Key_5, Qt::ControlModifier);
    EXPECT_EQ(Card().GetItemCount(), 2);
    EXPECT_EQ(Card().SelItem->ControlPoints.front(), PackedPoint(234, 60));

    // The first undo takes back the centring and the second the duplicate, which leaves one item.
    QTest::keyClick(Form->windowHandle(), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(Form->windowHandle(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Card().GetItemCount(), 1);
    QTest::keyClick(Form->windowHandle(), Qt::Key_Z, Qt::ControlModifier); // Nothing left.
    // The redo brings back the duplicate, so two items are on the stage and the centring alone
    // still waits in the redo list.
    QTest::keyClick(Form->windowHandle(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Card().GetItemCount(), 2);
    EXPECT_EQ(Card().RedoList.Count(), 1);
}

TEST_F(Menus, GoToSceneListsTheScenesAndMarksTheUnlinkedOnes)
{
    TItemBase* item = Place(MakeImage());
    Card().NewScene(false);
    Card().NewScene(false);
    // The event on the first scene's item links to the second scene. Nothing leads to the third,
    // which is marked for it; the first needs no link.
    GoTo(At(item, 1), "Scene 2");
    // The check mark in the list belongs to the current scene, so the second one is made current.
    Card().GotoScene(1);
    emit Form->findChild<QMenu*>("MenuControls")->aboutToShow();
    QStringList shown;
    for (const QAction* entry : Form->findChild<QMenu*>("MenuControls_GotoScene")->actions())
        shown.append(entry->text() + (entry->isChecked() ? "*" : ""));
    EXPECT_EQ(shown, QStringList({"Scene 1", "Scene 2*", "Scene 3 (unlinked)"}));
}

TEST_F(Menus, TheGeneratedEntriesAndThePropertyBoxesOfferTheSameValues)
{
    // Caption and stored value are listed together, because the command works with the value while
    // the user sees only the caption.
    const auto captions = [&](const char* submenu) {
        QStringList texts;
        for (const QAction* entry : Form->findChild<QMenu*>(submenu)->actions())
            texts.append(entry->text() + "=" + entry->data().toString());
        return texts.join(' ');
    };
    EXPECT_EQ(captions("MenuItem_Speed"), "1=1 5=5 10=10 20=20 30=30 40=40 50=50 60=60 70=70 80=80 90=90 99=99");
    EXPECT_EQ(captions("MenuItem_Spacing"), "0=0 1=1 2=2 3=3 4=4 5=5 10=10 15=15 20=20 25=25 30=30");
    EXPECT_EQ(Form->findChild<QMenu*>("MenuItem_Tempo")->actions().size(), 20);
    EXPECT_EQ(Form->findChild<QMenu*>("MenuItem_Size")->actions().last()->data(), 192);
    // One entry for each known font, so the number depends on the machine and is compared with the
    // list itself.
    EXPECT_EQ(Form->findChild<QMenu*>("MenuItem_Font")->actions().size(), std::ssize(FontList));

    // A bare panel with boxes of the right names is enough, because the boxes are looked up by
    // object name.
    QWidget panel;
    for (const char* name : {"PathSpeedCmb", "AnimTempoCmb", "BorderWidthCmb", "StageSizeCmb"})
        (new QComboBox(&panel))->setObjectName(name);
    FillPropertyBoxes(&panel);
    const auto items = [&](const char* name) {
        const auto* box = panel.findChild<QComboBox*>(name);
        QStringList texts;
        for (int i = 0; i < box->count(); ++i)
            texts.append(box->itemText(i));
        // The text after the @ is the value that the box shows before the user has chosen one.
        return texts.join(' ') + " @" + box->currentText();
    };
    EXPECT_EQ(items("PathSpeedCmb"), "1 5 10 20 30 40 50 60 70 80 90 99 @1");
    // The section after the @ is compared alone, so this checks the preset tempo and not the list.
    EXPECT_EQ(items("AnimTempoCmb").section('@', 1), "5");
    EXPECT_EQ(items("BorderWidthCmb"), "1 2 3 4 5 10 15 20 25 @1");
    EXPECT_EQ(panel.findChild<QComboBox*>("StageSizeCmb")->count(), StageSizes.size());
}

TEST_F(Menus, TheWindowsBoxesShowNoContextMenu)
{
    // With this policy Qt leaves out the edit menu that its text fields would otherwise open on a
    // right click.
    for (const QWidget* box : Form->findChildren<QLineEdit*>())
        EXPECT_EQ(box->contextMenuPolicy(), Qt::NoContextMenu) << box->objectName().toStdString();
    for (const QWidget* box : Form->findChildren<QComboBox*>())
        EXPECT_EQ(box->contextMenuPolicy(), Qt::NoContextMenu) << box->objectName().toStdString();
}

/// The stage's pop-up menus, as a right click or a side button opens them.
class StagePopups : public Menus {
protected:
    /// A bird on a path with a timed event over a meadow, with an apple beside it; the bird is selected.
    TItemBase* BuildBanner()
    {
        WriteLibraryMedia();
        Card().CurStage->SetImageAndRedraw(Card().Magazine(mkImage).MagazineFolder, "meadow");
        Place(MakeImage("apple", {{420, 80}}));
        TItemBase* bird = Place(MakeAnim("bird", 6, {{50, 45}, {140, 140}, {220, 55}, {280, -5}, {360, 50}}));
        Tint(At(bird, 18), clWhite);
        Card().UpdateStage();
        // The bird's path starts at (50, 45), so this click hits its picture and selects it.
        ClickStage({60, 50});
        return bird;
    }

    /// The first stage point where the selected item shows that part.
    QPoint PointOf(TStagePart part) const
    {
        // Goes through the stage row by row with the hit test of the stage's mouse handling, so
        // the tests need no fixed coordinates for buttons and markers. The wanted part has to be
        // on show, which for an item's parts means that the item is selected. If it is not found,
        // the test is marked as failed and goes on with the point (0, 0).
        for (int y = 0; y < Card().GetStageHeight(); ++y) {
            for (int x = 0; x < Card().GetStageWidth(); ++x) {
                if (Form->StageMouse.HitTest({x, y}).Part == part)
                    return {x, y};
            }
        }
        ADD_FAILURE() << "no part " << part;
        return {};
    }

    void ClickStage(QPoint point, Qt::MouseButton button = Qt::LeftButton) const
    {
        PressMouse(Stage(), point, button);
        ReleaseMouse(Stage(), point, button);
    }

    /// The menu that shows, with the states of its entries.
    QString ShownPopup(const char* screenshot)
    {
        QMenu* shown = nullptr;
        for (const TPopupMenu kind :
             {TPopupMenu::PopupItem, TPopupMenu::PopupBezier, TPopupMenu::PopupBkd, TPopupMenu::PopupInteraction,
              TPopupMenu::PopupEvent, TPopupMenu::PopupEventPoint}) {
            if (Menu().Popup(kind)->isVisible()) {
                // At most one of the pop-ups may be open; a second one fails the test here.
                EXPECT_EQ(shown, nullptr);
                shown = Menu().Popup(kind);
            }
        }
        // An ordinary result, so a click that opens nothing shows up as a plain difference in the
        // comparison.
        if (!shown)
            return "none";
        QStringList states = {shown->objectName()};
        for (const QAction* entry : shown->actions())
            states.append(entry->text() + (entry->isEnabled() ? "" : " (dimmed)"));
        ScreenshotWithPopup(shown, screenshot);
        // Closed after the screenshot, since an open pop-up would catch the next click and be
        // found again by the next call.
        shown->close();
        return states.join(", ");
    }
};

TEST_F(StagePopups, ARightClickOpensTheMenuOfWhatItHits)
{
    TItemBase* bird = BuildBanner();
    // An endless return path is what the menu calls back and forth, so that entry has to be the
    // checked one.
    SetEnds(bird, adtReturn, TItemBase::Endless);
    ClickStage({60, 50}, Qt::RightButton);
    EXPECT_TRUE(Form->findChild<QAction*>("PopupItem_PathType_BackAndForth")->isChecked());
    EXPECT_EQ(ShownPopup("popup-item"), "PopupItem, Replace Animation, Remove, Duplicate, Order, Path Type, "
                                        "Remove Path, Center");

    // A right click also selects: the third path point becomes the selected part before its menu
    // opens.
    ClickStage(bird->ControlPoints.at(2), Qt::RightButton);
    EXPECT_EQ(Card().SelPart, spPathNode);
    EXPECT_EQ(ShownPopup("popup-path-node"),
              "PopupBezier, Jump Here, Remove Point, Add Point (dimmed), Straighten Path");

    // The marker is the one drawn on the path for the timed event at frame 18.
    ClickStage(PointOf(spPathMarker), Qt::RightButton);
    EXPECT_EQ(ShownPopup("popup-event-marker"), "PopupEventPoint, Delete Event");

    // The point is clear of the bird, its path and the apple, so the click reaches the background
    // and deselects the bird.
    ClickStage({300, 110}, Qt::RightButton);
    EXPECT_EQ(Card().SelItem, nullptr);
    EXPECT_EQ(ShownPopup("popup-background"),
              "PopupBkd, Replace Background, Change Color, Remove, Play Scene");
    // The menu is already closed, but its actions remain. Number 2 is Remove, which takes the
    // picture away, so the entry is dimmed the next time.
    Menu().Popup(TPopupMenu::PopupBkd)->actions().at(2)->trigger();
    EXPECT_TRUE(Card().CurStage->ImageName.isEmpty());
    ClickStage({300, 110}, Qt::RightButton);
    EXPECT_EQ(ShownPopup("popup-background-plain"),
              "PopupBkd, Replace Background, Change Color, Remove (dimmed), Play Scene");
}

TEST_F(StagePopups, TheSideButtonsOpenTheEventMenus)
{
    BuildBanner();
    // The side buttons belong to the selected item, and BuildBanner has left the bird selected.
    ClickStage(PointOf(spUserEventsButton));
    // The bird has a timed event but no user event: editing is dimmed in this menu and offered in
    // the next one.
    EXPECT_EQ(ShownPopup("popup-user-events"), "PopupInteraction, Add Click Event, Edit User Events (dimmed)");
    ClickStage(PointOf(spTimedEventsButton));
    EXPECT_EQ(ShownPopup("popup-timed-events"), "PopupEvent, New Timed Event, Edit Events");
}

TEST_F(StagePopups, TheItemMenusEntriesRunTheirCommands)
{
    TItemBase* bird = BuildBanner();
    // A copy taken before the commands change the path, for the comparison after the undos.
    const PackedPoint start = bird->ControlPoints.front();
    ClickStage({60, 50}, Qt::RightButton);
    QMenu* popup = Menu().Popup(TPopupMenu::PopupItem);
    Form->findChild<QAction*>("PopupItem_CenterItem")->trigger();
    EXPECT_EQ(bird->ControlPoints.front(), PackedPoint(234, 60));
    // The bird was placed after the apple and so had index 1; sent to the back it gets index 0.
    Form->findChild<QAction*>("PopupItem_Order_Back")->trigger();
    EXPECT_EQ(Card().GetItem(0), bird);
    Form->findChild<QAction*>("PopupItem_PathType_ClosedLoop")->trigger();
    EXPECT_EQ(bird->PathType, adtLoop);
    Form->findChild<QAction*>("PopupItem_Duplicate")->trigger();
    // The apple, the bird and its copy.
    EXPECT_EQ(Card().GetItemCount(), 3);
    // Triggering an action from code leaves the menu open, so it is closed here by hand.
    popup->close();
    EXPECT_EQ(Card().UndoList.Actions(), std::vector({TUndoAction::MoveItem, TUndoAction::LayerBottom,
                                                      TUndoAction::EditPath, TUndoAction::DuplicateItem}));
    // One undo for each of the four entries compared above.
    for (int undo = 0; undo < 4; ++undo)
        Card().Undo();
    // The bird is looked up by index, so this checks its layer as well as its path: it is above
    // the apple again and back at its first start.
    EXPECT_EQ(Card().GetItem(1)->ControlPoints.front(), start);
}

} // namespace
