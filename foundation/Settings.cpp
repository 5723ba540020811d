/*
 * Loads the program-wide settings from two registry hives kept as files, and writes the user's
 * preferences back. Machine settings come first, because the folders and the preference defaults
 * are built from ApplicationDir. The preferences stand in one table, ForEachPreference, which
 * loading, resetting, saving and IsDefaultFolder all walk with a visitor of their own. A value
 * absent from its hive takes the default given beside its name.
 */
#include "foundation/Settings.h"

#include "foundation/Errors.h"
#include "foundation/Files.h"
#include "foundation/LibraryList.h"
#include "foundation/WorkFolder.h"
#include "platform/Registry.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <type_traits>

using namespace Settings;

namespace {

const QString Editor = QStringLiteral("EDITOR");
const QString Directory = QStringLiteral("DIRECTORY");
const QString SearchEngine = QStringLiteral("SEARCHENGINE");
const QString Libraries = QStringLiteral("LIBRARIES");

/// Calls visit(name, variable, default) for each user preference, in the order in which they are saved.
template <class TVisit>
void ForEachPreference(TVisit visit)
{
    // The folder defaults follow ApplicationDir, so it must be set before the table is walked.
    // When that folder is not writable, they move to the user's data folder.
    const QString home = WritableDirFor(ApplicationDir);
    visit("StdBorderColor", StdBorderColor, 0x0250051A);
    visit("TransparentColor", TransparentColor, clLime);
    visit("StageColor", StageColor, clWhite);
    visit("BorderColor", BorderColor, clNavy);
    visit("BorderVisible", BorderVisible, false);
    visit("BorderWidth", BorderWidth, 3);
    visit("StageWidth", StageWidth, 468);
    visit("StageHeight", StageHeight, 120);
    visit("TileStyle", TileStyle, 0);
    visit("StageProportions", StageProportions, false);
    visit("FontName", FontName, "Times New Roman");
    visit("FontAlign", FontAlign, 0);
    visit("FontSize", FontSize, 18);
    visit("FontColor", FontColor, clBlack);
    visit("FontSpacing", FontSpacing, 0);
    visit("FontStyle", FontStyle, 0);
    visit("AnimTempo", AnimTempo, 3);
    visit("AnimLoop", AnimLoop, 0);
    visit("PathLoop", PathLoop, -1);
    visit("PathDirType", PathDirType, 0);
    visit("PathSpeed", PathSpeed, 5);
    visit("FormTop", FormTop, 65);
    visit("FormLeft", FormLeft, 80);
    visit("FormWidth", FormWidth, 640);
    visit("FormHeight", FormHeight, 480);
    // IsDefaultFolder recognises the folder entries by their string type and a name that ends in
    // "Dir"; a new folder preference has to keep to that.
    visit("CardOpenDir", CardOpenDir, home + "My Vorlanes");
    visit("CardSaveDir", CardSaveDir, home + "My Vorlanes");
    visit("PathDir", PathDir, home + "Paths");
    visit("HtmlDir", HtmlDir, home + "My HTML Files");
    visit("ImageDir", ImageDir, home + "Sample Media/Images");
    visit("AnimDir", AnimDir, home + "Sample Media/Animation");
    visit("SoundDir", SoundDir, home + "Sample Media/Sound");
    visit("ImportDir", ImportDir, home + "Sample Media");
}

/// Reads the values of one section into their variables.
struct TSectionReader {
    // Only a reference is held, so the hive must outlive the reader.
    const TRegistry& Hive;
    QString Section;

