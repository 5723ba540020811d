#pragma once

#include <QString>

/// The audio device as the sound module drives it. The module is loaded when the first sound asks for it, so that the
/// audio system and its libraries stay out of the program's start.
class TSoundOutput {
public:
    virtual ~TSoundOutput() = default;
    /// Whether there is an audio output now.
    virtual bool HasDevice() = 0;
    /// Starts the WAV file, ending the one that plays.
    virtual void Play(const QString& file, bool loop) = 0;
    virtual void Stop() = 0;
};

/// The file name of the sound module, without the platform's prefix and suffix, which QLibrary adds.
inline constexpr char SoundModuleName[] = "VorlanesSound";
/// The module's one entry point: `TSoundOutput* VorlanesOpenSoundOutput()`, the caller owning the result.
inline constexpr char SoundModuleEntry[] = "VorlanesOpenSoundOutput";
using TOpenSoundOutput = TSoundOutput* (*)();
