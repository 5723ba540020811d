/*
 * Writes an archive as two files: a .rdf with the contents end to end and a .rif index with one
 * line of name, offset and size for each. A folder on disk and files collected in memory both
 * become a map by stored name, which WriteArchive writes out in order. Stored names are in lower
 * case and may hold neither ';' nor a line break, which separate the fields and lines of the
 * index.
 */
#include "tools/ArchivePacker.h"

#include "foundation/Errors.h"
#include "foundation/Files.h"

#include <QDirIterator>

#include <map>

namespace {

/// The files' paths by their names in the archive.
std::map<QString, QString> ListEntries(const QString& folder)
{
    // Without this check a missing folder would give an empty archive instead of an error.
    if (!QFileInfo(folder).isDir())
        throw EInOutError("There is no folder " + folder);
    const QDir root(QDir(folder).absolutePath());
    std::map<QString, QString> entries;
    for (QDirIterator files(root.path(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        const QString path = files.next();
        const QString name = ToStoredPath(root.relativeFilePath(path)).toLower();
        if (name.contains(';') || name.contains('\n'))
            throw EInOutError("An archive index cannot hold the name of " + path);
        // A failed emplace leaves the first path in place, so the message can name both: A.txt and
        // a.txt, for instance, both become a.txt.
        if (!entries.emplace(name, path).second)
            throw EInOutError(QString("%1 and %2 would have the same name in an archive").arg(entries[name], path));
    }
    return entries;
}

} // namespace

namespace {

/// The entries in name order, so that the same files always give the same bytes.
void WriteArchive(const std::map<QString, QByteArray>& entries, const QString& baseName)
{
    QStringList index;
    QByteArray data;
    for (const auto& [name, bytes] : entries) {
        // The offset is the size of the data before this entry is added. With a of 5 bytes and b
        // of 3, the lines are a;0;5 and b;5;3.
        index.append(name + QString(";%1;%2").arg(data.size()).arg(bytes.size()));
        data += bytes;
    }
    QDir().mkpath(QFileInfo(baseName).path());
    WriteFileBytes(baseName + ".rdf", data);
    WriteTextLines(baseName + ".rif", index);
}

} // namespace

void PackArchive(const QString& folder, const QString& baseName)
{
    std::map<QString, QByteArray> entries;
    for (const auto& [name, path] : ListEntries(folder))
        entries.emplace(name, ReadFileBytes(path));
    WriteArchive(entries, baseName);
}

void TArchiveBuilder::Add(const QString& name, const QByteArray& bytes)
{
    const QString stored = ToStoredPath(name).toLower();
    if (stored.contains(';') || stored.contains('\n'))
        throw EInOutError("An archive index cannot hold the name " + name);
    if (!Entries.emplace(stored, bytes).second)
        throw EInOutError("The archive already holds " + name);
}

void TArchiveBuilder::Pack(const QString& baseName) const
{
    WriteArchive(Entries, baseName);
}