    // The variable binds by non-const reference, so its type alone picks the overload, and a bool
    // cannot slip into the integer one.
    void operator()(const char* name, int& value, int fallback) const
    {
        value = ReadRegInteger(Hive, Section, name, fallback);
    }
    void operator()(const char* name, bool& value, bool fallback) const
    {
        value = ReadRegBool(Hive, Section, name, fallback);
    }
    void operator()(const char* name, QString& value, const QString& fallback) const
    {
        value = ReadRegString(Hive, Section, name, fallback);
    }
};

TRegistry LoadHive(TRegistry::TRoot root, const QString& path)
{
    TRegistry hive(root);
    hive.LoadFromFile(path);
    return hive;
}

/// Of the installation whose settings were loaded last.
QString MachineHiveFile;

QString MachineHivePath(const QString& programDir)
{
    return WithTrailingSlash(programDir) + "machine.reg";
}

TRegistry LoadMachineHive(const QString& programDir)
{
    return LoadHive(TRegistry::LocalMachine, MachineHivePath(programDir));
}

// A relative value lies below programDir and an absolute one replaces it. LoadSettings and
// FindApplicationDir both resolve the folder here, which keeps their answers equal.
QString ReadApplicationDir(const TRegistry& machine, const QString& programDir)
{
    return MakeDirPath(WithTrailingSlash(programDir), ReadRegString(machine, Directory, "ApplicationDir"));
}

void ReadEditorSettings(const TRegistry& machine)
{
    const TSectionReader read{machine, Editor};
    // Any non-empty text enables the search, even "0"; a missing value leaves it off.
    SearchEnabled = !ReadRegString(machine, Editor, "SearchEnabled").isEmpty();
    read("helpFileName", helpFileName, "");
    read("ContextSensitiveHelp", ContextSensitiveHelp, false);
    read("ExtraFrames", ExtraFrames, 1000);
    read("PlayTimer", PlayTimer, 40);
    read("DiskSpaceError", DiskSpaceError, 50000);
    read("TextMaxLines", TextMaxLines, 20);
    read("TextMaxLength", TextMaxLength, 200);
    read("StopResetFrame", StopResetFrame, false);
    read("PlayFromFrame", PlayFromFrame, false);
    read("DragStartDist", DragStartDist, 5);
    read("UndoMaxCount", UndoMaxCount, 10);
    read("SecondsWarningLevel1", SecondsWarningLevel1, 20);
    read("SecondsWarningLevel2", SecondsWarningLevel2, 40);
    read("ByteRateM14", ByteRateM14, 1024);
    read("ByteRateM28", ByteRateM28, 2048);
    read("ByteRateM33", ByteRateM33, 1024);
    read("MAgicNumber", MAgicNumber, 0);
    read("ShowStartup", ShowStartup, false);
    read("WizardInDLL", WizardInDLL, false);
    read("Language", Language, "ENGLISH");
    read("LanguageLearn", LanguageLearn, false);
}

void ReadSearchSettings(const TRegistry& machine)
{
    const TSectionReader read{machine, SearchEngine};
    read("SlideShowTimer", SlideShowTimer, 0);
    read("FadeOutGrad", FadeOutGrad, 0);
    read("ActivateSlideShow", ActivateSlideShow, 0);
    read("ClickTimer", ClickTimer, 0);
    read("HistoryLimit", HistoryLimit, 0);

    const auto readFolder = [&](const char* name) {
        const QString stored = ReadRegString(machine, Directory, name);
        // An empty value stays empty, because joining it to the base would name the application
        // folder itself instead of no folder.
        return stored.isEmpty() ? stored : MakeDirPath(ApplicationDir, stored);
    };
    searchLibrary = readFolder("searchLibrary");
    searchPreview = readFolder("searchPreview");
    searchJava = readFolder("searchJava");
}

// Needs DataDir and ApplicationDir, so it runs after ReadMachineSettings.
void ReadLibraries(const TRegistry& machine)
{
    LoadLibraryNames(DataDir);
    // The key's presence alone decides: even without any names below it, the registry list takes
    // the place of the names loaded from DataDir.
    if (machine.KeyExists(ProductKey + Libraries)) {
        ClearLibraries();
        for (const QString& name : machine.GetKeyNames(ProductKey + Libraries)) {
            const auto folder = [&](const char* value) {
                // ReadRegString puts ProductKey in front, so the section is only the part from
                // "LIBRARIES\" on.
                return MakeDirPath(ApplicationDir, ReadRegString(machine, Libraries + '\\' + name, value));
            };
            AppendLibrary(name, {folder("Library"), folder("Preview"), folder("JavaLib")});
        }
    }
    // Runs for both sources of the list.
    AddDefaultLibrary();
}

// The order matters: ApplicationDir is the base of the folders below it, and HelpFile needs both
// helpFileName from ReadEditorSettings and DataDir.
void ReadMachineSettings(const TRegistry& machine, const QString& programDir)
{
    MachineHiveFile = MachineHivePath(programDir);
    ApplicationDir = ReadApplicationDir(machine, programDir);
    ReadEditorSettings(machine);
    InterfaceDir = ApplicationDir + "Inter/";
    // Without a stored value this is the folder "Data" below ApplicationDir.
    DataDir = MakeDirPath(ApplicationDir, ReadRegString(machine, Directory, "Data", "Data"));
    HelpFile = helpFileName.isEmpty() ? QString() : DataDir + ToNativePath(helpFileName);
    HtmlTemplate =
        MatchPathCase(ApplicationDir + "data/" + ToNativePath(ReadRegString(machine, "JAVA", "HtmlTemplate")));
    // Relative like the library folders, so that a copied installation finds its templates.
    const QString wizardLibrary = ReadRegString(machine, Directory, "WizardLibrary");
    WizardLibrary = wizardLibrary.isEmpty() ? wizardLibrary : MakeDirPath(ApplicationDir, wizardLibrary);
    ReadSearchSettings(machine);
}

} // namespace

