/*
 * Drives the start-up window and the wizard's pages as a user would and checks what becomes of the
 * open card. A test queues its actions in Steps and then makes a call that shows dialogs; for each
 * dialog that comes up, User.Script takes the front step, notes the dialog's name in ShownDialogs
 * and runs the step. The queue must be filled before that call, since the dialogs run inside it,
 * and a queue that is empty afterwards shows that each expected dialog came. Pages that the wizard
 * library runs in its own modal loops are worked by a polling timer instead.
 */
#include "editor/OpenCard.h"
#include "foundation/Files.h"
#include "foundation/InterfaceBitmaps.h"
#include "foundation/ProjectPackage.h"
#include "foundation/WorkFolder.h"
#include "platform/Registry.h"
#include "tests/support/Cards.h"
#include "tests/support/Dialogs.h"
#include "tests/support/Looks.h"
#include "wizard/ui/ExternalWizard.h"
#include "wizard/ui/StartupUnit.h"
#include "wizard/ui/WizardPages.h"

#include <QLayout>
#include <QTimer>

#include <deque>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using TStep = std::function<void(QDialog&)>;

// Answers the question for a project file with a preset value and notes the folder it was asked
// with, so a test can tell both whether the question came and where it started. Until a test sets
// Chosen, the answer is an empty optional.
class TOpenDialog final : public TProjectDialogs {
public:
    std::optional<QString> ChooseProjectToOpen(const QString& folder, const QString&) override
    {
        Folders.append(folder);
        return Chosen;
    }

    std::optional<QString> Chosen;
    QStringList Folders;
};

/// The installation's wizard and templates, and an open card that the ways to begin replace.
class WizardWindows : public TCardTest {
protected:
    WizardWindows()
    {
        // The data files are copies under Root, while the templates are used in place, so expected
        // template paths begin with WizardLibrary and not with Root.
        WriteFileBytes(Root + "machine.reg", ReadFileBytes(INSTALLATION_DIR "machine.reg"));
        WriteFileBytes(Root + "Data/Templates.txt", ReadFileBytes(INSTALLATION_DIR "Data/Templates.txt"));
        Settings::ApplicationDir = Root;
        Settings::WizardLibrary = INSTALLATION_DIR "Templates/";
        Settings::ShowStartup = true;
        // Keeps the pages in the program itself, where User.Script reaches them. The library test
        // switches this on.
        Settings::WizardInDLL = false;
        Card.ClearCard();
        // This is how FileNew comes to show the start-up window in these tests.
        Card.StartUp = [this] { TStartUp(Card).Execute(); };
        auto dialogs = std::make_unique<TOpenDialog>();
        // The card owns the object after the move below, so the plain pointer has to be taken
        // first and is good only while the card keeps that object.
        OpenDialog = dialogs.get();
        Card.ProjectDialogs = std::move(dialogs);
        // One placed item and the name mine.tvk mark the card as untouched: tests that cancel look
        // for an item count of 1 and this name.
        Place(MakeImage());
        Card.ProjectName = "mine.tvk";
        Card.ProjectFile = Root + "mine.tvk";
        User.Script = [this](QDialog& dialog) {
            // An assertion in a lambda leaves only the lambda, so an unexpected dialog fails the
            // test without reading from the empty queue.
            ASSERT_FALSE(Steps.empty()) << dialog.objectName().toStdString() << " was not expected";
            // The step is moved out and popped before it runs. If it opens another dialog, that
            // one finds its own step at the front, and the running function is not destroyed under
            // itself.
            const TStep step = std::move(Steps.front());
            Steps.pop_front();
            ShownDialogs.append(dialog.objectName());
            step(dialog);
        };
    }

    template <class TControl = QWidget>
    static TControl* Child(const QDialog& dialog, const QString& name)
    {
        // Both the name and the class must match, at any depth below the dialog. A miss is
        // reported here by name, and null still goes back to the caller.
        auto* control = dialog.findChild<TControl*>(name);
        EXPECT_TRUE(control) << name.toStdString();
        return control;
    }

