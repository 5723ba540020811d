#pragma once

#include "platform/Sound.h"

#include <memory>

class QSoundEffect;
class QTemporaryFile;

/// The program-wide player over the default audio device, for as long as it lives. Silent when there is no device.
/// The audio system is not touched before the first sound, which keeps it out of the program's start.
class TSystemSoundPlayer final : public TSoundPlayer {
public:
    TSystemSoundPlayer();
    ~TSystemSoundPlayer() override;

    void PlayFile(const QString& path, bool loop) override;
    void PlayData(const QByteArray& wave, bool loop) override;
    void StopAll() override;

private:
    std::unique_ptr<QSoundEffect> Playing;
    /// The sound effect plays only files; a sound from memory is played from a copy that lives as long as it plays.
    std::unique_ptr<QTemporaryFile> PlayingCopy;
};
