/*
 * Checks small services that do not depend on each other: hint texts found by number, the line
 * that shows them, colour and geometry helpers, and the free-space checks. State such as
 * InfoBarLines and HintsEnabled is global, so a test sets it before it calls. Results are read
 * from return values, from a recording line or from Messages.Shown.
 */
#include "foundation/Colors.h"
#include "foundation/DiskSpace.h"
#include "foundation/Hints.h"
#include "foundation/Startup.h"
#include "tests/support/Fixtures.h"

using SharedServices = TProgramTest;

TEST_F(SharedServices, HintsAreLookedUpByNumber)
{
    // The first line with a number wins, so "1;Late;x" is ignored. Later semicolons stay in the
    // text, and a blank title drops out together with its dash.
    LoadInfoBar(
        WriteFile("Data/infobar.txt", "!1;comment;x\n\n  \nbad;x;y\n1;Play;Go; now\n2; ;Alone\n3;Short\n1;Late;x"));
    const std::pair<int, QString> cases[] = {{1, "Play - Go; now"}, {2, "Alone"}, {3, "Short"}, {4, ""}, {0, ""}};
    for (const auto& [id, text] : cases)
        EXPECT_EQ(GetHintText(id), text);
}

TEST_F(SharedServices, AnInfoLineIsRewrittenOnlyWhenItHasSomethingNewToSay)
{
    struct {
        void setText(const QString& text) { Written.append(text); }
        QStringList Written;
    } line;
    InfoBarLines = QStringList{"1;one", "2;two"};
    HintsEnabled = true;
    ShowHintText(&line, 1);
    ShowHintText(&line, 1);
    ShowInfoText(&line, "news");
    // The line shows "news" by now, so hint 1 is new again and is written a second time.
    ShowHintText(&line, 1);
    HintsEnabled = false;
    ShowHintText(&line, 2);
    ShowInfoText(&line, "unheard");
    EXPECT_EQ(line.Written, QStringList({"one", "news", "one"}));
}

TEST_F(SharedServices, ColorsAndDistances)
{
    EXPECT_EQ(ColorToJavaRGB(0x02112233), 0x332211);
    // 0xFFFFFF - 0x80808D is 0x7F7F72, but the inverse of 0x808080 would be nearly the same grey,
    // so black is expected there.
    for (const auto& [color, contrast] : {std::pair(0x808080, 0), {0xFFFFFF, 0}, {0, 0xFFFFFF}, {0x80808D, 0x7F7F72}})
        EXPECT_EQ(ContrastColor(color), contrast);
    EXPECT_EQ(PointDistance({0, 0}, {-3, 4}), 5);
    // The root of 8 is about 2.83; the fraction is dropped.
    EXPECT_EQ(PointDistance({0, 0}, {2, 2}), 2);
    EXPECT_TRUE(SameRect(NormalizeRect({5, 1, 2, -4}), {2, -4, 5, 1}));
}

TEST_F(SharedServices, TooLittleDiskSpaceStopsAnExportOrTheStart)
{
    const auto freeBytes = [](qint64 bytes) { return [bytes](const QString&) { return bytes; }; };
    // True means too little space. A folder that does not exist yet must not count as a full disk.
    EXPECT_FALSE(CheckDiskSpaceForSaving(Root + "not/made/yet/page.html"));
    EXPECT_FALSE(CheckDiskSpaceForSaving(Root, freeBytes(50'000)));
    EXPECT_TRUE(CheckDiskSpaceForSaving(Root, freeBytes(49'999)));
    EXPECT_EQ(Messages.Shown,
              QStringList("Error: Not enough disk space for saving Vorlanes\n" + QDir::toNativeSeparators(Root)));

    CheckDiskSpaceForRun(Root, freeBytes(15'000'000));
    try {
        CheckDiskSpaceForRun(Root, freeBytes(14'999'999));
        ADD_FAILURE();
    } catch (const EStartCheckFailed& failure) {
        EXPECT_EQ(failure.Status, 2);
        EXPECT_STREQ(failure.what(), "Vorlanes needs at least 15Mb of disk space to run");
    }
}
