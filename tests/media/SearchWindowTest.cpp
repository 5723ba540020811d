/*
 * Plays a user on the search window and checks what it shows, remembers and hands over. Open
 * prepares the window for one kind of item and runs a script while it is shown, Search types into
 * its box, and one recorder stands in for both magazines. Window and tests share the global
 * DataLibrary with its result list and history, so the fixture renews it before each test. Setup
 * takes over the history limit and timer intervals, and a test that changes these calls it again.
 * The last test runs the timer class alone.
 */
#include "media/ui/MainView.h"

#include "foundation/Files.h"
#include "foundation/Hints.h"
#include "foundation/InterfaceBitmaps.h"
#include "foundation/MediaLibrary.h"
#include "foundation/Settings.h"
#include "foundation/Startup.h"
#include "foundation/WorkFolder.h"
#include "tests/support/Dialogs.h"
#include "tests/support/Fixtures.h"
#include "tests/support/Looks.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <filesystem>

namespace {

/// Collects what the window hands to a magazine.
class TMagazineRecorder final : public TLibraryImporter {
public:
    void ImportFromSearch(TLibItemBase& item) override
    {
        QString text = item.Name + '|' + item.Path;
        if (const auto* anim = dynamic_cast<TLibItemAnim*>(&item))
            text += '|' + QString::number(anim->Frames);
        Imported.append(text);
    }
    QStringList Imported;
};

/// The window on the installation that the build made, with the pace of the shipped settings.
class SearchWindow : public TProgramTest {
protected:
    void SetUp() override
    {
        StartOnInstallationCopy();
        LoadInfoBar(Settings::DataDir + "infobar.txt");
        HintsEnabled = true;
        SetSearchRandom(&Random);
        // The library is global and outlives a test, so the results and history of the one before
        // must go before the data are loaded afresh.
        DataLibrary = TDataLibrary();
        DataLibrary.LoadSearchData(Settings::DataDir);
        Form = std::make_unique<TSEMainForm>();
        Form->Setup();
        Form->ImageMagazineForm = &Magazine;
        Form->AnimMagazineForm = &Magazine;
    }

    void TearDown() override
    {
        // The window goes first, while the random source it searches with is still set. No message
        // may be left at the end: a test that expects one checks it and clears the list.
        Form.reset();
        SetSearchRandom(nullptr);
        EXPECT_THAT(Messages.Shown, testing::IsEmpty());
    }

    /// Shows the window as the program does, and plays the user on it.
    int Open(int kind, const std::function<void(TSEMainForm&)>& script)
    {
        Form->Init(kind, 0);
        // The script runs inside the modal call below, and the scripts here end by closing the
        // window, through Cancel, Escape, OK or a double click. The lambda refers to the script
        // passed in, which need only live as long as this call. What comes back is the window's
        // modal result.
        User.Script = [&](QDialog&) {
            QTRY_VERIFY(!Form->JustShown);
            script(*Form);
        };
        return Form->ShowLibraryBrowser();
    }

    // Slot 0 holds the selected item, slots 1 to 23 the page of results around it.
    QPoint SlotCentre(int slot) const { return Form->Slots[slot].Rect().center(); }

    void Search(const QString& text)
    {
        // The line is emptied first, or the new text would join that of the search before.
        Form->SearchEdtCmb->setFocus();
        Form->SearchEdtCmb->lineEdit()->clear();
        // To the box, as the keyboard's keys come: the box hands them on to its line.
        QTest::keyClicks(Form->SearchEdtCmb, text);
        QTest::keyClick(Form->SearchEdtCmb, Qt::Key_Return);
    }

