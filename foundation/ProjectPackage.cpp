#include "foundation/ProjectPackage.h"

#include "foundation/Errors.h"
#include "foundation/Files.h"
#include "foundation/WorkFolder.h"
#include "platform/ReplacingFile.h"

#include <QDirIterator>

#include <optional>

namespace {

constexpr QByteArrayView CurrentTag = "Ver970609";
constexpr QByteArrayView OlderTag = "Ver970518";
constexpr qsizetype HeaderSize = 525;

bool WriteAll(QIODevice& device, QByteArrayView bytes)
{
    return device.write(bytes.data(), bytes.size()) == bytes.size();
}

/// The package being written. A write that fails leaves its reason with the package, every other failure here.
class TPackWriter {
public:
    explicit TPackWriter(TReplacingFile& package, const QString& packagePath)
        : Package(package), PackageFolder(QFileInfo(packagePath).absoluteDir().canonicalPath()),
          PackageName(QFileInfo(packagePath).fileName())
    {
    }

    bool PackEntries(const QString& prefix, const QString& folder);

    QString Failure;

private:
    bool PackFile(const QString& name, const QString& path);
    /// A package in the folder that it packs would hold itself, and grow with every save.
    bool IsPackage(const QFileInfo& entry) const
    {
        // The name first: it rules out nearly every entry without asking the disk where the entry's folder lies.
        return (entry.fileName() == PackageName || TReplacingFile::IsTemporaryName(entry.fileName(), PackageName)) &&
               entry.absoluteDir().canonicalPath() == PackageFolder;
    }

    TReplacingFile& Package;
    const QString PackageFolder;
    const QString PackageName;
};

bool TPackWriter::PackFile(const QString& name, const QString& path)
{
    if (!CheckPathExists(path))
        return true;
    QByteArray bytes;
    try {
        bytes = ReadFileBytes(path);
    } catch (const EInOutError& failure) {
        Failure = QString::fromUtf8(failure.what()); // A package without this file must not replace one that has it.
        return false;
    }
    if (bytes.isEmpty())
        return true;
    const QByteArray header = ToStoredPath(name).toUtf8() + ';' + QByteArray::number(bytes.size()) + ';';
    if (header.size() > HeaderSize) {
        Failure = "Cannot pack " + path + ": the name is too long";
        return false;
    }
    return WriteAll(Package, header.leftJustified(HeaderSize, ' ')) && WriteAll(Package, bytes);
}

bool IsPackedFolder(const QFileInfo& folder)
{
    // The mode bit, not the access right, so that the rule also holds for root.
    return !folder.fileName().startsWith('.') && folder.permissions().testFlag(QFile::WriteOwner);
}

bool TPackWriter::PackEntries(const QString& prefix, const QString& folder)
{
    // The iterator lists nothing of a folder it cannot open, which would pack an empty card.
    if (const QFileInfo info(folder); !info.isDir() || !info.isReadable()) {
        Failure = "Cannot read the folder " + folder;
        return false;
    }
    QDirIterator entries(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    while (entries.hasNext()) {
        const QFileInfo entry = entries.nextFileInfo();
        const QString name = prefix + entry.fileName();
        const bool complete = entry.isDir() ? !IsPackedFolder(entry) || PackEntries(name + '/', entry.filePath())
                                            : IsPackage(entry) || PackFile(name, entry.filePath());
        if (!complete)
            return false;
    }
    return true;
}

struct TEntryHeader {
    QString Name;
    qint64 Size;
};

/// The size is the last field, which keeps a name with a ";" in it from making the whole package unreadable.
std::optional<TEntryHeader> ParseHeader(const QByteArray& header)
{
    const qsizetype sizeEnd = header.lastIndexOf(';');
    const qsizetype nameEnd = sizeEnd > 0 ? header.lastIndexOf(';', sizeEnd - 1) : -1;
    bool valid = false;
    const qint64 size = header.mid(nameEnd + 1, sizeEnd - nameEnd - 1).toLongLong(&valid);
    if (nameEnd < 0 || !valid)
        return std::nullopt;
    return TEntryHeader{DecodeStoredText(header.left(nameEnd)), size};
}

/// Where the entry goes; nothing when that would be outside the folder, through a link or over the folder's lock.
std::optional<QString> TargetPath(const QString& folder, const QString& name)
{

    const bool hasDrive = name.size() > 1 && name[1] == ':';
    if (hasDrive || name.contains(QChar::Null))
        return std::nullopt;
    QString path = QDir::cleanPath(folder);
    QStringList parts = ToNativePath(name).split('/');
    if (parts.size() == 1 && parts[0].compare(QStringLiteral("Temp"), Qt::CaseInsensitive) == 0)
        return std::nullopt;
    while (!parts.isEmpty()) {
        const QString part = parts.takeFirst();
        if (part.isEmpty() || part == "." || part == "..")
            return std::nullopt;
        path += '/' + part;
        if (!parts.isEmpty())
            path = MatchPathCase(path);
        if (QFileInfo(path).isSymLink())
            return std::nullopt;
    }
    return path;
}

void RestoreFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly) && !(WriteAll(file, bytes) && file.flush()))
        throw EInOutError("write", file);
}

} // namespace

TPackResult PackFolder(const QString& packagePath, const QString& folder)
{
    TReplacingFile package(packagePath);
    TPackWriter writer(package, packagePath);
    if (package.Open() && WriteAll(package, CurrentTag) && writer.PackEntries({}, folder) && package.Commit())
        return {.Written = true, .Failure = {}};
    if (!writer.Failure.isEmpty())
        return {.OutOfRoom = false, .Failure = writer.Failure};
    return {.OutOfRoom = package.IsOutOfRoom(), .Failure = package.FailureText()};
}

bool UnpackFolder(const QString& packagePath, const QString& folder)
{
    QFile package(packagePath);
    if (!package.open(QIODevice::ReadOnly))
        throw EInOutError("read", package);

    const QByteArray tag = package.read(CurrentTag.size());
    while (package.bytesAvailable() >= HeaderSize) {
        const auto header = ParseHeader(package.read(HeaderSize));
        if (!header)
            return false;
        if (header->Size > package.bytesAvailable())
            break;
        if (header->Size <= 0)
            continue;
        const QByteArray bytes = package.read(header->Size);
        if (const auto path = TargetPath(folder, header->Name))
            RestoreFile(*path, bytes);
    }
    return tag == CurrentTag || tag == OlderTag;
}

bool IsProjectPackage(const QString& packagePath)
{
    QFile package(packagePath);
    if (!package.open(QIODevice::ReadOnly))
        throw EInOutError("read", package);
    const QByteArray tag = package.read(CurrentTag.size());
    return tag == CurrentTag || tag == OlderTag;
}
