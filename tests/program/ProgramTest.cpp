/*
 * Runs the installed program as a process of its own and checks the windows it shows, its exit
 * status and the files it leaves. Program installs a copy into Root for each test, and TInstance
 * starts it with the ScriptedUser plugin, which writes a line to standard output for each window.
 * NextWindow reads those lines in order, and Quit ends the program by closing its standard input.
 * Files and settings that are written at the end of a run can be checked only after Quit has
 * returned.
 */
#include "foundation/Files.h"
#include "foundation/Settings.h"
#include "foundation/WorkFolder.h"
#include "platform/FileLock.h"
#include "platform/Registry.h"
#include "tests/support/Fixtures.h"

#include <QDir>
#include <QProcess>

namespace {

// In milliseconds, so one minute. It is an upper limit: a wait ends as soon as the awaited thing
// happens.
constexpr int Patience = 60'000;
const QString NewCardCaption = "Vorlanes - Untitled: Scene 1";

class TInstance {
public:
    explicit TInstance(const QString& installation, const QStringList& arguments = {})
    {
        // The variables are added to a copy of the test's own environment, so the program still
        // gets the rest of it.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_PLUGIN_PATH", PLUGIN_DIR);
        environment.insert("QT_QPA_GENERIC_PLUGINS", "ScriptedUser");
        environment.insert("LSAN_OPTIONS", "suppressions=" PLUGIN_DIR "/leaks.supp");
        Process.setProcessEnvironment(environment);
        // Only errors pass through to the test's output; standard output stays readable here, as
        // NextWindow needs it.
        Process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Away from the installation, so that the program cannot find its files through relative
        // paths.
        Process.setWorkingDirectory("/");
        Process.start(installation + "Vorlanes", arguments);
    }

    /// The caption of the next window, with the text when it is a message; empty when none comes.
    QString NextWindow(int milliseconds = Patience)
    {
        // Data may arrive in pieces, so this waits until a whole line is there or the wait fails,
        // by time or because the process ended. The time starts anew with each piece. Lines that
        // came before the exit can still be read after it.
        while (!Process.canReadLine() && Process.waitForReadyRead(milliseconds)) {
        }
        return QString::fromUtf8(Process.readLine()).trimmed();
    }

    /// Closes the main window, if there is one, and gives the exit status.
    int Quit()
    {
        // The plugin sees the end of its standard input and closes the main window.
        Process.closeWriteChannel();
        Process.waitForFinished(Patience);
        // A process that crashed or still runs gives -1, which differs from the statuses 0, 1 and
        // 3 that the tests expect.
        return Process.state() == QProcess::NotRunning && Process.exitStatus() == QProcess::NormalExit
                   ? Process.exitCode()
                   : -1;
    }

    void Kill()
    {
        // The program gets no chance to tidy up, so its working folder stays behind.
        Process.kill();
        Process.waitForFinished(Patience);
    }

private:
    // The destructor of QProcess kills a process that still runs, so a test that stops at a failed
    // assertion leaves no program behind.
    QProcess Process;
};

/// Each test has an installation of its own, far from the build. Its start shows no start-up window, unless a test
/// puts the shipped settings back.
class Program : public TProgramTest {
protected:
    Program()
    {
        FinalizeGlobals();
        QProcess install;
        install.start(CMAKE_PROGRAM, {"--install", BUILD_DIR, "--prefix", Root});
        EXPECT_TRUE(install.waitForFinished(Patience) && install.exitCode() == 0);
        // Read before the change below, so that a test can put the shipped settings back.
        ShippedHive = ReadFileBytes(Root + "machine.reg");
        TRegistry machine(TRegistry::LocalMachine);
        machine.LoadFromFile(Root + "machine.reg");
        machine.WriteInteger(ProductKey + "EDITOR", "ShowStartup", 0);
        EXPECT_TRUE(machine.SaveToFile(Root + "machine.reg"));
    }

    // The working folders lie directly in Root, one for each running instance and for each killed
    // one that no later start has cleared away.
    QStringList WorkFolders() const { return QDir(Root).entryList({"Tmp*"}, QDir::Dirs); }

