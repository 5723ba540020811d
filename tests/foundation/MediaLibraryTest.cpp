/*
 * Packs small folders into archives, registers them as the library "deflib", and checks how
 * references such as "deflib/image/apple/o1s1c1" are found, loaded, listed and extracted. The
 * fixture's constructor does the packing and loads the indexes, so the tests start with a complete
 * library. Failed lookups give a null picture or false at once, but their messages appear only
 * when the event loop runs, which is why tests call processEvents() before they look at them.
 */
#include "foundation/MediaLibrary.h"

#include "foundation/Files.h"
#include "foundation/LibraryItems.h"
#include "foundation/Settings.h"
#include "tests/support/Fixtures.h"
#include "tools/ArchivePacker.h"

#include <QCoreApplication>

namespace {

class MediaLibrary : public TProgramTest {
protected:
    MediaLibrary()
    {
        // Capitals differ between the two apple folders, yet both must end up under the one name
        // "apple". The file apple.bmp and the folder applet share its first letters and must not
        // be listed among its variants.
        WriteFile("image/Apple/O1S1C1.bmp", EncodeBmp(SolidPicture(3, 2, Qt::red)));
        WriteFile("image/apple/o2s1c1.bmp", "no picture");
        WriteFile("image/apple.bmp", EncodeBmp(SolidPicture(1, 1, Qt::red)));
        WriteFile("image/applet/o1s1c1.bmp", "x");
        WriteFile("anim/run.bmp", EncodeBmp(SolidPicture(50, 7, Qt::blue)));
        WriteFile("bkd/sky.bmp", EncodeBmp(SolidPicture(4, 4, Qt::cyan)));
        WriteFile("sound/pop.wav", Sound);
        WriteFile("gif/apple/o1s1c1.gif", "GIF89a");
        WriteFile("Media/readme", {});
        WriteFile("Gif/readme", {});
        for (const char* type : {"image", "anim", "bkd", "sound"})
            PackArchive(Root + type, Root + "Media/" + type);
        // The GIFs are packed under the name "image", so that an image reference also leads to the
        // GIF of the same entry.
        PackArchive(Root + "gif", Root + "Gif/image");

        // The settings must stand before AddDefaultLibrary() reads them. Changing them later takes
        // FreeLibraryLists() and both load steps again, as the last test does.
        Settings::SearchEnabled = true;
        Settings::searchLibrary = Root + "Media/";
        Settings::searchJava = Root + "Gif/";
        AddDefaultLibrary();
        LoadMediaIndexes();
    }

