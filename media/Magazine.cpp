/*
 * Keeps a magazine's entries in step with its list file and its folder. LoadMagazine reads the
 * list and records in State how far it got; PurgeMagazine depends on that, so loading comes first.
 * Only after a complete list does it delete removed entries and unlisted files; otherwise it takes
 * the unlisted files in as entries and deletes nothing. RemoveItem merely marks an entry, while
 * Drop deletes it and its file at once. Names are looked up without regard to letter case.
 */
#include "media/Magazine.h"

#include "foundation/Errors.h"
#include "foundation/Files.h"
#include "foundation/LangStrings.h"
#include "foundation/LibraryItems.h"
#include "foundation/Messages.h"
#include "foundation/TextStr.h"
#include "foundation/WorkFolder.h"
#include "media/MagazineNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>

#include <algorithm>

namespace {

const QString EntryHeader = "ItemDB ";
// Reaching this line is what proves that a list was read to its end.
const QString Trailer = "LAST_DIR";

/// Names from a list file become file names: they must not lead out of the folder.
bool IsSafe(const TBaseMediaDB& entry)
{
    return IsPlainFileName(entry.FileName) && IsPlainFileName(entry.Name);
}

} // namespace

QString ReadLine(const QStringList& lines, int& at)
{
    // A list that ends in the middle of an entry raises an error here instead of being read past
    // its end.
    if (at >= lines.size())
        throw EDamagedData(LangStrings.GetText("Error.ReadingFile"));
    return lines[at++];
}

qint32 ReadNumber(const QStringList& lines, int& at)
{
    return StrToInt(ReadLine(lines, at));
}

TMagazine::TMagazine(QString folder, QString listFileName)
    : TMediaUsage(std::move(folder)), ListFileName(std::move(listFileName))
{
}

bool TMagazine::LoadMagazine(bool report)
{
    Entries.clear();
    State = lsNone;
    Damage.clear();
    TakenIn.clear();
    const QString path = MagazineFolder + ListFileName;
    // A magazine without a list is no error: the answer is true and State stays lsNone.
    if (!QFileInfo(path).isFile())
        return true;
    try {
        const QStringList lines = ReadTextLines(path);
        // Partial until the trailer is met, so a list that was cut off or breaks its sequence
        // still gives true, but is not taken for complete.
        State = lsPartial;
        // In sequence: each entry's header, then its lines, until the trailer.
        int at = 0;
        for (int n = 0; at < lines.size(); ++n) {
            if (lines[at] == Trailer) {
                State = lsComplete;
                break;
            }
            // After "ItemDB 0" only "ItemDB 1" will do; "ItemDB 2" ends the reading. `n` counts
            // the headers read, not the entries kept, so a refused entry does not upset the
            // numbers.
            if (lines[at].compare(EntryHeader + QString::number(n), Qt::CaseInsensitive) != 0)
                break;
            ++at;
            std::unique_ptr<TBaseMediaDB> entry = ReadItem(lines, at);
            // An entry whose file has gone stays, so that the card's items keep their medium's name; the window
            // shows it as missing.
            if (IsSafe(*entry))
                Entries.push_back(std::move(entry));
        }
        return true;
    } catch (const EVorlanesError& failure) {
        // The entries read before the failure stay in the magazine.
        State = lsDamaged;
        Damage = QString::fromUtf8(failure.what());
        if (report)
            ShowMessageForm("Error", NamingFile(Damage, path), mbOK);
        return false;
    }
}

