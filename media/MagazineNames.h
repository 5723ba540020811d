#pragma once

#include <QStringList>

// The name helpers that the magazines share.

/// The file name without folder and without the extension (from the last point on).
QString ExtractNameNoExt(const QString& path);
/// Folder + name (+ "_flip") + extension.
QString BuildMediaFileName(const QString& folder, const QString& name, const QString& ext, bool flip);
/// The names, without folder, of the files in the folder that end in `ext` (any letter case).
QStringList ListFolderFiles(const QString& folder, const QString& ext);
/// A text fit to be a medium's file and entry name: every character that cannot stand in a file name, every ";"
/// and a leading "." become "_".
QString MediaNameOf(const QString& text);
/// Whether a name read from a list file stays inside the magazine folder when it is made a file name.
bool IsPlainFileName(const QString& name);
/// Whether the path names a file inside the folder (or one of its subfolders).
bool LiesIn(const QString& path, const QString& folder);
