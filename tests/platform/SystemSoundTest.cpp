#include "platform/SystemSound.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(SystemSound, WithoutAnAudioOutputEverySoundIsSilentAndTheUserIsToldOnce)
{
    TSystemSoundPlayer player([] { return false; });
    int told = 0;
    player.OnNoDevice = [&] { ++told; };
    EXPECT_EQ(&SoundPlayer(), &player);

    player.PlayFile("ding.wav", false);
    player.PlayData("RIFF", true);
    player.PlayFile("tune.wav", true);
    player.StopAll();

    EXPECT_EQ(told, 1);
}

TEST(SystemSound, ASoundNamedWithoutExtensionIsItsWaveFile)
{
    const QTemporaryDir folder;
    const QString bare = folder.filePath("ding");
    EXPECT_EQ(TSystemSoundPlayer::WaveFileOf(bare), bare + ".wav");
    EXPECT_EQ(TSystemSoundPlayer::WaveFileOf(bare + ".WAV"), bare + ".WAV");
    QFile file(bare);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_EQ(TSystemSoundPlayer::WaveFileOf(bare), bare);
}