void TMagazine::TakeInUnlistedFiles()
{
    QSet<QString> named;
    for (const auto& entry : Entries)
        named.insert(entry->FileName.toLower());
    QStringList unlisted;
    for (const QString& file : ListFolderFiles(MagazineFolder, Extension())) {
        if (!named.contains(file.toLower()))
            unlisted.append(file);
    }
    if (unlisted.isEmpty())
        return;
    QStringList lines;
    try {
        lines = ReadTextLinesIfPresent(MagazineFolder + ListFileName);
    } catch (const EInOutError&) {
        // Then every file is taken in with what it tells itself.
    }
    // Each line is tried as a possible header, not just the ones in sequence, so entries behind a
    // damaged place are found again. The search ends early when every file has its entry.
    for (int at = 0; at < lines.size() && !unlisted.isEmpty(); ++at) {
        std::unique_ptr<TBaseMediaDB> entry = ReadStrayItem(lines, at);
        if (!entry || !IsSafe(*entry))
            continue;
        // Only files still without an entry are matched, so a second description of the same file
        // is passed over.
        const auto file = std::ranges::find_if(
            unlisted, [&](const QString& name) { return name.compare(entry->FileName, Qt::CaseInsensitive) == 0; });
        if (file == unlisted.end())
            continue;
        // The folder's spelling replaces the list's. The name must also be noted before the erase,
        // which makes `file` invalid.
        entry->FileName = *file;
        TakenIn.append(*file);
        unlisted.erase(file);
        Entries.push_back(std::move(entry));
    }
    for (const QString& file : unlisted) {
        // What the list could not describe gets an entry from the file itself.
        if (std::unique_ptr<TBaseMediaDB> entry = DescribeFile(file); IsSafe(*entry)) {
            TakenIn.append(file);
            Entries.push_back(std::move(entry));
        }
    }
}

std::unique_ptr<TBaseMediaDB> TMagazine::ReadStrayItem(const QStringList& lines, int at) const
{
    // A header with stray blanks, or with its number wrong or lost, still begins an entry.
    static const QRegularExpression LooseHeader("^\\s*ItemDB\\s*\\d*\\s*$", QRegularExpression::CaseInsensitiveOption);
    // Accepts "ItemDB 7", "  itemdb7" and a bare "ItemDB", but no line with further text.
    if (!LooseHeader.match(lines[at]).hasMatch())
        return nullptr;
    try {
        // `at` is this method's own copy, so the caller goes on with its next line whether or not
        // an entry was read.
        ++at;
        return ReadItem(lines, at);
    } catch (const EVorlanesError&) {
        return nullptr;
    }
}

QByteArray TMagazine::ListFileBytes() const
{
    QStringList lines;
    for (size_t n = 0; n < Entries.size(); ++n) {
        // Numbers are given afresh from 0 at each writing, so erased entries leave no gap that
        // would stop LoadMagazine.
        lines.append(EntryHeader + QString::number(n));
        WriteItem(lines, *Entries[n]);
    }
    // LoadMagazine stops at the trailer, so the folder after it is not read as part of an entry.
    lines << Trailer << DialogDir;
    return (lines.join("\r\n") + "\r\n").toUtf8();
}

void TMagazine::SaveMagazine() const
{
    WriteFileBytes(MagazineFolder + ListFileName, ListFileBytes());
}

bool TMagazine::PurgeMagazine()
{
    // Without a complete list, an unlisted file may belong to an entry that could not be read, so
    // it must not be deleted.
    if (State != lsComplete) {
        TakeInUnlistedFiles();
        return false;
    }
    QSet<QString> keep;
    for (auto entry = Entries.begin(); entry != Entries.end();) {
        if ((*entry)->Removed) {
            // The file goes first, as its path comes from the entry that the next line destroys.
            QFile::remove(FilePath(**entry));
            entry = Entries.erase(entry);
        } else {
            // Lower case on both sides, so that a file whose name differs from its entry only in
            // letter case is kept.
            keep.insert(FilePath(**entry).toLower());
            ++entry;
        }
    }
    SaveMagazine();
    for (const QString& name : ListFolderFiles(MagazineFolder, Extension())) {
        // Only files with the magazine's extension are listed, so others in the folder, such as
        // the list, are left alone unless they share it.
        if (!keep.contains((MagazineFolder + name).toLower()))
            QFile::remove(MagazineFolder + name);
    }
    return true;
}

