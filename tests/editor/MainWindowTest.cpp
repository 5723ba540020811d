/*
 * Works the complete main window as a user would, with mouse, keyboard, buttons and menus, and
 * compares the card behind it with what the widgets show. The fixture opens a window and waits
 * until it is active and the card is in editing mode; the tests then find the widgets by object
 * name and send them input. Keys mostly go to the window rather than to a widget, so focus and
 * shortcuts decide who gets them. Some tests open a second window to see what a new one takes over
 * from settings or libraries.
 */
#include "editor/ui/Main.h"

#include "editor/ui/StageView.h"
#include "foundation/DataLists.h"
#include "foundation/Hints.h"
#include "foundation/MediaLibrary.h"
#include "foundation/Settings.h"
#include "foundation/ui/Gadgets.h"
#include "tests/support/Cards.h"
#include "tests/support/Dialogs.h"

#include <QColorDialog>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>

namespace {

class MainWindow : public TCardTest {
protected:
    // The work is in Open because ASSERT_TRUE returns from its function, which a constructor does
    // not allow.
    MainWindow() { Open(); }

    void Open()
    {
        // The old window goes first; the assignment alone would build the new one while the old
        // one still lived.
        Form.reset();
        Form = std::make_unique<TMainForm>();
        WriteMedia();
        Form->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
        // An active window is not enough: the card reaches editing mode on its own time, and input
        // sent earlier would meet another mode.
        ASSERT_TRUE(QTest::qWaitFor([this] { return Card().EditMode == emEditing; }));
    }

    // Gives null when no child has that name and type, and the callers use the result unchecked,
    // so a renamed widget ends the test run here.
    template <class TControl = QWidget>
    TControl* Find(const char* name) const
    {
        return Form->findChild<TControl*>(name);
    }

    TOpenCard& Card() const { return Form->Card; }
    QWidget* Stage() const { return Find("PBoxStage"); }
    void Type(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(Form->windowHandle(), key, modifiers);
    }
    void Screenshot(const char* name) { SaveScreenshot(Form->grab().toImage(), name); }

    void ClickStage(QPoint point)
    {
        PressMouse(Stage(), point);
        ReleaseMouse(Stage(), point);
    }

    /// An apple, a bird on a path with two events, and a text, on a meadow.
    TItemBase* BuildBanner()
    {
        WriteLibraryMedia();
        Card().CurStage->SetImageAndRedraw(Card().Magazine(mkImage).MagazineFolder, "meadow");
        Place(MakeImage("apple", {{420, 80}}));
        TItemBase* bird = Place(MakeAnim("bird", 6, {{50, 45}, {140, 140}, {220, 55}, {280, -5}, {360, 50}}));
        Place(MakeText({"Fresh apples"}, {{300, 100}}));
        Tint(At(bird, 18), clWhite);
        Tint(At(bird, 60), clWhite);
        Card().UpdateStage();
        return bird;
    }

