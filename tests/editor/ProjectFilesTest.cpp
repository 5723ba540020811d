/*
 * Saves, opens and replaces projects and checks that a card comes back whole or, when something
 * fails, that the open card and the old file stay as they were. A project file is a tag followed
 * by packed files, and an open project lies unpacked in WorkDir. Scripted dialogs and recorded
 * magazine lists take the place of the real ones; they answer as told and note the order in which
 * they are called. State() gathers the card text, the working files and the titles into one value,
 * so tests can compare before and after. Damaged packages are put together by hand with
 * WritePackage and Lines.
 */
#include "document/ItemText.h"
#include "document/Japanese.h"
#include "editor/CardFile.h"
#include "foundation/Files.h"
#include "foundation/WorkFolder.h"
#include "tests/editor/EditorTest.h"

#include <QDir>

namespace {

/// Answers as it is told to, and notes what it was asked.
struct TScriptedProjectDialogs final : TProjectDialogs {
    std::optional<QString> ChooseProjectToOpen(const QString& folder, const QString&) override
    {
        Asked.append("open in " + folder);
        return OpenAnswer;
    }
    std::optional<QString> ChooseProjectToSave(const QString& folder, const QString& name) override
    {
        Asked.append("save in " + folder + " as " + name);
        return SaveAnswer;
    }
    int AskSaveChanges(const QString&) override
    {
        Asked.append("changes");
        return ChangesAnswer;
    }
    // Runs the load before it returns; without this call no project would be opened and the tests
    // would see the old card.
    void ShowLoading(const QString& projectName, TTextStr&, const std::function<void()>& load) override
    {
        Asked.append("loading " + projectName);
        load();
    }

    // Empty answers act as cancelled dialogs, and mrCancel keeps the open card, so a question that
    // a test did not foresee changes nothing.
    std::optional<QString> OpenAnswer;
    std::optional<QString> SaveAnswer;
    int ChangesAnswer = mrCancel;
    QStringList Asked;
};

const QStringList ListFiles = {"Image/ImageMagazine.ini", "Animation/AnimMagazine.ini", "Sound/SoundMagazine.ini"};

/// Refuses lists that say they are damaged.
struct TRecordedMagazineLists final : TMagazineLists {
    // Lists that are missing pass. The folder is a parameter, so a project can be checked where it
    // was unpacked, before it replaces the open card.
    void CheckLists(const QString& folder) override
    {
        for (const QString& list : ListFiles) {
            if (QFile::exists(folder + list) && ReadFileBytes(folder + list).contains("damaged"))
                throw EDamagedData("Damaged list");
        }
    }
    void LoadLists() override { Calls.append("load"); }
    void LoadAndPurgeLists() override { Calls.append("load and purge"); }
    void SaveLists() override
    {
        Calls.append("save");
        // Notes whether the card file was there at this moment, which is how a test can tell that
        // the lists are written first.
        CardFileWhenSaved.append(QFile::exists(WorkDir + CardFileName));
    }

    QStringList Calls;
    QList<bool> CardFileWhenSaved;
};

/// Everything of the open card that a user could tell apart.
struct TCardState {
    QString Card;
    TFiles Files;
    QString Caption;
    QString ProjectFile;
    QString ProjectName;
    int ImageUses;

    bool operator==(const TCardState&) const = default;
};

// GoogleTest finds this by its name when a comparison fails. It prints the names of the files
// only, as their bytes would bury the message.
void PrintTo(const TCardState& state, std::ostream* out)
{
    *out << qPrintable(state.Caption) << ", " << qPrintable(state.ProjectFile) << ", "
         << qPrintable(state.Files.keys().join(' ')) << ", " << state.ImageUses << " uses";
}

// Ends each line with CR LF, the last one too, as a card file is made of such lines.
QByteArray Lines(const QStringList& lines)
{
    return lines.join("\r\n").toUtf8() + "\r\n";
}

class ProjectFiles : public TEditorTest {
protected:
    ProjectFiles()
    {
        // The card owns both objects from here on; Dialogs and Lists remain as plain pointers for
        // the tests and must not be deleted.
        Card.ProjectDialogs.reset(Dialogs);
        Card.MagazineLists.reset(Lists);
        // Differs from the name a new card gives its scene, Scene 1, so the two can be told apart
        // after opening.
        Card.CurScene->SetName("One");
        QDir().mkpath(Projects);
    }

