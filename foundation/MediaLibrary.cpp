/*
 * Finds library media by references of the form library\type\file. LoadMediaIndexes notes which
 * indexes exist, from the lists in LibNames and LibDirs, so those must be filled first. Resolve
 * splits a reference and GetLibraryIndex opens the index on first use; the loading, testing and
 * extracting functions then work on the TMedium they get back. An unknown library yields a queued
 * error and an empty result.
 */
#include "foundation/MediaLibrary.h"

#include "foundation/Files.h"
#include "foundation/InterfaceBitmaps.h"
#include "foundation/LangStrings.h"
#include "foundation/Messages.h"
#include "foundation/Settings.h"
#include "foundation/Strings.h"

#include <QSet>

#include <map>
#include <optional>
#include <tuple>

namespace {

const QStringList LibraryTypes = {"anim", "image", "bkd", "sound"};
/// What follows an image's name in the name of a variant: "\o1s1c1.bmp".
constexpr qsizetype VariantSuffixLength = 11;

/// An index is read the first time a medium of it is asked for: most runs touch few of them, and the start none.
struct TLibraryIndex {
    // Folder and type without the ".rif" extension.
    QString BaseName;
    // Empty until GetLibraryIndex first asks for it.
    std::optional<TArchive> Archive;
};

/// By type, library (both in lower case) and kind.
std::map<std::tuple<QString, QString, LibraryKind>, TLibraryIndex> Archives;
// Normalized references whose error is already queued, so that a medium asked for repeatedly is
// reported once. FreeLibraryLists forgets them.
QSet<QString> ReportedReferences;

struct TMedium {
    // Not owned: it points to CursorIndex or into Archives, and must not outlive a reload of the
    // indexes. Null when the library is unknown.
    const TArchive* Archive = nullptr;
    QString File;
};

QString WithImpliedExtension(const QString& reference)
{
    return reference.contains('.') ? reference : reference + ".bmp";
}

QString DescribeBadReference(const QString& type, const QString& library, LibraryKind kind)
{
    // Without the search's indexes a picture type has no libraries at all, so the type is what is wrong.
    if (!LibraryTypes.contains(type) || (!MediaIndexesLoaded && type != "sound"))
        return LangStrings.GetTextFmt("Error.BadMediaType", type);
    // A library that is listed but has no folder of this kind counts as not found. One that has
    // the folder but no index of the type gets the general message below, as does an unlisted one.
    if (LibNames.contains(library, Qt::CaseInsensitive) && GetLibraryDir(library, kind).isEmpty())
        return LangStrings.GetTextFmt("Error.LibNotFound", library);
    return LangStrings.GetTextFmt("Error.BadMediaLib", type, library);
}

TMedium Resolve(const QString& reference, LibraryKind kind)
{
    // Lower case makes the look-up and the record of reported references independent of letter
    // case. "DefLib\Image\Tree.bmp" gives the library "deflib", the type "image" and the file
    // "tree.bmp".
    const QString normalized = ToStoredPath(reference).toLower();
    const auto [library, rest] = SplitAtFirst(normalized, '\\');
    const auto [storedType, file] = SplitAtFirst(rest, '\\');
    // With an empty type, as in "deflib\\tree.bmp", the medium is a "bkd".
    const QString type = storedType.isEmpty() ? "bkd" : storedType;
    // Cursors have one index for all libraries, so the library name is not looked at and no error
    // is queued for it.
    if (type == "cursors")
        return {&CursorIndex, file};

    const TArchive* archive = GetLibraryIndex(type, library, kind);
    if (!archive && !ReportedReferences.contains(normalized)) {
        ReportedReferences.insert(normalized);
        QueueError(DescribeBadReference(type, library, kind));
    }
    return {archive, file};
}

} // namespace

void LoadCursorIndex()
{
    CursorIndex = TArchive(Settings::DataDir + "Cursors");
}

