/*
 * Converts paths between native and stored form, finds files without regard to letter case, and
 * reads and writes whole files. The text readers build on ReadFileBytes, which matches the case
 * itself, while the writers take the path exactly as given.
 */
#include "foundation/Files.h"

#include "foundation/Errors.h"
#include "foundation/Settings.h"
#include "foundation/Strings.h"
#include "platform/TextCodec.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

QString ToNativePath(QString stored)
{
    return stored.replace('\\', '/');
}

QString ToStoredPath(QString native)
{
    return native.replace('/', '\\');
}

bool IsAbsolutePath(const QString& path)
{
    return path.startsWith('/');
}

QString WithTrailingSlash(const QString& folder)
{
    return folder.endsWith('/') ? folder : folder + '/';
}

QString FileInFolder(const QString& folder, const QString& name)
{
    return folder + ReplaceChars(name, "/\\", '_');
}

QString MatchPathCase(const QString& path)
{
    if (path.isEmpty() || QFileInfo::exists(path))
        return path;
    if (path.endsWith('/'))
        return MatchPathCase(path.chopped(1)) + '/';

    // Parents are resolved first, since a folder can be listed only under its real spelling. For
    // "/data/img/a.bmp" the recursion settles "/data/img/" and then looks for "a.bmp" there. It
    // ends at a path that exists or is empty.
    const qsizetype nameStart = path.lastIndexOf('/') + 1;
    return TFolderListing(MatchPathCase(path.left(nameStart))).MatchCase(path.mid(nameStart));
}

QString TFolderListing::MatchCase(const QString& name)
{
    if (QFileInfo::exists(Folder + name))
        return Folder + name;
    // The optional tells a folder not yet listed from one that is empty. Entries added to the disk
    // later are found by exact name only.
    if (!EntriesByFoldedName) {
        EntriesByFoldedName.emplace();
        for (const QString& entry : QDir(Folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System)) {
            if (const QString folded = entry.toCaseFolded(); !EntriesByFoldedName->contains(folded))
                EntriesByFoldedName->insert(folded, entry);
        }
    }
    return Folder + EntriesByFoldedName->value(name.toCaseFolded(), name);
}

bool PathExists(const QString& path)
{
    return QFileInfo::exists(MatchPathCase(path));
}

QByteArray ReadFileBytes(const QString& path)
{
    QFile file(MatchPathCase(path));
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    // Covers both a failed open and a read that broke off, so partial content is not returned. An
    // empty file is no error.
    if (file.error() != QFile::NoError)
        throw EInOutError("read", file);
    return bytes;
}

void WriteFileBytes(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    // QSaveFile writes to a temporary file until commit, so a failure in an earlier step leaves
    // the old file untouched.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush() || !file.commit())
        throw EInOutError("write", file);
}

QString DecodeStoredText(const QByteArray& bytes)
{
    // Depends on the language setting, which must be in place before legacy files are read.
    return DecodeText(bytes, Settings::IsJapanese() ? TLegacyEncoding::Japanese : TLegacyEncoding::Western);
}

QStringList ReadTextLines(const QString& path)
{
    return SplitLines(DecodeStoredText(ReadFileBytes(path)));
}

QStringList ReadTextLinesIfPresent(const QString& path)
{
    return PathExists(path) ? ReadTextLines(path) : QStringList();
}

void WriteTextLines(const QString& path, const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toUtf8() + "\r\n";
    WriteFileBytes(path, bytes);
}
