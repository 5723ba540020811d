/*
 * Starts and stops sounds during play and keeps count of the sounds in use. Playing records itself
 * in LoopingSoundAction and its name in the host's LoopSoundName, which a stop action compares
 * with its own. Calls with `fire` false stay silent.
 */
#include "document/SoundActions.h"

#include "document/CardHost.h"
#include "document/ExportNames.h"
#include "foundation/Files.h"
#include "platform/Sound.h"

TActionPlaySound::~TActionPlaySound()
{
    SetSound({});
    // Without this the global would point to a deleted action.
    if (LoopingSoundAction == this)
        LoopingSoundAction = nullptr;
}

void TActionPlaySound::Edit()
{
    if (QString chosen = SoundName; CardHost().Dialogs->ChooseSound(chosen))
        SetSound(chosen);
}

void TActionPlaySound::SetSound(const QString& name)
{
    TMediaUsage& magazine = CardHost().Magazine(mkSound);
    magazine.DecMediaUsage(SoundName);
    // Removes a single entry, as other actions may use the same sound.
    SoundNameList.removeOne(SoundName);
    SoundName = name;
    if (!name.isEmpty()) {
        magazine.IncMediaUsage(name);
        SoundNameList.append(name);
        SoundNameList.sort(Qt::CaseInsensitive);
    }
}

void TActionPlaySound::Perform(int, bool fire)
{
    if (!fire)
        return;
    // A loop that this action started last goes on without a break when its event fires again;
    // without Loop the sound starts anew each time.
    const bool loopIsRunning = Loop && LoopingSoundAction == this;
    const QString& folder = CardHost().Magazine(mkSound).MagazineFolder;
    if (!loopIsRunning)
        SoundPlayer().PlayFile(MatchPathCase(FileInFolder(folder, SoundName)), Loop);
    LoopingSoundAction = this;
    CardHost().LoopSoundName = SoundName;
}

void TActionPlaySound::LoadValues(TTextStr& stream)
{
    SetSound(stream.ReadStringValue());
    Loop = stream.ReadBoolean();
}

void TActionPlaySound::SaveValues(TTextStr& stream, const QString& indent) const
{
    stream.WriteStringValue(indent, SoundName);
    stream.WriteValue(indent, Loop);
}

TActionBase::TPlayerRecord TActionPlaySound::PlayerRecord() const
{
    return {6, 1, Loop, RegisterExportSound(SoundName) + ".au"};
}

void TActionStopSound::Perform(int, bool fire)
{
    // Compares names, not actions, so the stop need not know which action started the sound.
    // Clearing LoopingSoundAction lets the same loop start again later.
    if (fire && CardHost().LoopSoundName == SoundName) {
        SoundPlayer().StopAll();
        LoopingSoundAction = nullptr;
    }
}

void TActionStopSound::SaveValues(TTextStr& stream, const QString& indent) const
{
    stream.WriteStringValue(indent, SoundName);
}

TActionBase::TPlayerRecord TActionStopSound::PlayerRecord() const
{
    return {6, 0, 0, RegisterExportSound(SoundName) + ".au"};
}
