#pragma once

#include <QByteArray>
#include <QString>

/// Plays one WAV file at a time, in the background; a new sound replaces the one that is playing.
/// This base class is the silent player.
class TSoundPlayer {
public:
    virtual ~TSoundPlayer() = default;
    virtual void PlayFile(const QString& /*path*/, bool /*loop*/) {}
    /// Plays the bytes of a WAV file.
    virtual void PlayData(const QByteArray& /*wave*/, bool /*loop*/) {}
    virtual void StopAll() {}
};

/// The program-wide player; silent until one is set.
TSoundPlayer& SoundPlayer();
/// The player stays the caller's; null goes back to silence.
void SetSoundPlayer(TSoundPlayer* player);
