#include "foundation/DiskSpace.h"

#include "foundation/Files.h"
#include "foundation/Messages.h"
#include "foundation/Settings.h"

#include <QDir>
#include <QStorageInfo>

#include <algorithm>

qint64 MeasureFreeSpace(const QString& path)
{
    QFileInfo existing(path);
    while (!existing.exists() && !existing.isRoot())
        existing.setFile(existing.absoluteDir().absolutePath());
    return std::max<qint64>(0, QStorageInfo(existing.absoluteFilePath()).bytesAvailable());
}

bool CheckDiskSpaceForSaving(const QString& path, const TFreeSpaceMeter& measure)
{
    if (measure(IsAbsolutePath(path) ? path : Settings::ApplicationDir) >= Settings::DiskSpaceError)
        return false;
    ShowError("Error.DiskSpaceForSaving", ProductName);
    return true;
}
