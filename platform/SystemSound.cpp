#include "platform/SystemSound.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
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

void TSystemSoundPlayer::StopAll()
{
    Playing.reset();
}
