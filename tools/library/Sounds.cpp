#include "tools/library/Library.h"

#include <QDataStream>

#include <cmath>
#include <numbers>

namespace {

constexpr int SampleRate = 11025;

/// Times are in seconds, pitches in hertz. Exported sounds carry nothing above 4000 Hz.
struct TNote {
    double Start;
    double Length;
    double Pitch;
    double Glide = 1;      ///< The pitch at the end, as a multiple of the first.
    double Brightness = 0; ///< The strength of the overtones.
};

void MixIn(std::vector<double>& samples, const TNote& note)
{
    const auto first = static_cast<size_t>(note.Start * SampleRate);
    const auto count = static_cast<size_t>(note.Length * SampleRate);
    samples.resize(std::max(samples.size(), first + count));
    constexpr double AttackSamples = 30; // A note that starts at full strength crackles.
    double angle = 0;
    for (size_t i = 0; i < count; ++i) {
        const double progress = static_cast<double>(i) / count;
        const double loudness = std::min(i / AttackSamples, 1.0) * (1 - progress) * (1 - progress);
        angle += 2 * std::numbers::pi * note.Pitch * std::pow(note.Glide, progress) / SampleRate;
        const double overtones = std::sin(2 * angle) + std::sin(3 * angle) / 2;
        samples[first + i] += loudness * (std::sin(angle) + note.Brightness * overtones);
    }
}

/// 16-bit mono PCM, with the loudest sample at seven tenths of full scale.
QByteArray EncodeWav(const std::vector<double>& samples)
{
    const auto dataSize = static_cast<quint32>(2 * samples.size());
    QByteArray wav;
    QDataStream out(&wav, QDataStream::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << 36 + dataSize;
    out.writeRawData("WAVEfmt ", 8);
    out << quint32{16} << quint16{1} << quint16{1} << quint32{SampleRate} << quint32{2 * SampleRate} << quint16{2}
        << quint16{16};
    out.writeRawData("data", 4);
    out << dataSize;

    double peak = 0;
    for (const double sample : samples)
        peak = std::max(peak, std::abs(sample));
    for (const double sample : samples)
        out << static_cast<qint16>(sample / peak * 0.7 * 32767);
    return wav;
}

TSound Synthesize(const QString& name, std::initializer_list<TNote> notes)
{
    std::vector<double> samples;
    for (const TNote& note : notes)
        MixIn(samples, note);
    return {name, EncodeWav(samples)};
}

} // namespace

std::vector<TSound> SynthesizeSounds()
{
    return {
        Synthesize("boing", {{0, 0.45, 140, 3.2, 0.5}}),
        Synthesize("chime", {{0, 0.7, 659.3, 1, 0.15}, {0.3, 0.9, 523.3, 1, 0.15}}),
        Synthesize("click", {{0, 0.04, 1200, 0.6, 0.4}}),
        Synthesize("fanfare", {{0, 0.2, 392, 1, 0.7},
                               {0.15, 0.2, 523.3, 1, 0.7},
                               {0.3, 0.2, 659.3, 1, 0.7},
                               {0.45, 0.8, 784, 1, 0.7},
                               {0.45, 0.8, 523.3, 1, 0.4}}),
        Synthesize("pop", {{0, 0.1, 350, 3}}),
    };
}
