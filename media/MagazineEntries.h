#pragma once

#include <QStringList>

/// What the origin of a medium from a library begins with.
inline const QString LibraryOriginPrefix = QStringLiteral("LIB\\");

/// One medium of a magazine, as its list file describes it.
struct TBaseMediaDB {
    virtual ~TBaseMediaDB() = default;

    bool FromLibrary() const { return Origin.startsWith(LibraryOriginPrefix); }
    /// As the magazine windows name the origin.
    QString OriginKind() const { return FromLibrary() ? "Library" : "Import"; }

    /// The file it was imported from, or "LIB\" and the library path.
    QString Origin;
    QString Format;
    /// Inside the magazine folder.
    QString FileName;
    /// Unique without regard to letter case.
    QString Name;
    QString TypeName;
    qint32 Size = 0;
    /// Stages, items and sound actions of the open card that show or play it; not stored.
    qint32 TimesUsed = 0;
    /// Deleted by the user: hidden, but kept with its file until the next purge.
    bool Removed = false;
};

struct TImageDB : TBaseMediaDB {
    qint32 Width = 0;
    qint32 Height = 0;
    qint32 Bits = 0;
    /// The mirrored twin, which names this one back.
    QString FlipTwin;
};

/// A strip of frames laid left to right.
struct TAnimDB : TImageDB {
    qint32 FrameWidth = 0;
    qint32 FrameHeight = 0;
    qint32 FrameCount = 0;
    /// The frame that the preview shows next.
    int CurrentFrame = 0;
};

struct TSoundDB : TBaseMediaDB {
    /// Seconds, to hundredths.
    double Length = 0;
    qint32 Rate = 0;
    qint32 Bits = 0;
    qint32 Channels = 0;
};

/// The frame files of one animation to import, in frame order.
struct TFileList {
    QString Name;
    QStringList Files;
};