    std::unique_ptr<TMainForm> Form;
};

TEST_F(MainWindow, TheStageIsCentredAndScrollsWhenItDoesNotFit)
{
    EXPECT_EQ(Form->windowTitle(), "Vorlanes - Untitled: Scene 1");
    auto* box = static_cast<TStageScrollBox*>(Find("StageScrollBox"));
    // Half of the spare room lies on each side: in a box 700 wide the stage starts at (700 - 468)
    // / 2 = 116.
    EXPECT_EQ(Stage()->geometry(), QRect((box->width() - 468) / 2, (box->height() - 120) / 2, 468, 120));
    Screenshot("main-window-new");

    // Wider than the window at its smallest.
    Card().StageRect = {0, 0, 800, 120};
    Card().ResizeStage();
    // Qt does not go below a window's minimum size, so asking for 10 by 10 gives the smallest
    // window, whose measures are checked below.
    Form->resize(10, 10);
    ASSERT_TRUE(QTest::qWaitFor([&] { return box->horizontalScrollBar()->maximum() > 0; }));
    EXPECT_GE(box->height(), 150);
    EXPECT_GE(Form->width(), Find("TopLeftPanel")->width() + Find("TopRightPanel")->width() + 5);
    // A stage too wide to be centred keeps a margin of 20, seen here while the box is still
    // scrolled to its start.
    EXPECT_EQ(Stage()->x(), 20);

    Card().SelectItem(Place(MakeImage("box", {{700, 50}})));
    // The move takes the box from 700 to 760, past the right edge of the small window, so the view
    // has to follow it.
    Card().MoveSelectedItem({60, 0});
    EXPECT_TRUE(Stage()->visibleRegion().contains(QPoint(760, 50)));

    // Scrolling asks for one redraw, and that redraw for no other.
    EXPECT_TRUE(box->ScrollStageTimer.isActive());
    QTest::qWait(200);
    EXPECT_FALSE(box->ScrollStageTimer.isActive());
}

TEST_F(MainWindow, AnItemDraggedInAScrolledStageStaysUnderThePointer)
{
    Card().StageRect = {0, 0, 800, 120};
    Card().ResizeStage();
    Form->resize(10, 10);
    auto* box = static_cast<TStageScrollBox*>(Find("StageScrollBox"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return box->horizontalScrollBar()->maximum() > 0; }));
    const TItemBase* moved = Place(MakeImage("box", {{500, 50}}));
    Card().UpdateStage();

    // The hand moves the pointer two pixels at a time, from wherever the pointer is.
    PressMouse(Stage(), {500, 50});
    // The loop below reads the real cursor, so the cursor is brought to the point where the button
    // was pressed.
    QCursor::setPos(Stage()->mapToGlobal(QPoint(500, 50)));
    // Scrolling shifts the stage under the pointer, so the pointer has to be carried along for 100
    // steps of 2 to come to exactly 200 stage pixels, from 500 to 700.
    for (int travel = 0; travel < 200; travel += 2) {
        QCursor::setPos(QCursor::pos() + QPoint(2, 0));
        // Each step is handled before the next one reads the pointer, because the handling may
        // scroll the stage and move the pointer.
        QCoreApplication::processEvents();
    }
    const QPoint end = Stage()->mapFromGlobal(QCursor::pos());
    ReleaseMouse(Stage(), end);

    EXPECT_GT(box->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(moved->Position, QPoint(700, 50));
    EXPECT_EQ(end, moved->Position);
}

TEST_F(MainWindow, ThePlayButtonsStartAndStopRealTimePlay)
{
    BuildBanner();
    Screenshot("main-window-still");
    Click(Find("BtnPlayScene"));
    EXPECT_TRUE(Find("BtnStopScene")->isVisible());
    EXPECT_FALSE(Find("BtnPlayScene")->isVisible());
    for (const char* name : {"BtnPlayBanner", "BtnFrameForward", "BtnAddItemText"})
        EXPECT_TRUE(Find<TBmpButton>(name)->Dimmed()) << name;
    EXPECT_FALSE(Find<QMenu>("MenuItem")->menuAction()->isEnabled());
    // The frame number is read from its field, so the wait also proves that play keeps the field
    // up to date.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Find<QLineEdit>("FrameNoMemo")->text().toInt() >= 25; }, 20'000));
    Screenshot("main-window-playing");

    Click(Find("BtnStopScene"));
    EXPECT_EQ(Card().EditMode, emEditing);
    // Frames may pass between the wait and the click on stop, so 25 is a lower bound.
    EXPECT_GE(Card().CurFrame, 25);
    EXPECT_FALSE(Find<TBmpButton>("BtnPlayBanner")->Dimmed());

    Type(Qt::Key_Space);
    EXPECT_TRUE(Find("BtnStopBanner")->isVisible());
    QWidget other;
    other.show();
    // Another window taking over has to end the play without a click on stop.
    other.activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([&] { return Card().EditMode == emEditing; }));
}

