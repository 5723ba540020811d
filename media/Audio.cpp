/*
 * Turns a WAV file into an AU file by way of a TAudio in memory. ReadWave loads the whole file,
 * walks its chunks and leaves signed 16-bit samples per channel; WriteAu then reduces that same
 * sound to mono, to the AU rate and to mu-law bytes, and saves it. The read methods share one
 * position in the file's bytes and two counters, one for the RIFF size and one for the current
 * chunk. A format chunk has to come before the data, because the size of a sample is taken from
 * it.
 */
#include "media/Audio.h"

#include "foundation/Messages.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cmath>

namespace {

constexpr int MuLawBias = 132;
// The clip plus the bias is 32767, so a biased sample fits in 15 bits and its shift by 7 fits in a
// byte.
constexpr int MuLawClip = 32635;

/// The position of the highest set bit, 0 for 0 and 1.
int Exponent(int byte)
{
    // A byte gives 0 to 7, which fits the three exponent bits of a mu-law byte.
    int exponent = 0;
    while (byte > 1) {
        byte >>= 1;
        ++exponent;
    }
    return exponent;
}

void AppendBigEndian(QByteArray& bytes, quint32 value)
{
    // Highest byte first, as AU headers need: 8012 becomes 00 00 1F 4C.
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes += static_cast<char>((value >> shift) & 0xFF);
}

} // namespace

void ShowWaveError(const QString& message)
{
    ShowMessageForm("Error", CurrentWaveName + ": " + message, mbOK);
}

// Codes the sign, the position of the highest bit and the four bits below it, all inverted. For
// 1000 the biased value is 1132, the exponent 3 and the mantissa 1, so 0x31 is inverted to 0xCE.
// Silence, 0, gives 0xFF.
int MuLawByte(int sample)
{
    int sign = 0;
    if (sample < 0) {
        sign = 128;
        sample = -sample;
    }
    sample = std::min(sample, MuLawClip) + MuLawBias;
    const int exponent = Exponent((sample >> 7) & 0xFF);
    const int mantissa = (sample >> (exponent + 3)) & 0x0F;
    const int byte = ~(sign | exponent << 4 | mantissa) & 0xFF;
    // A zero byte would be heard as a click in some players.
    return byte == 0 ? 2 : byte;
}

void TAudio::MakeMono()
{
    if (Channels != 2)
        return;
    std::vector<int>& left = Samples[0];
    const std::vector<int>& right = Samples[1];
    for (size_t i = 0; i < left.size() && i < right.size(); ++i)
        left[i] = (left[i] + right[i]) >> 1; // an arithmetic shift: the floor, also below zero
    // The mix now lies in the first channel, and with Channels at 1 the later steps leave the
    // second alone.
    Samples[1].clear();
    Channels = 1;
}

// Adds up the time of the old samples and keeps one each time it passes a new step. From 22050 to
// 8012 Hz a new step lasts about 2.75 old ones, so samples 2, 5, 8, 11 and 13 are the first kept.
void TAudio::Resample(int newRate)
{
    if (Rate == newRate || Rate <= 0 || newRate <= 0)
        return;
    const double oldStep = 1.0 / Rate;
    const double newStep = 1.0 / newRate;
    double clock = 0;
    int kept = 0;
    for (int i = 0; i < Count; ++i) {
        clock += oldStep;
        if (clock > newStep) {
            // Moving the samples within the same vector works because kept does not overtake i.
            for (int channel = 0; channel < Channels; ++channel)
                Samples[channel][kept] = Samples[channel][i];
            // Subtracting the step instead of starting from zero carries the remainder on, so the
            // rounding does not add up to a drift.
            clock -= newStep;
            ++kept;
        }
    }
    for (int channel = 0; channel < Channels; ++channel)
        Samples[channel].resize(kept);
    Count = kept;
    Rate = newRate;
}

bool TAudio::SetEncoding(const QString& name)
{
    if (name == Encoding)
        return true;
    if (Encoding != "PCM" || name != "Mu-Law") {
        ShowWaveError("Unimplemented Encoding Change.");
        return false;
    }
    // Overwrites the samples with their codes; from here on they are no longer amplitudes and must
    // not be mixed.
    for (int channel = 0; channel < Channels; ++channel) {
        for (int& sample : Samples[channel])
            sample = MuLawByte(sample);
    }
    Encoding = name;
    return true;
}

