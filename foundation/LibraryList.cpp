/*
 * Fills the parallel library lists through InsertLibrary, which keeps one index for one library in
 * all of them. LoadLibraryNames clears the lists first, so AddDefaultLibrary has to run after it.
 */
#include "foundation/LibraryList.h"

#include "foundation/Files.h"
#include "foundation/Settings.h"

namespace {

void InsertLibrary(qsizetype index, const QString& name, const std::array<QString, LibraryKindCount>& folders)
{
    LibNames.insert(index, name);
    // An empty folder is inserted too; skipping it would shift the later libraries of that kind.
    for (int kind = 0; kind < LibraryKindCount; ++kind)
        LibDirs[kind].insert(index, folders[kind]);
}

} // namespace

void ClearLibraries()
{
    LibNames.clear();
    LibDirs.fill({});
}

void AppendLibrary(const QString& name, const std::array<QString, LibraryKindCount>& folders)
{
    InsertLibrary(LibNames.size(), name, folders);
}

void LoadLibraryNames(const QString& dataDir)
{
    ClearLibraries();
    for (const QString& line : ReadTextLinesIfPresent(dataDir + "libs.txt")) {
        if (!line.isEmpty())
            AppendLibrary(line, {});
    }
}

void AddDefaultLibrary()
{
    // The folders are given in the order of LibraryKind, which serves as their index.
    if (Settings::SearchEnabled)
        InsertLibrary(0, DefaultLibraryName, {Settings::searchLibrary, Settings::searchPreview, Settings::searchJava});
}
