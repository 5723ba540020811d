#pragma once

#include "document/MediaUsage.h"
#include "media/MagazineEntries.h"

#include <functional>
#include <memory>
#include <vector>

class TLibItemBase;

/// How far a list file was read.
enum TListState {
    lsNone,     ///< No list file.
    lsComplete, ///< Every entry up to the closing "LAST_DIR" line.
    lsPartial,  ///< The entries stopped before it: a number is missing.
    lsDamaged   ///< A value could not be read; the user has been told.
};

/// One of the card's magazines: a folder of media files, the entries that describe them, and the list file that
/// stores the entries. Counts the uses that stages, items and actions report.
class TMagazine : public TMediaUsage {
public:
    TMagazine(QString folder, QString listFileName);

    /// Drops every entry and reads them again from the list file. False when it is damaged; the entries before the
    /// damage stay.
    bool LoadMagazine() { return LoadMagazine(true); }
    /// Without `report` the user is not told of damage; Damage says what it was.
    bool LoadMagazine(bool report);
    /// Writes the list file from the entries. Throws EInOutError.
    void SaveMagazine() const;
    /// The bytes SaveMagazine writes.
    QByteArray ListFileBytes() const;
    /// Deletes removed entries and their files, saves the list and deletes the files of the magazine's kind that no
    /// entry names; false when it did not, because the list was not read completely. Such a list cannot tell which
    /// files are the card's: it deletes nothing, and takes every file of the magazine's kind that no entry names in
    /// (TakenIn), so that no later save writes the list without them.
    bool PurgeMagazine();
    TListState ListState() const { return State; }
    /// What made the last read stop, for the user.
    QString Damage;
    /// The files that the purge after the last read found without an entry and took in.
    QStringList TakenIn;

    void IncMediaUsage(const QString& name) override { ChangeMediaUsage(name, 1); }
    void DecMediaUsage(const QString& name) override { ChangeMediaUsage(name, -1); }
    int TimesUsed(const QString& name) const override;

    /// The entry's origin; empty when no entry has that name.
    QString GetMediaOrigin(const QString& name) const;
    void SetLibraryOrigin(int index, const QString& libraryPath);
    /// Brings a library item in through a copy in the working folder named after it (with `extension`), which
    /// `import` takes in and which is deleted afterwards; the entry notes the library as its origin. -1 when nothing
    /// came in.
    int ImportLibraryItem(TLibItemBase& item, const QString& extension,
                          const std::function<int(const QString& copy)>& import);

    int IndexOfMediaName(const QString& name) const;
    TBaseMediaDB* Find(const QString& name) const;
    /// After every entry whose name sorts lower or equal; gives its index.
    int InsertSorted(std::unique_ptr<TBaseMediaDB> entry);
    /// Takes the entry out, deleting its file.
    void Drop(const QString& name);

    /// Shows a removed entry again.
    virtual void RestoreItem(const QString& name);
    /// Marks the entry removed, when it may be; false when it stays.
    virtual bool RemoveItem(const QString& name);
    /// Imports the files as this magazine's media; gives the number of entries added.
    virtual int ImportFiles(const QStringList& /*files*/) { return 0; }

    /// "bmp" or "wav" files.
    virtual QString Extension() const { return ".bmp"; }
    QString FilePath(const TBaseMediaDB& entry) const { return MagazineFolder + entry.FileName; }
    /// The list names a file that is not in the folder.
    bool IsMissing(const TBaseMediaDB& entry) const;

    const QString ListFileName;
    std::vector<std::unique_ptr<TBaseMediaDB>> Entries;
    /// Where the import dialog opens.
    QString LastImportDir;
    /// The folder the import dialog was last opened in during this run; written after the entries.
    QString DialogDir;

protected:
    /// The entry whose lines follow; null when the lines end first. Throws EConvertError.
    virtual std::unique_ptr<TBaseMediaDB> ReadItem(const QStringList& lines, int& at) const = 0;
    virtual void WriteItem(QStringList& lines, const TBaseMediaDB& entry) const = 0;
    /// An entry for a file of the folder that no list line describes, with what the file itself tells.
    virtual std::unique_ptr<TBaseMediaDB> DescribeFile(const QString& fileName) const = 0;

private:
    void ChangeMediaUsage(const QString& name, int delta);
    /// Takes in the files of the magazine's kind that no entry names: each with its entry from a list line that the
    /// read stopped before, when one describes it, else as DescribeFile makes it.
    void TakeInUnlistedFiles();
    /// The entry whose lines follow line `at`, when that line looks like an entry's header and they can be read.
    std::unique_ptr<TBaseMediaDB> ReadStrayItem(const QStringList& lines, int at) const;

    TListState State = lsNone;
};

/// Line readers for the list files; each throws EConvertError or EDamagedData.
QString ReadLine(const QStringList& lines, int& at);
qint32 ReadNumber(const QStringList& lines, int& at);
