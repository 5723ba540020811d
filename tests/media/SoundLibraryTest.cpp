/*
 * Checks how TAB-separated lines become the records and sorted categories of each sound kind, how
 * a path is looked up across the kinds, and what reaches the speaker when a library sound is
 * played. The lists are global, so the fixture loads an empty set when a test ends. The playing
 * test puts a recording player in place of the real one and compares its notes.
 */
#include "media/SoundLibrary.h"

#include "foundation/LibraryList.h"
#include "foundation/MediaLibrary.h"
#include "foundation/Settings.h"
#include "platform/Sound.h"
#include "tests/support/Fixtures.h"

namespace {

using testing::ElementsAre;

/// Notes what would be heard.
class THeard final : public TSoundPlayer {
public:
    // The player is global: building this object installs it and destroying it leaves none, so it
    // has to live as long as the calls it is to hear.
    THeard() { SetSoundPlayer(this); }
    ~THeard() override { SetSoundPlayer(nullptr); }
    void PlayData(const QByteArray& wave, bool loop) override
    {
        // The first four bytes are enough to show that wave data arrived: looping a RIFF file is
        // noted as "loop RIFF".
        Heard.append(QString("%1 %2").arg(loop ? "loop" : "play", QString::fromLatin1(wave.left(4))));
    }
    void StopAll() override { Heard.append("stop"); }
    QStringList Heard;
};

class SoundList : public TProgramTest {
protected:
    ~SoundList() override { LoadSoundLibraryList(QStringList()); }

    static QStringList Names(int kind)
    {
        QStringList names;
        for (const TSoundRec& record : SoundLists[kind])
            names.append(record.Path + "|" + record.Name + "|" + record.Category + "|" + QString::number(record.Number));
        return names;
    }
};

TEST_F(SoundList, LinesGiveRecordsOfTheirKindAndSortedCategories)
{
    LoadSoundLibraryList({
        "Deflib/Sound/Birds\tBirds chirping\teffects\tNature\t12",
        "  deflib/sound/Rain\tRain\tEffects\tNature\t",
        "deflib/sound/door\tDoor\tEFFECTS\tHouse\tnot a number",
        "deflib/sound/hello\tHello\tvoice\tGreetings\t",
        "deflib/sound/tune\tTune\tmusic\tJazz",       // no TAB after the category: it becomes the number's field
        "deflib/sound/odd\tOdd\tnoise\tNature\t3",    // no such kind
        "",
        "deflib/sound/short\tShort",
    });
    // Paths come out trimmed, in lower case and with backslashes. A number that is empty or
    // unreadable becomes 0, and records keep the order of their lines while the categories are
    // sorted.
    EXPECT_THAT(Names(skEffects), ElementsAre("deflib\\sound\\birds|Birds chirping|Nature|12",
                                              "deflib\\sound\\rain|Rain|Nature|0", "deflib\\sound\\door|Door|House|0"));
    EXPECT_THAT(CategoryLists[skEffects], ElementsAre("House", "Nature"));
    EXPECT_THAT(Names(skVoice), ElementsAre("deflib\\sound\\hello|Hello|Greetings|0"));
    EXPECT_THAT(Names(skMusic), ElementsAre("deflib\\sound\\tune|Tune||0"));
    EXPECT_THAT(CategoryLists[skMusic], ElementsAre(""));

    // Loading again starts afresh; a missing file leaves the library without sounds.
    Settings::DataDir = Root;
    LoadSoundLibraryList();
    for (int kind = 0; kind < SoundKindCount; ++kind)
        EXPECT_TRUE(SoundLists[kind].empty() && CategoryLists[kind].isEmpty());
}

TEST_F(SoundList, APathIsFoundInTheLastKindThatHasIt)
{
    LoadSoundLibraryList({"deflib/sound/a\tA voice\tvoice\tX\t", "deflib/sound/a\tA first\teffects\tX\t",
                          "deflib/sound/a\tA second\teffects\tX\t", "deflib/sound/b\tB\tmusic\tY\t"});
    int kind = -1;
    const TSoundRec* found = FindSoundRec("deflib\\sound\\a", kind);
    ASSERT_NE(found, nullptr);
    // Effects win although the voice line was loaded first; within effects the earlier of two
    // equal paths is returned.
    EXPECT_EQ(found->Name, "A first");
    EXPECT_EQ(kind, skEffects);
    EXPECT_EQ(FindSoundRec("deflib\\sound\\B", kind), nullptr); // paths compare with their letter case
}

TEST_F(SoundList, LibrarySoundsPlayFromMemoryAndMissingOnesStaySilent)
{
    Settings::SearchEnabled = true;
    Settings::searchLibrary = INSTALLATION_DIR "Library/Media/";
    AddDefaultLibrary();
    LoadMediaIndexes();
    THeard speaker;
    PlayLibrarySound("deflib\\sound\\chime", true);
    PlayLibrarySound("deflib\\sound\\nothing", false);
    // Both calls stop what is playing first, so the missing sound leaves a lone "stop" and no
    // message.
    EXPECT_THAT(speaker.Heard, ElementsAre("stop", "loop RIFF", "stop"));
    EXPECT_TRUE(Messages.Shown.isEmpty());
}

} // namespace
