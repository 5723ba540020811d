/*
 * Checks how the settings arise from the machine's registry file, the user's own file and the
 * built-in defaults. A test changes values in Machine or in a user hive, calls Reload, and
 * compares the globals of the namespace Settings. Values only take effect after a reload, since
 * LoadSettings reads the files and not the registry objects held here.
 */
#include "foundation/Settings.h"

#include "foundation/Files.h"
#include "foundation/LibraryList.h"
#include "foundation/WorkFolder.h"
#include "platform/Registry.h"
#include "tests/support/Fixtures.h"

#include <QFileInfo>

using namespace Settings;

namespace {

class SettingsLoad : public TProgramTest {
protected:
    // Writes Machine out first, as LoadSettings would otherwise see the old file. Values stay in
    // Machine between calls, so a test with several reloads builds on its earlier steps.
    void Reload()
    {
        ASSERT_TRUE(Machine.SaveToFile(Root + "machine.reg"));
        LoadSettings(Root);
    }

    TRegistry Machine{TRegistry::LocalMachine};
};

TEST_F(SettingsLoad, AnEmptyRegistryGivesTheDefaultsAndCreatesTheUsersKey)
{
    // Nothing is written or reloaded here, so these are the values that stand once the fixture is
    // set up.
    EXPECT_EQ(ApplicationDir, Root);
    EXPECT_EQ(DataDir, Root + "Data/");
    EXPECT_EQ(CardOpenDir, Root + "My Vorlanes");
    EXPECT_EQ(Language, "ENGLISH");
    EXPECT_FALSE(SearchEnabled);
    EXPECT_TRUE(LibNames.isEmpty());
    EXPECT_EQ(PlayTimer, 40);
    EXPECT_EQ(PathLoop, -1);
    // The key is the last line of the file, so it was created without any values below it.
    EXPECT_EQ(ReadTextLines(Sandbox.filePath("config/Keldor Software/Vorlanes/1.0/user.reg")).last(),
              "[HKEY_CURRENT_USER\\SOFTWARE\\Keldor Software\\Vorlanes\\1.0]");
}

TEST_F(SettingsLoad, FoldersAreRelativeToTheInstallationUnlessAbsolute)
{
    // Backslashes become slashes, a closing slash is added unless there is one, and an empty entry
    // means the installation folder itself.
    const std::pair<QString, QString> cases[] = {
        {"Other\\Lists", Root + "Other/Lists/"}, {"", Root}, {"/opt/lists", "/opt/lists/"}, {"/opt/x/", "/opt/x/"}};
    Machine.WriteString(ProductKey + "JAVA", "HtmlTemplate", "page.htm");
    for (const auto& [stored, folder] : cases) {
        Machine.WriteString(ProductKey + "DIRECTORY", "Data", stored);
        Reload();
        EXPECT_EQ(DataDir, folder);
        // The template is looked for in the installation's Data folder, even when the data folder
        // is moved elsewhere.
        EXPECT_EQ(HtmlTemplate, Root + "Data/page.htm");
    }
}

TEST_F(SettingsLoad, AnInstallationThatCannotBeWrittenSendsTheUsersFilesToTheirDataFolder)
{
    Machine.WriteString(ProductKey + "DIRECTORY", "ApplicationDir", "/nowhere/vorlanes");
    Reload();
    const QString userData = Sandbox.filePath("share/Keldor Software/Vorlanes/");
    EXPECT_EQ(ApplicationDir, "/nowhere/vorlanes/");
    EXPECT_TRUE(WorkDir.startsWith(userData + "Tmp"));
    // The work folder must really exist, with its Temp file in it, and not just be a name.
    EXPECT_TRUE(QFileInfo::exists(WorkDir + "Temp"));
    EXPECT_EQ(HtmlDir, userData + "My HTML Files");
}

TEST_F(SettingsLoad, ValuesCountOnlyWithTheirOwnTypeAndInTheirOwnHive)
{
    // Any text turns SearchEnabled on, even "0", while PlayTimer ignores text and keeps 40. Of a
    // number used as a switch only the low byte counts: 0x100 is off and 0x102 is on. StageWidth
    // in the machine's hive and UndoMaxCount in the user's stand in the wrong place and change
    // nothing.
    Machine.WriteString(ProductKey + "EDITOR", "SearchEnabled", "0");
    Machine.WriteString(ProductKey + "EDITOR", "PlayTimer", "10");
    Machine.WriteInteger(ProductKey + "EDITOR", "ShowStartup", 0x100);
    Machine.WriteInteger(ProductKey + "EDITOR", "PlayFromFrame", 0x102);
    Machine.WriteInteger(ProductKey + "EDITOR", "StageWidth", 1);
    TRegistry user(TRegistry::CurrentUser);
    user.WriteInteger(ProductKey + "EDITOR", "UndoMaxCount", 99);
    ASSERT_TRUE(user.SaveToFile(UserHivePath()));
    Reload();

    EXPECT_TRUE(SearchEnabled);
    EXPECT_EQ(PlayTimer, 40);
    EXPECT_FALSE(ShowStartup);
    EXPECT_TRUE(PlayFromFrame);
    EXPECT_EQ(StageWidth, 468);
    EXPECT_EQ(UndoMaxCount, 10);
}

TEST_F(SettingsLoad, TheRegistrysLibrariesReplaceThoseOfTheListFile)
{
    WriteFile("Data/LIBS.TXT", "old\r\n\r\n");
    Machine.WriteString(ProductKey + "EDITOR", "SearchEnabled", "yes");
    Machine.WriteString(ProductKey + "DIRECTORY", "searchLibrary", "Library\\Media");
    Reload();
    EXPECT_EQ(LibNames, QStringList({"deflib", "old"}));
    // The folder lists run parallel to LibNames, so a library without a folder still holds its
    // place with an empty entry.
    EXPECT_EQ(LibDirs[lkLibrary], QStringList({Root + "Library/Media/", ""}));

    // The bare key is enough to put the list file aside, even with no library below it.
    Machine.CreateKey(ProductKey + "LIBRARIES");
    Reload();
    EXPECT_EQ(LibNames, QStringList("deflib"));

    Machine.WriteString(ProductKey + "LIBRARIES\\zoo", "Preview", "/media/zoo");
    Machine.WriteString(ProductKey + "LIBRARIES\\Cars", "Preview", "cars");
    Reload();
    // Cars was written after zoo but comes before it, so the order is not that of writing; deflib
    // stays in front.
    EXPECT_EQ(LibNames, QStringList({"deflib", "Cars", "zoo"}));
    EXPECT_EQ(LibDirs[lkPreview], QStringList({"", Root + "cars/", "/media/zoo/"}));
}

TEST_F(SettingsLoad, ThePreferencesOfOneRunAreTheDefaultsOfTheNext)
{
    StageColor = 0x123456;
    BorderVisible = true;
    FormLeft = -20;
    FontName = "Courier New";
    ImportDir = "/home/zoë/\"pictures\"";
    SavePreferences();
    // Wipes the values from memory, so that what Reload brings back can only come from the saved
    // file.
    SetDefaultPreferences();
    Reload();

    EXPECT_EQ(StageColor, 0x123456);
    EXPECT_TRUE(BorderVisible);
    EXPECT_EQ(FormLeft, -20);
    EXPECT_EQ(FontName, "Courier New");
    EXPECT_EQ(ImportDir, "/home/zoë/\"pictures\"");
}

} // namespace
