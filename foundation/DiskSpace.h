#pragma once

#include <QString>

#include <functional>

/// Gives the free bytes of the drive that holds a path; tests pass their own.
using TFreeSpaceMeter = std::function<qint64(const QString& path)>;

/// Measures at the nearest folder that exists. A drive that cannot be measured has no space.
qint64 MeasureFreeSpace(const QString& path);

/// Tells the user that the file could not be saved for want of room.
void ShowOutOfRoom(const QString& path);

/// True, after telling the user, when there is too little space to write an export to the path.
bool CheckDiskSpaceForSaving(const QString& path, const TFreeSpaceMeter& measure = MeasureFreeSpace);