TEST_F(MainWindow, FramesAreSteppedAndTyped)
{
    Form->Playback.Clock = [] { return 0; }; // However slow the machine, no click is long enough to repeat.
    Click(Find("BtnFrameForward"));
    Click(Find("BtnFrameForward"));
    EXPECT_EQ(Card().CurFrame, 2);
    Click(Find("BtnFrameBack"));
    EXPECT_LT(Card().CurFrame, 2);
    EXPECT_EQ(Find<QLabel>("InfoText")->text(), GetHintText(3170));

    auto* field = Find<QLineEdit>("FrameNoMemo");
    // The letter and the point are dropped while typing, so both texts leave 42 in the field, and
    // Return then goes to that frame.
    for (const char* typed : {"4x2", "4.2"}) {
        Click(field);
        field->selectAll();
        QTest::keyClicks(field, typed);
        Type(Qt::Key_Return);
        EXPECT_EQ(Card().CurFrame, 42);
        EXPECT_EQ(field->text(), "42");
    }
    EXPECT_THAT(Messages.Shown, testing::IsEmpty()) << "only digits can be typed";
}

TEST_F(MainWindow, ShortcutsAndMenusReachTheCommands)
{
    Place(MakeImage());
    ClickStage({50, 50});
    // One item becomes two by duplicating and three by copying and pasting; Delete then leaves
    // two.
    for (const Qt::Key key : {Qt::Key_D, Qt::Key_C, Qt::Key_V})
        Type(key, Qt::ControlModifier);
    Type(Qt::Key_Delete);
    EXPECT_EQ(Card().GetItemCount(), 2);

    ClickStage({50, 50});
    // The point lies in the scroll box but beside the centred stage, and a click there has to
    // deselect as well.
    PressMouse(Find("StageScrollBox"), {5, 5});
    ReleaseMouse(Find("StageScrollBox"), {5, 5});
    EXPECT_EQ(Card().SelItem, nullptr);
    EXPECT_FALSE(Find<QAction>("MenuEdit_Cut")->isEnabled());

    Find<QAction>("MenuControls_NewScene")->trigger();
    EXPECT_EQ(Find<QComboBox>("SceneCmb")->currentText(), "Scene 2");
    // The list of scenes is filled when its parent menu is about to show, so the signal is sent by
    // hand before the entries are read.
    emit Find<QMenu>("MenuControls")->aboutToShow();
    Find<QMenu>("MenuControls_GotoScene")->actions().first()->trigger();
    EXPECT_EQ(Form->windowTitle(), "Vorlanes - Untitled: Scene 1");
}

TEST_F(MainWindow, TheSceneBoxRenamesOnEnterUndoesOnEscapeAndPagesThroughTheScenes)
{
    // The new scene becomes the current one with index 1, which leaves a scene before it for Page
    // Up.
    Find<QAction>("MenuControls_NewScene")->trigger();
    auto* box = Find<QComboBox>("SceneCmb");
    // The keys as the keyboard sends them: to the window, and from it to the box that has the focus; a capital
    // with the Shift key pressed and released around it.
    const auto typeInBox = [&](const char* text) {
        Click(box->lineEdit());
        box->lineEdit()->selectAll();
        for (const char* letter = text; *letter; ++letter) {
            const bool capital = QChar(*letter).isUpper();
            if (capital)
                QTest::keyPress(Form->windowHandle(), Qt::Key_Shift);
            QTest::keyClick(Form->windowHandle(), *letter, capital ? Qt::ShiftModifier : Qt::NoModifier);
            if (capital)
                QTest::keyRelease(Form->windowHandle(), Qt::Key_Shift, Qt::ShiftModifier);
        }
    };

    typeInBox("Intro");
    Type(Qt::Key_Return);
    // Only the start is compared, so the title may go on after the scene's name.
    EXPECT_TRUE(Form->windowTitle().startsWith("Vorlanes - Untitled: Intro")) << Form->windowTitle().toStdString();
    // Return has to hand the focus away from the box, or the next keys would still be typed into
    // the name.
    EXPECT_NE(QApplication::focusWidget(), box);

    typeInBox("Lost");
    Type(Qt::Key_Escape);
    EXPECT_EQ(box->currentText(), "Intro");
    EXPECT_TRUE(Form->windowTitle().startsWith("Vorlanes - Untitled: Intro")) << Form->windowTitle().toStdString();

    Click(box->lineEdit());
    Type(Qt::Key_Up);
    EXPECT_EQ(Card().CurSceneIndex(), 1) << "the arrow keys keep the scene";
    Type(Qt::Key_PageUp);
    EXPECT_EQ(Card().CurSceneIndex(), 0);
    EXPECT_EQ(box->currentText(), "Scene 1");
}

