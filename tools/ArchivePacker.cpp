#include "tools/ArchivePacker.h"

#include "foundation/Errors.h"
#include "foundation/Files.h"

#include <QDirIterator>

#include <map>

namespace {

/// The files' paths by their names in the archive.
std::map<QString, QString> ListEntries(const QString& folder)
{
    if (!QFileInfo(folder).isDir())
        throw EInOutError("There is no folder " + folder);
    const QDir root(QDir(folder).absolutePath());
    std::map<QString, QString> entries;
    for (QDirIterator files(root.path(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        const QString path = files.next();
        const QString name = ToStoredPath(root.relativeFilePath(path)).toLower();
        if (name.contains(';') || name.contains('\n'))
            throw EInOutError("An archive index cannot hold the name of " + path);
        if (!entries.emplace(name, path).second)
            throw EInOutError(QString("%1 and %2 would have the same name in an archive").arg(entries[name], path));
    }
    return entries;
}

} // namespace

void PackArchive(const QString& folder, const QString& baseName)
{
    QStringList index;
    QByteArray data;
    for (const auto& [name, path] : ListEntries(folder)) {
        const QByteArray bytes = ReadFileBytes(path);
        index.append(name + QString(";%1;%2").arg(data.size()).arg(bytes.size()));
        data += bytes;
    }
    QDir().mkpath(QFileInfo(baseName).path());
    WriteFileBytes(baseName + ".rdf", data);
    WriteTextLines(baseName + ".rif", index);
}

void TArchiveBuilder::Add(const QString& name, const QByteArray& bytes)
{
    const QString path = Folder.filePath(ToNativePath(name).toLower());
    if (QFileInfo::exists(path))
        throw EInOutError("The archive already holds " + name);
    QDir().mkpath(QFileInfo(path).path());
    WriteFileBytes(path, bytes);
}

void TArchiveBuilder::Pack(const QString& baseName) const
{
    PackArchive(Folder.path(), baseName);
}