    // The explicit length keeps the zero byte and what follows it; without it the array would end
    // after "RIFF". As a member initializer it is ready before the constructor body writes it to
    // pop.wav.
    const QByteArray Sound{"RIFF\0\r\n\x1A", 8};
};

TEST_F(MediaLibrary, EverySpellingOfAReferenceFindsTheSameMedium)
{
    for (const char* reference :
         {"DeFlib/Image/Apple/O1S1C1", "deflib\\image\\apple\\o1s1c1.bmp", "deflib/image\\apple/o1s1c1.BMP"}) {
        EXPECT_TRUE(MediaExists(reference)) << reference;
        EXPECT_EQ(LoadMediaBitmap(reference).size(), QSize(3, 2)) << reference;
    }
    // With an empty type the name is still found, although sky was packed only among the
    // backgrounds in bkd.
    EXPECT_EQ(LoadMediaBitmap("deflib//sky").size(), QSize(4, 4));
    EXPECT_FALSE(MediaExists("deflib/image/pear"));
    EXPECT_TRUE(LoadMediaBitmap("deflib/image/apple/o2s1c1").isNull());
    EXPECT_EQ(ListMediaVariants("deflib/image/Apple"), QStringList({"apple\\o1s1c1.bmp", "apple\\o2s1c1.bmp"}));
}

TEST_F(MediaLibrary, AnAbsolutePathIsAFileWhateverItsCapitalsAndPoints)
{
    // The points and capitals in the folder names must not be taken for an extension or be folded
    // away, and "Ball" still finds Ball.bmp.
    WriteFile(".local/Tmp1A/Image/Ball.bmp", EncodeBmp(SolidPicture(5, 6, Qt::red)));
    EXPECT_EQ(LoadMediaBitmap(Root + ".local/Tmp1A/Image/Ball").size(), QSize(5, 6));
    EXPECT_TRUE(MediaExists(Root + ".local/Tmp1A/image/BALL.bmp"));
    EXPECT_FALSE(MediaExists(Root + ".local/Tmp1A/Image/Bell"));
    QCoreApplication::processEvents();
    EXPECT_EQ(Messages.Shown, QStringList());
}

TEST_F(MediaLibrary, ADamagedIndexHidesOnlyItsDamagedLines)
{
    WriteFile("hurt.rdf", "abcdef");
    // A line holds name, offset and length within the six bytes of data. "long" would end at 4 + 3
    // = 7, "huge" would overflow when added up, and "LOUD" is not in lower case, as lookups
    // expect. Of the two "twice" lines the first counts: two bytes from offset 1 are "bc".
    WriteFile("hurt.rif",
              "junk\nx;a;1\nlong;4;3\nback;-1;2\nhuge;1;9223372036854775807\nLOUD;0;1\ntwice;1;2\ntwice;3;3\n");
    const TArchive archive(Root + "hurt");
    for (const char* name : {"junk", "x", "long", "back", "huge", "LOUD"})
        EXPECT_FALSE(archive.FindArchiveEntry(name)) << name;
    EXPECT_EQ(archive.ReadArchiveEntry("Twice"), "bc");
}

TEST_F(MediaLibrary, ItemsAreWrittenOutAsFilesOfTheCard)
{
    EXPECT_TRUE(TLibItemSound("Pop", "deflib/sound/pop").SaveToFile(Root + "pop"));
    EXPECT_EQ(ReadFileBytes(Root + "pop"), Sound);
    EXPECT_TRUE(ExtractLibraryGif("deflib/image/Apple/o1s1c1.BMP", Root + "twin"));
    EXPECT_EQ(ReadFileBytes(Root + "twin"), "GIF89a");

    TLibItemAnim strip("Run", "deflib/anim/run", 4);
    EXPECT_TRUE(strip.SaveToFile(Root + "run.bmp"));
    EXPECT_EQ(QSize(strip.FrameWidth, strip.FrameHeight), QSize(12, 7)); // 12.5 goes to the even neighbour.
    EXPECT_EQ(QImage(Root + "run.bmp").size(), QSize(50, 7));

    EXPECT_FALSE(TLibItemImage("Pear", "deflib/image/pear").SaveToFile(Root + "pear"));
    EXPECT_FALSE(ExtractLibraryItem("deflib/sound/bang.wav", Root + "pear"));
    // Both failed extractions above name this path, so one check shows that neither left an empty
    // file behind.
    EXPECT_FALSE(PathExists(Root + "pear"));
}

TEST_F(MediaLibrary, ABadReferenceIsAMissingMediumThatIsReportedOnceAndLater)
{
    // This library is known but has no folders, which gives a different message from the unknown
    // library "Other". Two rounds make six failed loads but only three messages.
    AppendLibrary("NoFolders", {});
    for (int round = 0; round < 2; ++round) {
        for (const char* reference : {"deflib/movie/x", "Other/image/x", "nofolders/anim/x"})
            EXPECT_TRUE(LoadMediaBitmap(reference).isNull());
    }
    EXPECT_EQ(Messages.Shown, QStringList());
    QCoreApplication::processEvents();
    EXPECT_EQ(Messages.Shown, QStringList({"Error: Bad media type movie", "Error: Bad media library image other",
                                           "Error: Library not found nofolders"}));
}

TEST_F(MediaLibrary, WithoutTheSearchAPictureReferenceHasABadTypeAndASoundABadLibrary)
{
    Settings::SearchEnabled = false;
    FreeLibraryLists();
    AddDefaultLibrary();
    LoadMediaIndexes();
    for (const char* reference : {"deflib/image/apple", "deflib/anim/run", "deflib/bkd/sky"})
        EXPECT_TRUE(LoadMediaBitmap(reference).isNull()) << reference;
    EXPECT_FALSE(MediaExists("deflib/sound/pop.wav"));
    MediaExists("deflib/cursors/00"); // Not a library's: nothing to report.
    QCoreApplication::processEvents();
    EXPECT_EQ(Messages.Shown, QStringList({"Error: Bad media type image", "Error: Bad media type anim",
                                           "Error: Bad media type bkd", "Error: Bad media library sound deflib"}));
}

} // namespace
