/*
 * Checks that the sound player stays quiet without an audio output, that the installed sound
 * module can be loaded and opened, and how a sound's name becomes a file name.
 */
#include "platform/SystemSound.h"

#include "platform/SoundOutput.h"

#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(SystemSound, WithoutAnAudioOutputEverySoundIsSilentAndTheUserIsToldOnce)
{
    const QTemporaryDir noModule;
    const std::vector<std::pair<const char*, std::function<bool()>>> cases = {
        {"no device", [] { return false; }},
        {"no sound module", {}},
    };
    for (const auto& [name, hasDevice] : cases) {
        SCOPED_TRACE(name);
        // SoundPlayer() gives the player that is alive now, so each case needs its own, destroyed
        // before the next is made.
        TSystemSoundPlayer player(noModule.path(), hasDevice);
        int told = 0;
        player.OnNoDevice = [&] { ++told; };
        EXPECT_EQ(&SoundPlayer(), &player);

        player.PlayFile("ding.wav", false);
        player.PlayData("RIFF", true);
        player.PlayFile("tune.wav", true);
        player.StopAll();

        EXPECT_EQ(told, 1);
    }
}

TEST(SystemSound, TheInstallationsSoundModuleOpensAnOutput)
{
    QLibrary module(QDir(INSTALLATION_DIR).filePath(SoundModuleName));
    // Resolving loads the module and gives an untyped pointer, so the cast must match the
    // function's real signature. Null means that the module or its entry was not found.
    const auto open = reinterpret_cast<TOpenSoundOutput>(module.resolve(SoundModuleEntry));
    ASSERT_NE(open, nullptr) << module.errorString().toStdString();
    const std::unique_ptr<TSoundOutput> output(open());
    ASSERT_NE(output, nullptr);
    output->HasDevice(); // Either answer: the test machine may have no audio output.
    output->Stop();
}

TEST(SystemSound, ASoundNamedWithoutExtensionIsItsWaveFile)
{
    const QTemporaryDir folder;
    const QString bare = folder.filePath("ding");
    EXPECT_EQ(TSystemSoundPlayer::WaveFileOf(bare), bare + ".wav");
    EXPECT_EQ(TSystemSoundPlayer::WaveFileOf(bare + ".WAV"), bare + ".WAV");
    // Once a file has the bare name, that file wins, and the same call no longer adds ".wav".
    QFile file(bare);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_EQ(TSystemSoundPlayer::WaveFileOf(bare), bare);
}
