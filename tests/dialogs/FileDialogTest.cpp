/*
 * Checks how the file dialog turns its filter text into Qt's form, which folder it opens in and
 * what it lists there. Some tests ask the helper functions directly; the others go through Open,
 * which runs the modal dialog with a script that notes what it shows. Working folders, this
 * program's own and those of other instances, must be neither opened nor listed.
 */
#include "foundation/ui/FileDialog.h"

#include "foundation/Files.h"
#include "foundation/Settings.h"
#include "foundation/WorkFolder.h"
#include "platform/Registry.h"
#include "tests/support/Dialogs.h"
#include "tests/support/Fixtures.h"

#include <QLineEdit>
#include <QListView>

namespace {

class FileDialog : public TProgramTest {
protected:
    /// What the dialog shows when it opens.
    struct TOpened {
        QString Folder;
        QString Name;
        QStringList Listed;
    };

    /// Opens the dialog and notes what it shows, once `present`, an entry of its folder, is listed (when one is named).
    TOpened Open(const QString& folder, const QString& name, const QString& present)
    {
        TOpened opened;
        // Has to be set before Run, which returns only when the dialog has closed. The script
        // fills opened by reference, so it is complete by then.
        User.Script = [&](QDialog& shown) {
            auto& dialog = static_cast<QFileDialog&>(shown);
            opened.Folder = dialog.directory().absolutePath();
            // These are the object names inside Qt's own dialog, so the look-up relies on that one
            // being shown and not the platform's.
            opened.Name = dialog.findChild<QLineEdit*>("fileNameEdit")->text();
            const auto* list = dialog.findChild<QListView*>("listView");
            // Reads the model anew at each call, as the entries arrive while the dialog is open.
            const auto listed = [&] {
                QStringList names;
                for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row)
                    names.append(list->model()->index(row, 0, list->rootIndex()).data().toString());
                return names;
            };
            // The folder is read in the background; what it holds besides comes in the same pass.
            if (!present.isEmpty()) {
                EXPECT_TRUE(QTest::qWaitFor([&] { return listed().contains(present); }));
                QTest::qWait(100);
                opened.Listed = listed();
            }
            SaveScreenshot(dialog.grab().toImage(), "FileDialog");
        };
        TFileDialog dialog(nullptr, "Save", folder, name);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // The script chooses no file, so the dialog has to end with an empty result.
        EXPECT_TRUE(dialog.Run().isEmpty());
        return opened;
    }

    TModalUser User;
};

TEST(FileDialogFilters, ShowEachNameWithItsPatternsOnce)
{
    // Name and patterns alternate between the bars. Semicolons become spaces, and a name that
    // already holds its pattern does not get it twice.
    const struct {
        QString Filter;
        QStringList Shown;
    } cases[] = {
        {"Bitmap Files|*.bmp|JPEG Files|*.jpg;*.jpeg", {"Bitmap Files (*.bmp)", "JPEG Files (*.jpg *.jpeg)"}},
        {"Sounds (*.wav)|*.wav|All Files|*", {"Sounds (*.wav)", "All Files (*)"}},
        {"Project File (*.tvk)|*.tvk", {"Project File (*.tvk)"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FileDialogFilters(c.Filter), c.Shown) << c.Filter.toStdString();
}

TEST_F(FileDialog, OpensInItsFolderMadeWhenItIsADefaultAndNeverInAWorkingFolder)
{
    WriteFile("Tmp7C/Temp", {}); // Another instance's.
    const QString file = WriteFile("In/sun.bmp", "x");
    const QString root = QDir::cleanPath(Root);
    // The default folders are made when they are missing. Another missing folder gives way to the
    // installation folder and is not made, a file stands for the folder it lies in, a place in a
    // working folder leads to the installation folder, and an empty name leads to the home folder.
    const struct {
        QString Folder;
        QString Opens;
        bool Made;
    } cases[] = {
        {Settings::CardSaveDir, Root + "My Vorlanes", true},
        {Settings::HtmlDir, Root + "My HTML Files", true},
        {Settings::PathDir, Root + "Paths", true},
        {Root + "Gone/Deeper", root, false},
        {Root + "In/", Root + "In", false},
        {file, Root + "In", false},
        {WorkDir + "Image", root, false},
        {Root + "Tmp7C/Cards", root, false},
        {QString(), QDir::homePath(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Folder.toStdString());
        // Noted before the call, which may make the folder. Afterwards the folder must exist if it
        // did before or if its row says it is made.
        const bool existed = QFileInfo(c.Folder).isDir();
        EXPECT_EQ(FileDialogFolder(c.Folder), c.Opens);
        EXPECT_EQ(QFileInfo(c.Folder).isDir(), existed || c.Made);
    }
}

TEST_F(FileDialog, ShowsItsNameAndNoWorkingFolder)
{
    WriteFile("Tmp7C/Temp", {});
    WriteFile("Data/list.txt", "x");
    const QString workFolder = QFileInfo(QDir::cleanPath(WorkDir)).fileName();

    // This first opening also makes My Vorlanes, which the second one expects in its list.
    const TOpened named = Open(Settings::CardSaveDir, "card.tvk", {});
    EXPECT_EQ(named.Folder, Root + "My Vorlanes");
    EXPECT_EQ(named.Name, "card.tvk");

    // Waiting for Data ensures that the folder has been read; in an empty list the two checks for
    // absent names would prove nothing.
    const TOpened installation = Open(Root, {}, "Data");
    EXPECT_EQ(installation.Folder, QDir::cleanPath(Root));
    EXPECT_EQ(installation.Name, "");
    EXPECT_THAT(installation.Listed, testing::Contains("My Vorlanes"));
    EXPECT_THAT(installation.Listed, testing::Not(testing::Contains(workFolder)));
    EXPECT_THAT(installation.Listed, testing::Not(testing::Contains("Tmp7C")));
}

TEST_F(FileDialog, WithAnInstallationThatCannotBeWrittenTheDefaultsLieInTheUsersDataFolder)
{
    TRegistry machine(TRegistry::LocalMachine);
    // Names an application folder that cannot be written. The settings are loaded only after this
    // is saved, so that they find it.
    machine.WriteString(ProductKey + "DIRECTORY", "ApplicationDir", "/nowhere/vorlanes");
    ASSERT_TRUE(machine.SaveToFile(Root + "machine.reg"));
    LoadSettings(Root);
    const QString userData = Sandbox.filePath("share/Keldor Software/Vorlanes");
    // The working folder has moved along with the defaults, so it lies in the very folder that is
    // listed at the end.
    ASSERT_TRUE(WorkDir.startsWith(userData + "/Tmp"));

    const TOpened save = Open(Settings::CardSaveDir, {}, {});
    EXPECT_EQ(save.Folder, userData + "/My Vorlanes");
    EXPECT_EQ(save.Name, "");
    const TOpened data = Open(userData, {}, "My Vorlanes");
    // My Vorlanes, made by the opening above, must be the only entry, which shows that the working
    // folder beside it is left out.
    EXPECT_THAT(data.Listed, testing::ElementsAre("My Vorlanes"));
}

} // namespace
