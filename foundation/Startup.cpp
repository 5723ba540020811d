/*
 * Takes the startup lock, checks what the program needs and loads its basic data. A failed check
 * throws EStartCheckFailed with an exit status and a translated text, the two things
 * ShowStartFailure takes. InitData and CheckDataFiles build their paths from Settings::DataDir, so
 * the settings must be loaded before them.
 */
#include "foundation/Startup.h"

#include "foundation/DataLists.h"
#include "foundation/Files.h"
#include "foundation/Hints.h"
#include "foundation/InterfaceBitmaps.h"
#include "foundation/LangStrings.h"
#include "foundation/MediaLibrary.h"
#include "foundation/Messages.h"
#include "foundation/PlayerFonts.h"
#include "foundation/Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <optional>

namespace {

constexpr qint64 BytesNeededToRun = 15'000'000;

void RequireDataFiles(std::initializer_list<const char*> names)
{
    // The names are matched in any letter case, against one listing of the folder.
    std::optional<QStringList> entries;
    for (const char* name : names) {
        const QString path = Settings::DataDir + name;
        if (QFileInfo::exists(path))
            continue;
        // The folder is listed only once a name is not found as spelled, so a folder with exact
        // names costs no listing.
        if (!entries)
            entries = QDir(MatchPathCase(Settings::DataDir)).entryList(QDir::AllEntries | QDir::Hidden | QDir::System);
        if (!entries->contains(name, Qt::CaseInsensitive))
            throw EStartCheckFailed(esMissingFile, LangStrings.GetTextFmt("Error.MissingFiles", ProductName, path));
    }
}

} // namespace

TStartupMutex::TStartupMutex(const QString& programDir)
{
    // Asks the hive for the folder instead of reading Settings::ApplicationDir, so the lock can be
    // taken before LoadSettings.
    const QString base = WritableDirFor(FindApplicationDir(programDir));
    // The user's data folder may not exist yet, and the lock file needs it.
    QDir().mkpath(base);
    if (!Lock.Acquire(base + "CTGBD088.lock"))
        throw EInOutError("Cannot create a file in " + base);
}

void InitData(int screenDepth)
{
    LastHintId = 0;
    LoadLanguage(); // First, because every failure below is reported in it.
    RequireDataFiles({"Inter.rdf"});
    OpenResourceArchive(Settings::DataDir + "Inter");

    BitsPerPixel = screenDepth;
    if (BitsPerPixel < MinBitsPerPixel)
        throw EStartCheckFailed(esColorDepth, LangStrings.GetTextFmt("Error.ColorMode", ProductName));

    LoadJavaFontTables();
    LoadFontList();
    // Checked before the loads below, so that a missing file is reported by name.
    RequireDataFiles({"Cursor.txt", "colors.txt", "Cursors.rif"});
    LoadCursorList();
    LoadCursorIndex();
    LoadStageSizes();
}

void CheckDiskSpaceForRun(const QString& programDir, const TFreeSpaceMeter& measure)
{
    // Exactly 15,000,000 bytes still pass.
    if (measure(programDir) < BytesNeededToRun)
        throw EStartCheckFailed(esDiskSpace, LangStrings.GetTextFmt("Error.DiskSpaceForRun", ProductName));
}

// Only checks that the files are present; it loads none of them.
void CheckDataFiles()
{
    RequireDataFiles({"cursor.txt", "infobar.txt", "fonts.txt", "colors.txt", "htmlTemp.htm", "inter.rif", "inter.rdf",
                      "cursors.rdf", "cursors.rif"});
}

void ShowStartFailure(TExitStatus status, const QString& text)
{
    std::fprintf(stderr, "%s: %s\n", qUtf8Printable(ProductName), qUtf8Printable(text));
    // With too few colours the program's own box is avoided here as well.
    if (status == esStartFailed || status == esColorDepth)
        ShowPlainMessage(text);
    else
        ShowMessageForm("Error", text);
}

void WarnDisplayChange()
{
    const QString text = LangStrings.GetTextFmt("Warning.ChangeResolution", ProductName);
    std::fprintf(stderr, "%s: %s\n", qUtf8Printable(ProductName), qUtf8Printable(text));
    ShowPlainMessage(text); // The screen has too few colours for the program's box now.
    // This only asks the event loop to end with that status; control still returns to the caller.
    QCoreApplication::exit(esDisplayChange);
}