void TAudio::CalcDuration()
{
    // Hundredths of a second: 12345 samples at 8012 Hz last 1.5408 seconds and give 1.54. Without
    // a rate the duration is 0 instead of a division by zero.
    Duration = Rate > 0 ? std::nearbyint(static_cast<double>(Count) / Rate * 100) / 100 : 0;
}

bool TWaveTool::ReadByte(quint8& value)
{
    if (Position >= Bytes.size())
        return false;
    // Every read ends up here, which keeps the position and both counters in step.
    value = static_cast<quint8>(Bytes[Position++]);
    ++BytesRead;
    ++ChunkRead;
    return true;
}

bool TWaveTool::ReadWord(quint16& value)
{
    quint8 low = 0;
    quint8 high = 0;
    if (!ReadByte(low) || !ReadByte(high))
        return false;
    value = static_cast<quint16>(low | high << 8);
    return true;
}

bool TWaveTool::ReadLong(quint32& value)
{
    quint16 low = 0;
    quint16 high = 0;
    if (!ReadWord(low) || !ReadWord(high))
        return false;
    value = low | static_cast<quint32>(high) << 16;
    return true;
}

bool TWaveTool::ReadId(QByteArray& id)
{
    id.clear();
    for (int i = 0; i < 4; ++i) {
        quint8 byte = 0;
        if (!ReadByte(byte))
            return false;
        id += static_cast<char>(byte);
    }
    return true;
}

bool TWaveTool::SkipChunk()
{
    // Word by word, so that the pad byte of an odd-sized chunk goes too; bounded by the file, not by the claim.
    quint16 word = 0;
    // A chunk of 5 bytes is read as three words, 6 bytes. After ReadFormat this passes over only
    // what is left of a longer format chunk.
    while (ChunkRead < ChunkSize) {
        if (!ReadWord(word))
            return false;
    }
    return true;
}

// The two failures differ in who speaks: a refusal has already shown its message, while rrEnded
// leaves that to ReadWave.
TWaveTool::TReadResult TWaveTool::ReadFormat(TAudio& audio)
{
    const auto refuse = [](const QString& message) {
        ShowWaveError(message);
        return rrRefused;
    };
    quint16 tag = 0;
    quint16 channels = 0;
    quint32 rate = 0;
    quint32 byteRate = 0;
    quint16 alignment = 0;
    quint16 bits = 0;
    if (!ReadWord(tag))
        return rrEnded;
    if (tag != 1)
        return refuse("Unidentified encoding in .WAV file");
    audio.Encoding = "PCM";
    if (!ReadWord(channels))
        return rrEnded;
    // No channels would leave nothing to count the samples by.
    if (channels > 2 || channels == 0)
        return refuse(QString("This file has %1 channels. Only 1 and 2 channel files are implemented").arg(channels));
    audio.Channels = channels;
    if (!ReadLong(rate) || !ReadLong(byteRate) || !ReadWord(alignment) || !ReadWord(bits))
        return rrEnded;
    // A larger rate would not fit the signed Rate.
    if (rate == 0 || rate > 0x7FFFFFFF)
        return refuse(QString("This file has a sample rate of %1 Hz, which cannot be played").arg(rate));
    audio.Rate = static_cast<int>(rate);
    if (bits != 8 && bits != 16)
        return refuse(QString("This file has %1 bits per sample. Only 8 and 16 bit files are implemented").arg(bits));
    audio.Bits = bits;
    return rrRead;
}

bool TWaveTool::ReadData(TAudio& audio)
{
    // Not zero, since ReadFormat lets through only one or two channels of 8 or 16 bits; 16-bit
    // stereo gives 4.
    const int frameBytes = audio.Channels * audio.Bits / 8;
    const qint64 count = std::llrint(static_cast<double>(ChunkSize) / frameBytes); // halves to the even one
    // A claim beyond the end of the file would only fail after filling memory with it.
    if (count * frameBytes > Bytes.size() - Position) {
        ShowWaveError("error reading data.");
        return false;
    }
    audio.Count = static_cast<int>(count);
    for (int channel = 0; channel < 2; ++channel)
        audio.Samples[channel].assign(channel < audio.Channels ? count + 1 : 0, 0);
    // The size check above covers all these reads, which is why their results are not tested.
    for (qint64 i = 0; i < count; ++i) {
        for (int channel = 0; channel < audio.Channels; ++channel) {
            if (audio.Bits == 8) {
                quint8 byte = 0;
                ReadByte(byte);
                // 8-bit WAV samples are unsigned around 128: 0 becomes -32768, 128 becomes 0 and
                // 255 becomes 32512.
                audio.Samples[channel][i] = (byte - 128) * 256;
            } else {
                quint16 word = 0;
                ReadWord(word);
                audio.Samples[channel][i] = static_cast<qint16>(word);
            }
        }
    }
    return true;
}

