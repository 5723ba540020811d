#pragma once

#include "media/Magazine.h"

class TAudio;
class TLibItemBase;

/// The sound magazine's entries and list file: WAV files of the card.
class TSoundMagazine : public TMagazine {
public:
    explicit TSoundMagazine(QString folder) : TMagazine(std::move(folder), "SoundMagazine.ini") {}

    QString Extension() const override { return ".wav"; }
    TSoundDB* FindSound(const QString& name) const { return static_cast<TSoundDB*>(Find(name)); }
    TSoundDB& SoundAt(int index) const { return static_cast<TSoundDB&>(*Entries.at(index)); }

    /// One sound per WAV file; gives the number added.
    int ImportFiles(const QStringList& files) override;
    /// Copies the WAV file into the magazine under its own name, or a numbered one after the user agreed, and gives
    /// the new entry's index; -1 when nothing came in, the user having been told why.
    int ImportSoundFile(const QString& path);
    /// Imports a library sound under its name, through a file of the working folder.
    int ImportFromSearch(TLibItemBase& item);
    /// The entry of a file already in the magazine folder.
    int AddSoundEntry(const QString& source, const QString& name, const TAudio& audio);

protected:
    std::unique_ptr<TBaseMediaDB> ReadItem(const QStringList& lines, int& at) const override;
    void WriteItem(QStringList& lines, const TBaseMediaDB& entry) const override;
    std::unique_ptr<TBaseMediaDB> DescribeFile(const QString& fileName) const override;

private:
    /// The entry of a file of the magazine folder, named after it, with the sound's values.
    std::unique_ptr<TSoundDB> DescribeSound(const QString& fileName, const TAudio& audio) const;
};

/// A length in seconds as the list file keeps it: up to 15 significant digits, with "." whatever the locale.
QString LengthText(double seconds);
/// Reads "." and "," alike. Throws EConvertError.
double ParseLength(const QString& text);
