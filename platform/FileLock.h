#pragma once

#include <QString>

/// An exclusive lock on a file, shared between processes. The kernel releases it when its holder dies.
class TFileLock {
public:
    TFileLock() = default;
    TFileLock(const TFileLock&) = delete;
    TFileLock& operator=(const TFileLock&) = delete;
    ~TFileLock() { Release(); }

    /// Creates the file when it is missing and waits for the lock. False when the file cannot be opened.
    bool Acquire(const QString& path);
    void Release();

    /// Whether any lock, of this process or another, is held on the file.
    static bool IsHeld(const QString& path);

private:
    int Handle = -1;
};