    TSeededRandom Random{7};
    TMagazineRecorder Magazine;
    TModalUser User;
    std::unique_ptr<TSEMainForm> Form;
};

TEST_F(SearchWindow, AKeywordSearchFillsWholePagesAroundTheBestMatch)
{
    EXPECT_EQ(Open(skImage,
                   [&](TSEMainForm& form) {
                       EXPECT_EQ(form.windowTitle(), "Image Library");
                       EXPECT_EQ(DataLibrary.ResultList.size(), 24) << "the first opening shows a random set";
                       // No item is selected in a random set, so its first entry, the place of the
                       // selected item, is empty.
                       EXPECT_TRUE(DataLibrary.ResultList.front().isEmpty());
                       Search("Animals");
                       EXPECT_EQ(form.NearestTopic->text(), "animals");
                       const QStringList& results = DataLibrary.ResultList;
                       ASSERT_GE(results.size(), 24);
                       // A filled list is the selected item followed by whole pages of 23, so it
                       // has 24, 47 or 70 entries and so on.
                       EXPECT_EQ((results.size() - 1) % 23, 0);
                       EXPECT_EQ(form.SelectedName, results.front());
                       const int record = form.Engine->Find(form.SelectedName);
                       ASSERT_GE(record, 0);
                       EXPECT_EQ(form.Engine->Items()[record].Topic, "animals");
                       EXPECT_EQ(form.NameBar->text(), form.SelectedTitle);
                       EXPECT_EQ(form.PageCount->text(), QString("Page 1 of %1").arg((results.size() - 1) / 23));
                       SaveScreenshot(form.grab().toImage(), "search-animals");

                       // A result list of two pages.
                       QStringList twoPages{QString()};
                       for (int i = 0; i < 46; ++i)
                           twoPages.append(form.Engine->Items()[i].Name);
                       DataLibrary.ResultList = twoPages;
                       // The list was set directly and not by a search, so the window has to be
                       // told to bring its pages and buttons up to date.
                       form.AfterSearch();
                       EXPECT_EQ(form.PageCount->text(), "Page 1 of 2");
                       Click(form.NextPageBtn);
                       EXPECT_EQ(form.Page, 1);
                       EXPECT_EQ(form.PageCount->text(), "Page 2 of 2");
                       EXPECT_TRUE(form.NextPageBtn->Dimmed());
                       // With pages counted from 0, slot s of page p shows entry 23 x p + s. Slot
                       // 23 of the second page is 23 + 23 = 46, the last of the 47 entries.
                       EXPECT_EQ(form.onItem(SlotCentre(23).x(), SlotCentre(23).y()), 46);
                       Click(form.PrevPageBtn);
                       EXPECT_EQ(form.onItem(SlotCentre(1).x(), SlotCentre(1).y()), 1);
                       EXPECT_TRUE(form.PrevPageBtn->Dimmed());
                       form.CancelBtnClick();
                   }),
              mrCancel);
    EXPECT_TRUE(Magazine.Imported.isEmpty());
}

/// One search record, as the record files hold it.
QString SearchRecord(const QString& name, const QString& topic, const QStringList& keywords)
{
    QString text = name + "\r\n" + name + "\r\n1\r\n0\r\n" + topic + "\r\n" + QString::number(keywords.size()) + "\r\n";
    for (const QString& keyword : keywords)
        text += keyword + "\r\n";
    return text;
}

TEST_F(SearchWindow, ResultsAreToppedUpToWholePagesAndTheRandomSetStopsAtTheEngine)
{
    Form->Init(skImage, 0);
    // Ten of the library's own, whose pictures the random set shows.
    QString ten;
    // Taken as text now, because the load below replaces the library's own records.
    for (int i = 0; i < 10; ++i)
        ten += SearchRecord(DataLibrary.ImageSE.Items()[i].Name, "r", {});
    // 30 records of the topic, the first also with the keyword "k" that 20 others share; 50 more share nothing.
    QString records = SearchRecord("deflib/image/t00", "t", {"t", "k"});
    for (int i = 1; i < 30; ++i)
        records += SearchRecord(QString("deflib/image/t%1").arg(i, 2, 10, QChar('0')), "t", {});
    for (int i = 0; i < 20; ++i)
        records += SearchRecord(QString("deflib/image/k%1").arg(i, 2, 10, QChar('0')), "o", {"k"});
    for (int i = 0; i < 50; ++i)
        records += SearchRecord(QString("deflib/image/z%1").arg(i, 2, 10, QChar('0')), "o", {});
    DataLibrary.ImageSE.LoadFromText(records);

    // The topic alone gives 30 results, more than the 24 entries of one page, so 17 more are
    // needed to reach 1 + 2 x 23 = 47. They come from the associations of the first result: t00
    // shares "k" with 20 records. It leads the list because its keyword "t" equals the topic and
    // raises its score above the other 29.
    Form->SearchEssencesKeywords("t");
    // This is a reference, so it follows the list through the searches further down.
    const QStringList& results = DataLibrary.ResultList;
    ASSERT_EQ(results.size(), 47) << "two whole pages";
    EXPECT_EQ(results.front(), "deflib/image/t00");
    for (qsizetype i = 0; i < results.size(); ++i)
        EXPECT_TRUE(results[i].section('/', -1).startsWith(i < 30 ? 't' : 'k')) << results[i].toStdString();
    // The other t records are associations of t00 as well, and the topping up must not list them a
    // second time.
    EXPECT_EQ(QSet<QString>(results.begin(), results.end()).size(), 47);

    // Nothing matches: the first record is shown with its associations.
    Form->SearchEssencesKeywords("nothing");
    EXPECT_THAT(Messages.Shown, testing::ElementsAre("Error: No answers were found!"));
    // TearDown accepts no message, so the expected one is removed here.
    Messages.Shown.clear();
    EXPECT_EQ(results.size(), 24);
    EXPECT_EQ(results.front(), "deflib/image/t00");

    DataLibrary.ImageSE.LoadFromText(ten);
    Form->RandomBtnClick();
    // One empty entry and ten records: the random set repeats no record to fill the page.
    ASSERT_EQ(results.size(), 11);
    EXPECT_TRUE(results.front().isEmpty());
    EXPECT_EQ(QSet<QString>(results.begin(), results.end()).size(), 11);
    EXPECT_EQ(Form->PageCount->text(), "Page 1 of 1");
}

TEST_F(SearchWindow, PagesHoldTwentyThreeResultsAfterTheSelectedItem)
{
    Form->Init(skImage, 0);
    struct TCase {
        int Entries;
        QString Pages;
    };
    // The number of pages is (entries - 1) / 23 rounded up, and at least 1. So 24 entries give 23
    // / 23 = 1, 25 give 24 / 23 and thus 2, and 48 give 47 / 23 and thus 3. The count of found
    // items includes the selected one.
    for (const TCase& test : {TCase{1, "Page 1 of 1"}, TCase{24, "Page 1 of 1"}, TCase{25, "Page 1 of 2"},
                              TCase{47, "Page 1 of 2"}, TCase{48, "Page 1 of 3"}}) {
        SCOPED_TRACE(test.Entries);
        DataLibrary.ResultList = QStringList(test.Entries, "deflib/image/x");
        Form->AfterSearch();
        EXPECT_EQ(Form->PageCount->text(), test.Pages);
        EXPECT_EQ(Form->FoundCount->text(), QString::number(test.Entries));
        EXPECT_TRUE(Form->PrevPageBtn->Dimmed());
        EXPECT_EQ(Form->NextPageBtn->Dimmed(), test.Pages.endsWith(" 1"));
    }
}

TEST_F(SearchWindow, HoveringPreviewsAfterTheDelayAndClicksTellSingleFromDouble)
{
    Open(skImage, [&](TSEMainForm& form) {
        Search("animals");
        // A copy is kept, because the click further down replaces the list it comes from.
        const QString picked = DataLibrary.ResultList[3];
        const QPoint over = SlotCentre(3);
        MoveMouse(&form, over);
        EXPECT_TRUE(form.ActivateSlideshow.Running());
        EXPECT_FALSE(form.PreviewImage->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(form.PreviewImage->isVisible(), 3000);
        EXPECT_EQ(form.PreviewName, picked);
        QTRY_COMPARE(form.PreviewFrame, 19);
        EXPECT_EQ(form.PreviewImage->size(), QSize(120, 120));
        SaveScreenshot(form.grab().toImage(), "search-preview");

        // A single click waits out the click time and then searches from the item clicked.
        QTest::mouseClick(form.PreviewImage, Qt::LeftButton);
        // The first click may yet turn out to be half of a double click, so the selection must not
        // move before the click time is over.
        EXPECT_EQ(form.SelectedName, DataLibrary.ResultList.front()) << "nothing happens at once";
        EXPECT_NE(form.SelectedName, picked);
        QTRY_COMPARE_WITH_TIMEOUT(form.SelectedName, picked, 3000);
        EXPECT_EQ(DataLibrary.ResultList.front(), picked);
        EXPECT_GE(DataLibrary.HistoryList.size(), 2);

        // A double click on a result chooses it.
        const QString second = DataLibrary.ResultList[5];
        MoveMouse(&form, SlotCentre(5) + QPoint(0, -40));
        MoveMouse(&form, SlotCentre(5));
        QTest::mouseDClick(form.windowHandle(), Qt::LeftButton, {}, SlotCentre(5));
        EXPECT_EQ(form.SelectedName, second);
    });
    // The double click also closed the window with OK's effect: the item it chose is the one
    // import.
    ASSERT_EQ(Magazine.Imported.size(), 1);
    // The path is the record's name, a backslash and a file name, so the part before the backslash
    // leads back to the record.
    const int record = DataLibrary.ImageSE.Find(Magazine.Imported.front().section('|', 1).section('\\', 0, 0));
    ASSERT_GE(record, 0);
    EXPECT_EQ(Magazine.Imported.front(), DataLibrary.ImageSE.Items()[record].Title + '|' +
                                             DataLibrary.ImageSE.Items()[record].Name + "\\o1s1c1.BMP");
}

TEST_F(SearchWindow, F1OpensTheHelpTopicOfTheControlUnderThePointer)
{
    Settings::ContextSensitiveHelp = true;
    const QString help = QString::fromUtf8(ReadFileBytes(Settings::HelpFile));
    const TBrowserStandIn browser;
    QStringList topics;
    Open(skImage, [&](TSEMainForm& form) {
        for (QWidget* control : {static_cast<QWidget*>(form.RandomBtn), static_cast<QWidget*>(form.NameBar)}) {
            MoveMouse(control, {5, 5});
            MoveMouse(control, {6, 5});
            // The key goes to the widget with the focus, so the right topic can come only from
            // where the pointer is.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
            topics.append(QString::number(LastHintId));
        }
        QTest::keyClick(&form, Qt::Key_Escape);
    });
    EXPECT_EQ(topics, QStringList({"1100", "1180"}));
    QStringList opened;
    for (const QUrl& page : browser.Opened) {
        EXPECT_EQ(page.toLocalFile(), MatchPathCase(Settings::HelpFile));
        opened.append(page.fragment());
        EXPECT_TRUE(help.contains(QString("id=\"%1\"").arg(page.fragment()))) << "the help file has the topic";
    }
    // Equal lists mean that each key press opened one page, in order, at the place named by the
    // hint's number.
    EXPECT_EQ(opened, topics);
}

TEST_F(SearchWindow, HintsStandOutFromTheirInfoLine)
{
    Open(skImage, [&](TSEMainForm& form) {
        MoveMouse(form.RandomBtn, {5, 5});
        ASSERT_FALSE(form.InfoBar->text().isEmpty());
        // The parent is grabbed so that the ground behind the text is in the picture, and the
        // label's geometry is given in the parent's coordinates.
        QWidget& line = *form.InfoBar->parentWidget();
        EXPECT_GE(InkContrast(line.grab().toImage(), form.InfoBar->geometry()), 4.5);
        SaveScreenshot(form.grab().toImage(), "search-hint");
        QTest::keyClick(&form, Qt::Key_Escape);
    });
}

TEST_F(SearchWindow, CaptionsFitTheirBoxesAndButtonsStandOnOneGround)
{
    Open(skImage, [&](TSEMainForm& form) {
        EXPECT_THAT(CrampedCaptions(form, 2), testing::IsEmpty());
        EXPECT_THAT(ButtonsAcrossEdges(form, form.BackdropBitmap), testing::IsEmpty())
            << "each button stands wholly on one ground: the white field, a box, or the band around them";
        SaveScreenshot(form.grab().toImage(), "search-layout");
        QTest::keyClick(&form, Qt::Key_Escape);
    });
}

TEST_F(SearchWindow, AddedItemsGoToTheMagazineInOrderOnOk)
{
    EXPECT_EQ(Open(skAnimation,
                   [&](TSEMainForm& form) {
                       EXPECT_EQ(form.AddBtn->Caption(), "Add to Animation Magazine");
                       Search("animals");
                       ASSERT_FALSE(form.AddBtn->Dimmed());
                       Click(form.AddBtn);
                       EXPECT_TRUE(form.AddBtn->Dimmed()) << "each title once";
                       // Selects slot 2 as a click there would, but at once, without the wait for
                       // a second click.
                       form.ClickX = SlotCentre(2).x();
                       form.ClickY = SlotCentre(2).y();
                       form.SetClick();
                       EXPECT_FALSE(form.AddBtn->Dimmed());
                       // OK also takes the item selected at that moment. One was added before and
                       // slot 2 is the other, so two arrive.
                       Click(form.ChooseBtn);
                   }),
              mrOk);
    ASSERT_EQ(Magazine.Imported.size(), 2);
    for (const QString& item : Magazine.Imported) {
        const QStringList fields = item.split('|');
        const int record = DataLibrary.AnimSE.Find(fields[1].section('\\', 0, 0));
        ASSERT_GE(record, 0) << item.toStdString();
        EXPECT_EQ(fields[2].toInt(), DataLibrary.AnimSE.Items()[record].Frames);
    }
    // The next opening starts from what was chosen.
    const QString chosenTopic = Form->LastChosenTopic;
    EXPECT_EQ(Open(skAnimation,
                   [&](TSEMainForm& form) {
                       EXPECT_FALSE(DataLibrary.ResultList.front().isEmpty());
                       EXPECT_EQ(form.Engine->Items()[form.Engine->Find(form.SelectedName)].Topic, chosenTopic);
                       // Escape cancels also while the user types in the search box.
                       form.SearchEdtCmb->setFocus();
                       // Keys sent to the window handle reach the box through the focus, as real
                       // ones do, so Escape has to work past the box.
                       QTest::keyClick(form.windowHandle(), 'b');
                       QTest::keyClick(form.windowHandle(), Qt::Key_Escape);
                   }),
              mrCancel);
}

TEST_F(SearchWindow, HistoryKeepsTheLastResultListsAndStepsBackAndForth)
{
    Settings::HistoryLimit = 3;
    // The new limit counts only once Setup has run again.
    Form->Setup();
    Open(skBackground, [&](TSEMainForm& form) {
        EXPECT_TRUE(form.SizeBtn->isHidden());
        std::vector<QStringList> lists;
        for (const char* topic : {"patterns", "scenes", "animals", "food"}) {
            Search(topic);
            lists.push_back(DataLibrary.ResultList);
        }
        // Four searches meet a limit of 3, so the oldest list is dropped and lists[1] to lists[3]
        // stand at indexes 0 to 2. The index is on the newest. Two steps back reach lists[1],
        // where Back dims.
        EXPECT_EQ(DataLibrary.HistoryList.size(), 3);
        EXPECT_EQ(DataLibrary.HistoryIndex, 2);
        EXPECT_TRUE(form.Fwrd->Dimmed());
        Click(form.Back);
        EXPECT_EQ(DataLibrary.ResultList, lists[2]);
        Click(form.Back);
        EXPECT_EQ(DataLibrary.ResultList, lists[1]);
        EXPECT_TRUE(form.Back->Dimmed());
        Click(form.Fwrd);
        EXPECT_EQ(DataLibrary.ResultList, lists[2]);
        EXPECT_FALSE(form.Back->Dimmed());
        form.CancelBtnClick();
    });
}

TEST_F(SearchWindow, TypingFindsTheFirstTopicAndOddKeysChangeNothing)
{
    Open(skImage, [&](TSEMainForm& form) {
        QLineEdit* box = form.SearchEdtCmb->lineEdit();
        form.SearchEdtCmb->setFocus();
        box->clear();
        QTest::keyClicks(form.SearchEdtCmb, "F");
        EXPECT_EQ(box->text(), "f");
        EXPECT_TRUE(form.NearestTopic->text().startsWith("f"));
        EXPECT_FALSE(form.SearchBtn->Dimmed());
        // Brackets are refused and leave the text as it was. The letters after them make "fzzq",
        // which fits no topic, so there is nothing to search for and the button dims.
        QTest::keyClicks(form.SearchEdtCmb, "[]");
        EXPECT_EQ(box->text(), "f");
        QTest::keyClicks(form.SearchEdtCmb, "zzq");
        EXPECT_EQ(form.NearestTopic->text(), "Not Available!");
        EXPECT_TRUE(form.SearchBtn->Dimmed());
        form.CancelBtnClick();
    });
}

TEST_F(SearchWindow, TimersOfIntervalZeroNeverFire)
{
    // Zero has to mean off. A plain Qt timer of interval 0 would fire on each pass through the
    // event loop.
    Settings::ActivateSlideShow = 0;
    Settings::ClickTimer = 0;
    Form->Setup();
    Open(skImage, [&](TSEMainForm& form) {
        const QString centre = DataLibrary.ResultList.front();
        MoveMouse(&form, SlotCentre(4));
        form.FormClick();
        // Events run on for 100 ms, time enough for a timer of interval 0 to show the preview or
        // search from slot 4 if it were started.
        QTest::qWait(100);
        EXPECT_FALSE(form.PreviewImage->isVisible());
        EXPECT_EQ(DataLibrary.ResultList.front(), centre);
        form.CancelBtnClick();
    });
}

TEST(WindowTimer, RepeatsQuickTimersAtAPaceAPersonCanFollow)
{
    int ticks = 0;
    TWindowTimer timer([&] { ++ticks; });
    // An interval of 1 ms is raised to ShortestInterval, so 150 ms hold at most 150 /
    // ShortestInterval ticks, with one more allowed for a wait that runs over. Three ticks or more
    // show that the timer repeats.
    timer.SetInterval(1);
    timer.SetEnabled(true);
    QTest::qWait(150);
    timer.SetEnabled(false);
    EXPECT_GE(ticks, 3);
    EXPECT_LE(ticks, 150 / TWindowTimer::ShortestInterval + 1);
    timer.SetInterval(0);
    timer.SetEnabled(true);
    EXPECT_FALSE(timer.Running());
}

} // namespace
