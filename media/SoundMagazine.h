#pragma once

#include "media/Magazine.h"

/// The sound magazine's entries and list file: WAV files of the card.
class TSoundMagazine : public TMagazine {
public:
    explicit TSoundMagazine(QString folder) : TMagazine(std::move(folder), "SoundMagazine.ini") {}

    QString Extension() const override { return ".wav"; }
    TSoundDB* FindSound(const QString& name) const { return static_cast<TSoundDB*>(Find(name)); }

protected:
    std::unique_ptr<TBaseMediaDB> ReadItem(const QStringList& lines, int& at) const override;
    void WriteItem(QStringList& lines, const TBaseMediaDB& entry) const override;
};

/// A length in seconds as the list file keeps it: up to 15 significant digits, with "." whatever the locale.
QString LengthText(double seconds);
/// Reads "." and "," alike. Throws EConvertError.
double ParseLength(const QString& text);
