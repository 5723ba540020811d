#include "foundation/TextStr.h"

#include "foundation/Errors.h"
#include "foundation/Files.h"
#include "foundation/LangStrings.h"
#include "foundation/Strings.h"

#include <algorithm>

namespace {

constexpr char16_t Apostrophe = u'\'';

bool IsBlank(QChar c)
{
    return c.unicode() <= u' ';
}

QStringView WithoutLeadingBlanks(QStringView text)
{
    return {std::find_if_not(text.begin(), text.end(), IsBlank), text.end()};
}

/// The last character goes whatever it is.
QString Unquote(QStringView text)
{
    return text.size() < 2 ? QString() : text.sliced(1).chopped(1).toString();
}

} // namespace

void TTextStr::WriteStringValue(const QString& indent, const QString& value)
{
    const bool needsQuotes = !value.isEmpty() && (IsBlank(value[0]) || value[0] == Apostrophe);
    WriteLn(indent, needsQuotes ? '\'' + value + '\'' : value);
}

QString TTextStr::ReadLn()
{
    if (OnRead)
        OnRead();
    return ReadIndex < Lines.size() ? Lines.at(ReadIndex++) : QString();
}

int TTextStr::ReadCount()
{
    const int count = ReadInteger();
    if (count > Lines.size() - ReadIndex)
        throw EDamagedData(LangStrings.GetText("Error.ReadingFile"));
    return std::max(count, 0);
}

void TTextStrFile::OpenRead()
{
    Close();
    Lines = ReadTextLines(File.fileName());
    ReadIndex = 0;
}

void TTextStrFile::OpenWrite()
{
    Close();
    if (!File.open(QIODevice::WriteOnly))
        throw EInOutError("write", File);
}

void TTextStrFile::Close()
{
    if (File.isOpen() && !File.flush())
        throw EInOutError("write", File);
    File.close();
}

void TTextStrFile::WriteLn(const QString& indent, const QString& text)
{
    const QByteArray line = (indent + text + "\r\n").toUtf8();
    if (File.write(line) != line.size())
        throw EInOutError("write", File);
}

int TTextStrFile::ReadInteger()
{
    while (ReadIndex < Lines.size()) {
        const QString line = ReadLn();
        const QStringView rest = WithoutLeadingBlanks(line);
        if (rest.isEmpty())
            continue;
        if (const auto number = ParseInteger({rest.begin(), std::find_if(rest.begin(), rest.end(), IsBlank)}))
            return *number;
        throw EInOutError(QString("Invalid number in line %1 of %2").arg(ReadIndex).arg(File.fileName()));
    }
    return 0;
}

bool TTextStrFile::ReadBoolean()
{
    return (ReadInteger() & 0xFF) != 0;
}

QString TTextStrFile::ReadStringValue()
{
    const QString line = ReadLn();
    const QStringView text = WithoutLeadingBlanks(line);
    if (text.isEmpty() || text[0] == Apostrophe)
        return Unquote(text);
    return QStringView(std::find_if(line.begin(), line.end(), [](QChar c) { return c != u' '; }), line.end())
        .toString();
}

int TTextStrMem::ReadInteger()
{
    return StrToInt(ReadLn());
}

QString TTextStrMem::ReadStringValue()
{
    const QString line = ReadLn();
    return line.startsWith(Apostrophe) ? Unquote(line) : line;
}

int StrToInt(const QString& text)
{
    if (const auto number = ParseInteger(text))
        return *number;
    throw EConvertError(QString("'%1' is not a valid integer value").arg(text));
}
