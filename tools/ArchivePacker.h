#pragma once

#include <QByteArray>
#include <QString>

#include <map>

/// Packs every file below `folder` into baseName.rif and baseName.rdf, sorted by name so that the same files always
/// give the same bytes. Throws EInOutError, also for names that the index could not tell apart or hold.
void PackArchive(const QString& folder, const QString& baseName);

/// Collects generated files for one archive, in memory. It starts empty, so nothing of an earlier build can survive
/// in it.
class TArchiveBuilder {
public:
    /// The name may have either separator. Throws EInOutError, also when the name is taken.
    void Add(const QString& name, const QByteArray& bytes);
    void Pack(const QString& baseName) const;

private:
    std::map<QString, QByteArray> Entries; ///< By stored name.
};
