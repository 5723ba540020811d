#pragma once

#include "document/ActionBase.h"

class TActionPlaySound : public TActionBase {
public:
    using TActionBase::TActionBase;
    ~TActionPlaySound() override;

    QString ClassName() const override { return "TActionPlaySound"; }
    QString UserDesc() const override { return "Play Sound: " + SoundName; }
    bool CanEdit() const override { return true; }
    void Edit() override;

    /// Counts the use in the sound magazine and in SoundNameList.
    void SetSound(const QString& name);

    /// A file of the sound magazine's folder.
    QString SoundName;
    bool Loop = false;

protected:
    void Perform(int tick, bool fire) override;
    void LoadValues(TTextStr& stream) override;
    void SaveValues(TTextStr& stream, const QString& indent) const override;
    TPlayerRecord PlayerRecord() const override;
};

/// Silences the card, when its sound is the one that was started last.
class TActionStopSound : public TActionBase {
public:
    using TActionBase::TActionBase;
    QString ClassName() const override { return "TActionStopSound"; }
    QString UserDesc() const override { return "Stop Sound: " + SoundName; }

    QString SoundName;

protected:
    void Perform(int tick, bool fire) override;
    void LoadValues(TTextStr& stream) override { SoundName = stream.ReadStringValue(); }
    void SaveValues(TTextStr& stream, const QString& indent) const override;
    TPlayerRecord PlayerRecord() const override;
};

/// The sound of every play-sound action that exists, sorted, with duplicates.
inline QStringList SoundNameList;
/// The action that started the sound played last.
inline const TActionPlaySound* LoopingSoundAction = nullptr;
