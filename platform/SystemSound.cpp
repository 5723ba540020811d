#include "platform/SystemSound.h"

#include <QAudioDevice>
#include <QDir>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTemporaryFile>
#include <QUrl>

TSystemSoundPlayer::TSystemSoundPlayer(std::function<bool()> hasDevice) : HasDevice(std::move(hasDevice))
{
    SetSoundPlayer(this);
}

TSystemSoundPlayer::~TSystemSoundPlayer()
{
    SetSoundPlayer(nullptr);
}

bool TSystemSoundPlayer::DefaultDeviceExists()
{
    return !QMediaDevices::defaultAudioOutput().isNull();
}

QString TSystemSoundPlayer::WaveFileOf(const QString& path)
{
    return QFileInfo(path).suffix().isEmpty() && !QFileInfo::exists(path) ? path + ".wav" : path;
}

bool TSystemSoundPlayer::CanPlay()
{
    if (HasDevice())
        return true;
    if (!Told && OnNoDevice) {
        Told = true;
        OnNoDevice();
    }
    return false;
}

void TSystemSoundPlayer::PlayFile(const QString& path, bool loop)
{
    StopAll();
    if (!CanPlay())
        return;
    Playing = std::make_unique<QSoundEffect>();
    Playing->setSource(QUrl::fromLocalFile(WaveFileOf(path)));
    Playing->setLoopCount(loop ? QSoundEffect::Infinite : 1);
    Playing->play();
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
    PlayingCopy = std::move(copy);
}

void TSystemSoundPlayer::StopAll()
{
    Playing.reset();
    PlayingCopy.reset();
}
