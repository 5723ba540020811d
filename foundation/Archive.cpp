#include "foundation/Archive.h"

#include "foundation/Files.h"

#include <QFileInfo>

TArchive::TArchive(const QString& baseName) : DataPath(MatchPathCase(baseName + ".rdf"))
{
    const qint64 dataSize = QFileInfo(DataPath).size();
    for (const QString& line : ReadTextLinesIfPresent(baseName + ".rif")) {
        const QStringList fields = line.split(';');
        if (fields.size() != 3 || Entries.contains(fields[0]))
            continue;
        bool hasOffset = false;
        bool hasSize = false;
        const TArchiveEntry entry{fields[1].toLongLong(&hasOffset), fields[2].toLongLong(&hasSize)};
        if (hasOffset && hasSize && entry.Offset >= 0 && entry.Size >= 0 && entry.Size <= dataSize - entry.Offset) {
            EntryNames.append(fields[0]);
            Entries.insert(fields[0], entry);
        }
    }
}

std::optional<TArchiveEntry> TArchive::FindArchiveEntry(const QString& name) const
{
    const auto found = Entries.constFind(ToStoredPath(name).toLower());
    return found == Entries.constEnd() ? std::nullopt : std::optional(*found);
}

QByteArray TArchive::ReadArchiveEntry(const QString& name) const
{
    const auto entry = FindArchiveEntry(name);
    QFile data(DataPath);
    if (!entry || !data.open(QIODevice::ReadOnly) || !data.seek(entry->Offset))
        return {};
    const QByteArray bytes = data.read(entry->Size);
    return bytes.size() == entry->Size ? bytes : QByteArray();
}

QImage TArchive::LoadArchiveBitmap(const QString& name) const
{
    return QImage::fromData(ReadArchiveEntry(name), "BMP");
}
