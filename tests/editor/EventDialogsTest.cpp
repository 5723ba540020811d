/*
 * Drives the new-action dialog, the chooser and the events dialog as a user would, through scripts
 * that run while a modal dialog is open, and then checks the card. A test fills Scripts before it
 * calls Execute, because Execute comes back when the script has closed the dialog. A choice
 * travels from the chooser through the new-action dialog into an action list, and from there into
 * the rows of the events dialog. The events dialog's Execute returns true after a cancel and false
 * after OK. The last fixture starts from the main window's menu instead and plays the result.
 */
#include "editor/CardFile.h"
#include "editor/ui/ActionFormUnit.h"
#include "editor/ui/EditEventsUnit.h"
#include "editor/ui/ListFormUnit.h"
#include "editor/ui/Main.h"
#include "editor/ui/MainMenu.h"
#include "foundation/Hints.h"
#include "foundation/InterfaceBitmaps.h"
#include "tests/editor/EditorTest.h"
#include "tests/support/Dialogs.h"
#include "tests/support/Looks.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QStyleOptionButton>

#include <map>

namespace {

/// The three dialogs on a card with a tiled background, the owner "box" with a path, an animation and a sound that
/// an action plays already. Each dialog that opens is handed to its script.
class EventDialogs : public TEditorTest {
protected:
    EventDialogs()
    {
        UseInstalledData();
        Card.CurStage->SetImage(Card.Magazine(mkImage).MagazineFolder, "ring");
        Owner = Select(Place(MakeImage("box", StraightPath)));
        Walker = Place(MakeAnim("walk"));
        Play(At(Walker, 3), "drum.wav");
        // The lookup uses find, so a dialog that no test expected is reported by its object name.
        // With operator[] the map would gain an empty function, and calling that throws
        // std::bad_function_call.
        User.Script = [this](QDialog& dialog) {
            const auto script = Scripts.find(&dialog);
            ASSERT_NE(script, Scripts.end()) << qPrintable(dialog.objectName());
            script->second();
        };
    }

    QStringList Rows(const QListWidget* list) const
    {
        QStringList texts;
        for (int row = 0; row < list->count(); ++row)
            texts.append(list->item(row)->text());
        return texts;
    }

    // Adds the rows to the selection one by one and clears nothing first. The rows must exist,
    // since item() gives a null pointer past the end of the list.
    void Choose(std::initializer_list<int> rows)
    {
        for (const int row : rows)
            List.ListBox->item(row)->setSelected(true);
    }

