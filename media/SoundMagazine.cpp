/*
 * Keeps a card's sounds as WAV files in the magazine folder, with a text record for each in the
 * list file. An import reads the wave first, settles a free name, copies the file and only then
 * builds the entry, because the entry's size is taken from the copy. ReadItem and WriteItem are
 * two halves of one line format and have to change together.
 */
#include "media/SoundMagazine.h"

#include "media/Audio.h"
#include "media/MagazineNames.h"

#include "foundation/Errors.h"
#include "foundation/LangStrings.h"
#include "foundation/LibraryItems.h"
#include "foundation/Messages.h"
#include "foundation/WorkFolder.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

QString LengthText(double seconds)
{
    // Fifteen digits keep the text short: 0.1 stays "0.1", where 17 digits would give
    // "0.10000000000000001".
    return QString::number(seconds, 'g', 15);
}

double ParseLength(const QString& text)
{
    bool valid = false;
    // Works on a copy, so that the error below quotes the text as it stood. "1,5" gives 1.5, while
    // "1,234.5" turns into "1.234.5" and throws, as does an empty line.
    const double value = QString(text).replace(',', '.').trimmed().toDouble(&valid);
    if (!valid)
        throw EConvertError(QString("'%1' is not a valid floating point value").arg(text));
    return value;
}

std::unique_ptr<TBaseMediaDB> TSoundMagazine::ReadItem(const QStringList& lines, int& at) const
{
    auto entry = std::make_unique<TSoundDB>();
    entry->Origin = ReadLine(lines, at);
    entry->Format = ReadLine(lines, at);
    const QString file = ReadLine(lines, at);
    // Keeps what follows the last separator of either kind: "C:\Cards\ding.wav" gives "ding.wav".
    // With no separator both searches give -1, so the text is taken whole, from 0.
    entry->FileName = file.mid(std::max(file.lastIndexOf('\\'), file.lastIndexOf('/')) + 1);
    entry->Name = ReadLine(lines, at);
    entry->TypeName = ReadLine(lines, at);
    entry->Size = ReadNumber(lines, at);
    entry->Length = ParseLength(ReadLine(lines, at));
    entry->Rate = ReadNumber(lines, at);
    entry->Bits = ReadNumber(lines, at);
    entry->Channels = ReadNumber(lines, at);
    entry->Removed = ReadLine(lines, at).compare("TRUE", Qt::CaseInsensitive) == 0;
    return entry;
}

void TSoundMagazine::WriteItem(QStringList& lines, const TBaseMediaDB& item) const
{
    const auto& entry = static_cast<const TSoundDB&>(item);
    lines << entry.Origin << entry.Format << entry.FileName << entry.Name << entry.TypeName
          << QString::number(entry.Size) << LengthText(entry.Length) << QString::number(entry.Rate)
          << QString::number(entry.Bits) << QString::number(entry.Channels) << (entry.Removed ? "TRUE" : "FALSE");
}

int TSoundMagazine::ImportFiles(const QStringList& files)
{
    int added = 0;
    for (const QString& file : files)
        added += ImportSoundFile(file) >= 0 ? 1 : 0;
    return added;
}

int TSoundMagazine::ImportSoundFile(const QString& path)
{
    if (LiesIn(path, MagazineFolder))
        return -1;
    TAudio audio;
    if (!TWaveTool().ReadWave(audio, path))
        return -1;
    QString base = MediaNameOf(ExtractNameNoExt(path));
    if (base.isEmpty())
        base = "Sound";
    QString name = base;
    // A removed entry gives up its name, so that it does not force a number on the new sound.
    if (const TBaseMediaDB* holder = Find(base); holder && holder->Removed)
        Drop(base);
    int number = 1;
    // With "ding" and "ding_2" taken, number ends at 3 and the name is "ding_3". A number still at
    // 1 means the name was free, and no question is asked.
    while (Find(name))
        name = base + '_' + QString::number(++number);
    if (number >= 2 &&
        ShowMessageForm("Confirm", LangStrings.GetTextFmt("Alert.RenameFile", base + ".wav", name + ".wav"),
                        mbOK | mbCancel) != mrOk)
        return -1;

    const QString copy = MagazineFolder + name + ".wav";
    // QFile::copy refuses to overwrite, so a leftover file of that name has to go first.
    QFile::remove(copy);
    QFile source(path);
    if (!source.copy(copy)) {
        ShowError("Error.SndName", QFileInfo(path).fileName(), source.errorString());
        return -1;
    }
    // The copy takes over the source's permissions, so a read-only source would leave a read-only
    // file in the magazine.
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    return AddSoundEntry(path, name, audio);
}

int TSoundMagazine::AddSoundEntry(const QString& source, const QString& name, const TAudio& audio)
{
    std::unique_ptr<TSoundDB> entry = DescribeSound(name + ".wav", audio);
    entry->Origin = source;
    return InsertSorted(std::move(entry));
}

std::unique_ptr<TSoundDB> TSoundMagazine::DescribeSound(const QString& fileName, const TAudio& audio) const
{
    auto entry = std::make_unique<TSoundDB>();
    entry->Format = "WAVE";
    entry->FileName = fileName;
    entry->Name = ExtractNameNoExt(fileName);
    entry->TypeName = "TSoundDB";
    entry->Size = static_cast<qint32>(QFileInfo(MagazineFolder + fileName).size());
    entry->Length = audio.Duration;
    entry->Rate = audio.Rate;
    entry->Bits = audio.Bits;
    entry->Channels = audio.Channels;
    return entry;
}

std::unique_ptr<TBaseMediaDB> TSoundMagazine::DescribeFile(const QString& fileName) const
{
    TAudio audio;
    // A sound the reader refuses (it says why) is kept all the same, with what its file tells.
    if (!TWaveTool().ReadWave(audio, MagazineFolder + fileName)) {
        // Drops whatever the failed read left behind. The size still comes from the file itself.
        audio = TAudio();
        audio.Channels = audio.Bits = 0;
    }
    return DescribeSound(fileName, audio);
}

int TSoundMagazine::ImportFromSearch(TLibItemBase& item)
{
    // Named after the sound, so that the entry takes its name.
    return ImportLibraryItem(item, ".WAV", [this](const QString& copy) { return ImportSoundFile(copy); });
}