    /// The full card with its lists, a sound, and something left from a preview.
    void BuildFullProject()
    {
        BuildFullCard();
        // The text is set while the item is still held here, because Place takes the ownership
        // over. It is Japanese to show that characters beyond ASCII survive saving.
        auto japanese = NewItem<TItemJapText>(Card.CurScene);
        TextOf(japanese.get()).Lines = QStringList("日本語");
        Place(std::move(japanese));
        // Written by hand, since the recorded lists only note that they were called and write no
        // files.
        for (const QString& list : ListFiles)
            WriteFileBytes(WorkDir + list, "ItemDB 0\r\n" + list.toUtf8() + "\r\nLAST_DIR\r\n/home\r\n");
        WriteFileBytes(WorkDir + "Sound/tune.wav", "RIFF....WAVE");
        QDir().mkpath(WorkDir + "Preview");
        WriteFileBytes(WorkDir + "Preview/upload_file.prv", "preview");
        Card.UpdateStage();
    }

    // Gives back the path even if the save failed, which is reported but does not stop the test.
    // The answer stays set, so a later Save As without a new one goes to the same file.
    QString SaveAs(const QString& name)
    {
        Dialogs->SaveAnswer = Projects + name;
        EXPECT_TRUE(Card.SaveProjectAs());
        return Projects + name;
    }

    // Takes the path by value, because OpenProject overwrites its argument with the folder of the
    // project.
    bool Open(QString path) { return Card.OpenProject(path, false); }

    /// A package of the files, in that order.
    QString WritePackage(const QString& name, const std::vector<std::pair<QByteArray, QByteArray>>& files,
                         const QByteArray& tag = "Ver970609")
    {
        // The size in each entry's header is the true length of its bytes. Cases that need a wrong
        // size build the package themselves with PackageEntry.
        QByteArray package = tag;
        for (const auto& [path, bytes] : files)
            package += PackageEntry(path, QByteArray::number(bytes.size()), bytes);
        WriteFileBytes(Projects + name, package);
        return Projects + name;
    }

    TCardState State() const
    {
        // The card is written to memory, not read from Card.dat, so changes that are not saved yet
        // count too.
        TTextStrMem stream;
        WriteCard(stream, Card);
        return {stream.Lines.join('|'), FilesIn(WorkDir), View.Caption,
                Card.ProjectFile,       Card.ProjectName, Card.Magazine(mkImage).TimesUsed("ring")};
    }

    static int WorkFolderCount()
    {
        // cleanPath drops the closing slash; with it, path() would give the working folder itself
        // and not its parent. A count above one means that a folder used for unpacking was left
        // behind.
        return QDir(QFileInfo(QDir::cleanPath(WorkDir)).path()).entryList({"Tmp*"}, QDir::Dirs).size();
    }

