#include "foundation/WorkFolder.h"

#include "foundation/Errors.h"
#include "foundation/Files.h"
#include "foundation/Messages.h"
#include "foundation/Settings.h"
#include "platform/FileLock.h"

#include <QDir>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdlib>

namespace {

const QString LockFileName = QStringLiteral("Temp");
constexpr int FolderNumbers = 0xFFFF;

TFileLock WorkLockFile;

/// "Tmp" and one to four hexadecimal digits, in any letter case.
bool IsWorkFolderName(const QString& name)
{
    const QStringView number = QStringView(name).mid(3);
    return name.startsWith("Tmp", Qt::CaseInsensitive) && !number.isEmpty() && number.size() <= 4 &&
           std::ranges::all_of(number, [](QChar c) { return c.isDigit() || QStringView(u"abcdefABCDEF").contains(c); });
}

QString MakeUniqueFolder(const QString& base)
{
    const int first = QRandomGenerator::global()->bounded(FolderNumbers);
    for (int i = 0; i < FolderNumbers; ++i) {
        const QString folder = base + "Tmp" + QString::number((first + i) % FolderNumbers + 1, 16).toUpper();
        if (QDir().mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
            return folder + '/';
        if (!QFileInfo::exists(folder))
            break;
    }
    throw EInOutError("Cannot create a working folder in " + base);
}

QString MakeLockedFolder(const QString& base, TFileLock& lock)
{
    const QString folder = MakeUniqueFolder(base);
    if (!lock.Acquire(folder + LockFileName))
        throw EInOutError("Cannot create " + folder + LockFileName);
    return folder;
}

} // namespace

void CreateWorkFolder(const QString& base)
{
    FinalizeGlobals();
    QDir().mkpath(base);
    CleanupTempFolders(base);
    WorkDir = MakeLockedFolder(base, WorkLockFile);
}

TScratchFolder::TScratchFolder() : Path(MakeLockedFolder(QFileInfo(QDir::cleanPath(WorkDir)).path() + '/', Lock)) {}

TScratchFolder::~TScratchFolder()
{
    Lock.Release();
    DeleteFolder(Path);
}

void MoveFolderContent(const QString& from, const QString& to)
{
    const auto everything = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    for (const QString& name : QDir(from).entryList(everything)) {
        if (name != LockFileName && !QDir().rename(from + name, to + name))
            throw EInOutError("Cannot move " + from + name + " to " + to);
    }
}

void CleanupTempFolders(const QString& base)
{
    for (const QString& name : QDir(base).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
        // Every run makes its lock file first thing: a folder of that name without one is the user's, unless empty.
        const QString folder = base + name + '/';
        if (!IsWorkFolderName(name))
            continue;
        if (QFileInfo::exists(folder + LockFileName)
                ? !TFileLock::IsHeld(folder + LockFileName)
                : QDir(folder).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
            DeleteFolder(folder);
    }
}

void ResetWorkFolder()
{
    if (WorkDir.isEmpty())
        return;
    DeleteFolder(WorkDir);
    for (const char* name : {"Animation", "Sound", "Image"})
        QDir().mkpath(WorkDir + name);
}

void DeleteFolder(const QString& path)
{
    const QFileInfo folder(QDir::cleanPath(path));
    if (path.isEmpty() || folder.isSymLink() || !folder.isDir())
        return;
    QFile::setPermissions(path, folder.permissions() | QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const auto everything = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    for (const QFileInfo& entry : QDir(path).entryInfoList(everything)) {
        if (entry.isDir() && !entry.isSymLink())
            DeleteFolder(entry.filePath());
        else if (entry.fileName() != LockFileName || !TFileLock::IsHeld(entry.filePath()))
            QFile::remove(entry.filePath());
    }
    QDir().rmdir(folder.filePath());
}

bool IsWorkFolder(const QString& folder)
{
    const QFileInfo info(QDir::cleanPath(folder));
    if (!info.isDir())
        return false;
    const QString path = info.canonicalFilePath();
    return (!WorkDir.isEmpty() && path == QFileInfo(WorkDir).canonicalFilePath()) ||
           (IsWorkFolderName(info.fileName()) && QFileInfo::exists(path + '/' + LockFileName));
}

bool IsInWorkFolder(const QString& path)
{
    // What does not exist yet is in no working folder of its own; the folders above it may be one.
    QFileInfo existing(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    while (!existing.exists() && !existing.isRoot())
        existing.setFile(existing.absolutePath());
    for (QDir folder(existing.isDir() ? existing.canonicalFilePath() : existing.canonicalPath());;) {
        if (IsWorkFolder(folder.path()))
            return true;
        if (!folder.cdUp())
            return false;
    }
}

bool CheckOutsideWorkFolders(const QString& path)
{
    if (!IsInWorkFolder(path))
        return true;
    ShowError("Error.InWorkFolder", path, ProductName);
    return false;
}

bool CheckPathExists(const QString& path)
{
    if (PathExists(path))
        return true;
    ShowError("Error.CanNotFind", path);
    return false;
}

void InitializeGlobals()
{
    std::atexit(FinalizeGlobals);
}

void FinalizeGlobals()
{
    WorkLockFile.Release();
    if (!WorkDir.isEmpty())
        DeleteFolder(WorkDir);
    WorkDir.clear();
}
