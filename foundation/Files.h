#pragma once

#include <QByteArray>
#include <QHash>
#include <QStringList>

#include <optional>

// Paths are native inside the program; stored formats write "\" between their parts.

QString ToNativePath(QString stored);
QString ToStoredPath(QString native);
bool IsAbsolutePath(const QString& path);
QString WithTrailingSlash(const QString& folder);

/// The path of a file that a card names. Whatever the name holds, the file lies in the folder itself.
QString FileInFolder(const QString& folder, const QString& name);

/// The path as the disk spells it: each part that does not exist is matched without regard to letter case.
/// Parts without a match stay as they are.
QString MatchPathCase(const QString& path);
/// One folder's entries, listed once when first needed, for finding many names in it as MatchPathCase does.
class TFolderListing {
public:
    /// The folder as the disk spells it, with a trailing separator.
    explicit TFolderListing(QString folder) : Folder(std::move(folder)) {}
    /// Folder + name as the disk spells it; the first entry in listing order that matches without regard to letter
    /// case stands for a name that does not exist as given. Names without a match stay as they are.
    QString MatchCase(const QString& name);

private:
    QString Folder;
    std::optional<QHash<QString, QString>> EntriesByFoldedName;
};

/// Whether a file or folder of that name exists, in any letter case.
bool PathExists(const QString& path);

/// Reads the file of that name, in any letter case. Throws EInOutError.
QByteArray ReadFileBytes(const QString& path);
/// Replaces the file only once all of the new content is written. Throws EInOutError.
void WriteFileBytes(const QString& path, const QByteArray& bytes);

/// Decodes UTF-8, else the legacy code page of the program's language.
QString DecodeStoredText(const QByteArray& bytes);
/// Throws EInOutError.
QStringList ReadTextLines(const QString& path);
/// No lines when the file is missing.
QStringList ReadTextLinesIfPresent(const QString& path);
/// Writes UTF-8 with CR LF after every line, as safely as WriteFileBytes.
void WriteTextLines(const QString& path, const QStringList& lines);
