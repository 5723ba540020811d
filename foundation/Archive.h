#pragma once

#include <QFile>
#include <QHash>
#include <QImage>
#include <QStringList>

#include <memory>
#include <optional>

struct TArchiveEntry {
    qint64 Offset = 0;
    qint64 Size = 0;
};

/// A read-only archive: the data file ".rdf" holds files one after the other, and the index ".rif" has a line
/// name ";" offset ";" size for each. Names are in lower case, with "\" between their parts.
class TArchive {
public:
    TArchive() = default;
    /// Reads the index. Lines that do not parse or that point outside the data file are left out.
    explicit TArchive(const QString& baseName);

    /// In index order.
    const QStringList& Names() const { return EntryNames; }

    /// The first entry of that name, which may be in any letter case and have either separator.
    std::optional<TArchiveEntry> FindArchiveEntry(const QString& name) const;
    /// Empty when there is no such entry or it cannot be read.
    QByteArray ReadArchiveEntry(const QString& name) const;
    /// Null when there is no such entry or it is no picture.
    QImage LoadArchiveBitmap(const QString& name) const;
    /// In index order, the names that are `base` followed by `suffixLength` more characters (for a short name, any
    /// name of at most that many characters).
    const QStringList& NamesWithSuffix(const QString& base, qsizetype suffixLength) const;

private:
    QString DataPath;
    /// Opened at the first read and kept open: the interface reads hundreds of pictures at the start. Copies of the
    /// archive share it; all read on the main thread.
    mutable std::shared_ptr<QFile> Data;
    QStringList EntryNames;
    QHash<QString, TArchiveEntry> Entries;
    /// By suffix length and base, made on first use.
    mutable QHash<qsizetype, QHash<QString, QStringList>> BySuffix;
};
