/*
 * Supplies the library's sounds as complete WAV files, each with a title, a kind and a category.
 * Most are recordings read unchanged from installed packages; a few are synthesized by adding
 * decaying notes into one buffer, which is then scaled and given a WAV header. The order of the
 * result matters, because "sound.txt" numbers the sounds in that order.
 */
#include "tools/library/Library.h"

#include <QDataStream>
#include <QFile>

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace {

// Enough for pitches up to 5512 Hz, half the rate.
constexpr int SampleRate = 11025;

/// Times are in seconds, pitches in hertz. Exported sounds carry nothing above 4000 Hz.
struct TNote {
    double Start;
    double Length;
    double Pitch;
    // The pitch changes by equal ratios: 140 Hz with a glide of 3.2 passes 250 Hz halfway and ends
    // near 448.
    double Glide = 1;      ///< The pitch at the end, as a multiple of the first.
    // At 0 the note is a plain sine.
    double Brightness = 0; ///< The strength of the overtones.
};

// Adds to what is already there, so notes may overlap and may come in any order.
void MixIn(std::vector<double>& samples, const TNote& note)
{
    const auto first = static_cast<size_t>(note.Start * SampleRate);
    const auto count = static_cast<size_t>(note.Length * SampleRate);
    // Only ever grows, and new samples are silent. The chime's second note starts at sample 3307
    // and has 9922, which makes 13229 in all.
    samples.resize(std::max(samples.size(), first + count));
    constexpr double AttackSamples = 30; // A note that starts at full strength crackles.
    double angle = 0;
    for (size_t i = 0; i < count; ++i) {
        const double progress = static_cast<double>(i) / count;
        // Rises over 30 samples, just under 3 milliseconds, then falls with the square of what is
        // left: a quarter halfway through, and nearly nothing at the end, so the note does not
        // break off with a click.
        const double loudness = std::min(i / AttackSamples, 1.0) * (1 - progress) * (1 - progress);
        // The angle is summed up step by step. Computing it from the current pitch and the time
        // would make it jump while the pitch glides.
        angle += 2 * std::numbers::pi * note.Pitch * std::pow(note.Glide, progress) / SampleRate;
        // The highest overtone has three times the pitch, so that product has to stay below 4000
        // Hz. The click comes closest, starting at 3 * 1200 = 3600.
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
    // WAV numbers are little-endian, while QDataStream writes big-endian by default. The tags go
    // through writeRawData, which puts no length in front of them.
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    // The size of all that follows this field: 4 bytes for "WAVE", 24 for the format chunk, 8 for
    // the data chunk's header, and the samples.
    out << 36 + dataSize;
    out.writeRawData("WAVEfmt ", 8);
    // Chunk size, PCM format, one channel, sample rate, bytes per second, bytes per sample and
    // bits per sample. QDataStream writes as many bytes as the type has, so the types fix the
    // layout.
    out << quint32{16} << quint16{1} << quint16{1} << quint32{SampleRate} << quint32{2 * SampleRate} << quint16{2}
        << quint16{16};
    out.writeRawData("data", 4);
    out << dataSize;

    // Added notes can exceed 1, so the samples are scaled by the loudest one. At least one sample
    // must differ from 0, or the division below has no meaning.
    double peak = 0;
    for (const double sample : samples)
        peak = std::max(peak, std::abs(sample));
    // With a peak of 2, a sample of -1 becomes -11468, and the peak itself 22936.
    for (const double sample : samples)
        out << static_cast<qint16>(sample / peak * 0.7 * 32767);
    return wav;
}

/// What "sound.txt" says of a sound: its title, kind and category.
struct TSoundListing {
    const char* Title;
    const char* Kind;
    const char* Category;
};

// All notes are mixed before encoding, so the scaling applies to their sum and keeps their
// relative loudness.
TSound Synthesize(const QString& name, const TSoundListing& listing, std::initializer_list<TNote> notes)
{
    std::vector<double> samples;
    for (const TNote& note : notes)
        MixIn(samples, note);
    return {name, EncodeWav(samples), listing.Title, listing.Kind, listing.Category};
}

/// Recordings of Debian packages whose licences allow them to be passed on (both GPL-2): sound-icons by Brailcom, and
/// the speaker test voice of alsa-utils.
struct TRecording {
    // The part before "/" selects the folder, the rest is the file's name there.
    const char* File;
    TSoundListing Listing;
};

const QString SoundIcons = "/usr/share/sounds/sound-icons/";
const QString AlsaSounds = "/usr/share/sounds/alsa/";

// Inserting an entry shifts the numbers of all later sounds in "sound.txt". The names made from
// the files must stay distinct, also from the synthesized ones, as they name the archive's
// entries.
const TRecording Recordings[] = {
    {"alsa/Front_Center.wav", {"Front center", "VOICE", "Front"}},
    {"alsa/Front_Left.wav", {"Front left", "VOICE", "Front"}},
    {"alsa/Front_Right.wav", {"Front right", "VOICE", "Front"}},
    {"alsa/Rear_Center.wav", {"Rear center", "VOICE", "Rear"}},
    {"alsa/Rear_Left.wav", {"Rear left", "VOICE", "Rear"}},
    {"alsa/Rear_Right.wav", {"Rear right", "VOICE", "Rear"}},
    {"alsa/Side_Left.wav", {"Side left", "VOICE", "Side"}},
    {"alsa/Side_Right.wav", {"Side right", "VOICE", "Side"}},
    {"alsa/Noise.wav", {"Static noise", "EFFECTS", "Noise"}},
    {"icons/cembalo-1.wav", {"Harpsichord run", "MUSIC", "Harpsichord"}},
    {"icons/cembalo-2.wav", {"Harpsichord rise", "MUSIC", "Harpsichord"}},
    {"icons/cembalo-3.wav", {"Harpsichord note", "MUSIC", "Harpsichord"}},
    {"icons/cembalo-6.wav", {"Harpsichord fall", "MUSIC", "Harpsichord"}},
    {"icons/cembalo-10.wav", {"Harpsichord tick", "MUSIC", "Harpsichord"}},
    {"icons/cembalo-11.wav", {"Harpsichord pluck", "MUSIC", "Harpsichord"}},
    {"icons/cembalo-12.wav", {"Harpsichord chord", "MUSIC", "Harpsichord"}},
    {"icons/piano-3.wav", {"Piano", "MUSIC", "Keyboards"}},
    {"icons/electric-piano-3.wav", {"Electric piano", "MUSIC", "Keyboards"}},
    {"icons/klavichord-4.wav", {"Clavichord", "MUSIC", "Keyboards"}},
    {"icons/guitar-12.wav", {"Guitar strum", "MUSIC", "Guitar"}},
    {"icons/guitar-13.wav", {"Guitar pluck", "MUSIC", "Guitar"}},
    {"icons/trumpet-1.wav", {"Trumpet call", "MUSIC", "Brass"}},
    {"icons/trumpet-12.wav", {"Trumpet phrase", "MUSIC", "Brass"}},
    {"icons/violoncello-7.wav", {"Cello", "MUSIC", "Strings"}},
    {"icons/cymbaly-1.wav", {"Cimbalom", "MUSIC", "Strings"}},
    {"icons/chord-7.wav", {"Chord", "MUSIC", "Chords"}},
    {"icons/xylofon.wav", {"Xylophone", "MUSIC", "Percussion"}},
    {"icons/percussion-10.wav", {"Wood block", "MUSIC", "Percussion"}},
    {"icons/percussion-12.wav", {"Drum tap", "MUSIC", "Percussion"}},
    {"icons/percussion-28.wav", {"Drum roll", "MUSIC", "Percussion"}},
    {"icons/percussion-50.wav", {"Shaker", "MUSIC", "Percussion"}},
    {"icons/canary-long.wav", {"Canary", "EFFECTS", "Animals"}},
    {"icons/cockchafer-gentleman-1.wav", {"Cockchafer", "EFFECTS", "Animals"}},
    {"icons/gummy-cat-2.wav", {"Rubber cat", "EFFECTS", "Animals"}},
    {"icons/glass-water-1.wav", {"Glass of water", "EFFECTS", "Household"}},
    {"icons/pipe.wav", {"Pipe", "EFFECTS", "Household"}},
    {"icons/pisk-up.wav", {"Beep up", "EFFECTS", "Signals"}},
    {"icons/pisk-down.wav", {"Beep down", "EFFECTS", "Signals"}},
    {"icons/pisk-up-cink.wav", {"Beep up and ring", "EFFECTS", "Signals"}},
    {"icons/pisk-down-cink.wav", {"Beep down and ring", "EFFECTS", "Signals"}},
    {"icons/prompt.wav", {"Prompt", "EFFECTS", "Signals"}},
};

TSound Record(const TRecording& recording)
{
    const QString file = recording.File;
    const QString path = (file.startsWith("alsa/") ? AlsaSounds : SoundIcons) + file.section('/', 1);
    QFile wav(path);
    // Skipping the file instead would renumber every sound after it without notice.
    if (!wav.open(QIODevice::ReadOnly))
        throw std::runtime_error("missing recording " + path.toStdString() +
                                 " (scripts/install-packages.sh installs it)");
    // "icons/cembalo-10.wav" gives "cembalo_10", and "alsa/Front_Left.wav" gives "front_left".
    const QString name = file.section('/', 1).section('.', 0, 0).toLower().replace('-', '_');
    return {name, wav.readAll(), recording.Listing.Title, recording.Listing.Kind, recording.Listing.Category};
}

} // namespace

std::vector<TSound> LibrarySounds()
{
    std::vector<TSound> sounds;
    for (const TRecording& recording : Recordings)
        sounds.push_back(Record(recording));
    // These follow the 41 recordings, so "boing" is number 42. In the fanfare three short notes
    // overlap by 0.05 seconds, then two held ones start together at 0.45 and end at 1.25.
    for (TSound& synthesized : std::vector<TSound>{
             Synthesize("boing", {"Boing", "EFFECTS", "Cartoon"}, {{0, 0.45, 140, 3.2, 0.5}}),
             Synthesize("chime", {"Chime", "MUSIC", "Jingles"}, {{0, 0.7, 659.3, 1, 0.15}, {0.3, 0.9, 523.3, 1, 0.15}}),
             Synthesize("click", {"Click", "EFFECTS", "Signals"}, {{0, 0.04, 1200, 0.6, 0.4}}),
             Synthesize("fanfare", {"Fanfare", "MUSIC", "Jingles"},
                        {{0, 0.2, 392, 1, 0.7},
                         {0.15, 0.2, 523.3, 1, 0.7},
                         {0.3, 0.2, 659.3, 1, 0.7},
                         {0.45, 0.8, 784, 1, 0.7},
                         {0.45, 0.8, 523.3, 1, 0.4}}),
             Synthesize("pop", {"Pop", "EFFECTS", "Cartoon"}, {{0, 0.1, 350, 3}}),
         })
        sounds.push_back(std::move(synthesized));
    return sounds;
}
