/*
 * Drives the main window's lower tool panel with simulated mouse and key input, then checks the
 * card, the controls and the undo list. The fixture opens the window; a test typically fills the
 * card with BuildBanner, changes the selection with Select, which also refreshes the panels, and
 * then looks controls up by object name. TakeUndo reads and empties the undo list, so one call
 * drops what the setup recorded and a later one shows what the steps under test added. Several
 * steps wait on the event loop, because layout, the paging timer and the popup menu act only after
 * the triggering call has returned.
 */
#include "editor/ui/CastStrip.h"
#include "editor/ui/Main.h"
#include "editor/ui/MainMenu.h"
#include "foundation/Files.h"
#include "foundation/Hints.h"
#include "foundation/Settings.h"
#include "foundation/ui/Gadgets.h"
#include "foundation/ui/Help.h"
#include "tests/support/Cards.h"
#include "tests/support/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

namespace {

using enum TUndoAction;
using testing::ElementsAre;
using testing::IsEmpty;

/// The main window with an image, an animation on a path and a text on a meadow.
class LowerToolPanel : public TCardTest {
protected:
    LowerToolPanel()
    {
        // Both settings are in place before the window is made, so whatever it reads from them
        // while being built already sees these values.
        Settings::HelpFile = INSTALLATION_DIR "Data/Help.html";
        Settings::ContextSensitiveHelp = true;
        Form = std::make_unique<TMainForm>();
        WriteMedia();
        WriteLibraryMedia();
        Form->show();
        // Key presses go to the window and depend on its focus, so no test starts before it is
        // active and the card has reached its editing mode.
        EXPECT_TRUE(QTest::qWaitForWindowActive(Form.get()));
        EXPECT_TRUE(QTest::qWaitFor([this] { return Card().EditMode == emEditing; }));
    }

    // Looks a control up by object name and class. A name that is absent, or belongs to another
    // class, records a failure and gives null; the test is not stopped, so callers that use the
    // result at once rely on the control existing. A panel that is made on first showing must be
    // selected before it can be found.
    template <class TControl = QWidget>
    TControl* Find(const char* name) const
    {
        TControl* control = Form->findChild<TControl*>(name);
        EXPECT_TRUE(control) << name;
        return control;
    }

    TOpenCard& Card() const { return Form->Card; }
    TCastStrip* Cast() const { return Find<TCastStrip>("CastPanel"); }

    // The placing order matters: the image, the animation and the text become items 0, 1 and 2,
    // which is the order Tab walks through and the index that GetItem takes.
    void BuildBanner()
    {
        Card().CurStage->SetImageAndRedraw(Card().Magazine(mkImage).MagazineFolder, "meadow");
        Image = Place(MakeImage("apple", {{420, 80}}));
        Anim = Place(MakeAnim("bird", 6, {{50, 45}, {140, 140}, {220, 55}}));
        Text = Place(MakeText({"Fresh apples"}, {{300, 100}}));
        Card().UpdateStage();
    }

    // Null stands for the background. The selection is set first and the stage and panels are
    // refreshed after it, since setting the fields alone is not relied on to show the matching
    // panel.
    void Select(TItemBase* item)
    {
        Card().SelectItem(item);
        Card().SelPart = item ? spPicture : spBackground;
        Card().UpdateStage();
        Card().View.UpdatePropPanels();
    }

    // The actions are copied out before the list is cleared, so the next call returns only what
    // was recorded in between.
    std::vector<TUndoAction> TakeUndo()
    {
        const std::vector<TUndoAction> actions = Card().UndoList.Actions();
        Card().UndoList.clear();
        return actions;
    }

    /// Types into a box as the keyboard does, key by key.
    void TypeInto(QComboBox* box, const QString& keys)
    {
        box->setFocus();
        box->lineEdit()->selectAll();
        QTest::keyClicks(box->lineEdit(), keys);
    }

    // Sent to the native window rather than to a widget, so the key takes the route of a real one,
    // through whatever has the focus.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(Form->windowHandle(), key, modifiers);
    }

    QComboBox* Box(const char* name) const { return Find<QComboBox>(name); }

    // Held by pointer because a plain member would be constructed before the constructor body has
    // filled in the settings.
    std::unique_ptr<TMainForm> Form;
    // These three stay null until BuildBanner has run, and they are not deleted here.
    TItemBase* Image = nullptr;
    TItemBase* Anim = nullptr;
    TItemBase* Text = nullptr;
};