    static void ClickOn(const QDialog& dialog, const QString& name) { Click(Child(dialog, name)); }

    /// The step that keeps a picture of the page and clicks one of its controls.
    static TStep Press(const QString& name, const QString& screenshot = {})
    {
        // Captures by value, because the step runs long after Press has returned. The picture is
        // taken before the click, which may close the page or change it.
        return [=](QDialog& dialog) {
            if (!screenshot.isEmpty())
                SaveScreenshot(dialog.grab().toImage(), screenshot);
            ClickOn(dialog, name);
        };
    }

    static TStep Then(TStep first, TStep second)
    {
        // Joins two steps into one entry of the queue, both for the same dialog. This is needed
        // wherever a click does not close the dialog: the two questions of the wizard, for one,
        // appear in one window and so use up one entry.
        return [=](QDialog& dialog) {
            first(dialog);
            second(dialog);
        };
    }

    /// Picks the answer on the question page by clicking its label.
    static TStep Answer(const QString& title)
    {
        return [=](QDialog& dialog) {
            for (QLabel* label : dialog.findChildren<QLabel*>()) {
                // The text must match in full and the label must be showing. The first match ends
                // the search, so the failure below is reached only when no label fits.
                if (label->text() == title && label->isVisible())
                    return Click(label);
            }
            ADD_FAILURE() << "no answer " << title.toStdString();
        };
    }

    // The texts of the list in row order, so a comparison also checks the sorting.
    static QStringList ListEntries(const QDialog& dialog)
    {
        QStringList entries;
        const auto* picker = Child<QListWidget>(dialog, "Picker");
        for (int row = 0; row < picker->count(); ++row)
            entries.append(picker->item(row)->text());
        return entries;
    }

    QStringList SceneNames() const
    {
        QStringList names;
        for (const auto& scene : Card.Scenes)
            names.append(scene->Name);
        return names;
    }

    // Must stay above Card, which is built with a reference to it: members are built in the order
    // of their declaration.
    TCardView View;
    TOpenCard Card{View};
    TModalUser User;
    // Not owned; it points into Card.ProjectDialogs.
    TOpenDialog* OpenDialog = nullptr;
    std::deque<TStep> Steps;
    QStringList ShownDialogs;
};

TEST_F(WizardWindows, TheStartUpWindowOpensOnTheFirstChoiceAndItsLabelsChooseAsItsButtonsDo)
{
    // Builds a step that checks the state of the start-up window without closing it. The cast is
    // unchecked, so it belongs only in steps that get this window.
    const auto chosen = [](int mode, const QString& tip) {
        return [=](QDialog& dialog) {
            auto& form = static_cast<TStartupForm&>(dialog);
            EXPECT_EQ(form.SelectedMode, mode);
            // Modes count from 1 and buttons from 0: for mode 3 only Buttons[2] may be pressed.
            for (int i = 0; i < 5; ++i)
                EXPECT_EQ(form.Buttons[i]->Pressed(), i + 1 == mode) << i;
            EXPECT_EQ(form.TipMemo->text(), tip);
            // Every line of the tip whole.
            EXPECT_GE(form.TipMemo->height(), form.TipMemo->heightForWidth(form.TipMemo->width())) << tip.toStdString();
        };
    };
    // The first entry goes through three choices in one window and leaves with Escape. The second
    // gets the window of the second FileNew, which must open on choice 1 again although choice 4
    // was the last one selected.
    Steps = {
        Then(
            chosen(1, "Make your own Vorlane"),
            Then(Press("LabelTemplates", "StartupForm"),
                 Then(chosen(3, "Browse Template list"),
                      Then(Press("BtnOwn"), Then(chosen(4, "Open an existing Vorlanes file"),
                                                 [](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); }))))),
        Then(chosen(1, "Make your own Vorlane"), Press("BtnCancel")),
    };
    Card.FileNew();
    Card.FileNew();

    EXPECT_THAT(Steps, IsEmpty());
    EXPECT_EQ(Card.ProjectName, "mine.tvk");
    EXPECT_EQ(Card.GetItemCount(), 1);
    // Selecting the choice of an existing file does not ask for one; that takes BtnOk.
    EXPECT_THAT(OpenDialog->Folders, IsEmpty());
}