TEST_F(MainWindow, EscapeInTheStageSizeTakesTheTypedSizeBack)
{
    auto* width = Find<QLineEdit>("BannerWidth");
    ASSERT_TRUE(width->isVisible());
    const int before = Card().GetStageWidth();
    Click(width);
    width->selectAll();
    for (const char digit : {'3', '0', '0'})
        QTest::keyClick(Form->windowHandle(), digit);
    Type(Qt::Key_Escape); // Also the window's shortcut for Deselect.
    EXPECT_EQ(width->text(), QString::number(before));
    EXPECT_EQ(Card().GetStageWidth(), before);
}

TEST_F(MainWindow, TheMouseDragsItemsAndDrawsPaths)
{
    TItemBase* bird = BuildBanner();
    PressMouse(Stage(), {40, 45});
    MoveMouse(Stage(), {50, 47});
    ReleaseMouse(Stage(), {50, 47});
    EXPECT_EQ(Card().SelItem, bird);
    // The bird is grabbed beside its position and keeps that distance: the drag covers (10, 2),
    // which takes (50, 45) to (60, 47).
    EXPECT_EQ(bird->Position, QPoint(60, 47));
    Screenshot("main-window-selection");

    // The click lands on the first of the buttons beside the selected item. After it, a drag over
    // the bird draws a path instead of moving the bird.
    ClickStage(bird->GetButtonsRect().TopLeft() + QPoint(10, 10));
    Screenshot("main-window-prompt");
    PressMouse(Stage(), {60, 47});
    // The stroke is an arc that starts and ends at height 47; halfway, at x = 160, it is at 47 +
    // 100 * 100 / 200 = 97.
    for (int x = 70; x <= 260; x += 10)
        MoveMouse(Stage(), {x, 47 + (x - 60) * (260 - x) / 200});
    // In the middle of the stroke the widget has to show exactly the painter's canvas, with
    // nothing drawn on one of them alone.
    EXPECT_EQ(Stage()->grab().toImage(), Card().Painter.StageCanvas);
    Screenshot("main-window-stroke");
    ReleaseMouse(Stage(), {260, 47});
    EXPECT_EQ(bird->ControlPoints.back(), PackedPoint(260, 47));
    // A drag and a stroke each make one undo entry, however many mouse moves they consist of.
    EXPECT_EQ(Card().UndoList.Actions(), std::vector({TUndoAction::MoveItem, TUndoAction::EditPath}));
}

TEST_F(MainWindow, ADoubleClickOnTheBackgroundOpensTheColorDialog)
{
    TModalUser user;
    user.Script = [&](QDialog& dialog) {
        EXPECT_NEAR(dialog.geometry().center().x(), Form->geometry().center().x(), 10);
        QColorDialog::setCustomColor(2, Qt::blue);
        dynamic_cast<QColorDialog&>(dialog).setCurrentColor(Qt::red);
        dialog.accept();
    };
    // The event goes to the window, so the stage point is first mapped to window coordinates.
    QTest::mouseDClick(Form->windowHandle(), Qt::LeftButton, {}, Stage()->mapTo(Form.get(), QPoint(50, 50)));
    EXPECT_EQ(Card().CurStage->Color, clRed);
    // Index 2 is stored under the letter C, and the colour is written with blue first, so pure
    // blue reads FF0000.
    EXPECT_EQ(CustomColors.at(2), "ColorC=FF0000");
}