    const QString Projects = Root + "Projects/";
    TScriptedProjectDialogs* const Dialogs = new TScriptedProjectDialogs;
    TRecordedMagazineLists* const Lists = new TRecordedMagazineLists;
};

TEST_F(ProjectFiles, AFullCardComesBackWithItsCardFileListsAndMediaUnchanged)
{
    // Noted now, because a successful save replaces the setting, and the dialog's first question
    // has to show the old value.
    const QString saveDir = Settings::CardSaveDir;
    // Uses are counted in the magazine's entries, which the recorded lists leave as they are.
    Card.Media.Images.AddItem(WorkDir + "Image/ring.bmp", "ring");
    BuildFullProject();
    const QString card = State().Card;
    Dialogs->SaveAnswer = Projects + "full.tvk";
    ASSERT_TRUE(Card.SaveProject()); // Untitled, so it asks for a name.
    TFiles saved = FilesIn(WorkDir);
    EXPECT_FALSE(QDir(WorkDir + "Preview").exists());
    EXPECT_EQ(saved.firstKey(), "Animation/AnimMagazine.ini");
    EXPECT_TRUE(saved.contains("Card.dat") && saved.contains("Sound/tune.wav") && saved.contains("Image/box.bmp"));
    EXPECT_EQ(View.Caption, "Vorlanes - full.tvk: One");

    Card.NewProject();
    // A new project empties the working folder down to the Temp file that marks it.
    EXPECT_EQ(FilesIn(WorkDir).keys(), QStringList("Temp"));
    EXPECT_EQ(View.Caption, "Vorlanes - Untitled: Scene 1");

    QString folder = Projects + "full.tvk";
    ASSERT_TRUE(Card.OpenProject(folder, false));
    EXPECT_EQ(folder, Projects);
    EXPECT_EQ(FilesIn(WorkDir), saved);
    EXPECT_TRUE(QDir(WorkDir + "Preview").exists());
    EXPECT_EQ(State().Card, card);
    EXPECT_EQ(Card.CurScene->Name, "One");
    EXPECT_EQ(Card.Magazine(mkImage).TimesUsed("ring"), 2);
    EXPECT_EQ(View.Caption, "Vorlanes - full.tvk: One");
    EXPECT_FALSE(Card.Modified);
    EXPECT_EQ(WorkFolderCount(), 1);

    ASSERT_TRUE(Card.SaveProject());
    ASSERT_TRUE(Open(Projects + "full.tvk"));
    EXPECT_EQ(FilesIn(WorkDir), saved);
    // In order: the first save, the new project, the first opening, the second save, the second
    // opening. Each opening first saves the lists of the card still open and then loads and purges
    // those of the new one.
    EXPECT_THAT(Lists->Calls, ElementsAre("save", "load", "save", "load and purge", "save", "save", "load and purge"));
    EXPECT_THAT(Dialogs->Asked, ElementsAre("save in " + saveDir + " as ", "loading full.tvk", "loading full.tvk"));
}

TEST_F(ProjectFiles, SavingWritesTheListsBeforeTheCardFileAndPacksNoPreview)
{
    BuildFullProject();
    // With an old card file in place, the lists would see one even if they were written first.
    QFile::remove(WorkDir + CardFileName);
    const QByteArray package = ReadFileBytes(SaveAs("card.tvk"));

    EXPECT_THAT(Lists->CardFileWhenSaved, ElementsAre(false));
    EXPECT_TRUE(package.contains("Card.dat;"));
    EXPECT_FALSE(package.contains("upload_file.prv"));
}

TEST_F(ProjectFiles, APackageMadeByHandOpensInEveryLayout)
{
    // The older scene lacks the line with 123, the transparent colour, so opening it leaves that
    // setting at clLime. In both, 255 is the stage colour clRed.
    const QByteArray scene = Lines({"1", "TScene", "Hand", "TStage", "123", "255", "", "0", "0", "3", "1", "0"});
    const QByteArray olderScene = Lines({"1", "TScene", "Old", "TStage", "255", "", "0", "0", "3", "1", "0"});
    const struct {
        const char* What;
        QByteArray PackageTag, Card;
        QString Scene;
        TRect Stage;
        TColor TransparentColor;
    } cases[] = {
        {"written", "Ver970609", Lines({"Ver971112", "300", "100"}) + scene, "Hand", {0, 0, 300, 100}, 123},
        {"package tag", "Ver970609", Lines({"Ver970609", "300", "100"}) + scene, "Hand", {0, 0, 300, 100}, 123},
        {"older", "Ver970518", Lines({"Ver970518", "40", "30"}) + olderScene, "Old", {0, 0, 40, 30}, clLime},
        {"sizes out of bounds",
         "Ver970609",
         Lines({"Ver971112", "2147483647", "-5"}) + scene,
         "Hand",
         {0, 0, 8192, 1},
         123},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        // Set again each time, because the cases with the newer scene change it to 123.
        Settings::TransparentColor = clLime;
        const QString path = WritePackage(
            "hand.tvk",
            {{"Temp", "no"}, {"Card.dat", c.Card}, {"Image\\box.bmp", EncodeBmp(SolidPicture(3, 2, Qt::red))}},
            c.PackageTag);
        ASSERT_TRUE(Open(path)) << Messages.Shown.join('\n').toStdString();
        EXPECT_EQ(Card.CurScene->Name, c.Scene);
        EXPECT_EQ(Card.StageRect, c.Stage);
        EXPECT_EQ(Card.CurStage->Color, clRed);
        EXPECT_EQ(Settings::TransparentColor, c.TransparentColor);
        // The backslash in the packed name has become a folder separator. The package's own Temp
        // with its two bytes was not taken over, as the size check below shows.
        EXPECT_EQ(FilesIn(WorkDir).keys(), QStringList({"Card.dat", "Image/box.bmp", "Temp"}));
        EXPECT_EQ(QFileInfo(WorkDir + "Temp").size(), 0);
        EXPECT_EQ(View.Caption, "Vorlanes - hand.tvk: " + c.Scene);
    }
    Card.NewProject();
    // The last case left a stage of 8192 by 1, cut down from sizes out of bounds, so this shows
    // that a new project brings back its own size.
    EXPECT_EQ(Card.StageRect, TRect(0, 0, 468, 120));
    EXPECT_THAT(Messages.Shown, IsEmpty());
}

TEST_F(ProjectFiles, ARefusedProjectLeavesTheOpenCardAsItWas)
{
    BuildFullProject();
    ASSERT_TRUE(Open(SaveAs("good.tvk")));
    // Selection, undo entry and text defaults are not part of the card file, so they are given
    // values here that a half-finished opening would disturb.
    Card.SelectItem(Card.GetItem(1));
    Card.SaveUndo(MoveItem);
    TextDefaults.Spacing = 7;
    const TCardState before = State();
    const QByteArray good = ReadFileBytes(WorkDir + "Card.dat");
    const QByteArray box = ReadFileBytes(WorkDir + "Image/box.bmp");

    // Package holds raw bytes for files that are no proper package; otherwise one is built from
    // Files. An empty Message means that only the project's name at the end is compared. In the
    // damaged card the picture comes first, so it is unpacked before the card text is refused, and
    // must still not replace the open card's picture.
    const struct {
        const char* What;
        std::vector<std::pair<QByteArray, QByteArray>> Files;
        QByteArray Package;
        QString Message;
    } cases[] = {
        {"no package", {}, "Hello, world", "Error: Not a Vorlanes Project"},
        {"too short for a package", {}, "Ver97", "Error: Not a Vorlanes Project"},
        {"damaged header", {}, "Ver970609" + PackageEntry("Card.dat", "x2", "no"), "Error: Not a Vorlanes Project"},
        {"other tag",
         {{"Card.dat", Lines({"Ver971113", "1", "1", "0"})}},
         {},
         "Error: The specified file is not a Vorlanes Project file"},
        {"nine bytes", {{"Card.dat", "Ver971112"}}, {}, "Error: The specified file is not a Vorlanes Project file"},
        {"no card", {{"Image\\box.bmp", "BM"}}, {}, "Error: Error reading file"},
        {"damaged card",
         {{"Image\\box.bmp", "BM"}, {"Card.dat", QByteArray(good).replace("TStage", "TPodium")}},
         {},
         "Error: Unrecognizable item"},
        {"damaged stage size", {{"Card.dat", Lines({"Ver971112", "wide", "1", "0"})}}, {}, {}},
        {"damaged list", {{"Card.dat", good}, {"Image\\ImageMagazine.ini", "damaged"}}, {}, "Error: Damaged list"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        Messages.Shown.clear();
        // The cases share one name, and each overwrites the file of the one before.
        const QString path = c.Package.isEmpty() ? WritePackage("bad.tvk", c.Files) : Projects + "bad.tvk";
        if (!c.Package.isEmpty())
            WriteFileBytes(path, c.Package);

        EXPECT_FALSE(Open(path));
        EXPECT_EQ(State(), before);
        EXPECT_EQ(ReadFileBytes(WorkDir + "Image/box.bmp"), box);
        EXPECT_EQ(Card.SelItem, Card.GetItem(1));
        EXPECT_TRUE(Card.Modified);
        EXPECT_EQ(TextDefaults.Spacing, 7);
        EXPECT_EQ(WorkFolderCount(), 1);
        ASSERT_EQ(Messages.Shown.size(), 1);
        const QString named = '\n' + QDir::toNativeSeparators(path);
        EXPECT_TRUE(Messages.Shown[0].endsWith(named)) << "the message names the project";
        if (!c.Message.isEmpty()) {
            EXPECT_EQ(Messages.Shown[0], c.Message + named);
        }
    }
    // A file that does not exist is reported by an exception to the caller, not by a message.
    EXPECT_THAT([&] { Open(Projects + "missing.tvk"); }, testing::Throws<EInOutError>());
    EXPECT_EQ(State(), before);
}

TEST_F(ProjectFiles, OpeningNeverShowsTheOldCardsPicturesUnderTheNewOnesNames)
{
    TItemBase* item = Place(MakeImage("box"));
    Card.UpdateStage();
    const TRect bounds = item->GetBoundsRect();
    const QPoint inside((bounds.Left + bounds.Right) / 2, (bounds.Top + bounds.Bottom) / 2);
    ASSERT_EQ(Shown(inside), QColor(Qt::red));
    const QString red = SaveAs("red.tvk");
    // Both projects call their picture box, but with other pixels. If pictures already read were
    // kept by name across an opening, the blue card would show in red.
    WriteFileBytes(WorkDir + "Image/box.bmp", EncodeBmp(SolidPicture(20, 10, Qt::blue)));
    const QString blue = SaveAs("blue.tvk");

    ASSERT_TRUE(Open(red));
    EXPECT_EQ(Shown(inside), QColor(Qt::red));
    ASSERT_TRUE(Open(blue));
    EXPECT_EQ(Shown(inside), QColor(Qt::blue));
}

TEST_F(ProjectFiles, AFailedSaveKeepsTheOldProjectAndTheCardsName)
{
    Place(MakeImage("box"));
    const QString path = SaveAs("card.tvk");
    const QByteArray old = ReadFileBytes(path);
    // Bigger than the room in the second and third case, so there the card file can still be
    // written but the package cannot.
    WriteFileBytes(WorkDir + "Image/big.bmp", QByteArray(200'000, 'x'));
    Card.SaveUndo(AddItem);
    const QString caption = View.Caption;

    const struct {
        const char* What;
        rlim_t Room;
        bool SaveAs;
    } cases[] = {
        {"no room for the card file", 64, false},
        {"no room for the package", 100'000, false},
        {"no room for the package under a new name", 100'000, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        Messages.Shown.clear();
        Dialogs->SaveAnswer = Projects + "other.tvk";
        bool saved = true;
        {
            // The limit holds only inside this block, so that the checks after it can read and
            // write files freely.
            const TFullDisk disk(c.Room);
            saved = c.SaveAs ? Card.SaveProjectAs() : Card.SaveProject();
        }
        EXPECT_FALSE(saved);
        EXPECT_EQ(ReadFileBytes(path), old);
        EXPECT_FALSE(QFile::exists(Projects + "other.tvk"));
        // No partly written package may lie beside the old one, under whatever name.
        EXPECT_EQ(QDir(Projects).entryList(QDir::Files), QStringList("card.tvk"));
        EXPECT_EQ(Card.ProjectFile, path);
        EXPECT_EQ(View.Caption, caption);
        EXPECT_TRUE(Card.Modified);
        const QString target = c.SaveAs ? Projects + "other.tvk" : path;
        EXPECT_THAT(Messages.Shown, ElementsAre("Error: Not enough disk space for saving Vorlanes\n" +
                                                QDir::toNativeSeparators(target)));
    }

    // With room again, the same card saves without further steps, so the failures left nothing
    // behind that stands in the way.
    ASSERT_TRUE(Card.SaveProject());
    EXPECT_FALSE(Card.Modified);
    EXPECT_TRUE(FilesIn(WorkDir).contains("Image/big.bmp"));
}

TEST_F(ProjectFiles, NothingIsSavedIntoAWorkingFolderOfAnyRun)
{
    Place(MakeImage("box"));
    const QString saved = SaveAs("card.tvk");
    const QString other = QFileInfo(WriteFile("Tmp7C/Temp", {})).path() + '/'; // Another instance's.
    // The folder itself, a folder inside it and the folder of another instance.
    for (const QString& path : {WorkDir + "card.tvk", WorkDir + "Image/card.tvk", other + "card.tvk"}) {
        SCOPED_TRACE(path.toStdString());
        Messages.Shown.clear();
        Dialogs->SaveAnswer = path;
        EXPECT_FALSE(Card.SaveProjectAs());
        EXPECT_FALSE(QFile::exists(path));
        EXPECT_EQ(Card.ProjectFile, saved);
        // The setting keeps the folder of the last successful save, without the closing slash.
        EXPECT_EQ(Settings::CardSaveDir, Projects.chopped(1));
        EXPECT_THAT(Messages.Shown, ElementsAre("Error: " + path +
                                                " lies in a working folder of Vorlanes, which is deleted when "
                                                "Vorlanes ends\r\nPlease choose another folder"));
    }
}

// Root may write everywhere, so the folder that cannot be written lies below a file.
TEST_F(ProjectFiles, ASaveThatTheSystemRefusesForAnotherReasonThanRoomSaysWhy)
{
    Place(MakeImage("box"));
    WriteFileBytes(Root + "a file", "not a folder");
    Dialogs->SaveAnswer = Root + "a file/card.tvk";
    EXPECT_FALSE(Card.SaveProjectAs());
    // The card was untitled and must not take the name of a file that could not be written.
    EXPECT_TRUE(Card.ProjectFile.isEmpty());
    EXPECT_THAT(Messages.Shown, ElementsAre("Error: Cannot write " + Root + "a file/card.tvk: Not a directory"));
}

TEST_F(ProjectFiles, ASaveWithoutItsWorkingFolderSaysSoAndWritesNothing)
{
    const QString path = SaveAs("card.tvk");
    const QByteArray old = ReadFileBytes(path);
    const QString workDir = std::exchange(WorkDir, Root + "gone/");
    EXPECT_FALSE(Card.SaveProject());
    // Put back before the checks, so that what follows works on the real folder again.
    WorkDir = workDir;
    EXPECT_EQ(ReadFileBytes(path), old);
    EXPECT_THAT(Messages.Shown, ElementsAre("Error: Can not find " + Root + "gone/"));
}

TEST_F(ProjectFiles, UnsavedChangesAreAskedAboutBeforeTheCardGoes)
{
    const struct {
        const char* What;
        bool Modified, Titled;
        int Answer;
        std::optional<QString> SaveAsAnswer;
        bool Goes, Saves;
    } cases[] = {
        {"unchanged", false, true, mrCancel, {}, true, false},
        {"not saved", true, true, mrNo, {}, true, false},
        {"cancelled", true, true, mrCancel, {}, false, false},
        {"saved", true, true, mrYes, {}, true, true},
        {"untitled and the name cancelled", true, false, mrYes, {}, false, false},
        {"untitled and named", true, false, mrYes, "named.tvk", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        // Replaces the card of the last case without asking, whatever its Modified flag says.
        Card.NewProject();
        Place(MakeImage());
        if (c.Titled)
            SaveAs("card.tvk");
        // Has to come after SaveAs, which clears the flag. The notes are emptied here too, so that
        // only what FileNew does is left in them.
        Card.Modified = c.Modified;
        Dialogs->Asked.clear();
        Lists->Calls.clear();
        Dialogs->ChangesAnswer = c.Answer;
        Dialogs->SaveAnswer = c.SaveAsAnswer ? std::optional(Projects + *c.SaveAsAnswer) : std::nullopt;

        Card.FileNew();
        EXPECT_EQ(Card.GetItemCount() == 0, c.Goes);
        // The question comes exactly when the card was changed. The test for an empty list guards
        // first(), which must not be called on one.
        EXPECT_EQ(!Dialogs->Asked.isEmpty() && Dialogs->Asked.first() == "changes", c.Modified);
        EXPECT_EQ(Lists->Calls.contains("save"), c.Saves);
    }
}

TEST_F(ProjectFiles, EveryUndoableCommandMarksTheCardChangedUntilItIsSaved)
{
    EXPECT_FALSE(Card.Modified);
    Card.NewScene(false);
    EXPECT_TRUE(Card.Modified);
    SaveAs("card.tvk");
    EXPECT_FALSE(Card.Modified);
    Card.SaveUndo(NewScene);
    Card.NewProject();
    EXPECT_FALSE(Card.Modified);
}

TEST_F(ProjectFiles, OnlyAProjectNamedFirstOnTheCommandLineOrDroppedIsOpened)
{
    const QString project = SaveAs("card.tvk");
    // All are copies of the same valid project, so x.txt can only be refused for its name. The
    // ending counts in any mix of upper and lower case.
    for (const char* name : {"X.TVK", "x.tvk", "x.Tvk", "x.txt", "y.tvk"})
        QFile::copy(project, Projects + name);
    const struct {
        QStringList Arguments;
        QString Opened;
    } cases[] = {
        {{Projects + "X.TVK"}, "X.TVK"},
        {{Projects + "x.tvk"}, "x.tvk"},
        {{Projects + "x.Tvk", Projects + "y.tvk"}, "x.Tvk"},
        {{Projects + "x.txt"}, "Untitled"},
        {{Projects + "x.txt", Projects + "y.tvk"}, "Untitled"},
        {{}, "Untitled"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Arguments.join(' ').toStdString());
        Card.NewProject();
        // Only the first argument decides: with x.txt in front, the valid y.tvk after it is not
        // opened.
        Card.AutoOpen(c.Arguments);
        EXPECT_EQ(Card.ProjectName, c.Opened);

        if (!c.Arguments.isEmpty()) {
            Card.NewProject();
            Card.OpenDroppedFile(c.Arguments.first());
            EXPECT_EQ(Card.ProjectName, c.Opened);
        }
    }
    EXPECT_THAT(Messages.Shown, IsEmpty());
}

TEST_F(ProjectFiles, NewAndAStartWithoutArgumentsShowTheStartUpWindowOnlyWhenTheSettingAsks)
{
    int shown = 0;
    Card.StartUp = [&] { ++shown; };
    // When the window shows, the open card stays and keeps its name. FileNew without the window
    // goes on to an untitled card, while AutoOpen without it leaves the card alone. An argument
    // holds the window back even if it is not a project.
    const struct {
        bool ShowStartup;
        std::function<void()> Begin;
        int Shown;
        QString Name; ///< After a card named "mine.tvk" was open.
    } cases[] = {
        {true, [&] { Card.FileNew(); }, 1, "mine.tvk"},
        {false, [&] { Card.FileNew(); }, 0, "Untitled"},
        {true, [&] { Card.AutoOpen({}); }, 1, "mine.tvk"},
        {false, [&] { Card.AutoOpen({}); }, 0, "mine.tvk"},
        {true, [&] { Card.AutoOpen({Projects + "x.txt"}); }, 0, "mine.tvk"},
    };
    for (const auto& c : cases) {
        // The cases have no names, so the trace shows the index of the case in the array.
        SCOPED_TRACE(&c - cases);
        Settings::ShowStartup = c.ShowStartup;
        shown = 0;
        Card.ProjectName = "mine.tvk";
        c.Begin();
        EXPECT_EQ(shown, c.Shown);
        EXPECT_EQ(Card.ProjectName, c.Name);
    }
    // Unsaved changes are asked about before the window shows; keeping them shows nothing.
    Settings::ShowStartup = true;
    shown = 0;
    Place(MakeImage());
    Card.Modified = true;
    Dialogs->Asked.clear();
    Dialogs->ChangesAnswer = mrCancel;
    Card.FileNew();
    EXPECT_EQ(shown, 0);
    EXPECT_THAT(Dialogs->Asked, ElementsAre("changes"));
}

TEST_F(ProjectFiles, TheDialogsStartInTheLastUsedFoldersAndCancellingChangesNothing)
{
    Place(MakeImage());
    Card.SaveUndo(AddItem);
    Settings::CardOpenDir = Root + "Cards";
    Settings::CardSaveDir = Root + "Saved";
    Dialogs->ChangesAnswer = mrNo;
    const TCardState before = State();

    // The answer mrNo leads past the question about changes to the dialog, which is then
    // cancelled. Both saves after it ask for a name, since the card is untitled, and are cancelled
    // too.
    Card.FileOpen();
    EXPECT_FALSE(Card.SaveProjectAs());
    EXPECT_FALSE(Card.SaveProject());
    EXPECT_EQ(State(), before);
    EXPECT_TRUE(Card.Modified);
    EXPECT_THAT(Lists->Calls, IsEmpty());
    EXPECT_EQ(Settings::CardOpenDir, Root + "Cards");
    EXPECT_EQ(Settings::CardSaveDir, Root + "Saved");
    EXPECT_THAT(Dialogs->Asked, ElementsAre("changes", "open in " + Root + "Cards", "save in " + Root + "Saved as ",
                                            "save in " + Root + "Saved as "));

    const QString path = SaveAs("card.tvk");
    EXPECT_EQ(Settings::CardSaveDir, Root + "Projects");
    Dialogs->OpenAnswer = path;
    Dialogs->Asked.clear();
    Card.FileOpen();
    EXPECT_EQ(Settings::CardOpenDir, Root + "Projects");
    // No question about changes this time, as the card was just saved. The dialog still starts in
    // the old folder, and only the successful opening moves the setting to the new one.
    EXPECT_THAT(Dialogs->Asked, ElementsAre("open in " + Root + "Cards", "loading card.tvk"));
    EXPECT_EQ(Card.ProjectFile, path);
}

} // namespace