TEST_F(WizardWindows, TipsComeFromTheDataFolderWhenItHasThem)
{
    // Line n is the tip of mode n. Mode 2 gets "Ask me", and mode 3, for which the file has no
    // line, gets an empty text and not the built-in tip.
    WriteFile("Data/StartupTips.txt", "Begin anew\r\nAsk me\r\n");
    TStartupForm form;
    const auto tipOf = [&](int mode) {
        form.ShowTip(mode);
        return form.TipMemo->text();
    };
    EXPECT_EQ(tipOf(2), "Ask me");
    EXPECT_EQ(tipOf(3), "");
    EXPECT_FALSE(form.TipMemo->isVisible());
}

TEST_F(WizardWindows, EveryLineOfATipShowsWhole)
{
    TStartupForm form; // With the built-in tips, of one and of two lines.
    for (int mode = 1; mode <= 5; ++mode) {
        form.ShowTip(mode);
        SCOPED_TRACE(form.TipMemo->text().toStdString());
        // The height that the wrapped text needs at the label's present width; a smaller label
        // would cut off its last line.
        EXPECT_GE(form.TipMemo->height(), form.TipMemo->heightForWidth(form.TipMemo->width()));
    }
}

TEST_F(WizardWindows, EachWayToBeginDoesWhatItsChoiceSays)
{
    // Read before the loop, so that the check at the end compares with the folder as it was before
    // a case opened a file.
    const QString openDir = Settings::CardOpenDir;
    const QString own = Root + "own.tvk";
    // The same template is opened here as the user's own file. Both this case and the one from the
    // list expect the scenes Tank and Caught, but the list leaves "Untitled" with no file, while
    // the own file keeps its name and path.
    ASSERT_TRUE(QFile::copy(Settings::WizardLibrary + "FishTank.tvk", own));
    OpenDialog->Chosen = own;
    TBrowserStandIn browser;

    // Pages holds the steps after the start-up window, which the loop puts in front itself. The
    // other fields are the state expected of the card afterwards.
    const struct {
        const char* Choice;
        std::deque<TStep> Pages;
        QString Name;
        QString File;
        QStringList Scenes;
    } cases[] = {
        {"LabelFromScratch", {}, "Untitled", "", {"Scene 1"}},
        {"LabelWizard",
         {Press("BtnOk", "WizardStartForm"),
          Then(Then(Answer("An event, a party or a season"), Press("BtnOk", "WizardMainForm")),
               Then(Answer("A party or a birthday"), Press("BtnOk", "WizardMainForm2"))),
          Press("BtnOk", "WizardPickerForm"), Press("BtnOk", "WizardDetailsForm")},
         "Untitled",
         "",
         {"Cake"}},
        {"LabelTemplates",
         {Then(
              [](QDialog& dialog) {
                  // Reached straight from the start-up window, the list has no page before it, so
                  // Back is dimmed. It shows all 14 templates already, so the box for showing them
                  // all is hidden.
                  EXPECT_TRUE(Child<TBmpButton>(dialog, "BtnNo")->Dimmed());
                  EXPECT_FALSE(Child(dialog, "ShowAllTemplates")->isVisible());
                  EXPECT_EQ(ListEntries(dialog).size(), 14);
                  SaveScreenshot(dialog.grab().toImage(), "TemplateList");
                  // Rows count from 0, so this picks the seventh entry.
                  Child<QListWidget>(dialog, "Picker")->setCurrentRow(6);
              },
              Press("BtnOk")),
          Press("BtnOk")},
         "Untitled",
         "",
         {"Tank", "Caught"}},
        {"LabelOwn", {}, "own.tvk", own, {"Tank", "Caught"}},
        {"LabelWeb", {}, "mine.tvk", Root + "mine.tvk", {"Scene 1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Choice);
        // Each case starts from the same one-scene card. The name and file are set after it, so a
        // choice that replaces the card shows as a change, and LabelWeb, which must leave it
        // alone, shows as none.
        Card.NewProject();
        Card.ProjectName = "mine.tvk";
        Card.ProjectFile = Root + "mine.tvk";
        Steps = c.Pages;
        Steps.push_front(Then(Press(c.Choice), Press("BtnOk")));
        Card.FileNew();
        EXPECT_THAT(Steps, IsEmpty());
        EXPECT_EQ(Card.ProjectName, c.Name);
        EXPECT_EQ(Card.ProjectFile, c.File);
        EXPECT_EQ(SceneNames(), c.Scenes);
    }
    // One entry after five cases: only LabelOwn asked for a file. The browser check below proves
    // the same of LabelWeb.
    EXPECT_THAT(OpenDialog->Folders, ElementsAre(openDir));
    EXPECT_THAT(browser.Opened, ElementsAre(QUrl::fromLocalFile(Root + "Data/webSite.html")));
    EXPECT_THAT(Messages.Shown, IsEmpty());
}

TEST_F(WizardWindows, CancellingTheWizardOnAnyPageLeavesTheOpenCardAsItWas)
{
    // A page that a step leaves open is cancelled, so the step on the questions answers both of them.
    const std::deque<TStep> toDetails = {Press("BtnOk"), Then(Press("BtnOk"), Press("BtnOk")), Press("BtnOk")};
    // Runs the first `page` steps and then cancels. With 0 the welcome page is cancelled, with 1
    // the questions, with 2 the list and with 3 the details, which is why the loop includes
    // size().
    for (size_t page = 0; page <= toDetails.size(); ++page) {
        SCOPED_TRACE(page);
        Steps = {Then(Press("LabelWizard"), Press("BtnOk"))};
        Steps.insert(Steps.end(), toDetails.begin(), toDetails.begin() + static_cast<long>(page));
        // Alternates the two ways out: the button on the welcome page and the list, Escape on the
        // questions and the details.
        Steps.push_back(page % 2 == 0 ? Press("BtnCancel")
                                      : TStep([](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); }));
        Card.FileNew();
        EXPECT_THAT(Steps, IsEmpty());
        EXPECT_EQ(Card.ProjectName, "mine.tvk");
        EXPECT_EQ(Card.GetItemCount(), 1);
    }
}

TEST_F(WizardWindows, BackShowsTheQuestionBeforeWithItsAnswerAndTheTitleStripFollowsTheTitle)
{
    int shortStrip = 0;
    const auto stripWidth = [](QDialog& dialog) {
        const auto& form = static_cast<TWizardMainForm&>(dialog);
        return form.StdLabelTitle->width();
    };
    Steps = {
        Press("BtnOk"),
        [&](QDialog& dialog) {
            auto& form = static_cast<TWizardMainForm&>(dialog);
            EXPECT_EQ(form.SelectedAnswer, 0);
            EXPECT_EQ(form.StdLabelTitle->text(), "What is your Vorlane for?");
            EXPECT_EQ(form.InfoBar->text(), "Choose the answer that fits best. Back takes you to the question before.");
            shortStrip = stripWidth(dialog);
            // Answer only builds a step, so it is called with the dialog on the spot.
            Answer("My own site, club or news")(dialog);
            EXPECT_EQ(form.TipMemo->text(), "A banner that brings visitors to your pages.");
            // Enter goes on to the second question in the same window, so this step continues and
            // `form` stays valid.
            QTest::keyClick(&dialog, Qt::Key_Return);
            EXPECT_EQ(form.StdLabelTitle->text(), "How should it feel?");
            EXPECT_NE(stripWidth(dialog), shortStrip);
            // The strip is white as far as the title reaches, then the curve begins.
            const QImage shown = dialog.grab().toImage();
            EXPECT_EQ(shown.pixelColor(stripWidth(dialog) + 2, 3), Qt::white);
            EXPECT_NE(shown.pixelColor(stripWidth(dialog) + 60, 26), Qt::white);
            ClickOn(dialog, "BtnNo");
            EXPECT_EQ(form.StdLabelTitle->text(), "What is your Vorlane for?");
            // Index 2 is the answer picked above. Going back must restore it and not the 0 that
            // the page opened with.
            EXPECT_EQ(form.SelectedAnswer, 2);
            EXPECT_TRUE(form.AnswerButtons[2]->Pressed());
            EXPECT_FALSE(form.AnswerButtons[0]->Pressed());
            // On the first question Back leaves the window, and the welcome page comes up a second
            // time, as the list of shown dialogs below confirms.
            ClickOn(dialog, "BtnNo");
        },
        Press("BtnCancel"),
    };
    QString path;
    // Starts the wizard without the start-up window, so the first step already gets the welcome
    // page. The path stays empty when the wizard is cancelled.
    RunTemplateWizard(path);
    EXPECT_THAT(ShownDialogs, ElementsAre("WizardStartForm", "WizardMainForm", "WizardStartForm"));
    EXPECT_TRUE(path.isEmpty());
}

TEST_F(WizardWindows, TheTemplateListShowsTheCandidatesOrAllAndNextNeedsASelection)
{
    // Checks the list and that its first row is current, both when it opens and after the box has
    // changed what it shows.
    const auto entries = [](const QStringList& expected) {
        return [=](QDialog& dialog) {
            EXPECT_EQ(ListEntries(dialog), expected);
            EXPECT_EQ(Child<QListWidget>(dialog, "Picker")->currentRow(), 0);
        };
    };
    Steps = {
        Press("BtnOk"),
        Then(Answer("An event, a party or a season"),
             Then(Press("BtnOk"), Then(Answer("The time of the year"), Press("BtnOk")))),
        [&](QDialog& dialog) {
            entries({"Summer Sun", "Winter Night"})(dialog);
            // The label works the box as well: this click brings all 14 entries, and the next one,
            // on the box itself, brings back the two candidates.
            ClickOn(dialog, "ShowAllTemplatesLabel");
            EXPECT_EQ(ListEntries(dialog).size(), 14);
            Click(Child(dialog, "ShowAllTemplates"));
            entries({"Summer Sun", "Winter Night"})(dialog);
            // A click, as the user picks: the list makes the entry current before it selects it.
            auto* picker = Child<QListWidget>(dialog, "Picker");
            // visualItemRect is in the coordinates of the viewport, so the click goes there and
            // not to the list widget. Row 1 is "Winter Night", whose tip is checked below.
            QTest::mouseClick(picker->viewport(), Qt::LeftButton, {}, picker->visualItemRect(picker->item(1)).center());
            EXPECT_FALSE(Child<TBmpButton>(dialog, "BtnOk")->Dimmed());
            EXPECT_EQ(Child<QLabel>(dialog, "TipMemo")->text(),
                      "Stars twinkle over a night sky; a click on the star rings a chime.");
            EXPECT_FALSE(Child<QLabel>(dialog, "TemplateImage")->pixmap().isNull());
            ClickOn(dialog, "BtnOk");
        },
        [](QDialog& dialog) {
            EXPECT_FALSE(Child<QLabel>(dialog, "TemplateImage")->pixmap().isNull());
            // Back returns to the list, and the next step expects it with the same two candidates
            // and row 0 current, not the row picked before.
            ClickOn(dialog, "BtnNo");
        },
        Then(entries({"Summer Sun", "Winter Night"}),
             [](QDialog& dialog) {
                 // Nothing to choose: Next is dimmed and Enter does nothing.
                 Child<QListWidget>(dialog, "Picker")->clearSelection();
                 // Clearing the selection leaves the current row as it is, so both have to go.
                 Child<QListWidget>(dialog, "Picker")->setCurrentRow(-1);
                 EXPECT_TRUE(Child<TBmpButton>(dialog, "BtnOk")->Dimmed());
                 QTest::keyClick(&dialog, Qt::Key_Return);
                 // The result becomes nonzero only when a dialog is accepted, so 0 shows that
                 // Enter was ignored.
                 EXPECT_EQ(dialog.result(), 0);
                 ClickOn(dialog, "BtnCancel");
             }),
    };
    QString path;
    RunTemplateWizard(path);
    EXPECT_THAT(Steps, IsEmpty());
    EXPECT_TRUE(path.isEmpty());
    EXPECT_THAT(Messages.Shown, IsEmpty());
}

TEST_F(WizardWindows, AMissingPictureIsToldOnTheListOnly)
{
    // One template in four lines: its name, its tip, its project file and its picture, which does
    // not exist.
    WriteFile("Data/Templates.txt", "Template: Lost\r\nNo picture\r\nBigSale.tvk\r\nlost.bmp\r\n");
    Steps = {Press("BtnOk"), Then(Press("BtnOk", "WizardDetailsForm"), [](QDialog&) {})};
    QString path;
    RunTemplatePicker(path);
    // The missing picture does not keep the template from being chosen.
    EXPECT_EQ(path, Settings::WizardLibrary + "BigSale.tvk");
    // Exactly one message, although the details page has a place for the picture too.
    EXPECT_THAT(Messages.Shown, ElementsAre("Error: Can not find " + Settings::WizardLibrary + "lost.bmp"));
}

/// The start-up window and every page of the wizard, with the installation's pictures.
class WizardLooks : public WizardWindows {
protected:
    WizardLooks() { OpenResourceArchive(INSTALLATION_DIR "Data/Inter"); }

    TStartupForm Startup;
    TWizardStartForm Welcome;
    TWizardMainForm Question;
    TWizardPickerForm Picker;
    TWizardDetailsForm Details;
    const std::array<const TWizardForm*, 5> Windows{&Startup, &Welcome, &Question, &Picker, &Details};
};

TEST_F(WizardLooks, EveryCaptionStandsOutFromItsButtonInEveryState)
{
    for (const TWizardForm* window : Windows) {
        SCOPED_TRACE(window->objectName().toStdString());
        // Guards the next check, which would also pass if no caption had been measured at all.
        EXPECT_GE(CaptionContrasts(*window).size(), 8u);
        EXPECT_THAT(FaintCaptions(*window), IsEmpty());
    }
}

TEST_F(WizardLooks, TheButtonsOfAWindowStandInOneRowWithTheirCaptionsInLine)
{
    for (const TWizardForm* window : Windows) {
        SCOPED_TRACE(window->objectName().toStdString());
        QStringList row;
        for (TBmpButton* button : {window->BtnCancel, window->BtnNo, window->BtnOk}) {
            // A window without a Back button has null here. Each button present becomes one text
            // of its top, height and caption top, the last counted from the same origin as y(): a
            // button at 200 whose caption starts 8 lower gives 208.
            if (button)
                row.append(QString("top %1 height %2 caption top %3")
                               .arg(button->y())
                               .arg(button->height())
                               .arg(button->y() + DrawnCaption(*button).Box.top()));
        }
        EXPECT_EQ(row.size(), window->BtnNo ? 3 : 2);
        // All the texts equal the first one exactly when the buttons stand in one line. On failure
        // the joined texts show which differs.
        EXPECT_EQ(row.count(row.front()), row.size()) << row.join(", ").toStdString();
    }
}

TEST_F(WizardLooks, TheInfoLineCoversTheLowerEdgeOfEveryButton)
{
    for (TWizardForm* window : std::array<TWizardForm*, 5>{&Startup, &Welcome, &Question, &Picker, &Details}) {
        SCOPED_TRACE(window->objectName().toStdString());
        // These windows are never shown, so the layout has to be applied by hand before positions
        // mean anything.
        window->layout()->activate();
        const QRect line = window->InfoPanel->geometry();
        for (TBmpButton* button : {window->BtnCancel, window->BtnNo, window->BtnOk}) {
            if (!button)
                continue;
            SCOPED_TRACE(button->objectName().toStdString());
            // The button must reach below the top of the line; without that overlap the next check
            // would prove nothing about which lies on top.
            ASSERT_GT(button->geometry().bottom(), line.top());
            // Looks one pixel inside the line at the middle of the button. childAt gives the
            // topmost and deepest widget, so the text on the panel counts as well as the panel.
            const QWidget* seen = window->childAt(button->geometry().center().x(), line.top() + 1);
            EXPECT_TRUE(seen == window->InfoPanel || seen == window->InfoBar) << seen->objectName().toStdString();
        }
    }
}

/// Works the windows of the wizard library, which runs its own modal loops: each time one of them is in front, the
/// next step gets it.
class TLibraryUser final : public QObject {
public:
    explicit TLibraryUser(std::deque<TStep> steps) : Steps(std::move(steps))
    {
        // A timer of the application fires in whichever event loop is running, so it also gets its
        // turn inside the library's modal loops.
        Poll.callOnTimeout(this, [this] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            // Waits until a new dialog is really in front. A dialog that already had its step is
            // skipped, and with no steps left the object leaves every dialog alone.
            if (!dialog || dialog == Last || !dialog->isActiveWindow() || Steps.empty())
                return;
            // Set before the step runs: if the step enters another event loop, the timer can fire
            // again while this dialog is still open.
            Last = dialog;
            Shown.append(dialog->objectName());
            const TStep step = std::move(Steps.front());
            Steps.pop_front();
            step(*dialog);
        });
        Poll.start(20);
    }

    std::deque<TStep> Steps;
    QStringList Shown;

private:
    QTimer Poll;
    // Only compared and never followed, since the dialog may be gone by the next tick.
    QDialog* Last = nullptr;
};