// Leaves the user preferences, the working folder and the library list untouched, but
// LoadMachineHive() without an argument reads this installation's file from now on.
void LoadMachineSettings(const QString& programDir)
{
    ReadMachineSettings(LoadMachineHive(programDir), programDir);
}

// Depends on the path that ReadMachineSettings remembers, so LoadSettings or LoadMachineSettings
// must have run before.
TRegistry LoadMachineHive()
{
    return LoadHive(TRegistry::LocalMachine, MachineHiveFile);
}

void LoadSettings(const QString& programDir)
{
    TRegistry user = LoadHive(TRegistry::CurrentUser, UserHivePath());
    // The first run writes a hive with nothing but the product key, and the preferences then all
    // take their defaults.
    if (!QFileInfo::exists(UserHivePath())) {
        user.CreateKey(ProductKey);
        user.SaveToFile(UserHivePath()); // A failure shows when the preferences are saved.
    }

    const TRegistry machine = LoadMachineHive(programDir);
    // Set ahead of ReadMachineSettings, which sets the same value again, because the working
    // folder is placed by it.
    ApplicationDir = ReadApplicationDir(machine, programDir);
    CreateWorkFolder(WritableDirFor(ApplicationDir));
    ReadMachineSettings(machine, programDir);
    ReadLibraries(machine);

    // The reader below assigns every preference anyway, but HighlightColor is in no hive and gets
    // its value only here.
    SetDefaultPreferences();
    ForEachPreference(TSectionReader{user, Editor});
}

void SetDefaultPreferences()
{
    ForEachPreference([](const char*, auto& value, const auto& fallback) { value = fallback; });
    HighlightColor = clNavy;
}

void SavePreferences()
{
    // The hive is read anew and only the preferences are overwritten in it, so that other values
    // in the file are kept.
    TRegistry user = LoadHive(TRegistry::CurrentUser, UserHivePath());
    ForEachPreference([&]<class T>(const char* name, const T& value, const auto&) {
        // The branch is chosen at compile time, since one body serves strings and numbers. A bool
        // is stored as 0 or 1, which ReadRegBool turns back.
        if constexpr (std::is_same_v<T, QString>)
            user.WriteString(ProductKey + Editor, name, value);
        else
            user.WriteInteger(ProductKey + Editor, name, value);
    });
    if (!user.SaveToFile(UserHivePath()))
        throw EInOutError("Cannot write " + UserHivePath());
}

// Reads the hive without changing any setting, so it can be called before LoadSettings.
QString FindApplicationDir(const QString& programDir)
{
    return ReadApplicationDir(LoadMachineHive(programDir), programDir);
}

QString UserDataDir()
{
    return WithTrailingSlash(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
}

QString WritableDirFor(const QString& folder)
{
    // A folder that does not exist counts as not writable, so it also yields the user's data
    // folder.
    return QFileInfo(folder).isWritable() ? folder : UserDataDir();
}

bool IsDefaultFolder(const QString& folder)
{
    // Both sides are cleaned, so a trailing separator makes no difference: "/home/a/Paths/" equals
    // "/home/a/Paths".
    const QString wanted = QDir::cleanPath(folder);
    bool found = false;
    ForEachPreference([&]<class T>(const char* name, const T&, const auto& fallback) {
        // The comparison uses the default, not the current value. The type test leaves out
        // PathDirType, and the suffix test leaves out FontName.
        if constexpr (std::is_same_v<T, QString>)
            found = found ||
                    (QLatin1StringView(name).endsWith(QLatin1StringView("Dir")) && QDir::cleanPath(fallback) == wanted);
    });
    return found;
}

QString UserHivePath()
{
    // Unlike AppLocalDataLocation in UserDataDir, this location does not depend on the names set
    // in QCoreApplication, so they are added here.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + '/' + CompanyName + '/' +
           ProductName + "/1.0/user.reg";
}

QString MakeDirPath(const QString& base, const QString& path)
{
    // The base is joined as it stands and must end with a separator: "/opt/app/" and "Data" give
    // "/opt/app/Data/".
    return WithTrailingSlash(IsAbsolutePath(path) ? ToNativePath(path) : base + ToNativePath(path));
}

int ReadRegInteger(const TRegistry& hive, const QString& section, const QString& name, int fallback)
{
    return hive.ReadInteger(ProductKey + section, name).value_or(fallback);
}

bool ReadRegBool(const TRegistry& hive, const QString& section, const QString& name, bool fallback)
{
    // Only the low byte counts: a stored 256 reads as false, 257 as true. A fallback passes
    // through as 0 or 1.
    return (ReadRegInteger(hive, section, name, fallback) & 0xFF) != 0;
}

QString ReadRegString(const TRegistry& hive, const QString& section, const QString& name, const QString& fallback)
{
    // ProductKey ends with a backslash, so a section is given without a leading one.
    return hive.ReadString(ProductKey + section, name).value_or(fallback);
}
