/*
 * Serves named byte ranges of one data file through a text index. The constructor fills a hash for
 * lookups by name and a list that keeps index order; the tables for lookups by base are built from
 * that list on demand. Reading an entry finds its range first and opens the data file if need be,
 * and picture loading decodes the bytes so read. Const calls can fill the mutable members, and no
 * lock guards them.
 */
#include "foundation/Archive.h"

#include "foundation/Files.h"
#include "platform/ImagingKit.h"

#include <QFile>
#include <QFileInfo>

TArchive::TArchive(const QString& baseName) : DataPath(MatchPathCase(baseName + ".rdf"))
{
    // A missing data file has size 0 here, so just empty entries at offset 0 could pass the range
    // check below.
    const qint64 dataSize = QFileInfo(DataPath).size();
    const QString indexPath = baseName + ".rif";
    if (!PathExists(indexPath))
        return;
    // Large libraries are read at every start: the lines are taken apart in place.
    const QString text = DecodeStoredText(ReadFileBytes(indexPath));
    const QStringView all(text);
    for (qsizetype at = 0; at < all.size();) {
        qsizetype end = all.indexOf(u'\n', at);
        if (end < 0)
            end = all.size();
        QStringView line = all.sliced(at, end - at);
        at = end + 1;
        if (line.endsWith(u'\r'))
            line.chop(1);
        const qsizetype first = line.indexOf(u';');
        const qsizetype second = first < 0 ? -1 : line.indexOf(u';', first + 1);
        // Exactly two semicolons are required: "a.bmp;10;20" is taken, "a;b;10;20" is skipped.
        if (second < 0 || line.indexOf(u';', second + 1) >= 0)
            continue;
        bool hasOffset = false;
        bool hasSize = false;
        const TArchiveEntry entry{line.sliced(first + 1, second - first - 1).toLongLong(&hasOffset),
                                  line.sliced(second + 1).toLongLong(&hasSize)};
        // Subtracting avoids the overflow that Offset + Size could have. With 100 bytes of data,
        // offset 90 and size 20 fail because 20 > 10.
        if (!hasOffset || !hasSize || entry.Offset < 0 || entry.Size < 0 || entry.Size > dataSize - entry.Offset)
            continue;
        const QString name = line.first(first).toString();
        if (Entries.contains(name))
            continue;
        EntryNames.append(name);
        Entries.insert(name, entry);
    }
}

const QStringList& TArchive::NamesWithSuffix(const QString& base, qsizetype suffixLength) const
{
    auto found = BySuffix.find(suffixLength);
    if (found == BySuffix.end()) {
        found = BySuffix.insert(suffixLength, {});
        // With length 2, "walk01" is filed under "walk". The clamp matters because left() with a
        // negative count would return the whole name.
        for (const QString& name : EntryNames)
            (*found)[name.left(std::max<qsizetype>(0, name.size() - suffixLength))].append(name);
    }
    static const QStringList none;
    const auto names = found->constFind(base);
    return names == found->constEnd() ? none : *names;
}

std::optional<TArchiveEntry> TArchive::FindArchiveEntry(const QString& name) const
{
    const auto found = Entries.constFind(ToStoredPath(name).toLower());
    return found == Entries.constEnd() ? std::nullopt : std::optional(*found);
}

QByteArray TArchive::ReadArchiveEntry(const QString& name) const
{
    const auto entry = FindArchiveEntry(name);
    if (!entry)
        return {};
    if (!Data) {
        auto data = std::make_shared<QFile>(DataPath);
        if (!data->open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            return {};
        // Stored after a successful open, so a failed one is tried again at the next read.
        Data = std::move(data);
    }
    if (!Data->seek(entry->Offset))
        return {};
    const QByteArray bytes = Data->read(entry->Size);
    return bytes.size() == entry->Size ? bytes : QByteArray();
}

QImage TArchive::LoadArchiveBitmap(const QString& name) const
{
    const QByteArray bytes = ReadArchiveEntry(name);
    const QImage picture = DecodeSimpleBmp(bytes);
    return picture.isNull() ? QImage::fromData(bytes, "BMP") : picture;
}
