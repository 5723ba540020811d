#pragma once

#include <QString>

// A project file is a folder packed into one file: a 9-byte tag, then for each file a 525-byte header
// ("Image\ball.bmp;1234;" padded with blanks) and the file's bytes.

/// Whether a package was written, and why not.
struct TPackResult {
    bool Written = false;
    /// The disk, or what the system allows for one file, had no room for it.
    bool OutOfRoom = false;
    /// What went wrong, as the system reported it.
    QString Failure;

    explicit operator bool() const { return Written; }
};

/// Packs the folder (with a trailing separator). Empty files, symbolic links, hidden or read-only subfolders, and the
/// package itself with its unfinished copies (when it lies in the folder) are left out. A failure (also for a folder
/// that is missing or cannot be listed) leaves the package file exactly as it was. The package is written as a
/// TReplacingFile, so that what a dead save of it left goes.
TPackResult PackFolder(const QString& packagePath, const QString& folder);

/// Restores the files into the folder (with a trailing separator). No subfolders are made, and entries that would
/// land outside the folder or on its lock file "Temp" are skipped. False when the file is no project package; throws
/// EInOutError when the package cannot be opened or a file cannot be written completely.
bool UnpackFolder(const QString& packagePath, const QString& folder);

/// Whether the file begins with a project package's tag. Throws EInOutError when it cannot be opened.
bool IsProjectPackage(const QString& packagePath);
