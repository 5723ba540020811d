#include "platform/SystemSound.h"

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
