#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <vector>

/// The file name, without folder, of the WAV file being read or the AU file being written; every message of the
/// sound conversion begins with it.
inline QString CurrentWaveName;

/// A decoded sound: after reading, signed 16-bit samples per channel; after SetEncoding("Mu-Law"), one mu-law
/// byte per sample.
class TAudio {
public:
    static constexpr int AuRate = 8012;

    /// Mixes stereo down to mono, each sample the floor of the mean.
    void MakeMono();
    /// Keeps the samples that fall due at the new rate and drops the others, without filtering.
    void Resample(int newRate);
    /// Only PCM to "Mu-Law" is done; anything else is refused with a message.
    bool SetEncoding(const QString& name);
    void CalcDuration();

    int Channels = 1;
    int Bits = 16;
    int Rate = 0;
    int Count = 0;
    QString Encoding;
    /// Left or mono first.
    std::array<std::vector<int>, 2> Samples;
    /// Seconds, in hundredths.
    double Duration = 0;
};

/// The G.711 mu-law byte of a signed 16-bit sample.
int MuLawByte(int sample);

/// Reads RIFF/WAVE files of 8- or 16-bit PCM, and writes Sun AU files of 8012 Hz mono mu-law.
class TWaveTool {
public:
    /// False after its message.
    bool ReadWave(TAudio& audio, const QString& fileName);
    /// Converts the sound in place first. False after its message.
    bool WriteAu(TAudio& audio, const QString& fileName);
    /// The AU file's bytes for a sound that is already mono mu-law at 8012 Hz.
    static QByteArray AuBytes(const TAudio& audio);

private:
    /// False at the end of the file.
    bool ReadId(QByteArray& id);
    bool ReadLong(quint32& value);
    bool ReadWord(quint16& value);
    bool ReadByte(quint8& value);
    enum TReadResult { rrRead, rrRefused, rrEnded };
    /// rrRefused after its message.
    TReadResult ReadFormat(TAudio& audio);
    bool ReadData(TAudio& audio);
    bool SkipChunk();

    QByteArray ChunkId;
    QByteArray Bytes;
    qint64 Position = 0;
    quint32 RiffSize = 0;
    qint64 BytesRead = 0;
    quint32 ChunkSize = 0;
    qint64 ChunkRead = 0;
};

/// Shows "<CurrentWaveName>: <message>" in the program's error box.
void ShowWaveError(const QString& message);

/// Converts `baseName` + ".wav" into the AU file: 1 when it was written, 0 when the WAV file is missing (silently)
/// or cannot be converted (after its message).
int ConvertWavToAu(const QString& baseName, const QString& auFileName);
