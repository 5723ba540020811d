#pragma once

#include "platform/Sound.h"

#include <QString>

#include <functional>
#include <memory>

class QTemporaryFile;
class TSoundOutput;

/// The program-wide player over the default audio device, for as long as it lives. Silent when there is no device.
/// The audio system is not touched before the first sound, which keeps it out of the program's start: the device is
/// reached through the sound module in `moduleDir`, loaded then. Without the module every sound is silent.
class TSystemSoundPlayer final : public TSoundPlayer {
public:
    /// `hasDevice` tells whether there is an audio output now; without it the sound module is asked.
    explicit TSystemSoundPlayer(QString moduleDir, std::function<bool()> hasDevice = {});
    ~TSystemSoundPlayer() override;

    /// The file a sound's name stands for: as given, else with ".wav" added, as the system's sound call finds it.
    static QString WaveFileOf(const QString& path);

    /// Told once per run, at the first sound that finds no audio output, so that the user knows why all is silent.
    std::function<void()> OnNoDevice;

    void PlayFile(const QString& path, bool loop) override;
    void PlayData(const QByteArray& wave, bool loop) override;
    void StopAll() override;

private:
    /// The sound module's output, loaded at the first call; null when the module is missing or broken.
    TSoundOutput* Output();
    /// False, and the user told once, without an audio output.
    bool CanPlay();

    QString ModuleDir;
    std::function<bool()> HasDevice;
    bool Loaded = false;
    std::unique_ptr<TSoundOutput> Device;
    bool Told = false;
    /// The sound effect plays only files; a sound from memory is played from a copy that lives as long as it plays.
    std::unique_ptr<QTemporaryFile> PlayingCopy;
};
