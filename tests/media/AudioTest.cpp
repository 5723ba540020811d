/*
 * Checks the reading of WAV files and their conversion to AU files of mono mu-law sound. Little,
 * Chunk, Format, Data and Riff build a WAV file piece by piece, so that a test can spoil one
 * detail; Converted stores it, runs the conversion and gives back the AU bytes or the refusal.
 * Later tests use sox and recordings installed on the machine, and are skipped without them.
 * CurrentWaveName and Messages.Shown outlive a single call, so some steps clear them first.
 */
#include "media/Audio.h"

#include "tests/support/Fixtures.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QtEndian>

#include <cmath>

namespace {

using testing::Each;
using testing::ElementsAre;

// Lowest byte first, as WAV files store numbers: 8000 is 0x1F40 and gives 40 1F 00 00 in four
// bytes.
QByteArray Little(quint32 value, int bytes)
{
    QByteArray out;
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
    return out;
}

// A claimedSize of 0 or more is written in place of the real size, to make a chunk lie about its
// length. An odd body is followed by a zero byte that the size does not count.
QByteArray Chunk(const QByteArray& id, const QByteArray& body, qint64 claimedSize = -1)
{
    QByteArray chunk = id + Little(claimedSize < 0 ? body.size() : claimedSize, 4) + body;
    if (body.size() % 2 == 1)
        chunk += '\0';
    return chunk;
}

QByteArray Format(int channels, int bits, int rate, int tag = 1)
{
    // The bytes of one sample for the channels together: 2 channels of 16 bits need 4, which makes
    // 88200 bytes a second at 22050 Hz.
    const int align = channels * bits / 8;
    return Chunk("fmt ", Little(tag, 2) + Little(channels, 2) + Little(rate, 4) + Little(rate * align, 4) +
                             Little(align, 2) + Little(bits, 2));
}

/// Interleaved samples: bytes for 8 bits, signed words for 16.
QByteArray Data(int bits, const std::vector<int>& samples)
{
    QByteArray body;
    // The cast makes negative samples wrap, so that -3 is stored in 16 bits as FD FF.
    for (const int sample : samples)
        body += Little(static_cast<quint32>(sample), bits / 8);
    return Chunk("data", body);
}

QByteArray Riff(const QByteArray& chunks)
{
    // The size counts the four letters WAVE as well as the chunks.
    return "RIFF" + Little(chunks.size() + 4, 4) + "WAVE" + chunks;
}

class Audio : public TProgramTest {
protected:
    QString Write(const QString& name, const QByteArray& bytes) const { return WriteFile(name, bytes); }

    /// The AU file made from the WAV bytes, or what the conversion said.
    QByteArray Converted(const QByteArray& wave)
    {
        // Has no extension: ConvertWavToAu finds in.wav from this base name.
        const QString base = Root + "in";
        Write("in.wav", wave);
        // An AU file left from an earlier call would pass for the result of this one.
        QFile::remove(Root + "out.au");
        if (ConvertWavToAu(base, Root + "out.au") != 1)
            return "refused: " + Messages.Shown.join(" | ").toUtf8();
        QFile file(Root + "out.au");
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("no file");
    }

