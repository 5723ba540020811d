/*
 * Writes a new version of a file under a temporary name and swaps it in with one rename. Open
 * creates and locks the temporary file, writeData appends to it and remembers the first error
 * number it meets, and Commit flushes and renames only if no error is remembered. Discard, run by
 * the destructor and by a repeated Open, throws away whatever was not committed. The handle
 * doubles as the state: below zero there is nothing to write, commit or discard.
 */
#include "platform/ReplacingFile.h"

#include "platform/FileLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace {

const QString TemporaryMark = QStringLiteral(".saving-");
constexpr int RandomLetters = 6;
constexpr int NameAttempts = 100;

QString RandomLetterText()
{
    static const QString Letters = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789");
    QString text;
    for (int i = 0; i < RandomLetters; ++i)
        text += Letters[QRandomGenerator::global()->bounded(static_cast<int>(Letters.size()))];
    return text;
}

/// A link is replaced at what it points to, so that the link stays.
QString ResolvedTarget(const QString& target)
{
    // The temporary file must lie beside the real file, not beside the link, because rename works
    // only within one file system.
    const QFileInfo info(target);
    return info.isSymLink() ? info.symLinkTarget() : info.absoluteFilePath();
}

} // namespace

TReplacingFile::TReplacingFile(const QString& target) : Target(ResolvedTarget(target)) {}

TReplacingFile::~TReplacingFile()
{
    Discard();
}

bool TReplacingFile::Open()
{
    Discard();
    ErrorNumber = 0;
    RemoveLeftovers(Target);
    // Read before anything is created, so that the mode comes from the old file. When there is
    // none, the new file keeps 0666 less the umask.
    struct stat existing {};
    const bool replaces = ::stat(QFile::encodeName(Target).constData(), &existing) == 0;
    // O_EXCL makes creation fail on a name already taken, and only that failure is worth another
    // random name. Any other, such as a missing folder, would repeat for each name and ends the
    // loop at once.
    for (int attempt = 0; attempt < NameAttempts && Handle < 0; ++attempt) {
        TemporaryPath = Target + TemporaryMark + RandomLetterText();
        Handle = ::open(QFile::encodeName(TemporaryPath).constData(),
                        O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (Handle < 0 && errno != EEXIST)
            break;
    }
    if (Handle < 0) {
        ErrorNumber = errno;
        TemporaryPath.clear();
        return false;
    }
    // The lock tells a later save that this file is still being written. The file is new, so nobody else holds it.
    ::flock(Handle, LOCK_EX | LOCK_NB);
    // The mask drops the file type bits: 0100644 becomes 0644. The umask does not apply to fchmod,
    // so the old mode is taken over exactly.
    if (replaces)
        ::fchmod(Handle, existing.st_mode & 07777); // As the old file was, for whoever else reads it.
    return QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

bool TReplacingFile::Commit()
{
    // An earlier failed write also ends here, so a caller may check Commit alone and still never
    // replace the target with a cut-off file.
    if (Handle < 0 || ErrorNumber != 0)
        return false;
    // The data must reach the disk before the name changes; otherwise a power cut could leave the
    // target's name on an empty or partial file. On failure the handle stays open, and Discard
    // later removes the temporary file.
    if (::fsync(Handle) != 0 ||
        ::rename(QFile::encodeName(TemporaryPath).constData(), QFile::encodeName(Target).constData()) != 0)
        return Fail();
    TemporaryPath.clear();
    ::close(Handle);
    Handle = -1;
    QIODevice::close();
    return true;
}

bool TReplacingFile::IsOutOfRoom() const
{
    return ErrorNumber == ENOSPC || ErrorNumber == EDQUOT || ErrorNumber == EFBIG;
}

QString TReplacingFile::FailureText() const
{
    // Both texts go in through one arg call, so a "%2" within the path is not taken for a
    // placeholder.
    return QString("Cannot write %1: %2")
        .arg(Target, QString::fromStdString(std::system_category().message(ErrorNumber)));
}

bool TReplacingFile::IsTemporaryName(const QString& name, const QString& targetName)
{
    // For "a.txt" a match has 5 + 8 + 6 = 19 characters, as in "a.txt.saving-k3x9q0". The last six
    // are counted but not compared with the alphabet.
    return name.size() == targetName.size() + TemporaryMark.size() + RandomLetters &&
           name.startsWith(targetName + TemporaryMark);
}

void TReplacingFile::RemoveLeftovers(const QString& target)
{
    const QFileInfo info(target);
    const QDir folder = info.absoluteDir();
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (IsTemporaryName(name, info.fileName()) && !TFileLock::IsHeld(folder.filePath(name)))
            QFile::remove(folder.filePath(name));
    }
}

qint64 TReplacingFile::readData(char* /*data*/, qint64 /*size*/)
{
    return -1;
}

qint64 TReplacingFile::writeData(const char* data, qint64 size)
{
    qint64 written = 0;
    // The system may take fewer bytes than offered: if 4096 of 10000 are taken, the next turn
    // offers the remaining 5904 from there. An interrupted call wrote nothing and is repeated.
    while (written < size) {
        const ssize_t step = ::write(Handle, data + written, static_cast<size_t>(size - written));
        if (step < 0 && errno == EINTR)
            continue;
        if (step <= 0) {
            ErrorNumber = step < 0 ? errno : ENOSPC;
            return -1;
        }
        written += step;
    }
    return written;
}

// Must follow the failed system call directly, since a further call may overwrite errno.
bool TReplacingFile::Fail()
{
    ErrorNumber = errno;
    return false;
}

void TReplacingFile::Discard()
{
    if (Handle < 0)
        return;
    // The name goes while the lock is still held. Closing first would let another save's
    // RemoveLeftovers see the file as abandoned.
    if (!TemporaryPath.isEmpty())
        ::unlink(QFile::encodeName(TemporaryPath).constData());
    ::close(Handle);
    Handle = -1;
    TemporaryPath.clear();
    QIODevice::close();
}