void LoadMediaIndexes()
{
    // The flag stays false when the search is off or its folder is missing; DescribeBadReference
    // then blames the type of a picture reference instead of its library.
    MediaIndexesLoaded = false;
    Archives.clear();
    if (!Settings::SearchEnabled || !PathExists(Settings::searchLibrary))
        return;
    for (const QString& library : std::as_const(LibNames)) {
        for (const LibraryKind kind : {lkLibrary, lkPreview, lkJavaLib}) {
            const QString folder = GetLibraryDir(library, kind);
            for (const QString& type : LibraryTypes) {
                // Only the presence of the index file is tested here; the archive itself is left
                // unopened.
                if (!folder.isEmpty() && PathExists(folder + type + ".rif"))
                    Archives.try_emplace({type, library.toLower(), kind}, TLibraryIndex{folder + type, {}});
            }
        }
    }
    MediaIndexesLoaded = true;
}

void FreeLibraryLists()
{
    ClearLibraries();
    // This destroys the archives, so pointers from GetLibraryIndex end here.
    Archives.clear();
    ReportedReferences.clear();
    MediaIndexesLoaded = false;
}

QString GetLibraryDir(const QString& library, LibraryKind kind)
{
    for (qsizetype i = 0; i < LibNames.size(); ++i) {
        // The first library of that name wins. A position that the folder list does not have reads
        // as an empty folder.
        if (LibNames[i].compare(library, Qt::CaseInsensitive) == 0)
            return LibDirs[kind].value(i);
    }
    return {};
}

const TArchive* GetLibraryIndex(const QString& type, const QString& library, LibraryKind kind)
{
    // Sounds are looked up under lkLibrary whatever kind is asked for, so a request for a preview
    // still finds them.
    const auto found = Archives.find({type, library.toLower(), type == "sound" ? lkLibrary : kind});
    if (found == Archives.end())
        return nullptr;
    TLibraryIndex& index = found->second;
    if (!index.Archive)
        index.Archive.emplace(index.BaseName);
    // The pointer stays valid while other indexes are opened, because map entries do not move; it
    // ends when Archives is cleared.
    return &*index.Archive;
}

QImage LoadMediaBitmap(const QString& reference, LibraryKind kind)
{
    // An absolute path bypasses the libraries, so the kind has no effect on it.
    if (IsAbsolutePath(reference))
        return ReadBitmapFile(BuildBitmapPath({}, reference));
    const TMedium medium = Resolve(WithImpliedExtension(reference), kind);
    return medium.Archive ? medium.Archive->LoadArchiveBitmap(medium.File) : QImage();
}

bool MediaExists(const QString& reference, LibraryKind kind)
{
    if (IsAbsolutePath(reference))
        return PathExists(BuildBitmapPath({}, reference));
    // Like loading, this test can queue an error when the library is unknown; a file missing from
    // a known library just gives false.
    const TMedium medium = Resolve(WithImpliedExtension(reference), kind);
    return medium.Archive && medium.Archive->FindArchiveEntry(medium.File);
}

QStringList ListMediaVariants(const QString& reference)
{
    // No ".bmp" is implied here, because the image's name is only the beginning of the names
    // sought: "tree" goes with "tree\o1s1c1.bmp", whose last 11 characters are the suffix.
    const TMedium image = Resolve(reference, lkLibrary);
    return image.Archive ? image.Archive->NamesWithSuffix(image.File, VariantSuffixLength) : QStringList();
}

QByteArray ReadLibraryItem(const QString& reference, LibraryKind kind)
{
    // The reference is used without an implied extension, so the caller has to give the full file
    // name.
    const TMedium medium = Resolve(reference, kind);
    return medium.Archive ? medium.Archive->ReadArchiveEntry(medium.File) : QByteArray();
}

bool ExtractLibraryItem(const QString& reference, const QString& fileName, LibraryKind kind)
{
    const QByteArray bytes = ReadLibraryItem(reference, kind);
    // An empty entry is treated like a missing one: no file is written.
    if (bytes.isEmpty())
        return false;
    WriteFileBytes(fileName, bytes);
    return true;
}

bool ExtractLibraryGif(const QString& reference, const QString& fileName)
{
    // The GIF has the picture's reference with another extension: "deflib\image\Tree.bmp" becomes
    // "deflib\image\tree.gif", looked up among the export's files. A reference without ".bmp" is
    // used in lower case as it is.
    QString twin = reference.toLower();
    if (const qsizetype point = twin.indexOf(".bmp"); point >= 0)
        twin.remove(point + 1, 3).append("gif");
    return ExtractLibraryItem(twin, fileName, lkJavaLib);
}