TEST_F(WizardWindows, TheWizardLibraryShowsTheSamePagesAndAMissingOneIsToldAndReplaced)
{
    Settings::WizardInDLL = true;
    // A copy of the installation in which the library finds its own settings.
    Settings::ApplicationDir = INSTALLATION_DIR;
    const auto next = [](QDialog& dialog) {
        for (QWidget* control : dialog.findChildren<QWidget*>("BtnOk"))
            Click(control);
    };
    // The start-up window still belongs to the program and takes its step from here; only the two
    // pages after it go to TLibraryUser.
    Steps = {Then(Press("LabelTemplates"), Press("BtnOk"))};
    // Has to exist before FileNew, which does not return until the pages are closed.
    TLibraryUser library({next, next});
    Card.FileNew();
    EXPECT_THAT(library.Shown, ElementsAre("WizardPickerForm", "WizardDetailsForm"));
    EXPECT_EQ(SceneNames(), QStringList({"Sale", "Thanks"}));
    EXPECT_EQ(Card.ProjectName, "Untitled");

    // Without the library, the program's own pages run.
    Settings::ApplicationDir = Root;
    // This time the list takes its step from this queue too. TLibraryUser is still polling but has
    // no steps left, so it does not interfere.
    Steps = {Then(Press("LabelTemplates"), Press("BtnOk")), Press("BtnCancel")};
    Card.FileNew();
    EXPECT_THAT(Steps, IsEmpty());
    // Must stop the test on failure, because the next check reads the first message.
    ASSERT_EQ(Messages.Shown.size(), 1);
    EXPECT_TRUE(Messages.Shown[0].startsWith("Error: The wizard library " + Root + "Wizard cannot be used"))
        << Messages.Shown[0].toStdString();
}

} // namespace
