#pragma once

#include "foundation/DiskSpace.h"
#include "foundation/Errors.h"
#include "platform/FileLock.h"

/// The exit status of the process.
enum TExitStatus {
    esSuccess = 0,
    esStartFailed = 1,
    esDiskSpace = 2,
    esMissingFile = 3,
    esColorDepth = 4,
    esDisplayChange = 5
};

/// A start check failed; the main routine shows the message and ends the run with the status.
class EStartCheckFailed : public EVorlanesError {
public:
    EStartCheckFailed(TExitStatus status, const QString& message) : EVorlanesError(message), Status(status) {}
    TExitStatus Status;
};

/// Makes instances start one after the other, so that none cleans up a working folder that is not locked yet.
class TStartupMutex {
public:
    /// Waits for the mutex. Throws EInOutError when there is no place for it.
    explicit TStartupMutex(const QString& programDir);

private:
    TFileLock Lock;
};

inline constexpr int MinBitsPerPixel = 16;
/// The screen's colour depth at start.
inline int BitsPerPixel = 0;

/// Loads the language, opens the interface archive, checks the colour depth and reads the data lists.
void InitData(int screenDepth);

/// Shows why the start failed, and writes it to the standard error stream too. On a screen of too few colours the
/// program's painted box would not be readable, so the platform's box says it there.
void ShowStartFailure(TExitStatus status, const QString& text);

// The start checks throw EStartCheckFailed.
void CheckDiskSpaceForRun(const QString& programDir, const TFreeSpaceMeter& measure = MeasureFreeSpace);
void CheckDataFiles();

/// Tells the user that the display has too few colours now, and ends the run.
void WarnDisplayChange();