    static quint32 HeaderValue(const QByteArray& au, int offset)
    {
        // AU headers have the highest byte first, unlike the numbers of a WAV file.
        return qFromBigEndian<quint32>(au.constData() + offset);
    }
};

TEST_F(Audio, MuLawKeepsItsBiasItsClipAndItsZeroTrap)
{
    // Mu-law adds a bias of 132 and stores the bits inverted: 100 gives 232, an eighth of that is
    // 29, its low four bits are 13, and 255 - 13 is 242. Samples from 32635 up are clipped and
    // share 128. The lowest sample would give 0 and gets 2 instead.
    const std::vector<std::pair<int, int>> points = {
        {0, 255}, {-1, 127}, {32767, 128}, {-32768, 2}, {1, 255}, {100, 242}, {-100, 114}, {32635, 128}, {4000, 175},
    };
    for (const auto& [sample, byte] : points)
        EXPECT_EQ(MuLawByte(sample), byte) << sample;
}

TEST_F(Audio, AWaveBecomesAnAuFileOfMonoMuLawAt8012Hz)
{
    // Silence of 8 bits at 8000 Hz: every sample is kept, only the rate changes.
    const QByteArray silence = Converted(Riff(Format(1, 8, 8000) + Data(8, std::vector<int>(801, 128))));
    // The header takes 24 bytes and the text wvau 4. The odd count of 801 also shows that the
    // padding byte of the data chunk is not converted.
    ASSERT_EQ(silence.size(), 28 + 801) << silence.constData();
    EXPECT_EQ(silence.left(4), ".snd");
    // In order: the start of the data, its length, the encoding (1 is 8-bit mu-law), the rate and
    // the channels.
    EXPECT_THAT((std::vector<quint32>{HeaderValue(silence, 4), HeaderValue(silence, 8), HeaderValue(silence, 12),
                                      HeaderValue(silence, 16), HeaderValue(silence, 20)}),
                ElementsAre(28, 801, 1, 8012, 1));
    EXPECT_EQ(silence.mid(24, 4), "wvau");
    EXPECT_THAT(silence.mid(28), Each(static_cast<char>(255)));

    // A second of 16-bit stereo at 22050 Hz: mixed to the floor of the mean and thinned to about 8012 samples.
    std::vector<int> stereo;
    // After the first frame the two channels cancel out, so the mix is silent.
    for (int i = 0; i < 22050; ++i) {
        stereo.push_back(i == 0 ? -3 : 1000);
        stereo.push_back(i == 0 ? 0 : -1000);
    }
    const QByteArray au = Converted(Riff(Format(2, 16, 22050) + Data(16, stereo)));
    const quint32 count = HeaderValue(au, 8);
    EXPECT_NEAR(count, 8012, 1);
    EXPECT_EQ(au.size(), 28 + static_cast<int>(count));
    EXPECT_THAT(au.mid(28), Each(static_cast<char>(MuLawByte(0))));

    // The file above cannot show how a mean is rounded. Here (-3 + 0) / 2 is -1.5 and must become
    // -2, while an integer division would give -1.
    TAudio pair;
    pair.Channels = 2;
    pair.Count = 1;
    pair.Samples = {std::vector<int>{-3}, std::vector<int>{0}};
    pair.MakeMono();
    EXPECT_EQ(pair.Samples[0][0], -2);
    EXPECT_EQ(pair.Channels, 1);
}

TEST_F(Audio, ChunksAroundTheFormatAreSkippedAndTheDataIsReadAsStored)
{
    // The two chunks before the data that are not the format have bodies of odd length, so the
    // reader must step over their padding byte to find the next chunk.
    const QByteArray wave = Riff(Chunk("LIST", "INFOISFT\x03\0\0\0abc") + Format(2, 16, 11025) + Chunk("odd ", "xyz") +
                                 Data(16, {-32768, 32767, 5, -5}) + Chunk("junk", "tail"));
    const QString file = Write("chunks.wav", wave);
    TWaveTool reader;
    TAudio audio;
    ASSERT_TRUE(reader.ReadWave(audio, file)) << Messages.Shown.join(" | ").toStdString();
    EXPECT_EQ(audio.Channels, 2);
    EXPECT_EQ(audio.Bits, 16);
    EXPECT_EQ(audio.Rate, 11025);
    // Counts frames, not values: there are four values in two channels.
    EXPECT_EQ(audio.Count, 2);
    EXPECT_EQ(audio.Encoding, "PCM");
    // One zero follows the last sample of a channel, and Count leaves it out.
    EXPECT_THAT(audio.Samples[0], ElementsAre(-32768, 5, 0));
    EXPECT_THAT(audio.Samples[1], ElementsAre(32767, -5, 0));
    // 2 / 11025 seconds is about 0.0002 and is rounded to 0, while 4 / 100 below stays 0.04.
    EXPECT_EQ(audio.Duration, 0);
    EXPECT_EQ(CurrentWaveName, "chunks.wav");

    TAudio eight;
    ASSERT_TRUE(reader.ReadWave(eight, Write("eight.wav", Riff(Format(1, 8, 100) + Data(8, {0, 128, 255, 7})))));
    // 8-bit samples are centred on 128 and widened by 256: (255 - 128) * 256 is 32512 and (7 -
    // 128) * 256 is -30976.
    EXPECT_THAT(eight.Samples[0], ElementsAre(-32768, 0, 32512, -30976, 0));
    EXPECT_EQ(eight.Duration, 0.04);
}

TEST_F(Audio, DamagedWavesAreRefusedWithTheirMessageAndGiveNoAuFile)
{
    const QByteArray fmt = Format(1, 16, 8000);
    struct TCase {
        const char* What;
        QByteArray Wave;
        QString Message;
    };
    // The size in the RIFF header limits the search for chunks: 0 ends it before the format,
    // although that is there, and 0x7FFFFFFF leads it past the end of the file into a read error.
    // The truncated file keeps 30 of 36 bytes, so the format body has 10 of its 16. Where a
    // message holds %1, the path of the input is filled in.
    const std::vector<TCase> cases = {
        {"no RIFF", "RIFX" + Riff(fmt).mid(4), "file %1 is not a RIFF file"},
        {"no WAVE", Riff(fmt).replace("WAVE", "AVI "), "file %1 is not a WAVE file"},
        {"compressed", Riff(Format(1, 4, 8000, 0x11) + Data(8, {1})), "Unidentified encoding in .WAV file"},
        {"three channels", Riff(Format(3, 16, 8000) + Data(16, {1, 2, 3})),
         "This file has 3 channels. Only 1 and 2 channel files are implemented"},
        {"no channels", Riff(Format(0, 16, 8000) + Data(16, {1})),
         "This file has 0 channels. Only 1 and 2 channel files are implemented"},
        {"24 bits", Riff(Format(1, 24, 8000) + Data(8, {1, 2, 3})),
         "This file has 24 bits per sample. Only 8 and 16 bit files are implemented"},
        {"0 Hz", Riff(Format(1, 16, 0) + Data(16, {1})), "This file has a sample rate of 0 Hz, which cannot be played"},
        {"data first", Riff(Data(16, {1}) + fmt), "Data Chunk before Format Chunk"},
        {"data beyond the file", Riff(fmt + Chunk("data", Little(1, 2), 0x7FFFFFF0)), "error reading data."},
        {"truncated header", Riff(fmt).left(30), "Read error in file "},
        {"huge chunk", Riff(Chunk("LIST", "abcd", 0xFFFFFFF0) + fmt), "Read error in file "},
        {"only a format", Riff(fmt).left(4) + Little(0x7FFFFFFF, 4) + Riff(fmt).mid(8), "Read error in file "},
        {"no format", "RIFF" + Little(12, 4) + "WAVE" + Chunk("LIST", "INFO"), "No Format Chunk in .WAV file"},
        {"a RIFF size of 0", "RIFF" + Little(0, 4) + "WAVE" + fmt + Data(16, {1, 2}), "No Format Chunk in .WAV file"},
    };
    for (const TCase& step : cases) {
        Messages.Shown.clear();
        const QByteArray result = Converted(step.Wave);
        EXPECT_EQ(result, "refused: Error: in.wav: " + step.Message.arg(Root + "in.wav").toUtf8()) << step.What;
        EXPECT_FALSE(QFile::exists(Root + "out.au")) << step.What;
    }

    Messages.Shown.clear();
    // A missing input is passed over in silence here, while ReadWave reports it.
    EXPECT_EQ(ConvertWavToAu(Root + "absent", Root + "out.au"), 0);
    EXPECT_TRUE(Messages.Shown.isEmpty());
    TWaveTool reader;
    TAudio audio;
    EXPECT_FALSE(reader.ReadWave(audio, Root + "absent.wav"));
    EXPECT_THAT(Messages.Shown, ElementsAre("Error: absent.wav: file " + Root + "absent.wav not found"));

    audio.Encoding = "Mu-Law";
    EXPECT_FALSE(audio.SetEncoding("PCM"));
    // The message names absent.wav because CurrentWaveName still holds the file of the failed
    // read.
    EXPECT_EQ(Messages.Shown.last(), "Error: absent.wav: Unimplemented Encoding Change.");

    Messages.Shown.clear();
    audio.Encoding = "PCM";
    // With no current wave, the message carries the name of the output file.
    CurrentWaveName.clear();
    EXPECT_FALSE(reader.WriteAu(audio, Root + "no/such/folder/out.au"));
    EXPECT_THAT(Messages.Shown, ElementsAre("Error: out.au: Cannot write output file"));
}

/// sox's reading of the AU file as signed 16-bit samples, or nothing without sox.
std::optional<std::vector<int>> DecodedBySox(const QString& au, QString& description)
{
    const QString sox = QStandardPaths::findExecutable("sox");
    if (sox.isEmpty())
        return std::nullopt;
    QStringList values;
    // Rate, channels and number of samples, in the order that the caller expects in the
    // description.
    for (const char* field : {"-r", "-c", "-s"}) {
        QProcess info;
        info.start(QStandardPaths::findExecutable("soxi"), {field, au});
        info.waitForFinished();
        values.append(QString::fromUtf8(info.readAllStandardOutput()).trimmed());
    }
    description = values.join(' ');
    QProcess decode;
    decode.start(sox, {au, "-t", "raw", "-e", "signed-integer", "-b", "16", "-"});
    decode.waitForFinished();
    const QByteArray raw = decode.readAllStandardOutput();
    std::vector<int> samples;
    for (int i = 0; i + 1 < raw.size(); i += 2)
        samples.push_back(qFromLittleEndian<qint16>(raw.constData() + i));
    return samples;
}

TEST_F(Audio, SoxHearsTheSweepThatWentIn)
{
    // A sweep from 100 Hz to 3 kHz at 44100 Hz; the conversion drops samples as its clock says, without a filter.
    constexpr int InRate = 44100;
    std::vector<int> sweep;
    for (int i = 0; i < InRate; ++i) {
        const double t = static_cast<double>(i) / InRate;
        // The phase is 100t + 1450t², whose slope 100 + 2900t rises from 100 to 3000 Hz within the
        // second. A height of 20000 stays below the clip of mu-law.
        sweep.push_back(static_cast<int>(20000 * std::sin(2 * M_PI * (100 * t + 1450 * t * t))));
    }
    const QByteArray au = Converted(Riff(Format(1, 16, InRate) + Data(16, sweep)));
    ASSERT_EQ(au.left(4), ".snd") << au.left(200).constData();

    // The expected samples come from Resample itself, so this test is about the encoding and the
    // file, not about which samples are dropped.
    TAudio expected;
    expected.Channels = 1;
    expected.Rate = InRate;
    expected.Count = InRate;
    expected.Samples[0] = sweep;
    expected.Resample(TAudio::AuRate);

    QString description;
    const auto decoded = DecodedBySox(Root + "out.au", description);
    if (!decoded)
        GTEST_SKIP() << "sox is not installed";
    EXPECT_EQ(description, QString("8012 1 %1").arg(expected.Count));
    ASSERT_EQ(static_cast<int>(decoded->size()), expected.Count);
    for (int i = 0; i < expected.Count; ++i) {
        // Mu-law keeps about 4 bits below the leading one: an error of at most 1/16 of the value, plus a step.
        const int want = expected.Samples[0][i];
        ASSERT_NEAR((*decoded)[i], want, std::abs(want) / 16 + 40) << "sample " << i;
    }
}

TEST_F(Audio, RecordingsThatWeDidNotWriteConvert)
{
    const QDir folder("/usr/share/sounds/sound-icons");
    const QStringList waves = folder.entryList({"*.wav"}, QDir::Files);
    if (waves.isEmpty())
        GTEST_SKIP() << "the sound-icons package is not installed";
    for (const QString& name : waves) {
        TWaveTool reader;
        TAudio audio;
        ASSERT_TRUE(reader.ReadWave(audio, folder.filePath(name))) << name.toStdString();
        EXPECT_GT(audio.Count, 0);
        EXPECT_GT(audio.Duration, 0);
        const QString au = Root + "real.au";
        ASSERT_TRUE(reader.WriteAu(audio, au));
        // Count is read after WriteAu, so it is the number of samples that the audio holds after
        // the write, with one byte in the file for each.
        EXPECT_EQ(QFileInfo(au).size(), 28 + audio.Count);
    }
    EXPECT_TRUE(Messages.Shown.isEmpty());
}

} // namespace
