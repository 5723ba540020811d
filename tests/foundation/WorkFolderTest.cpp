#include "foundation/WorkFolder.h"

#include "platform/FileLock.h"
#include "tests/support/Fixtures.h"

#include <QDir>

using WorkFolder = TProgramTest;

TEST_F(WorkFolder, CleanupTakesOnlyTheFoldersOfEndedRuns)
{
    const std::pair<QString, bool> staysByName[] = {{"Tmp1A", false}, {"tmpff0", false},  {"TmpLive", true},
                                                    {"Tmp", true},    {"Tmp12345", true}, {"Tmp1A.bak", true},
                                                    {"Tmp0B", true}};
    for (const auto& [name, stays] : staysByName) {
        WriteFile(name + "/Temp", {});
        WriteFile(name + "/Image/ball.bmp", "x");
    }
    TFileLock runningInstance;
    ASSERT_TRUE(runningInstance.Acquire(Root + "Tmp0B/Temp"));
    QFile::link(Root + "TmpLive", Root + "Tmp00C");

    CleanupTempFolders(Root);

    for (const auto& [name, stays] : staysByName) {
        EXPECT_EQ(QDir(Root + name).exists(), stays) << name.toStdString();
        EXPECT_EQ(QFile::exists(Root + name + "/Image/ball.bmp"), stays) << name.toStdString();
    }
    EXPECT_TRUE(QDir(WorkDir).exists());
}

TEST_F(WorkFolder, EmptyingKeepsTheLockAndNeverFollowsALink)
{
    const QString precious = WriteFile("Photos/wedding.bmp", "x");
    const QString folder = WorkDir;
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
