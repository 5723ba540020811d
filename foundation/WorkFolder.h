#pragma once

#include "platform/FileLock.h"

#include <QString>

/// The folder that holds the open card's files during this run, with a trailing separator.
inline QString WorkDir;

/// Removes the working folders of ended runs from `base`, then makes and locks a new one there. Throws EInOutError.
void CreateWorkFolder(const QString& base);
/// Removes the working folders in `base` whose lock no running instance holds.
void CleanupTempFolders(const QString& base);
/// Empties the working folder and makes its media folders "Animation", "Sound" and "Image".
void ResetWorkFolder();

/// A folder of this run beside the working folder, locked as the working folder is, so that the clean-up of another
/// instance leaves it alone. It goes with the object.
class TScratchFolder {
public:
    /// Throws EInOutError.
    TScratchFolder();
    TScratchFolder(const TScratchFolder&) = delete;
    TScratchFolder& operator=(const TScratchFolder&) = delete;
    ~TScratchFolder();

private:
    TFileLock Lock; // Before Path, which is made with it.

public:
    /// With a trailing separator.
    const QString Path;
};

/// Moves everything but the lock file of one folder into another, which holds nothing but its lock.
/// Throws EInOutError.
void MoveFolderContent(const QString& from, const QString& to);

/// Deletes as much of the folder as it can, without following links. A lock file in use stays, and so its folder.
void DeleteFolder(const QString& path);

/// Whether the folder is a working folder, of this run, of another running instance, or of one that ended.
bool IsWorkFolder(const QString& folder);
/// Whether the path lies in a working folder, where nothing stays once its run ends.
bool IsInWorkFolder(const QString& path);
/// Whether a file of the user's may be written at the path: it lies in no working folder. Tells the user when not.
bool CheckOutsideWorkFolders(const QString& path);

/// Whether the file or folder exists; tells the user when it does not.
bool CheckPathExists(const QString& path);

/// Arranges for FinalizeGlobals to run however the process comes to its end.
void InitializeGlobals();
/// Unlocks and removes the working folder.
void FinalizeGlobals();
