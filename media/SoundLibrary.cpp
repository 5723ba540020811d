/*
 * Fills the shared sound and category lists from TAB-separated lines, one slot for each sound
 * kind, and finds and plays sounds by library path. Loading clears the lists first, so a record
 * pointer obtained earlier must not be used after it.
 */
#include "media/SoundLibrary.h"

#include "foundation/Files.h"
#include "foundation/MediaLibrary.h"
#include "foundation/Settings.h"
#include "platform/Sound.h"

namespace {

/// The field up to the next TAB, and the rest after it; a field without its TAB is empty and leaves the rest.
QString TakeField(QString& rest)
{
    const qsizetype tab = rest.indexOf('\t');
    if (tab < 0)
        return {};
    QString field = rest.left(tab);
    rest = rest.mid(tab + 1);
    return field;
}

QString WithoutLeadingBlanks(const QString& text)
{
    qsizetype first = 0;
    while (first < text.size() && text[first] == ' ')
        ++first;
    return text.mid(first);
}

} // namespace

void LoadSoundLibraryList(const QStringList& lines)
{
    for (int kind = 0; kind < SoundKindCount; ++kind) {
        SoundLists[kind].clear();
        CategoryLists[kind].clear();
    }
    for (const QString& line : lines) {
        QString rest = line;
        TSoundRec record;
        // Lower case with backslashes is the form a search path must have, since FindSoundRec
        // compares exactly.
        record.Path = WithoutLeadingBlanks(TakeField(rest)).toLower().replace('/', '\\');
        record.Name = TakeField(rest);
        const QString kindWord = TakeField(rest).toUpper();
        record.Category = TakeField(rest);
        // A number that is no number counts as none: it is kept, never used.
        record.Number = rest.trimmed().toInt();
        const auto kind = std::find(SoundKindNames.begin(), SoundKindNames.end(), kindWord);
        // A line of an unknown kind is skipped before its category is entered.
        if (kind == SoundKindNames.end())
            continue;
        const auto index = static_cast<size_t>(kind - SoundKindNames.begin());
        QStringList& categories = CategoryLists[index];
        // The place found keeps the categories sorted; an equal one standing there means the
        // category is known already.
        const auto place = std::lower_bound(categories.begin(), categories.end(), record.Category);
        if (place == categories.end() || *place != record.Category)
            categories.insert(place, record.Category);
        // Moved last, because the category is still needed above.
        SoundLists[index].push_back(std::move(record));
    }
}

void LoadSoundLibraryList()
{
    LoadSoundLibraryList(ReadTextLinesIfPresent(MatchPathCase(Settings::DataDir + "sound.txt")));
}

const TSoundRec* FindSoundRec(const QString& path, int& kind)
{
    // The result points into SoundLists, and kind is set only on a hit.
    const TSoundRec* found = nullptr;
    for (int k = 0; k < SoundKindCount; ++k) {
        for (const TSoundRec& record : SoundLists[k]) {
            if (record.Path == path) {
                found = &record;
                kind = k;
                // Ends only the search within this kind; a path listed in several kinds gives the
                // last of them.
                break;
            }
        }
    }
    return found;
}

void PlayLibrarySound(const QString& path, bool loop)
{
    // Whatever plays is stopped even when the item turns out empty and nothing new starts.
    SoundPlayer().StopAll();
    const QByteArray wave = ReadLibraryItem(path + ".WAV");
    if (!wave.isEmpty())
        SoundPlayer().PlayData(wave, loop);
}