TEST_F(MainWindow, ClosingAsksTheHookAndAMaximizedWindowRemembersItsNormalPlace)
{
    const QRect place(30, 40, 700, 500);
    Form->setGeometry(place);
    // The window system needs a moment to apply the place; maximizing too early could lose the
    // normal geometry that is to be remembered.
    QTest::qWait(50);
    Form->showMaximized();
    QTest::qWait(50);

    // While the hook answers false the exit command has to leave the window open.
    Form->CanCloseCard = [] { return false; };
    Find<QAction>("MenuFile_Exit")->trigger();
    EXPECT_TRUE(Form->isVisible());
    Form->CanCloseCard = [] { return true; };
    EXPECT_TRUE(Form->close());

    // The second window starts from what the first one stored on closing: the normal place, not
    // the maximized one.
    Open();
    EXPECT_EQ(Form->geometry(), place);
}

TEST_F(MainWindow, ALibrarySoundComesInFromTheLibrariesMenuAndAPlaySoundActionPlaysIt)
{
    // The paths are set before the calls that load from them, and the window is opened again last,
    // because the fixture's window was built without the libraries.
    Settings::SearchEnabled = true;
    Settings::searchLibrary = INSTALLATION_DIR "Library/Media/";
    AddDefaultLibrary();
    LoadMediaIndexes();
    Settings::DataDir = INSTALLATION_DIR "Data/";
    LoadSoundLibraryList();
    Open();
    TModalUser user;
    const auto rows = [](const QListWidget* list) {
        QStringList texts;
        for (int row = 0; row < list->count(); ++row)
            texts.append(list->item(row)->text());
        return texts;
    };
    const auto clickRow = [](QListWidget* list, const QString& text) {
        ASSERT_FALSE(list->findItems(text, Qt::MatchExactly).isEmpty()) << text.toStdString();
        // Item views take their mouse events on the viewport, and visualItemRect is in the
        // viewport's coordinates too.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->findItems(text, Qt::MatchExactly).front()).center());
    };
    // One script answers two dialogs in turn. The library comes first and hands over the chosen
    // sound; the magazine that follows already lists it and has no OK button, as nothing is to be
    // chosen there.
    user.Script = [&](QDialog& dialog) {
        if (auto* library = dynamic_cast<TSoundForm*>(&dialog)) {
            EXPECT_EQ(rows(library->LBoxSounds), QStringList({"Canary", "Cockchafer", "Rubber cat"}));
            clickRow(library->LBoxSounds, "Canary");
            Click(library->BtnOk);
            return;
        }
        auto& magazine = dynamic_cast<TSoundMagazineForm&>(dialog);
        EXPECT_FALSE(magazine.BtnOk->isVisible());
        EXPECT_EQ(rows(magazine.ObjectListBox), QStringList("Canary"));
        Click(magazine.BtnCancel);
    };
    Find<QAction>("MenuItem_seachSound")->trigger();
    ASSERT_TRUE(Card().Media.Sounds.FindSound("Canary"));

    // The action starts without a sound, so the name found after Edit can only come from the
    // dialog.
    TActionPlaySound* action = Play(At(Place(MakeImage("box", {{20, 20}, {80, 20}, {140, 20}})), 1), {});
    user.Script = [&](QDialog& dialog) {
        auto& magazine = dynamic_cast<TSoundMagazineForm&>(dialog);
        EXPECT_TRUE(magazine.BtnOk->isVisible());
        clickRow(magazine.ObjectListBox, "Canary");
        // The click on the label turns looping on, which is read back after Edit.
        Click(magazine.Label1);
        Click(magazine.BtnOk);
    };
    action->Edit();
    EXPECT_EQ(action->SoundName, "Canary");
    EXPECT_TRUE(Card().Dialogs->ChosenSoundLooped()); // for the next new play-sound action
    EXPECT_EQ(Card().Media.Sounds.TimesUsed("Canary"), 1);

    // Sounds heard so far are forgotten, so the wait below is met only by the play of the scene.
    Sounds.Heard.clear();
    Form->Playback.ScenePlay();
    // The system's sound call finds "Canary" as Canary.wav.
    EXPECT_TRUE(QFileInfo::exists(Card().Media.Sounds.MagazineFolder + "Canary.wav"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return Sounds.Heard.contains("play Canary"); }))
        << Sounds.Heard.join(", ").toStdString();
    Form->Playback.StopPlay();
}

} // namespace
