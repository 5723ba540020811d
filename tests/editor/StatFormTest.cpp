/*
 * Checks the statistics window by itself and as the end of the two menu commands that show it, the
 * performance estimate and the HTML export. The window is modal, so a test first stores a script
 * in User, which works the window while the command is still running; what must be checked later
 * is copied out to local variables. Files are laid out below Root, and the export tests put a page
 * template there first.
 */
#include "editor/ui/ExportCommands.h"
#include "editor/ui/Main.h"
#include "editor/ui/StatFormUnit.h"
#include "foundation/Files.h"
#include "foundation/Settings.h"
#include "foundation/WorkFolder.h"
#include "tests/support/Cards.h"
#include "tests/support/Dialogs.h"

#include <QDir>

namespace {

class StatForm : public TCardTest {
protected:
    // The template and the player script that the tests write below Root are looked up from the
    // application's folder.
    StatForm() { Settings::ApplicationDir = Root; }

    /// The texts that the window shows, by label.
    static QMap<QString, QString> Shown(const TStatForm& form)
    {
        QMap<QString, QString> texts;
        for (const QLabel* label : form.findChildren<QLabel*>()) {
            // Labels without a name cannot be a key. A hidden label is left out, so looking it up
            // gives an empty text.
            if (!label->objectName().isEmpty() && label->isVisibleTo(&form))
                texts[label->objectName()] = label->text();
        }
        return texts;
    }

