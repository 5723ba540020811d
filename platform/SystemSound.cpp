#include "platform/SystemSound.h"

#include <QAudioDevice>
#include <QDir>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTemporaryFile>
#include <QUrl>

TSystemSoundPlayer::TSystemSoundPlayer()
{
    SetSoundPlayer(this);
}

TSystemSoundPlayer::~TSystemSoundPlayer()
{
    SetSoundPlayer(nullptr);
}

void TSystemSoundPlayer::PlayFile(const QString& path, bool loop)
{
    StopAll();
    if (QMediaDevices::defaultAudioOutput().isNull())
        return;
    Playing = std::make_unique<QSoundEffect>();
    Playing->setSource(QUrl::fromLocalFile(path));
    Playing->setLoopCount(loop ? QSoundEffect::Infinite : 1);
    Playing->play();
}

void TSystemSoundPlayer::PlayData(const QByteArray& wave, bool loop)
{
    StopAll();
    if (QMediaDevices::defaultAudioOutput().isNull())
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
