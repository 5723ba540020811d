/*
 * Checks how working folders are cleaned up, emptied and guarded. A working folder is known by its
 * name, Tmp and some hexadecimal digits, together with a lock file named Temp; a held lock marks a
 * run that is still going. The tests build look-alikes under Root, call the cleanup, the reset or
 * a path check, and then look at what is left on disk and at Messages.Shown.
 */
#include "foundation/WorkFolder.h"

#include "platform/FileLock.h"
#include "tests/support/Fixtures.h"

#include <QDir>

using WorkFolder = TProgramTest;

TEST_F(WorkFolder, CleanupTakesOnlyTheFoldersOfEndedRuns)
{
    // The folders that stay each fail one condition: Live is not hexadecimal, Tmp has no digits,
    // 12345 has too many, .bak follows the digits, and the lock of Tmp0B is held.
    const struct {
        QString Name;
        bool Locked; // holds the lock file that every run makes in its folder
        bool Stays;
    } folders[] = {{"Tmp1A", true, false},
                   {"tmpff0", true, false},
                   {"TmpLive", true, true},
                   {"Tmp", true, true},
                   {"Tmp12345", true, true},
                   {"Tmp1A.bak", true, true},
                   {"Tmp0B", true, true},
                   // Named like a working folder but without its lock file: the user's own.
                   {"TmpAB", false, true}};
    for (const auto& folder : folders) {
        if (folder.Locked)
            WriteFile(folder.Name + "/Temp", {});
        WriteFile(folder.Name + "/Image/ball.bmp", "x");
    }
    QDir(Root).mkdir("Tmp2E"); // A run that ended before it made its lock file leaves nothing to keep.
    // Must stay alive during CleanupTempFolders: a released lock would make Tmp0B look like an
    // ended run.
    TFileLock runningInstance;
    ASSERT_TRUE(runningInstance.Acquire(Root + "Tmp0B/Temp"));
    // The link is named like a working folder and leads to a folder with a lock file. Following it
    // would empty TmpLive.
    QFile::link(Root + "TmpLive", Root + "Tmp00C");

    CleanupTempFolders(Root);

    for (const auto& folder : folders) {
        EXPECT_EQ(QDir(Root + folder.Name).exists(), folder.Stays) << folder.Name.toStdString();
        EXPECT_EQ(QFile::exists(Root + folder.Name + "/Image/ball.bmp"), folder.Stays) << folder.Name.toStdString();
    }
    EXPECT_FALSE(QDir(Root + "Tmp2E").exists());
    EXPECT_TRUE(QDir(WorkDir).exists());
}

TEST_F(WorkFolder, EmptyingKeepsTheLockAndNeverFollowsALink)
{
    const QString precious = WriteFile("Photos/wedding.bmp", "x");
    const QString folder = WorkDir;
    // A file named Temp is spared at the top of the folder, not deeper down, and the hidden folder
    // must not keep Preview from being removed.
    WriteFile(QDir(Root).relativeFilePath(folder) + "/Preview/.hidden/Temp", "x");
    QFile::link(Root + "Photos", folder + "link");

    ResetWorkFolder();
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList({"Animation", "Image", "Sound", "Temp"}));
    EXPECT_TRUE(TFileLock::IsHeld(folder + "Temp"));
    EXPECT_TRUE(QFile::exists(precious));

    FinalizeGlobals();
    EXPECT_FALSE(QDir(folder).exists());
}

TEST_F(WorkFolder, AMissingPathIsReported)
{
    EXPECT_TRUE(CheckPathExists(Root + "DATA/"));
    EXPECT_FALSE(CheckPathExists(Root + "gone"));
    EXPECT_EQ(Messages.Shown, QStringList("Error: Can not find " + Root + "gone"));
}

TEST_F(WorkFolder, NoFileOfTheUsersMayLieInAWorkingFolderOfAnyRun)
{
    const QString live = QDir(Root).relativeFilePath(WorkDir) + '/';
    WriteFile("Tmp7C/Temp", {}); // Another instance's, or one of an ended run.
    WriteFile("Tmp7D/Image/x", "no lock file: a folder of the user's");
    WriteFile("Tmpfiles/Temp", {});
    WriteFile("Cards/card.tvk", "x");
    QFile::link(WorkDir, Root + "Cards/shortcut");
    // A path is judged by where it would end up, so folders still to be made and links are seen
    // through. Tmp7C counts because of its lock file, though nobody holds it here. Tmpfiles has
    // one too, but its name is not hexadecimal.
    const std::pair<QString, bool> cases[] = {
        {live + "card.tvk", true},    {live + "Image/new/card.tvk", true}, {live, true},
        {"Tmp7C/card.tvk", true},     {"Cards/shortcut/card.tvk", true},   {"Tmp7D/card.tvk", false},
        {"Tmpfiles/card.tvk", false}, {"Cards/card.tvk", false},           {"Cards/new/card.tvk", false},
        {"card.tvk", false},
    };
    for (const auto& [path, refused] : cases) {
        Messages.Shown.clear();
        EXPECT_EQ(CheckOutsideWorkFolders(Root + path), !refused) << path.toStdString();
        EXPECT_EQ(Messages.Shown,
                  refused ? QStringList("Error: " + Root + path +
                                        " lies in a working folder of Vorlanes, which is deleted when Vorlanes ends\r\n"
                                        "Please choose another folder")
                          : QStringList())
            << path.toStdString();
    }
}
