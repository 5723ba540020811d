#pragma once

#include "tools/Generator.h"

#include <QStringList>

#include <algorithm>
#include <atomic>
#include <future>
#include <optional>
#include <thread>

// What the default library holds. Names have no extension; pictures have the key colour where they are transparent.

/// An image or animation in all its orientations, sizes and colours.
struct TFigure {
    QString Name;
    int Frames = 1;          ///< Side by side in each variant.
    TNamedPictures Variants; ///< Named by orientation, size and colour; "o1s1c1" is the first.
};

/// make(i) for i from 0 to count - 1, on a few threads, the results in that order.
template <class TResult, class TMake>
std::vector<TResult> RunInParallel(size_t count, TMake make)
{
    std::vector<std::optional<TResult>> results(count);
    std::atomic<size_t> next = 0;
    std::vector<std::future<void>> workers;
    for (unsigned worker = 0; worker < std::clamp(std::thread::hardware_concurrency(), 1u, 6u); ++worker) {
        workers.push_back(std::async(std::launch::async, [&] {
            for (size_t i = next++; i < count; i = next++)
                results[i].emplace(make(i));
        }));
    }
    for (auto& worker : workers)
        worker.get();
    std::vector<TResult> done;
    for (auto& result : results)
        done.push_back(std::move(*result));
    return done;
}

/// How the search finds a picture: its title, topic and keywords.
struct TSearchRecord {
    QString Name; ///< Without library and type.
    QString Title;
    int Frames = 1;
    QString Topic;
    QStringList Keywords;
};

/// A sound of the library with what "sound.txt" tells of it.
struct TSound {
    QString Name; ///< In the archive, without extension.
    QByteArray Wav;
    QString Title;
    QString Kind; ///< "VOICE", "MUSIC" or "EFFECTS".
    QString Category;
};

std::vector<TFigure> PaintImages();
std::vector<TFigure> PaintAnimations();
/// The search window goes by the name: one with "back" is shown whole, one with "tile" repeated.
TNamedPictures PaintBackgrounds();
/// The default cursor, "00", comes first.
TNamedPictures PaintCursors();
/// Recordings from the system's sound packages, and a few synthesised sounds. Throws std::runtime_error when a
/// recording is missing.
std::vector<TSound> LibrarySounds();
/// What the search knows of the painted pictures.
std::vector<TSearchRecord> DescribePaintedImages();
std::vector<TSearchRecord> DescribePaintedAnimations();
std::vector<TSearchRecord> DescribePaintedBackgrounds();

/// Writes the records and the topic, title and keyword lists of one kind ("anim", "image" or "bkd") into the data
/// folder.
void WriteSearchData(const QString& dataFolder, const QString& type, const std::vector<TSearchRecord>& records);
