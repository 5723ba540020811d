/*
 * Plays sounds through an output that a separately loaded module supplies. Both ways of playing
 * first stop the current sound, then ask CanPlay; sounds from memory are written to a temporary
 * file and handed on to PlayFile. The constructor installs the object as the program's player and
 * the destructor takes it out again.
 */
#include "platform/SystemSound.h"

#include "platform/SoundOutput.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QTemporaryFile>

TSystemSoundPlayer::TSystemSoundPlayer(QString moduleDir, std::function<bool()> hasDevice)
    : ModuleDir(std::move(moduleDir)), HasDevice(std::move(hasDevice))
{
    SetSoundPlayer(this);
}

TSystemSoundPlayer::~TSystemSoundPlayer()
{
    SetSoundPlayer(nullptr);
}

QString TSystemSoundPlayer::WaveFileOf(const QString& path)
{
    // "ding" becomes "ding.wav" unless a file "ding" exists; "ding.mp3" stays as it is, present or
    // not.
    return QFileInfo(path).suffix().isEmpty() && !QFileInfo::exists(path) ? path + ".wav" : path;
}

TSoundOutput* TSystemSoundPlayer::Output()
{
    if (!Loaded) {
        // Set before the attempt, so that a missing module is not searched for again at each
        // sound.
        Loaded = true;
        // Never unloaded: Qt Multimedia does not expect to leave the process before it ends.
        QLibrary module(QDir(ModuleDir).filePath(SoundModuleName));
        module.setLoadHints(QLibrary::PreventUnloadHint);
        if (const auto open = reinterpret_cast<TOpenSoundOutput>(module.resolve(SoundModuleEntry)))
            Device.reset(open());
    }
    return Device.get();
}

bool TSystemSoundPlayer::CanPlay()
{
    if (HasDevice ? HasDevice() : Output() && Output()->HasDevice())
        return true;
    // Told stays false while no callback is set, so one set later still gets its call.
    if (!Told && OnNoDevice) {
        Told = true;
        OnNoDevice();
    }
    return false;
}

void TSystemSoundPlayer::PlayFile(const QString& path, bool loop)
{
    StopAll();
    if (!CanPlay() || !Output())
        return;
    Output()->Play(WaveFileOf(path), loop);
}

void TSystemSoundPlayer::PlayData(const QByteArray& wave, bool loop)
{
    StopAll();
    if (!CanPlay())
        return;
    auto copy = std::make_unique<QTemporaryFile>(QDir::tempPath() + "/VorlanesSoundXXXXXX.wav");
    if (!copy->open() || copy->write(wave) != wave.size() || !copy->flush())
        return;
    const QString path = copy->fileName();
    copy->close();
    PlayFile(path, loop);
    // Kept only now, because PlayFile begins with StopAll, which would delete the new copy before
    // it could play.
    PlayingCopy = std::move(copy);
}

void TSystemSoundPlayer::StopAll()
{
    // Asks Device, not Output(), so that stopping never loads the module. The output stops before
    // its file is deleted.
    if (Device)
        Device->Stop();
    PlayingCopy.reset();
}