    TModalUser User;
    // Keyed by the address of the dialog. A script may add or replace the entries of other dialogs
    // while it runs, because the nodes of a std::map stay where they are, but it must not replace
    // its own entry: that would destroy the function being executed.
    std::map<QDialog*, std::function<void()>> Scripts;
    // The three forms must stay in this order. NewAction is built with a reference to List, and
    // Events with one to NewAction, and members are constructed in the order of their declaration.
    TListForm List{Card};
    TNewActionForm NewAction{Card, List};
    TEditEventsForm Events{Card, NewAction};
    // Owner is placed first and Walker second, so they are items 0 and 1 of the card. Tests that
    // look them up again rely on that.
    TItemBase* Owner;
    TItemBase* Walker;
};

// One button of the new-action dialog with the text its action must have. InList stays empty for a
// button that opens no chooser; if the chooser opened all the same, calling the empty function
// would throw and the test would fail.
struct TActionCase {
    TBmpButton* const TNewActionForm::*Button;
    /// What the user does in the chooser, when the button opens it.
    std::function<void()> InList;
    QString Description;
};

TEST_F(EventDialogs, EveryButtonMakesItsActionFromTheNewActionDialogAndFromTheEventsDialog)
{
    const auto ok = [this] { Click(List.BtnOk); };
    // The order matters, since the cases pile up on one card. "Play Sound" comes before "Stop
    // Sound", so that the chooser has beep.wav to offer beside the drum.wav of the fixture.
    const std::vector<TActionCase> cases = {
        {&TNewActionForm::BtnAddText, {}, "Add: Text : Typed"},
        {&TNewActionForm::BtnAddImage, {}, "Add: Image : Dummy"},
        {&TNewActionForm::BtnAddAnimation, {}, "Add: Animation : Dummy"},
        {&TNewActionForm::BtnReplaceItem, {}, "Replace with: Dummy"},
        {&TNewActionForm::BtnPlaySound, {}, "Play Sound: beep.wav"},
        {&TNewActionForm::BtnStopSound,
         [this, ok] {
             // Row 0 is the sound that the case before this one added and row 1 the one that
             // Walker plays, so choosing row 1 has to give drum.wav.
             EXPECT_EQ(Rows(List.ListBox), QStringList({"beep.wav", "drum.wav"}));
             Choose({1});
             ok();
         },
         "Stop Sound: drum.wav"},
        {&TNewActionForm::BtnHideItem,
         [this, ok] {
             EXPECT_EQ(List.windowTitle(), "Hide Item(s)");
             EXPECT_EQ(List.StdLabelTitle->text(), "Select item(s) to hide:");
             EXPECT_EQ(Rows(List.ListBox).first(), "Background tile");
             Choose({0});
             ok();
         },
         "Hide Background"},
        {&TNewActionForm::BtnShowItem,
         [this, ok] {
             Choose({2});
             ok();
         },
         "Show: walk"},
        {&TNewActionForm::BtnStopAnim,
         [this, ok] {
             EXPECT_EQ(Rows(List.ListBox).first(), "walk"); // Then the animations that the dialog brought.
             Choose({0});
             ok();
         },
         "Freeze Animation: walk"},
        {&TNewActionForm::BtnContAnim,
         [this, ok] {
             Choose({0});
             ok();
         },
         "Resume Animation: walk"},
        {&TNewActionForm::BtnGotoScene,
         [this, ok] {
             // The three ways to choose a scene exclude one another: the blank scene is pressed at
             // first, a click on the copy's label takes over from it, and a choice in the list
             // takes over from the copy.
             EXPECT_TRUE(List.BtnBlankScene->Pressed());
             Click(List.LabelCopyScene);
             EXPECT_TRUE(List.BtnCopyScene->Pressed());
             EXPECT_FALSE(List.BtnBlankScene->Pressed());
             List.ListBox->setCurrentRow(0); // Choosing in the list means an existing scene.
             EXPECT_TRUE(List.BtnGotoScene->Pressed());
             EXPECT_FALSE(List.BtnCopyScene->Pressed());
             ok();
         },
         "Goto: Scene 1"},
        {&TNewActionForm::BtnGotoUrl, {}, "Goto URL: http://www.example.com"},
        {&TNewActionForm::BtnChangeBkdColor, {}, "Change bkd. Color to:"},
    };
    // Sets the scripts for one case. They outlive this call and refer to the case itself, so it
    // has to be an element of cases and not a temporary.
    const auto runButton = [&](const TActionCase& c) {
        Scripts[&NewAction] = [&] {
            EXPECT_FALSE((NewAction.*c.Button)->Dimmed());
            Click(NewAction.*c.Button);
        };
        Scripts[&List] = [&] { c.InList(); };
    };

    // Straight from the new-action dialog, for a click on the item.
    for (const TActionCase& c : cases) {
        runButton(c);
        // The action goes to the end of the click list, which is why Last() is compared. The list
        // is not emptied between the cases.
        NewAction.Execute("Select", OnClick(Card.SelItem), *Card.SelItem, true);
        EXPECT_EQ(OnClick(Card.SelItem).Last()->UserDesc(), c.Description);
    }
    // The first round opened the same outside dialogs. Forgetting them here lets the check below
    // count the second round alone.
    Dialogs->Opened.clear();

    // Through the Add button of the events dialog, for a timed event.
    TTimeActions* event = Card.SelTimedEvent = Card.SelItem->InsertTimeAction(std::make_unique<TTimeActions>(Owner));
    Scripts[&Events] = [&] {
        EXPECT_EQ(Events.windowTitle(), "Edit Timed Events");
        for (const TActionCase& c : cases) {
            runButton(c);
            // The click does not return until the new-action dialog, and the chooser if the case
            // has one, have run their scripts, so the new row can be read on the next line.
            Click(Events.BtnAdd);
            EXPECT_EQ(Rows(Events.ListBox).last(), c.Description);
        }
        SaveScreenshot(Events.grab().toImage(), "EditEventsTimed");
        Click(Events.BtnOk);
    };
    EXPECT_FALSE(Events.Execute(evItemTimedEvents, Card.SelItem, 0));
    // One action for each case, thirteen in all, and none that an earlier case left behind or
    // replaced.
    EXPECT_EQ(event->FActions.Count(), std::ssize(cases));
    // Six of the thirteen cases use the chooser. The other seven ask an outside dialog, in the
    // order of the cases: four times for media, then for a sound, an address and a colour.
    EXPECT_EQ(Dialogs->Opened, QStringList({"media", "media", "media", "media", "sound", "url", "color"}));
    // However many actions were added, OK leaves a single undo entry for the whole visit to the
    // dialog.
    EXPECT_THAT(TakeUndo(), ElementsAre(EditEvents));
}

TEST_F(EventDialogs, TheNewActionDialogOffersWhatTheCardAllows)
{
    TItemBase* text = Select(Place(MakeText({"Hi"})));
    Scripts[&NewAction] = [&] {
        EXPECT_EQ(NewAction.windowTitle(), "New User Event");
        EXPECT_EQ(NewAction.StdLabelTitle->text(), "Select an Action to occur upon user event");
        EXPECT_EQ(NewAction.BtnReplaceItem->Caption(), "Replace Text");
        // The animation and the sound that the fixture put on Walker are what keep these two stop
        // buttons usable. They depend on the whole card and not on the text item that is selected.
        EXPECT_FALSE(NewAction.BtnStopAnim->Dimmed());
        EXPECT_FALSE(NewAction.BtnStopSound->Dimmed());
        // A click on an action button finishes this dialog, so it has no use for OK. Cancel and
        // Escape are the ways out without an action.
        EXPECT_TRUE(NewAction.BtnOk->isHidden());
        SaveScreenshot(NewAction.grab().toImage(), "NewActionForm");
        Click(NewAction.BtnCancel);
    };
    NewAction.Execute("Select an Action to occur upon user event", OnClick(text), *text, true);
    EXPECT_TRUE(OnClick(text).IsEmpty());

    Walker->TimedEvents.ClearItems(); // The only sound goes, and with it the stop.
    // The selection must not go on pointing at an event that has just been cleared.
    Card.SelTimedEvent = nullptr;
    Scripts[&NewAction] = [&] {
        EXPECT_EQ(NewAction.windowTitle(), "New Timed Event");
        EXPECT_TRUE(NewAction.BtnStopSound->Dimmed());
        QTest::keyClick(NewAction.BtnAddText, Qt::Key_Escape);
    };
    // The last argument tells a user event from a timed one and decides the title. At() has made
    // the event at tick 3 before the dialog opens, so the event is there after Escape, with an
    // empty action list.
    NewAction.Execute("Select", At(text, 3), *text, false);
    EXPECT_TRUE(text->TimedEvents[0]->FActions.IsEmpty());
}

TEST_F(EventDialogs, TheChoosersOkWaitsForAChoiceAndADoubleClickTakesIt)
{
    // Each entry is a text with a number. The chooser keeps its entries until they are set again,
    // so they can be given before Execute.
    List.SetEntries({{"Image: box", 0}, {"Animation: walk", 1}});
    Scripts[&List] = [&] {
        EXPECT_TRUE(List.BtnOk->Dimmed());
        // isVisibleTo asks whether the control would show if the dialog did, so the answer tells
        // which controls the mode has hidden and not whether a window is on the screen.
        EXPECT_TRUE(List.ImagePreview->isVisibleTo(&List));
        EXPECT_FALSE(List.BtnBlankScene->isVisibleTo(&List));
        List.ListBox->item(1)->setSelected(true);
        EXPECT_FALSE(List.BtnOk->Dimmed());
        SaveScreenshot(List.grab().toImage(), "ListFormShow");
        // The signal is emitted by hand, and no mouse event is needed. It has to accept the dialog
        // by itself, since the script does not click OK.
        emit List.ListBox->itemDoubleClicked(List.ListBox->item(1));
    };
    EXPECT_TRUE(List.Execute(lkShow, "Show Item(s)", "Select item(s) to show:", pkItem, true));
    EXPECT_EQ(List.SelectedItems(), std::vector<int>({1}));

    // The same form object is used again for scenes, so nothing of the earlier choice may remain:
    // the entries, the visible controls and the state of OK all change with the mode.
    List.SetNames({"Scene 1", "Scene 2"});
    Scripts[&List] = [&] {
        EXPECT_FALSE(List.BtnOk->Dimmed()); // A new blank scene to begin with.
        List.ListBox->setCurrentRow(1);
        EXPECT_TRUE(List.BtnGotoScene->Pressed());
        SaveScreenshot(List.grab().toImage(), "ListFormScene");
        Click(List.BtnOk);
    };
    EXPECT_TRUE(List.Execute(lkGotoScene, "Goto Scene", "Choose scene to go to:", pkSceneChoice, false));
    EXPECT_EQ(List.SceneChoice(), scExistingScene);
    EXPECT_EQ(List.CurrentRow(), 1);
}

TEST_F(EventDialogs, EachModeShowsItsOwnControls)
{
    // The third argument makes the sound loop, which the loop box has to show below.
    Play(OnClick(Owner), "beep.wav", true);
    Aim<TActionHideItem>(OnClick(Owner), Walker);
    for (int tick = 1; tick <= 9; ++tick)
        Tint(At(Owner, tick), clRed);
    struct TCase {
        TEventsMode Mode;
        QString Caption;
        // Points stands for the strip of events together with the time line panel. These two come
        // and go together.
        bool Points;
        bool Add;
        const char* Screenshot;
    };
    for (const TCase& c : {TCase{evUserEvents, "Edit User Events", false, true, "EditEventsUser"},
                           {evItemTimedEvents, "Edit Timed Events", true, true, "EditEventsStrip"},
                           {evSceneTimedEvents, "Scene 1 Timed Events", false, false, "EditEventsScene"}}) {
        Scripts[&Events] = [&] {
            EXPECT_EQ(Events.windowTitle(), c.Caption);
            EXPECT_EQ(Events.PointPanel->isVisibleTo(&Events), c.Points);
            EXPECT_EQ(Events.PanelTimeLine->isVisibleTo(&Events), c.Points);
            EXPECT_EQ(Events.BtnAdd->isVisibleTo(&Events), c.Add);
            if (c.Mode == evUserEvents) {
                EXPECT_EQ(Rows(Events.ListBox), QStringList({"Play Sound: beep.wav", "Hide: walk"}));
                EXPECT_TRUE(Events.BtnSpeaker->isVisibleTo(&Events)); // The first is chosen.
                EXPECT_TRUE(Events.CBoxLoop->isChecked());
                EXPECT_FALSE(Events.BtnEdit->Dimmed());
            } else if (c.Mode == evItemTimedEvents) {
                EXPECT_EQ(Events.EditTimeLine->text(), "1");
                EXPECT_TRUE(Events.ImagePreview->isVisibleTo(&Events));
                EXPECT_FALSE(Events.BtnPointArrowRight->Dimmed());
            } else {
                // The scene's list holds the nine tints of Owner and the sound that Walker plays
                // at tick 3. The two click actions are not timed and do not count.
                EXPECT_EQ(Events.ListBox->count(), 10);
            }
            // The buttons sit low: nothing covers them, the info line included.
            for (const TBmpButton* button : {Events.BtnOk, Events.BtnCancel})
                EXPECT_EQ(Events.childAt(button->geometry().center().x(), button->geometry().bottom() - 8), button);
            SaveScreenshot(Events.grab().toImage(), c.Screenshot);
            Click(Events.BtnOk);
        };
        // A scene has no owner item, so the scene mode gets a null pointer.
        EXPECT_FALSE(Events.Execute(c.Mode, c.Mode == evSceneTimedEvents ? nullptr : Owner, 0));
        // The items are looked up again by index after each run, because the next mode opens on
        // Owner.
        Owner = Card.GetItem(0);
        Walker = Card.GetItem(1);
    }
}

TEST_F(EventDialogs, TheButtonsBesideTheListMakeOneColumnAndTheLoopBoxStandsInLineWithItsLabel)
{
    // The archive has to be open before the form is built. The fixture's own Events form was made
    // earlier, so this test builds another one and registers its script under that form's address.
    OpenResourceArchive(INSTALLATION_DIR "Data/Inter");
    TEditEventsForm events{Card, NewAction};
    Play(OnClick(Owner), "beep.wav", true);
    Scripts[&events] = [&] {
        ASSERT_TRUE(events.CBoxLoop->isVisible());
        const QRect edit = events.BtnEdit->geometry();
        const QRect remove = events.BtnRemove->geometry();
        EXPECT_EQ(std::tuple(edit.x(), edit.width(), edit.height()),
                  std::tuple(remove.x(), remove.width(), remove.height()));
        EXPECT_LT(edit.bottom(), remove.top());
        // The box's square shares its middle with the label's text and stands at the speaker's left edge.
        QStyleOptionButton option;
        option.initFrom(events.CBoxLoop);
        // The style gives the square in the coordinates of the check box. Adding the box's
        // position moves it into those of its parent, where it can be compared with the label and
        // the speaker.
        const QRect square = events.CBoxLoop->style()
                                 ->subElementRect(QStyle::SE_CheckBoxIndicator, &option, events.CBoxLoop)
                                 .translated(events.CBoxLoop->pos());
        // The size hint is the room that the text needs. The label's geometry may be larger, and
        // its middle would then say little about the text.
        const QRect text(events.LoopLabel->pos(), events.LoopLabel->sizeHint());
        // Centres are whole pixels, so an odd and an even height can differ by one although both
        // are in line.
        EXPECT_LE(std::abs(square.center().y() - text.center().y()), 1);
        EXPECT_EQ(square.left(), events.BtnSpeaker->x());
        // QRect::right() is the last pixel inside. For a square from 10 to 22 the text must start
        // at 24 or later, which leaves at least column 23 free.
        EXPECT_GT(text.left(), square.right() + 1);
        EXPECT_GT(square.top(), events.BtnSpeaker->geometry().bottom() + 1);
        SaveScreenshot(events.grab().toImage(), "EditEventsLoop");
        Click(events.BtnCancel);
    };
    events.Execute(evUserEvents, Owner, 0);
}

TEST_F(EventDialogs, EveryHintOfTheChooserShowsWholeOnItsInfoLine)
{
    HintsEnabled = true;
    List.SetEntries({{"Image: box", 0}, {"Animation: walk", 1}});
    // Pairs each kind of chooser with its preview. The entries set above serve all six kinds, as
    // they stay in the form from one Execute to the next.
    for (const auto& [kind, preview] :
         {std::pair(lkShow, pkItem), std::pair(lkHide, pkItem), std::pair(lkFreeze, pkItem),
          std::pair(lkResume, pkItem), std::pair(lkGotoScene, pkSceneChoice), std::pair(lkStopSound, pkSpeaker)}) {
        Scripts[&List] = [&] {
            List.ListBox->setCurrentRow(0);
            // With hints switched on, each text that the info line would have to cut is listed
            // here, so an empty list means that all of them fit.
            EXPECT_THAT(CutInfoTexts(List, *List.InfoBar), testing::IsEmpty()) << kind;
            if (kind == lkGotoScene)
                SaveScreenshot(List.grab().toImage(), "ListFormSceneHint");
            Click(List.BtnCancel);
        };
        List.Execute(kind, "Choose", "Choose:", preview, false);
    }
}

TEST_F(EventDialogs, CancelInTheDialogGivesBackTheCardBeforeIt)
{
    Play(OnClick(Owner), "drum.wav");
    // Taken after the click action is in place, so the comparison at the end covers that action
    // too, which the script removes before it cancels.
    const QByteArray before = CardDat();
    Scripts[&Events] = [&] {
        Scripts[&NewAction] = [&] { Click(NewAction.BtnAddText); };
        Click(Events.BtnAdd);
        Scripts[&NewAction] = [&] { Click(NewAction.BtnShowItem); };
        Scripts[&List] = [&] {
            // Two rows accepted at once make two actions. With the sound from before and the text
            // just added the list comes to 1 + 1 + 2 = 4.
            Choose({1, 2});
            Click(List.BtnOk);
        };
        Click(Events.BtnAdd);
        EXPECT_EQ(Events.ListBox->count(), 4);
        Events.ListBox->item(0)->setSelected(true);
        Click(Events.BtnRemove);
        EXPECT_EQ(Events.ListBox->count(), 3);
        QTest::keyClick(Events.ListBox, Qt::Key_Escape);
    };
    // True stands for a cancel. Both additions and the removal are taken back together, and the
    // undo list shows no trace of them.
    EXPECT_TRUE(Events.Execute(evUserEvents, Owner, 0));
    EXPECT_EQ(CardDat(), before);
    EXPECT_THAT(TakeUndo(), IsEmpty());
}

TEST_F(EventDialogs, TheTimeArrowsMoveTheEventAndLettingGoAsksBeforeAMerge)
{
    Tint(At(Owner, 4), clRed);
    Tint(At(Owner, 5), clBlue);
    // The index -1 given to Execute below leaves the choice of the event to the current time, so
    // the dialog opens on the event at 5.
    Card.SetCurTimeLine(5);
    Scripts[&Events] = [&] {
        EXPECT_EQ(Events.EditTimeLine->text(), "5");
        const QPoint middle = Events.BtnArrowLeft->rect().center();
        // Pressing moves the event by one tick at once and starts the timer that repeats the move.
        // Stopping the timer keeps a slow machine from moving it further than tick 4.
        PressMouse(Events.BtnArrowLeft, middle);
        Events.TimerTimeLine.stop(); // Held for one step only.
        EXPECT_EQ(Events.EditTimeLine->text(), "4");
        // The question waits for the release, so an event can be carried across others while the
        // button is held.
        ReleaseMouse(Events.BtnArrowLeft, middle);
        EXPECT_EQ(Messages.Shown, QStringList("Confirm: Events will be merged"));
        // Both texts are alike because the description does not name the colour. Two rows show
        // that the merged event kept the red and the blue action.
        EXPECT_EQ(Rows(Events.ListBox), QStringList({"Change bkd. Color to:", "Change bkd. Color to:"}));
        Click(Events.BtnOk);
    };
    EXPECT_FALSE(Events.Execute(evItemTimedEvents, Owner, -1));
    EXPECT_EQ(Card.SelItem->TimedEvents.Count(), 1);
}

TEST_F(EventDialogs, HoldingATimeArrowSpeedsTheMoveUpToSevenFramesAStep)
{
    TItemBase* runner = Select(Place(MakeImage("box", {{0, 0}, {400, 0}, {800, 0}, {1200, 0}})));
    // The path must last long enough for the event to reach tick 36 without meeting the end of the
    // runner's time.
    ASSERT_GE(runner->GetEndTime(), 40);
    Tint(At(runner, 1), clRed);
    QStringList times;
    Scripts[&Events] = [&] {
        const QPoint middle = Events.BtnArrowRight->rect().center();
        PressMouse(Events.BtnArrowRight, middle);
        times.append(Events.EditTimeLine->text());
        // Qt calls slots in the order in which they were connected. The form's own handler was
        // connected first, so the field already shows the new time when it is read here.
        const QMetaObject::Connection seen = QObject::connect(&Events.TimerTimeLine, &QTimer::timeout, &Events,
                                                              [&] { times.append(Events.EditTimeLine->text()); });
        // One value from the press and seven from the timer. The limit of ten seconds lets the
        // test fail instead of hanging.
        EXPECT_TRUE(QTest::qWaitFor([&] { return times.size() >= 8; }, 10000));
        // Disconnected before the release, so nothing more is added to the list while the dialog
        // finishes.
        QObject::disconnect(seen);
        ReleaseMouse(Events.BtnArrowRight, middle);
        Click(Events.BtnOk);
    };
    EXPECT_FALSE(Events.Execute(evItemTimedEvents, runner, 0));
    // 1 frame at the press, then 2, 3, 4, 5, 6 and 7 frames a step.
    EXPECT_EQ(times, QStringList({"2", "4", "7", "11", "16", "22", "29", "36"}));
    EXPECT_EQ(runner->TimedEvents[0]->Tick(), 36);
}

} // namespace