    TModalUser User;
};

TEST_F(StatForm, ShowsTheWorkedOutTimesOfTheExportFolder)
{
    // The picture and the sound make 40960 bytes, or 20 KB for each of the two scenes. With the 2
    // KB page and the 10 KB zip that is 32 KB, which fits Netscape's 32 seconds at 1 KB a second;
    // the 8 KB cab in place of the zip fits Explorer's 30.
    for (const auto& [name, size] : std::initializer_list<std::pair<const char*, int>>{
             {"a.gif", 30000}, {"b.au", 10960}, {"card.html", 2048}, {"p.zip", 10240}, {"p.cab", 8192}})
        WriteFile(QString("web/card/") + name, QByteArray(size, 'x'));
    QMap<QString, QString> texts;
    User.Script = [&](QDialog& dialog) {
        auto& form = static_cast<TStatForm&>(dialog);
        texts = Shown(form);
        SaveScreenshot(form.grab().toImage(), "StatForm");
        // Comparing y with itself leaves only x under test: 347 - 150 + 27 = 224.
        EXPECT_EQ(form.BtnOk->pos(), QPoint(347 - 150 + 27, form.BtnOk->y()));
        QTest::keyClick(&dialog, Qt::Key_Return);
    };

    ShowStatistics(Root + "web/card.html", 2, true);

    EXPECT_EQ(texts.value("LabelNetscapeWeight14"), "32");
    EXPECT_EQ(texts.value("LabelExplorerWeight14"), "30");
    EXPECT_EQ(texts.value("LabelNetscapeWeight28"), "16");
    EXPECT_EQ(texts.value("LabelExplorerWeight28"), "15");
    EXPECT_EQ(texts.value("LabelNetscapeWeight33"), "32");
    EXPECT_EQ(texts.value("LabelExplorerWeight33"), "30");
    EXPECT_EQ(texts.value("AverageSceneTime"), "10");
    EXPECT_EQ(texts.value("LabelGrade"), "fast");
    EXPECT_EQ(texts.value("StdLabelTitle"), "your Vorlane has been successfully exported");
}

TEST_F(StatForm, HidesTheTitleOfAnEstimateAndOpensTheWebPage)
{
    TStatForm form;
    int opened = 0;
    // Counting in place of the real action keeps the click from opening a browser.
    form.OpenWebSite = [&] { ++opened; };
    User.Script = [&](QDialog&) {
        EXPECT_FALSE(form.StdLabelTitle->isVisible());
        EXPECT_EQ(form.LabelGrade->text(), "fast");
        Click(form.LabelWeb);
    };

    form.Execute(Root + "nothing/", 1, false);

    EXPECT_EQ(opened, 1);
    EXPECT_EQ(form.AverageSceneTime->text(), "1");
}

TEST_F(StatForm, EstimatedPerformanceShowsTheScratchExportAndRemovesIt)
{
    WriteFile("Data/htmlTemp.htm", "<p>[Card description field]</p>\r\n");
    WriteFile("Classes/VorlanesPlayer.js", QByteArray(4096, 'j'));
    TMainForm window;
    Place(MakeImage("box"));
    QString netscape;
    User.Script = [&](QDialog& dialog) {
        netscape = static_cast<TStatForm&>(dialog).LabelNetscapeWeight[0]->text();
        // The exported page has to exist as long as the window is open; the last line of the test
        // expects the whole folder to be gone.
        EXPECT_TRUE(QFileInfo::exists(WorkDir + "XXX/XXX.html"));
    };

    window.findChild<QAction*>("MenuFile_Performance")->trigger();

    EXPECT_EQ(netscape, "4"); // The player's 4096 bytes alone take four seconds at 14.4.
    EXPECT_FALSE(QFileInfo::exists(WorkDir + "XXX"));
}

TEST_F(StatForm, ExportAsHtmlWritesWhereTheUserChoseAndReportsIt)
{
    WriteFile("Data/htmlTemp.htm", "<p>[Card description field]</p>\r\n");
    WriteFile("Classes/VorlanesPlayer.js", "x");
    TMainForm window;
    QString asked;
    ExportFileChooser() = [&](QWidget*, const QString& title, const QString&, const QString&) {
        asked = title;
        return Root + "web/my banner.html";
    };
    // The chooser outlives the test, but the function stored in it refers to a local variable
    // here, so it must be taken out again even when an assertion ends the test early.
    const auto restore = qScopeGuard([] { ExportFileChooser() = {}; });
    bool titled = false;
    User.Script = [&](QDialog& dialog) { titled = static_cast<TStatForm&>(dialog).StdLabelTitle->isVisible(); };
    Messages.Answer = mrOk;

    window.findChild<QAction*>("MenuFile_Export")->trigger();

    EXPECT_EQ(asked, "Save Export Directory");
    ASSERT_EQ(Messages.Shown.size(), 1);
    EXPECT_TRUE(Messages.Shown[0].startsWith("Confirm: ")) << Messages.Shown[0].toStdString();
    // The export gets a folder of its own, named like the page, and the space becomes an
    // underscore. The folder remembered for next time is the chosen one, web/, not the new one
    // inside it.
    EXPECT_TRUE(QFileInfo::exists(Root + "web/my_banner/my_banner.html"));
    EXPECT_TRUE(titled);
    EXPECT_EQ(Settings::HtmlDir, Root + "web/");
}

TEST_F(StatForm, NoExportIsWrittenIntoAWorkingFolderOfAnyRun)
{
    WriteFile("Data/htmlTemp.htm", "<p>[Card description field]</p>\r\n");
    const QString other = QFileInfo(WriteFile("Tmp7C/Temp", {})).path() + '/'; // Another instance's.
    TMainForm window;
    QString chosen;
    // Reads the variable by reference, so one chooser serves both rounds of the loop.
    ExportFileChooser() = [&](QWidget*, const QString&, const QString&, const QString&) { return chosen; };
    const auto restore = qScopeGuard([] { ExportFileChooser() = {}; });
    Settings::HtmlDir = Root + "html/";
    for (const QString& folder : {WorkDir, other}) {
        SCOPED_TRACE(folder.toStdString());
        Messages.Shown.clear();
        chosen = folder + "banner.html";
        window.findChild<QAction*>("MenuFile_Export")->trigger();
        EXPECT_FALSE(QFileInfo::exists(folder + "banner"));
        // A refused folder must not be remembered as the place for the next export.
        EXPECT_EQ(Settings::HtmlDir, Root + "html/");
        EXPECT_THAT(Messages.Shown, testing::ElementsAre("Error: " + chosen +
                                                         " lies in a working folder of Vorlanes, which is deleted "
                                                         "when Vorlanes ends\r\nPlease choose another folder"));
    }
}

} // namespace