bool TMagazine::IsMissing(const TBaseMediaDB& entry) const
{
    return !QFileInfo(FilePath(entry)).isFile();
}

int TMagazine::TimesUsed(const QString& name) const
{
    const TBaseMediaDB* entry = Find(name);
    return entry ? entry->TimesUsed : 0;
}

void TMagazine::ChangeMediaUsage(const QString& name, int delta)
{
    TBaseMediaDB* entry = Find(name);
    if (!entry)
        return;
    // A change of the count first takes back a removal; in a picture magazine the override brings
    // the twin back too.
    RestoreItem(name);
    // A negative count is treated as none yet: -1 with a delta of 1 gives 1, not 0. The result
    // does not fall below 0: 2 with -3 gives 0.
    entry->TimesUsed = std::max(entry->TimesUsed < 0 ? delta : entry->TimesUsed + delta, 0);
}

QString TMagazine::GetMediaOrigin(const QString& name) const
{
    const TBaseMediaDB* entry = Find(name);
    return entry ? entry->Origin : QString();
}

void TMagazine::SetLibraryOrigin(int index, const QString& libraryPath)
{
    // The -1 of a failed import is let through without effect, so ImportLibraryItem need not test
    // it.
    if (index >= 0 && index < static_cast<int>(Entries.size()))
        Entries[index]->Origin = LibraryOriginPrefix + libraryPath;
}

int TMagazine::ImportLibraryItem(TLibItemBase& item, const QString& extension,
                                 const std::function<int(const QString& copy)>& import)
{
    // The copy bears the item's title, because the import names the entry after the file.
    const QString copy = WorkDir + MediaNameOf(item.Name) + extension;
    // Set up before the copy is written, so that it is removed on every way out, even when only
    // part of it was saved.
    const auto removeCopy = qScopeGuard([&] { QFile::remove(copy); });
    try {
        if (!item.SaveToFile(copy))
            return -1;
    } catch (const EInOutError& failure) {
        ShowMessageForm("Error", QString::fromUtf8(failure.what()), mbOK);
        return -1;
    }
    const int index = import(copy);
    // The import has noted the temporary copy as origin; the library path replaces it.
    SetLibraryOrigin(index, item.Path);
    return index;
}

int TMagazine::IndexOfMediaName(const QString& name) const
{
    const auto found = std::ranges::find_if(
        Entries, [&](const auto& entry) { return entry->Name.compare(name, Qt::CaseInsensitive) == 0; });
    return found == Entries.end() ? -1 : static_cast<int>(found - Entries.begin());
}

TBaseMediaDB* TMagazine::Find(const QString& name) const
{
    const int index = IndexOfMediaName(name);
    return index < 0 ? nullptr : Entries[index].get();
}

int TMagazine::InsertSorted(std::unique_ptr<TBaseMediaDB> entry)
{
    // Goes before the first greater name, thus after equal ones, and at the end when none is
    // greater.
    const auto place = std::ranges::find_if(
        Entries, [&](const auto& other) { return QString::localeAwareCompare(other->Name, entry->Name) > 0; });
    // Worked out before the insertion, which makes `place` invalid.
    const auto index = place - Entries.begin();
    Entries.insert(place, std::move(entry));
    return static_cast<int>(index);
}

void TMagazine::Drop(const QString& name)
{
    const int index = IndexOfMediaName(name);
    if (index < 0)
        return;
    QFile::remove(FilePath(*Entries[index]));
    Entries.erase(Entries.begin() + index);
}

void TMagazine::RestoreItem(const QString& name)
{
    if (TBaseMediaDB* entry = Find(name))
        entry->Removed = false;
}

bool TMagazine::RemoveItem(const QString& name)
{
    TBaseMediaDB* entry = Find(name);
    // An entry in use is refused; otherwise its file stays until PurgeMagazine.
    if (!entry || entry->TimesUsed > 0)
        return false;
    entry->Removed = true;
    return true;
}
