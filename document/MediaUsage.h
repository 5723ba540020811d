#pragma once

#include <QHash>
#include <QString>

enum TMediaKind { mkImage, mkAnimation, mkSound, MediaKindCount };

/// What the document needs of a magazine: where its files lie, and a count of who uses them.
class TMediaUsage {
public:
    explicit TMediaUsage(QString folder) : MagazineFolder(std::move(folder)) {}
    virtual ~TMediaUsage() = default;

    virtual void IncMediaUsage(const QString& name) { ++Uses[name]; }
    virtual void DecMediaUsage(const QString& name)
    {
        if (const auto found = Uses.find(name); found != Uses.end() && --*found == 0)
            Uses.erase(found);
    }
    virtual int TimesUsed(const QString& name) const { return Uses.value(name); }
    /// The name of the medium's mirrored twin; empty when none can be made.
    virtual QString FlipAndDuplicate(const QString& /*name*/) { return {}; }
    /// Where the medium came from: the file it was imported from, or "LIB\" and its library reference; empty for a
    /// name that the magazine does not hold.
    virtual QString GetMediaOrigin(const QString& /*name*/) const { return {}; }

    /// With a trailing separator.
    const QString MagazineFolder;

private:
    QHash<QString, int> Uses;
};