bool TWaveTool::ReadWave(TAudio& audio, const QString& fileName)
{
    CurrentWaveName = QFileInfo(fileName).fileName();
    QFile file(fileName);
    if (!file.exists()) {
        ShowWaveError("file " + fileName + " not found");
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        ShowWaveError("Read error in file ");
        return false;
    }
    Bytes = file.readAll();
    Position = 0;
    BytesRead = 0;
    const auto readError = [] {
        ShowWaveError("Read error in file ");
        return false;
    };

    if (!ReadId(ChunkId))
        return readError();
    if (ChunkId != "RIFF") {
        ShowWaveError("file " + fileName + " is not a RIFF file");
        return false;
    }
    if (!ReadLong(RiffSize) || !ReadId(ChunkId))
        return readError();
    if (ChunkId != "WAVE") {
        ShowWaveError("file " + fileName + " is not a WAVE file");
        return false;
    }
    BytesRead = 0;
    bool formatKnown = false;
    audio.Count = 0;
    while (BytesRead < RiffSize) {
        if (!ReadId(ChunkId) || !ReadLong(ChunkSize))
            return readError();
        // Starts after the chunk's name and size, because ChunkSize does not include those 8
        // bytes.
        ChunkRead = 0;
        if (ChunkId == "fmt ") {
            const TReadResult format = ReadFormat(audio);
            if (format != rrRead)
                return format == rrEnded ? readError() : false;
            if (!SkipChunk())
                return readError();
            formatKnown = true;
        } else if (ChunkId == "data") {
            if (!formatKnown) {
                ShowWaveError("Data Chunk before Format Chunk");
                return false;
            }
            if (!ReadData(audio))
                return false;
            // Reading stops at the first data chunk; whatever follows it is ignored.
            break;
        } else if (!SkipChunk()) {
            return readError();
        }
    }
    // Without a format nothing says how to play the file, and it would only fail later, in the export.
    if (!formatKnown) {
        ShowWaveError("No Format Chunk in .WAV file");
        return false;
    }
    audio.CalcDuration();
    return true;
}

QByteArray TWaveTool::AuBytes(const TAudio& audio)
{
    QByteArray bytes(".snd");
    // Where the sound begins: the magic, five numbers and the four letters below take 4 + 20 + 4
    // bytes. Lengthening the text means changing this offset.
    AppendBigEndian(bytes, 28);
    AppendBigEndian(bytes, static_cast<quint32>(audio.Count));
    AppendBigEndian(bytes, 1);
    AppendBigEndian(bytes, TAudio::AuRate);
    AppendBigEndian(bytes, 1);
    bytes += "wvau";
    bytes.reserve(bytes.size() + audio.Count);
    for (int i = 0; i < audio.Count; ++i)
        bytes += static_cast<char>(audio.Samples[0][i]);
    return bytes;
}

bool TWaveTool::WriteAu(TAudio& audio, const QString& fileName)
{
    CurrentWaveName = QFileInfo(fileName).fileName();
    // Mixing and resampling need linear samples, so the encoding comes last. A sound already
    // converted passes all three steps unchanged.
    audio.MakeMono();
    audio.Resample(TAudio::AuRate);
    if (!audio.SetEncoding("Mu-Law"))
        return false;
    audio.CalcDuration();
    // QSaveFile replaces the target only on commit, so a failed write leaves an existing file as
    // it was.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(AuBytes(audio)) < 0 || !file.commit()) {
        ShowWaveError("Cannot write output file");
        return false;
    }
    return true;
}

int ConvertWavToAu(const QString& baseName, const QString& auFileName)
{
    const QString wave = baseName + ".wav";
    if (!QFileInfo::exists(wave))
        return 0;
    TWaveTool reader;
    TAudio audio;
    if (!reader.ReadWave(audio, wave))
        return 0;
    return reader.WriteAu(audio, auFileName) ? 1 : 0;
}
