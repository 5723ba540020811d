#include "media/SoundMagazine.h"

#include "foundation/Errors.h"

QString LengthText(double seconds)
{
    return QString::number(seconds, 'g', 15);
}

double ParseLength(const QString& text)
{
    bool valid = false;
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