    QByteArray ShippedHive;
};

TEST_F(Program, ARunEndsWithItsPreferencesSavedAndItsWorkingFolderGone)
{
    TInstance program(Root);
    // Waiting for the main window first makes sure that the working folder exists when it is
    // counted.
    ASSERT_EQ(program.NextWindow(), NewCardCaption);
    ASSERT_EQ(WorkFolders().size(), 1);
    EXPECT_EQ(QDir(Root + WorkFolders()[0]).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList({"Animation", "Image", "Sound", "Temp"}));

    EXPECT_EQ(program.Quit(), 0);
    // An empty answer after the exit shows that no further window appeared during the run.
    EXPECT_EQ(program.NextWindow(), "");
    EXPECT_EQ(WorkFolders(), QStringList());
    EXPECT_EQ(ReadTextLines(Root + "Data/CostumColors.txt").size(), 16);

    TRegistry user(TRegistry::CurrentUser);
    user.LoadFromFile(UserHivePath());
    // One string checks names, order and kind together: a name gets a $ when ReadInteger yields
    // nothing for it, as with FontName$.
    QStringList saved;
    for (const QString& name : user.GetValueNames(ProductKey + "EDITOR"))
        saved.append(name + (user.ReadInteger(ProductKey + "EDITOR", name) ? "" : "$"));
    EXPECT_EQ(saved.join(' '),
              "StdBorderColor TransparentColor StageColor BorderColor BorderVisible BorderWidth StageWidth StageHeight "
              "TileStyle StageProportions FontName$ FontAlign FontSize FontColor FontSpacing FontStyle AnimTempo "
              "AnimLoop PathLoop PathDirType PathSpeed FormTop FormLeft FormWidth FormHeight CardOpenDir$ CardSaveDir$ "
              "PathDir$ HtmlDir$ ImageDir$ AnimDir$ SoundDir$ ImportDir$");
}

TEST_F(Program, InstancesWaitForTheMutexAndRemoveOnlyTheFoldersOfDeadOnes)
{
    // The test takes the lock before it starts the two instances, so both must wait: no window
    // comes within 1.5 seconds and no folder is made. After the release both go on.
    TFileLock mutex;
    ASSERT_TRUE(mutex.Acquire(Root + "CTGBD088.lock"));
    TInstance first(Root);
    TInstance second(Root);
    EXPECT_EQ(first.NextWindow(1500), "");
    EXPECT_EQ(WorkFolders(), QStringList());
    mutex.Release();
    ASSERT_EQ(first.NextWindow(), NewCardCaption);
    ASSERT_EQ(second.NextWindow(), NewCardCaption);
    EXPECT_EQ(WorkFolders().size(), 2);

    first.Kill();
    EXPECT_EQ(WorkFolders().size(), 2);
    // The start of a third instance removes the folder of the killed one but not that of the
    // second, which still runs. So one folder is left when the third ends, and none after the
    // second.
    TInstance third(Root);
    ASSERT_EQ(third.NextWindow(), NewCardCaption);
    EXPECT_EQ(third.Quit(), 0);
    EXPECT_EQ(WorkFolders().size(), 1);
    EXPECT_EQ(second.Quit(), 0);
    EXPECT_EQ(WorkFolders(), QStringList());
}

TEST_F(Program, AMissingDataFileIsNamedAndEndsTheStart)
{
    // Each of these is missed earlier in the start than the one before.
    for (const QString name : {"htmlTemp.htm", "Cursor.txt", "Inter.rdf"}) {
        ASSERT_TRUE(QFile::remove(Root + "Data/" + name));
        TInstance program(Root);
        EXPECT_EQ(program.NextWindow(),
                  "Error: Vorlanes is missing some data files, please reinstall " + Root + "Data/" + name);
        EXPECT_EQ(program.Quit(), 3);
        EXPECT_EQ(program.NextWindow(), "");
        EXPECT_EQ(WorkFolders(), QStringList());
        // A start that fails must not save preferences.
        EXPECT_FALSE(ReadFileBytes(UserHivePath()).contains("EDITOR"));
    }
}

TEST_F(Program, AnyOtherFailureOfTheStartIsShownAndEndsWithStatusOne)
{
    // A folder under the name of the file exists but cannot be read as a file, which brings about
    // a failure other than a missing file.
    QDir().mkdir(Root + "Data/libs.txt");
    TInstance program(Root);
    EXPECT_TRUE(program.NextWindow().startsWith("Vorlanes: Cannot read " + Root + "Data/libs.txt"));
    EXPECT_EQ(program.Quit(), 1);
    EXPECT_EQ(WorkFolders(), QStringList());
}

TEST_F(Program, StartsInTheLanguageOfItsSettingEvenWhenThereIsNoSuchLanguage)
{
    // With an unknown language the program still starts and ends normally; only its texts are
    // replaced by the notice.
    for (const auto& [language, caption] : {std::pair("JAPANESE", NewCardCaption), {"KLINGON", "String not found!"}}) {
        TRegistry machine(TRegistry::LocalMachine);
        machine.WriteString(ProductKey + "EDITOR", "Language", language);
        ASSERT_TRUE(machine.SaveToFile(Root + "machine.reg"));
        TInstance program(Root);
        EXPECT_EQ(program.NextWindow(), caption);
        EXPECT_EQ(program.Quit(), 0);
    }
}

TEST_F(Program, AProjectNamedFirstOnTheCommandLineIsOpenedAtOnce)
{
    const QByteArray card =
        "Ver971112\r\n300\r\n100\r\n1\r\nTScene\r\nHand\r\nTStage\r\n123\r\n255\r\n\r\n0\r\n0\r\n3\r\n1\r\n0\r\n";
    WriteFile("card.TVK", "Ver970609" + PackageEntry("Card.dat", QByteArray::number(card.size()), card));
    WriteFile("other.tvk", "no package");
    // Only the first argument counts. Its extension may be in capitals; a bad project there gives
    // an error although a good one follows; and a first name that ends in .txt opens nothing.
    const struct {
        QStringList Arguments;
        QString Shown;
    } cases[] = {
        {{Root + "card.TVK"}, "Loading card.TVK:"},
        {{Root + "other.tvk", Root + "card.TVK"},
         "Error: Not a Vorlanes Project" + QDir::toNativeSeparators(Root + "other.tvk") +
             "Message - Read the message, then choose a button."},
        {{Root + "card.TVK.txt", Root + "card.TVK"}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Arguments.join(' ').toStdString());
        TInstance program(Root, c.Arguments);
        ASSERT_EQ(program.NextWindow(), NewCardCaption);
        // When no window is expected the whole wait is spent, so it is kept short.
        EXPECT_EQ(program.NextWindow(c.Shown.isEmpty() ? 1500 : Patience), c.Shown);
        EXPECT_EQ(program.Quit(), 0);
    }
}

TEST_F(Program, TheShippedSettingsShowTheStartUpWindowOnAStartWithoutAProject)
{
    WriteFileBytes(Root + "machine.reg", ShippedHive);
    // The plugin joins the texts of all labels without a separator, hence the words that run
    // together.
    const QString startup = "Start up Window: Select work mode:Make your own VorlaneStart from ScratchVorlane "
                            "WizardTemplate ListMy VorlanesVorlanes Web Updates";
    {
        TInstance program(Root);
        ASSERT_EQ(program.NextWindow(), NewCardCaption);
        EXPECT_EQ(program.NextWindow(), startup);
        EXPECT_EQ(program.Quit(), 0);
    }
    // With a project named, only its loading window follows the main one; the start-up window must
    // stay away although the shipped settings ask for it.
    TInstance program(Root, {Root + "Templates/BigSale.tvk"});
    ASSERT_EQ(program.NextWindow(), NewCardCaption);
    EXPECT_EQ(program.NextWindow(), "Loading BigSale.tvk:");
    EXPECT_EQ(program.NextWindow(1500), "");
    EXPECT_EQ(program.Quit(), 0);
}

} // namespace
