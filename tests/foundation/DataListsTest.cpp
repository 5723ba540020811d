/*
 * Checks the loaders that fill the program's global lists from small text files, the per-size
 * tables of the player's fonts, and the ways a failed start ends. The list tests write a data file
 * below the fixture's root, call the loader and compare the global it filled. The failure tests
 * watch the exception or exit code, the captured standard error and the messages the fixture
 * recorded.
 */
#include "foundation/DataLists.h"

#include "foundation/Files.h"
#include "foundation/PlayerFonts.h"
#include "foundation/Settings.h"
#include "foundation/Startup.h"
#include "tests/support/Fixtures.h"

#include <QGuiApplication>
#include <QTimer>

using DataLists = TProgramTest;
using testing::ElementsAre;

TEST_F(DataLists, ShortFontLinesRepeatTheirLastPart)
{
    LoadFontList();
    EXPECT_THAT(FontList, ElementsAre(TFontNames{"Times New Roman", "Times", "Times"}));

    // An empty part is dropped before the last one is repeated: "A::Courier" leaves A and Courier,
    // and Courier then fills the third place too.
    WriteFile("Data/Fonts.txt", "Arial:Plain:Helvetica\r\nSolo\r\nA::Courier\r\n");
    LoadFontList();
    EXPECT_THAT(FontList, ElementsAre(TFontNames{"Arial", "Plain", "Helvetica"}, TFontNames{"Solo", "Solo", "Solo"},
                                      TFontNames{"A", "Courier", "Courier"}));
}

TEST_F(DataLists, CursorLinesThatCannotBeReadAreSkipped)
{
    WriteFile("Data/cursor.txt", "hand\t3\r\nno tab\r\nbad\tx\r\n");
    LoadCursorList();
    EXPECT_THAT(CursorList, ElementsAre(TCursorEntry{"deflib/cursors/hand", 3}));
}

TEST_F(DataLists, CustomColorsStartWhiteAndSurviveARunEvenInAReadOnlyInstallation)
{
    // The second folder is not there to be written, so saving and loading must both turn to the
    // folder that WritableDirFor names.
    for (const QString& dataDir : {Root + "Data/", QString("/nowhere/Data/")}) {
        Settings::DataDir = dataDir;
        LoadCustomColors();
        ASSERT_EQ(CustomColors.size(), 16);
        EXPECT_EQ(CustomColors.last(), "ColorP=FFFFFF");
        // The index picks the letter, so 1 is ColorB and 15 is ColorP, and the value is written as
        // six hexadecimal digits.
        SetCustomColor(1, 0x00AB12);
        SaveCustomColors();
        CustomColors.clear();
        LoadCustomColors();
        EXPECT_EQ(GetCustomColor(1), 0x00AB12);
        EXPECT_EQ(ReadTextLines(WritableDirFor(dataDir) + "CostumColors.txt").at(1), "ColorB=00AB12");
    }
}

TEST_F(DataLists, ThePlayerFontTablesRiseThroughTheMeasuredValues)
{
    LoadJavaFontTables();
    const std::pair<TIntArray, std::vector<int>> tables[] = {
        {JavaFontSizes["TimesRoman"], {1, 2, 4, 5, 5, 6, 8, 10, 12, 12, 14, 16, 16, 17, 18, 20, 118, 233, 310}},
        {JavaFontSizes["Courier"], {1, 3, 3, 4, 6, 7, 8, 8, 12, 12, 14, 15, 16, 17, 17, 18, 107, 215, 306}},
        {JavaFontSizes["Helvetica"], {1, 2, 4, 5, 6, 6, 7, 10, 12, 13, 14, 15, 16, 16, 17, 19, 115, 230, 310}},
        {JavaFontMetrics["TimesRoman"], {1, 2, 3, 4, 4, 5, 6, 8, 10, 10, 11, 12, 12, 13, 13, 15, 90, 180, 241}},
        {JavaFontMetrics["Courier"], {1, 2, 2, 3, 4, 5, 6, 6, 9, 9, 11, 12, 12, 13, 13, 14, 80, 160, 225}},
        {JavaFontMetrics["Helvetica"], {1, 2, 3, 4, 5, 5, 6, 8, 9, 10, 11, 12, 13, 13, 14, 15, 90, 179, 244}},
    };
    for (const auto& [table, measured] : tables) {
        std::vector<int> found;
        // Samples sizes 1 to 16, 100, 200 and 270, which makes the 19 numbers of each measured
        // row. Between the samples a step may only be 0, 1 or 2, so a table can neither fall nor
        // jump unnoticed.
        for (int size = 1; size <= 270; ++size) {
            if (size <= 16 || size % 100 == 0 || size == 270)
                found.push_back(table[size]);
            if (size > 16) {
                EXPECT_THAT(table[size] - table[size - 1], testing::AnyOf(0, 1, 2)) << size;
            }
        }
        EXPECT_EQ(found, measured);
    }
}

TEST_F(DataLists, AScreenWithTooFewColorsEndsTheStartOrTheRun)
{
    Settings::DataDir = INSTALLATION_DIR "Data/";
    try {
        InitData(8);
        ADD_FAILURE();
    } catch (const EStartCheckFailed& failure) {
        EXPECT_EQ(failure.Status, 4);
        EXPECT_STREQ(failure.what(), "Vorlanes works in 16 bit color mode and higher only");
    }

    // The timer fires only once exec() runs the event loop. Called directly, the warning would
    // come before there is a loop to end, and exec() would not return its code.
    QTimer::singleShot(0, WarnDisplayChange);
    testing::internal::CaptureStderr();
    EXPECT_EQ(QGuiApplication::exec(), 5);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Vorlanes: Due to change of resolution, please relaunch Vorlanes\n");
    EXPECT_EQ(Messages.Shown, QStringList("Due to change of resolution, please relaunch Vorlanes"));
}

TEST_F(DataLists, AFailedStartIsWrittenOutAndShownInABoxThatTheScreenCanShow)
{
    const std::pair<TExitStatus, QString> failures[] = {
        {esColorDepth, "few colours"}, {esStartFailed, "broken"}, {esMissingFile, "missing"}};
    // Only the missing file gets "Error: " in front of its message, while standard error carries
    // the bare text for all three.
    for (const auto& [status, text] : failures) {
        testing::internal::CaptureStderr();
        ShowStartFailure(status, text);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "Vorlanes: " + text.toStdString() + "\n");
    }
    EXPECT_EQ(Messages.Shown, QStringList({"few colours", "broken", "Error: missing"}));
}