namespace {

class EventsInTheMainWindow : public TCardTest {
protected:
    // The media are written before the window is shown. The checks are EXPECT and not ASSERT,
    // since ASSERT returns from its function with a value expression that a constructor does not
    // allow.
    EventsInTheMainWindow()
    {
        WriteMedia();
        Form.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Form));
        EXPECT_TRUE(QTest::qWaitFor([this] { return Form.Card.EditMode == emEditing; }));
    }

    TModalUser User;
    TMainForm Form;
};

TEST_F(EventsInTheMainWindow, AClickEventMadeThroughTheDialogsGoesToTheNextSceneWhenPlayed)
{
    TOpenCard& card = Form.Card;
    TItemBase* box = Place(MakeImage("box", {{60, 40}}));
    card.SelectItem(box);
    card.SelPart = spPicture;
    card.UpdateStage();
    QStringList opened;
    // The forms belong to the main window here, so the script knows them by their type and not by
    // an address.
    User.Script = [&](QDialog& dialog) {
        opened.append(dialog.objectName());
        if (auto* form = dynamic_cast<TNewActionForm*>(&dialog))
            Click(form->BtnGotoScene);
        else if (auto* list = dynamic_cast<TListForm*>(&dialog))
            Click(list->BtnOk); // A new blank scene.
    };
    Form.MainMenu->Entry("PopupInteraction_AddInteractions")->trigger();
    // The new-action dialog comes first and opens the chooser on top of itself. Accepting the
    // blank scene is what makes the card's second scene.
    EXPECT_EQ(opened, QStringList({"NewActionForm", "ListForm"}));
    ASSERT_EQ(card.Scenes.Count(), 2);
    EXPECT_EQ(OnClick(box).First()->UserDesc(), "Goto: Scene 2");
    EXPECT_THAT(card.UndoList.Actions(), ElementsAre(AddInteraction));

    Form.Playback.BannerPlay();
    ASSERT_EQ(card.EditMode, emPlaying);
    QWidget* stage = Form.findChild<QWidget*>("PBoxStage");
    // The path gives the middle of the picture in stage coordinates. The corner of the stage is
    // added to reach the same point in the widget.
    const QPoint onBox = QPoint(60, 40) + card.GetStageRect().TopLeft();
    PressMouse(stage, onBox);
    ReleaseMouse(stage, onBox);
    // The change of scene comes while events are processed, so it is waited for instead of being
    // read right after the click.
    EXPECT_TRUE(QTest::qWaitFor([&] { return card.CurScene == card.Scenes[1]; }));
    Form.Playback.StopPlay();
}

} // namespace
