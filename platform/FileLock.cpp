#include "platform/FileLock.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// Read access is enough for flock, and lets users share a lock file that only one of them owns.
int OpenForLocking(const QString& path, int extraFlags)
{
    return ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | extraFlags,
                  0644);
}

} // namespace

bool TFileLock::Acquire(const QString& path)
{
    Release();
    Handle = OpenForLocking(path, O_CREAT);
    if (Handle < 0)
        return false;
    while (::flock(Handle, LOCK_EX) != 0) {
        if (errno != EINTR) {
            Release();
            return false;
        }
    }
    return true;
}

void TFileLock::Release()
{
    if (Handle >= 0)
        ::close(Handle);
    Handle = -1;
}

bool TFileLock::IsHeld(const QString& path)
{
    const int handle = OpenForLocking(path, 0);
    if (handle < 0)
        return errno == EACCES; // Someone else's: assume that it is in use.
    const bool held = ::flock(handle, LOCK_EX | LOCK_NB) != 0;
    ::close(handle);
    return held;
}
