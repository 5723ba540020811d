#pragma once

#include "media/ImageMagazine.h"

/// The animation magazine: strips of equal frames laid left to right, joined from numbered frame files, taken from
/// the libraries, or mirrored frame by frame.
class TAnimMagazine : public TImageMagazine {
public:
    explicit TAnimMagazine(QString folder);

    /// Choosing any frame file imports its whole sequence from the file's folder.
    int ImportFiles(const QStringList& files) override;
    int ImportFromSearch(TLibItemBase& item) override;
    /// Gives the new entry's index, or -1. Without `join` the group's one file is a ready strip.
    int ImportAnimation(const TFileList& group, int frameWidth, int frameHeight, int frameCount, bool join);
    /// Writes the frame files side by side as the strip `name`; gives the save result, or -1.
    int JoinFrames(const QStringList& files, const QString& name, int& frameWidth, int& frameHeight, int& frameCount);

    TAnimDB* FindAnim(const QString& name) const { return static_cast<TAnimDB*>(Find(name)); }
    TAnimDB& AnimAt(int index) const { return static_cast<TAnimDB&>(*Entries.at(index)); }

protected:
    std::unique_ptr<TImageDB> NewEntry() const override;
    int FlipBitmap(const TKitBitmap& bitmap, const QString& destFile, const QString& name) override;
    void AfterFlip(const QString& twinName) override;
    bool IsImageMagazine() const override { return false; }

    std::unique_ptr<TBaseMediaDB> ReadItem(const QStringList& lines, int& at) const override;
    void WriteItem(QStringList& lines, const TBaseMediaDB& entry) const override;
    std::unique_ptr<TBaseMediaDB> DescribeFile(const QString& fileName) const override;
};

/// The base name of a frame file (the name without its trailing digits, possibly empty); nothing when the name does
/// not end in a digit.
std::optional<QString> AnimBaseName(const QString& path);
/// The files, in text order without regard to letter case, whose names are `base` followed by a number.
QStringList CollectFrameFiles(const QString& base, QStringList files);