// Compares the space a label's text needs with the visible controls that share its parent.
// Siblings use the same coordinates, so their geometry can be compared directly.
TEST_F(LowerToolPanel, NoLabelOfAPropertyPanelTouchesAControlBesideIt)
{
    BuildBanner();
    for (TItemBase* selected : {Image, Anim, Text, static_cast<TItemBase*>(nullptr)}) {
        Select(selected);
        for (const QLabel* label : Find("LowerToolPanel")->findChildren<QLabel*>()) {
            // Hidden or empty labels show no text that could touch anything.
            if (!label->isVisible() || label->text().isEmpty())
                continue;
            // Where the text stands, and the pixel on either side of it.
            const QRect text = QRect(label->pos(), label->sizeHint()).adjusted(-1, 0, 1, 0);
            // Text 40 pixels wide at x 10 covers 10 to 49 and is tested as 9 to 50, so a control
            // starting at 50 already counts as touching. Other labels are exempt.
            for (const QWidget* other : label->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                EXPECT_FALSE(!qobject_cast<const QLabel*>(other) && other->isVisible() &&
                             other->geometry().intersects(text))
                    << qPrintable(label->objectName()) << " touches " << qPrintable(other->objectName());
            }
        }
    }
}

// Runs every kind of selection at the default window size and at the smallest one, where controls
// are most likely to be cut off.
TEST_F(LowerToolPanel, ShowsThePanelsOfTheSelectionWithNothingCutOff)
{
    BuildBanner();
    // The larger of the layout's minimum and the explicitly set one, taken per dimension, is the
    // smallest size the window can really have.
    const QSize minimum = Form->minimumSizeHint().expandedTo(Form->minimumSize());
    const struct {
        const char* Name;
        TItemBase* Selected;
        QStringList Shown;
    } cases[] = {
        {"image", Image, {"ImgPropPanel"}},
        {"animation", Anim, {"AnimPropPanel", "PathPropPanel"}},
        {"text", Text, {"TextPropPanel"}},
        {"stage", nullptr, {"BkgdPropPanel"}},
    };
    // A panel is made when it is first shown.
    const auto isShown = [&](const char* panel) {
        // Searches directly instead of through Find, because a panel that has not been made yet is
        // a normal answer here and must not count as a failure.
        const auto* found = Form->findChild<QWidget*>(panel);
        return found && found->isVisible();
    };
    for (const auto& c : cases) {
        Select(c.Selected);
        for (const QSize size : {QSize(Settings::FormWidth, Settings::FormHeight), minimum}) {
            Form->resize(size);
            // Gives the event loop time to lay the panels out again before their positions are
            // read.
            QTest::qWait(20);
            QStringList shown;
            // The names are gathered in this order and compared as a list, so the expected lists
            // must keep it too: the animation panel before the path panel.
            for (const char* panel :
                 {"ImgPropPanel", "AnimPropPanel", "TextPropPanel", "BkgdPropPanel", "PathPropPanel"}) {
                if (isShown(panel))
                    shown.append(panel);
            }
            EXPECT_EQ(shown, c.Shown) << c.Name;
            QWidget* lower = Find("LowerToolPanel");
            for (const QWidget* control : lower->findChildren<QWidget*>()) {
                if (!control->isVisible() || control->objectName() == "CastTile")
                    continue;
                // Positions are relative to each control's parent, so they are mapped to the
                // window before being compared with its rectangle.
                const QRect place(control->mapTo(Form.get(), QPoint()), control->size());
                EXPECT_TRUE(Form->rect().contains(place))
                    << c.Name << ": " << qPrintable(control->objectName()) << " at " << size.width();
            }
            const QRect properties(Find("PropPanel")->pos(), Find("PropPanel")->size());
            EXPECT_FALSE(isShown("PathPropPanel") && Find("PathPropPanel")->geometry().intersects(properties))
                << c.Name;
            const bool small = size == minimum;
            SaveScreenshot(lower->grab().toImage(), QString("lower-panel-%1%2").arg(c.Name, small ? "-minimum" : ""));
        }
    }
}

