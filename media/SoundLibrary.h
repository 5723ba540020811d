#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

/// One sound of the sound library, as a line of "sound.txt" describes it.
struct TSoundRec {
    /// The library path without extension, lower case, with "\" between its parts.
    QString Path;
    QString Name;
    QString Category;
    int Number = 0;
};

enum TSoundKind { skVoice = 0, skMusic = 1, skEffects = 2, SoundKindCount };

inline const std::array<QString, SoundKindCount> SoundKindNames = {"VOICE", "MUSIC", "EFFECTS"};

/// Per kind, the sounds in file order and the categories sorted, each once.
inline std::array<std::vector<TSoundRec>, SoundKindCount> SoundLists;
inline std::array<QStringList, SoundKindCount> CategoryLists;

/// Reads "sound.txt" of the data folder; without it the library has no sounds. Lines of no known kind are skipped.
void LoadSoundLibraryList();
/// The same, from the lines of a file.
void LoadSoundLibraryList(const QStringList& lines);
/// The record of that path, searched in the order voice, music, effects, a later kind winning; null when none.
const TSoundRec* FindSoundRec(const QString& path, int& kind);
/// Stops what plays, then plays the library sound from memory, once or looped; nothing when it is missing.
void PlayLibrarySound(const QString& path, bool loop);
