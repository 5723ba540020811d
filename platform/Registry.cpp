/*
 * Keeps a flat list of keys, each with its full path below the root and its values in stored
 * order, and turns it into text and back. Loading and writing values go through OpenKey and
 * SetValue, so a key or value that is already there is changed in place instead of added twice.
 * Data stays in its textual form in memory and is interpreted only when ReadInteger or ReadString
 * asks for it. Changes reach the disk only through SaveToFile.
 */
#include "platform/Registry.h"

#include "platform/TextCodec.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

namespace {

const QString DwordPrefix = QStringLiteral("dword:");

bool SameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QStringList SplitKey(const QString& key)
{
    // Empty parts are dropped, so "\SOFTWARE\Maker\" gives SOFTWARE and Maker, and a lone "\"
    // gives the empty path of the root.
    return key.split('\\', Qt::SkipEmptyParts);
}

bool StartsWith(const QStringList& path, const QStringList& prefix)
{
    // Compares whole parts, so "Soft" is no prefix of "Software"; the size check keeps std::equal
    // from running past the end of the path.
    return path.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), path.begin(), SameName);
}

/// Line breaks are escaped too, since each value must stay on its line.
QString Quote(QString text)
{
    // Backslashes come first, or those added by the later steps would be doubled. C:\new becomes
    // C:\\new, which TakeQuoted reads back as a backslash and a plain n, not as a line break.
    text.replace('\\', "\\\\").replace('"', "\\\"").replace('\r', "\\r").replace('\n', "\\n");
    return '"' + text + '"';
}

/// Takes a quoted string off the front of the text.
std::optional<QString> TakeQuoted(QString& text)
{
    if (!text.startsWith('"'))
        return std::nullopt;
    QString result;
    for (qsizetype i = 1; i < text.size(); ++i) {
        if (text[i] == '"') {
            text.remove(0, i + 1);
            return result;
        }
        if (text[i] == '\\' && i + 1 < text.size()) {
            const QChar escaped = text[++i];
            result += escaped == 'r' ? QChar('\r') : escaped == 'n' ? QChar('\n') : escaped;
            continue;
        }
        result += text[i];
    }
    return std::nullopt;
}

} // namespace

TRegistry::TRegistry(TRoot root) : RootName(root == LocalMachine ? "HKEY_LOCAL_MACHINE" : "HKEY_CURRENT_USER") {}

void TRegistry::LoadFromFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    // The values of the key that the last key line opened; Keys only grows at key lines.
    std::vector<TValue>* values = nullptr;
    for (const QString& rawLine : SplitLines(DecodeText(file.readAll()))) {
        QString line = rawLine.trimmed();
        if (line.startsWith('[')) {
            const QString fullPath = line.mid(1, line.size() - 2);
            // Until a key of this root follows, value lines are skipped; those below another
            // hive's key thus do not land in the last one.
            values = nullptr;
            if (line.endsWith(']') && SameName(fullPath.section('\\', 0, 0), RootName))
                values = &OpenKey(fullPath.section('\\', 1)).Values;
        } else if (const auto name = TakeQuoted(line); values && name && line.trimmed().startsWith('=')) {
            // TakeQuoted has cut the name off, so an "=" within it cannot mislead here; one within
            // the data is kept, as section runs to the end.
            SetValue(*values, *name, line.section('=', 1).trimmed());
        }
    }
}

bool TRegistry::SaveToFile(const QString& path) const
{
    QString text = "REGEDIT4\r\n";
    for (const TKey& key : Keys) {
        text += "\r\n[" + (QStringList(RootName) + key.Path).join('\\') + "]\r\n";
        for (const TValue& value : key.Values)
            text += Quote(value.Name) + '=' + value.Data + "\r\n";
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0 && file.commit();
}

bool TRegistry::KeyExists(const QString& key) const
{
    const QStringList path = SplitKey(key);
    // A key also exists when only keys below it are stored: A\B makes A exist, though FindKey
    // finds no entry for A.
    return std::ranges::any_of(Keys, [&](const TKey& stored) { return StartsWith(stored.Path, path); });
}

void TRegistry::CreateKey(const QString& key)
{
    OpenKey(key);
}

QStringList TRegistry::GetKeyNames(const QString& key) const
{
    const QStringList path = SplitKey(key);
    QStringList names;
    for (const TKey& stored : Keys) {
        // With A\B\C stored, asking for A gives B, even if A\B has no entry itself.
        if (stored.Path.size() > path.size() && StartsWith(stored.Path, path) &&
            !names.contains(stored.Path[path.size()], Qt::CaseInsensitive))
            names.append(stored.Path[path.size()]);
    }
    names.sort(Qt::CaseInsensitive);
    return names;
}

QStringList TRegistry::GetValueNames(const QString& key) const
{
    QStringList names;
    if (const TKey* stored = FindKey(key)) {
        for (const TValue& value : stored->Values)
            names.append(value.Name);
    }
    return names;
}

std::optional<int32_t> TRegistry::ReadInteger(const QString& key, const QString& name) const
{
    const QString data = ReadData(key, name);
    bool valid = false;
    const uint value = data.mid(DwordPrefix.size()).toUInt(&valid, 16);
    // Absent values come as empty data and fail here, as does hex text too large for 32 bits.
    if (!valid || !data.startsWith(DwordPrefix, Qt::CaseInsensitive))
        return std::nullopt;
    return static_cast<int32_t>(value);
}

std::optional<QString> TRegistry::ReadString(const QString& key, const QString& name) const
{
    QString data = ReadData(key, name);
    return TakeQuoted(data);
}

void TRegistry::WriteInteger(const QString& key, const QString& name, int32_t value)
{
    // The cast keeps the bit pattern: -1 is written as dword:ffffffff and 10 as dword:0000000a.
    WriteData(key, name, DwordPrefix + QString::number(static_cast<uint32_t>(value), 16).rightJustified(8, '0'));
}

void TRegistry::WriteString(const QString& key, const QString& name, const QString& value)
{
    WriteData(key, name, Quote(value));
}

const TRegistry::TKey* TRegistry::FindKey(const QString& key) const
{
    const QStringList path = SplitKey(key);
    const auto found = std::ranges::find_if(
        Keys, [&](const TKey& stored) { return stored.Path.size() == path.size() && StartsWith(stored.Path, path); });
    return found == Keys.end() ? nullptr : &*found;
}

TRegistry::TKey& TRegistry::OpenKey(const QString& key)
{
    if (const TKey* stored = FindKey(key))
        return Keys[stored - Keys.data()];
    // Growing the vector may move all keys, so references from earlier calls must not be used
    // afterwards.
    return Keys.emplace_back(TKey{SplitKey(key), {}});
}

QString TRegistry::ReadData(const QString& key, const QString& name) const
{
    if (const TKey* stored = FindKey(key)) {
        for (const TValue& value : stored->Values) {
            if (SameName(value.Name, name))
                return value.Data;
        }
    }
    return {};
}

void TRegistry::WriteData(const QString& key, const QString& name, const QString& data)
{
    SetValue(OpenKey(key).Values, name, data);
}

void TRegistry::SetValue(std::vector<TValue>& values, const QString& name, const QString& data)
{
    const auto found = std::ranges::find_if(values, [&](const TValue& value) { return SameName(value.Name, name); });
    if (found == values.end())
        values.push_back({name, data});
    else
        found->Data = data;
}