// Typing is applied key by key, so the undo entries count keystrokes rather than finished numbers,
// and a value out of range is replaced by the nearest limit.
TEST_F(LowerToolPanel, EachBoxShowsTheSelectionAndAppliesWhatIsTypedWithinItsLimits)
{
    BuildBanner();
    Select(Text);
    EXPECT_EQ(Box("FontSizeCmb")->currentText(), QString::number(TextOf(Text).Font.Size));
    EXPECT_EQ(Box("FontNameCmb")->currentText(), TextOf(Text).Font.DisplayName);
    TakeUndo();

    TypeInto(Box("FontSizeCmb"), "250");
    EXPECT_EQ(TextOf(Text).Font.Size, 200);
    EXPECT_EQ(Box("FontSizeCmb")->currentText(), "200");
    EXPECT_THAT(TakeUndo(), ElementsAre(ChangeSize, ChangeSize, ChangeSize)) << "2, 25 and 200";
    TypeInto(Box("FontSizeCmb"), "x");
    EXPECT_EQ(Box("FontSizeCmb")->currentText(), "200") << "only digits can be typed";
    QTest::keyClick(Box("FontSizeCmb")->lineEdit(), Qt::Key_Backspace);
    EXPECT_EQ(TextOf(Text).Font.Size, 18) << "an empty box is the default";
    EXPECT_EQ(Box("FontSizeCmb")->currentText(), "18");
    QTest::keyClick(Box("FontSizeCmb")->lineEdit(), Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(TextOf(Text).Font.Size, 20) << "the pad's plus is the next entry";
    QTest::keyClick(Box("FontSizeCmb")->lineEdit(), Qt::Key_Return);
    EXPECT_TRUE(Form->hasFocus()) << "Enter hands the keys back to the window";
    TakeUndo();

    Select(Anim);
    // The box shows the tempo reversed: a stored tempo of 1 reads as 20, and a larger stored value
    // gives a smaller number.
    EXPECT_EQ(Box("AnimTempoCmb")->currentText(), QString::number(21 - AnimOf(Anim).Tempo));
    // Emits the signal of a choice without opening the list, here for the entry that is already
    // current.
    Box("AnimTempoCmb")->activated(Box("AnimTempoCmb")->currentIndex());
    EXPECT_THAT(TakeUndo(), IsEmpty()) << "the same tempo again";
    // The 3 gives a stored tempo of 18; 30 would give -9 and is held at 1. That makes two
    // ChangeTempo entries, while the single key 0 in the speed box makes one ChangeSpeed.
    TypeInto(Box("AnimTempoCmb"), "30");
    EXPECT_EQ(AnimOf(Anim).Tempo, 1);
    EXPECT_EQ(Box("PathSpeedCmb")->currentText(), QString::number(Anim->Speed));
    TypeInto(Box("PathSpeedCmb"), "0");
    EXPECT_EQ(Anim->Speed, 1);
    EXPECT_THAT(TakeUndo(), ElementsAre(ChangeTempo, ChangeTempo, ChangeSpeed));
    Click(Find("PathType_Return"));
    EXPECT_EQ(Anim->PathType, adtReturn);
    EXPECT_TRUE(Find<TBmpButton>("PathType_Return")->Pressed());
    EXPECT_FALSE(Find<TBmpButton>("PathType_Loop")->Pressed());

    // The next new animation takes what was set.
    EXPECT_EQ(NewItem<TItemAnim>(Card().CurScene)->CurGraphic->PlayerTempo(), 1);
}

// The same effect flags can be changed from the panel and from the menu, but only the menu route
// is expected to record a ChangeEffect.
TEST_F(LowerToolPanel, TheEffectSwitchesOfThePanelTakeNoUndoEntry)
{
    BuildBanner();
    Select(Text);
    TakeUndo();
    auto* wave = Find<QCheckBox>("FontEffect_Effect2");
    EXPECT_FALSE(wave->isEnabled());
    Click(Find("LabelEffect_Effect2"));
    EXPECT_FALSE(TextOf(Text).Effects) << "a label does nothing while the effects are off";
    Click(Find("FontEffect"));
    EXPECT_TRUE(TextOf(Text).EffectsEnabled);
    EXPECT_TRUE(wave->isEnabled());
    // The label now acts as its check box does: together with the box clicked next, two flags are
    // set, and the wave box shows its own as checked.
    Click(Find("LabelEffect_Effect2"));
    Click(Find("FontEffect_Effect5"));
    EXPECT_EQ(TextOf(Text).Effects, TeTolaat | teShrink);
    EXPECT_TRUE(wave->isChecked());
    EXPECT_THAT(TakeUndo(), IsEmpty());

    // The menu entry toggles: the flag was set, so triggering it leaves only teShrink, and the
    // panel's check box follows.
    Form->MainMenu->Entry("MenuItem_TextEffect_2")->trigger();
    EXPECT_EQ(TextOf(Text).Effects, teShrink);
    EXPECT_FALSE(wave->isChecked());
    EXPECT_THAT(TakeUndo(), ElementsAre(ChangeEffect));
}

TEST_F(LowerToolPanel, TheStageSizeIsTypedOrChosenAndKeepsItsProportions)
{
    Select(nullptr);
    auto* width = Find<QLineEdit>("BannerWidth");
    EXPECT_EQ(width->text(), "468");
    EXPECT_EQ(Box("StageSizeCmb")->currentText(), "Double Banner");
    Click(Find("Proportions"));
    EXPECT_TRUE(Settings::StageProportions);
    Click(width);
    width->selectAll();
    QTest::keyClicks(width, "234");
    QTest::keyClick(width, Qt::Key_Return);
    EXPECT_EQ(QSize(Card().GetStageWidth(), Card().GetStageHeight()), QSize(234, 60));
    EXPECT_EQ(Find<QLineEdit>("BannerHeight")->text(), "60");
    EXPECT_EQ(Box("StageSizeCmb")->currentText(), "Half Banner");
    // The plus key steps the number instead of being inserted: 234 becomes 235 in the box, while
    // the stage keeps 234 until a click on the stage ends the edit.
    Click(width);
    QTest::keyClicks(width, "+");
    EXPECT_EQ(width->text(), "235") << "plus adds one, applied when the edit is left";
    EXPECT_EQ(Card().GetStageWidth(), 234);
    Click(Find("PBoxStage"));
    EXPECT_EQ(Card().GetStageWidth(), 235);

    Box("StageSizeCmb")->textActivated("Leaderboard");
    EXPECT_EQ(QSize(Card().GetStageWidth(), Card().GetStageHeight()), QSize(728, 90));
    // One entry for each size applied: 234 by Return, 235 by leaving the box and the chosen
    // Leaderboard. Typing the digits and switching the proportions added none.
    EXPECT_THAT(TakeUndo(), ElementsAre(CardSize, CardSize, CardSize));
    EXPECT_TRUE(Find<TBmpButton>("StageTile")->Dimmed()) << "no picture to tile";
    EXPECT_FALSE(Box("BorderWidthCmb")->isEnabled()) << "no border";
}

// Covers zero, one and two items, since only one takes the singular. The trailing space is part of
// the expected text.
TEST_F(LowerToolPanel, TheItemCountSpeaksOfOneItemAsOne)
{
    const auto counted = [&] {
        Card().UpdateStage();
        return Find<QLabel>("ItemPanel")->text();
    };
    EXPECT_EQ(counted(), "0 items in scene ");
    Place(MakeImage("box", {{20, 50}}));
    EXPECT_EQ(counted(), "1 item in scene ");
    Place(MakeImage("box", {{40, 50}}));
    EXPECT_EQ(counted(), "2 items in scene ");
}

// Tile tags count from 0 for the background, so the item with index n has tag n + 1. With 40 items
// the tags run to 40, enough for several pages.
TEST_F(LowerToolPanel, TheCastPagesAndSelectsUnderTheMouse)
{
    for (int i = 0; i < 40; ++i)
        Place(MakeImage("box", {{20 * i, 50}}));
    // Index 11 means tag 12. It lies outside the visible stage, so the cast is the way to reach it
    // with the mouse.
    TItemBase* away = Card().GetItem(11);
    away->MovePath({2000, 0}); // Far off the visible stage.
    Card().UpdateStage();
    TCastStrip* cast = Cast();
    const int tiles = cast->Paging.Count();
    // Tag 12 must not be on the first page, or paging would prove nothing. The second page starts
    // at the tile count and has to contain it, which holds for 7 to 11 tiles.
    ASSERT_LT(tiles, 12);
    EXPECT_EQ(Find<QLabel>("ItemPanel")->text(), "40 items in scene ");
    EXPECT_TRUE(cast->BtnCastLeft->Dimmed());

    Click(cast->BtnCastRight);
    EXPECT_EQ(cast->Tiles().front()->Tag, tiles);
    EXPECT_FALSE(cast->CastItemsScrollTimer.isActive()) << "no arrow is held";
    const TCastTile* tile = *std::ranges::find_if(cast->Tiles(), [](const TCastTile* t) { return t->Tag == 12; });
    Click(tile);
    EXPECT_EQ(Card().SelItem, away);
    EXPECT_TRUE(Find("PropPanel")->isVisible());
    SaveScreenshot(Find("LowerToolPanel")->grab().toImage(), "lower-panel-second-page");

    // Held, the arrow pages on by itself, faster and faster, and stops at the end.
    PressMouse(cast->BtnCastRight, {5, 5});
    // The press itself turns one page at once; the timer takes over only while the button stays
    // down.
    EXPECT_EQ(cast->Tiles().front()->Tag, 2 * tiles);
    EXPECT_TRUE(cast->CastItemsScrollTimer.isActive());
    EXPECT_TRUE(QTest::qWaitFor([&] { return cast->Tiles().front()->Tag > 3 * tiles; }, 2000));
    ReleaseMouse(cast->BtnCastRight, {5, 5});
    EXPECT_FALSE(cast->CastItemsScrollTimer.isActive());
    const int stopped = cast->Tiles().front()->Tag;
    // Long enough for a timer still running to turn another page, which would show in the first
    // tile's tag.
    QTest::qWait(200);
    EXPECT_EQ(cast->Tiles().front()->Tag, stopped);
    while (!cast->BtnCastLeft->Dimmed())
        Click(cast->BtnCastLeft);
    EXPECT_EQ(cast->Tiles().front()->Tag, 0);

    // Back on the first page, the first tile has tag 0, so clicking it selects the background and
    // no item.
    Click(cast->Tiles().front());
    EXPECT_EQ(Card().SelItem, nullptr);
    EXPECT_EQ(Card().SelPart, spBackground);
    Select(away);
    // Brings the page with the selected item into view; the last tile's tag must therefore lie
    // beyond 12.
    Card().View.ScrollCast();
    EXPECT_EQ(cast->Tiles().front()->Tag % tiles, 0) << "a page starts at a multiple of the tile count";
    EXPECT_GT(cast->Tiles().back()->Tag, 12);

    // A right click selects, and opens the menu only without Shift or Ctrl.
    QTest::mousePress(cast->Tiles()[1], Qt::RightButton, Qt::ShiftModifier, {10, 10});
    EXPECT_FALSE(Form->MainMenu->Popup(TPopupMenu::PopupItem)->isVisible());
    QTest::mousePress(cast->Tiles()[1], Qt::RightButton, {}, {10, 10});
    // Tag minus one is the item's index, because the background takes tag 0.
    EXPECT_EQ(Card().SelItem, Card().GetItem(cast->Tiles()[1]->Tag - 1));
    EXPECT_TRUE(QTest::qWaitFor([&] { return Form->MainMenu->Popup(TPopupMenu::PopupItem)->isVisible(); }, 1000));
    Form->MainMenu->Popup(TPopupMenu::PopupItem)->close();
}

// Separates entering the name box, typing a name and choosing a scene; of these, only a typed name
// that is not empty may leave an undo entry.
TEST_F(LowerToolPanel, TheSceneBoxRenamesOnlyWhatIsTypedAndSwitchesScenes)
{
    Card().NewScene(false);
    auto* box = Box("SceneCmb");
    TakeUndo();
    Click(box);
    Form->setFocus();
    EXPECT_EQ(Card().CurScene->Name, "Scene 2");
    EXPECT_THAT(TakeUndo(), IsEmpty()) << "entering the box renames nothing";

    Click(box->lineEdit());
    box->lineEdit()->selectAll();
    QTest::keyClicks(box->lineEdit(), "Intro");
    QTest::keyClick(box->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(Card().CurScene->Name, "Intro");
    EXPECT_THAT(TakeUndo(), ElementsAre(RenameScene));
    EXPECT_EQ(box->itemText(1), "Intro");
    EXPECT_TRUE(Form->windowTitle().endsWith("Intro (unlinked)"));

    Click(box->lineEdit());
    box->lineEdit()->selectAll();
    QTest::keyClick(box->lineEdit(), Qt::Key_Backspace);
    QTest::keyClick(box->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(Card().CurScene->Name, "Intro") << "an empty name keeps the old one";
    EXPECT_EQ(box->currentText(), "Intro");

    // Emits the choice of the first scene as the list would; Page Down in the edit field then
    // moves on to the second.
    box->activated(0);
    EXPECT_EQ(Card().CurSceneIndex(), 0);
    Click(box->lineEdit());
    QTest::keyClick(box->lineEdit(), Qt::Key_PageDown);
    EXPECT_EQ(Card().CurSceneIndex(), 1);
    QTest::keyClick(box->lineEdit(), Qt::Key_Up);
    EXPECT_EQ(box->currentText(), "Intro") << "the arrows move nothing";
    // Covers everything since the rename to Intro: neither the rejected empty name nor the two
    // scene switches were recorded.
    EXPECT_THAT(TakeUndo(), IsEmpty());
}

TEST_F(LowerToolPanel, KeysReachTheWindowWhateverHasTheFocus)
{
    BuildBanner();
    Select(nullptr);
    // Tab goes from the background to the first item; Shift+Tab returns to the background and,
    // pressed again, wraps round to the last item.
    Key(Qt::Key_Tab);
    EXPECT_EQ(Card().SelItem, Image);
    Key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(Card().SelPart, spBackground);
    Key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(Card().SelItem, Text);
    EXPECT_TRUE(Find("TextPropPanel")->isVisible());
    // Shift+Down moves the text by 10, from y 100 to 110, and Alt+Backspace undoes it.
    Key(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(QPoint(Text->ControlPoints.front()), QPoint(300, 110));
    Key(Qt::Key_Backspace, Qt::AltModifier);
    // The item is fetched again by its index, so the check does not depend on undo keeping the
    // same object.
    EXPECT_EQ(QPoint(Card().GetItem(2)->ControlPoints.front()), QPoint(300, 100));
}

TEST_F(LowerToolPanel, EveryControlWithAHelpContextHasAHintThatFitsAndAHelpTopic)
{
    BuildBanner();
    const QString help = QString::fromUtf8(ReadFileBytes(Settings::HelpFile));
    // An id must have a hint text and also appear as an id attribute in the help file, since F1
    // uses it as the topic to jump to.
    const auto check = [&](const QWidget* control, int id, const char* state) {
        EXPECT_FALSE(GetHintText(id).isEmpty()) << qPrintable(control->objectName()) << " " << id << " " << state;
        EXPECT_TRUE(help.contains(QString("id=\"%1\"").arg(id))) << id;
    };
    // Each selection shows other panels and dims other buttons.
    for (TItemBase* selected : {Image, Anim, Text, static_cast<TItemBase*>(nullptr)}) {
        Select(selected);
        // No check for visibility: controls of hidden panels that have already been made are
        // examined as well.
        for (const QWidget* control : Form->findChildren<QWidget*>()) {
            if (const auto* button = qobject_cast<const TBmpButton*>(control))
                check(button, button->HintId(), "as it is");
            else if (const QVariant hint = control->property("HelpContext"); hint.isValid())
                check(control, hint.toInt(), "");
        }
    }

    // At the window's smallest, every hint fits on the info line.
    Form->resize(Form->minimumSizeHint());
    QTest::qWait(20);
    const QLabel* line = Find<QLabel>("InfoText");
    // The number before the first semicolon of an entry is the hint's id. Its text is measured in
    // the info line's own font against the width at this window size.
    for (const QString& entry : InfoBarLines) {
        const int id = entry.section(';', 0, 0).toInt();
        EXPECT_LE(line->fontMetrics().horizontalAdvance(GetHintText(id)), line->width()) << id;
    }
}

TEST_F(LowerToolPanel, F1OpensTheHelpAtTheTopicOfTheHintShown)
{
    // Collects the addresses that would be opened, so it has to exist before the first F1.
    const TBrowserStandIn browser;
    BuildBanner();
    Select(Text);
    // The pointer is where the mouse moves, as on a screen: the window looks there after a change.
    const auto point = [this](QWidget* control) {
        // Two points one pixel apart guarantee a real movement even if the pointer already stood
        // on one of them.
        for (const QPoint at : {QPoint(5, 5), QPoint(6, 5)}) {
            QCursor::setPos(control->mapToGlobal(at));
            QTest::qWait(10);
            MoveMouse(control, at);
        }
    };
    point(Find("FontSizeCmb"));
    EXPECT_EQ(LastHintId, 3080);
    Key(Qt::Key_F1);
    LastHintId = 0; // No hint: F1 opens nothing.
    Key(Qt::Key_F1);
    Form->MainMenu->Entry("MenuHelp_Topics")->trigger();
    const QUrl file = QUrl::fromLocalFile(MatchPathCase(Settings::HelpFile));
    // The first F1 adds the hint's id as the fragment, the second, with the id at 0, opens the
    // plain file, and the menu entry does the same.
    EXPECT_EQ(browser.Opened, QList<QUrl>({QUrl(file.toString() + "#3080"), file, file}));
}

} // namespace
