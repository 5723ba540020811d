/*
 * Measures free space and tells the user when there is too little to save.
 */
#include "foundation/DiskSpace.h"

#include "foundation/Files.h"
#include "foundation/LangStrings.h"
#include "foundation/Messages.h"
#include "foundation/Settings.h"

#include <QDir>

#include <filesystem>

qint64 MeasureFreeSpace(const QString& path)
{
    QFileInfo existing(path);
    // The target need not exist yet: "/a/b/new.txt" is measured at "/a/b", or at "/a" if "b" is
    // missing too.
    while (!existing.exists() && !existing.isRoot())
        existing.setFile(existing.absoluteDir().absolutePath());
    // Not QStorageInfo, which finds nothing in a chroot because it goes by the list of mounts.
    std::error_code failure;
    const auto space = std::filesystem::space(existing.filesystemAbsoluteFilePath(), failure);
    return failure ? 0 : static_cast<qint64>(space.available);
}

void ShowOutOfRoom(const QString& path)
{
    ShowMessageForm("Error", NamingFile(LangStrings.GetTextFmt("Error.DiskSpaceForSaving", ProductName), path));
}

bool CheckDiskSpaceForSaving(const QString& path, const TFreeSpaceMeter& measure)
{
    // A relative path is measured at the program's folder. Space exactly equal to the limit is
    // enough.
    if (measure(IsAbsolutePath(path) ? path : Settings::ApplicationDir) >= Settings::DiskSpaceError)
        return false;
    ShowOutOfRoom(path);
    return true;
}
