/*
 * Imports wave files into a card's sound magazine and compares three things that must agree: the
 * entries in memory, the files in the magazine's folder and the messages shown to the user. Source
 * writes an input file, ImportSoundFile returns the new entry's index or -1, and Names and Files
 * then read back both sides. The later tests reach the same import through a library search item
 * and through the import of mixed media files.
 */
#include "foundation/Files.h"
#include "foundation/LibraryItems.h"
#include "foundation/MediaLibrary.h"
#include "foundation/Settings.h"
#include "foundation/WorkFolder.h"
#include "media/Magazines.h"
#include "tests/support/Cards.h"

#include <QDir>
#include <QFile>

namespace {

class SoundImport : public TCardTest {
protected:
    SoundImport() { Media.LoadMagazines(); }

    QString Source(const QString& name, const QByteArray& bytes) const { return WriteFile("In/" + name, bytes); }
    QStringList Names() const
    {
        QStringList names;
        // A removed sound stays in Entries with its flag set, so it is listed here with a mark
        // instead of being skipped.
        for (const auto& entry : Media.Sounds.Entries)
            names.append(entry->Name + (entry->Removed ? " (removed)" : ""));
        return names;
    }
    QStringList Files() const { return QDir(Media.Sounds.MagazineFolder).entryList({"*.wav"}, QDir::Files); }

    // Declared before Media, whose initializer uses it: members are built in this order and
    // destroyed in reverse, so the card also outlives the magazines.
    TBareCard Card;
    TCardMagazines Media{Card};
};

TEST_F(SoundImport, AWaveComesInUnchangedWithWhatTheReaderFound)
{
    // Two channels, 8 bits, 22050 Hz and 11025 frames: 11025 / 22050 gives the length of 0.5
    // seconds expected below.
    const QByteArray wave = PcmWave(2, 8, 22050, 11025);
    const QString path = Source("ding.wav", wave);

    const int index = Media.Sounds.ImportSoundFile(path);

    ASSERT_EQ(index, 0);
    const TSoundDB& entry = Media.Sounds.SoundAt(0);
    EXPECT_EQ(entry.Name, "ding");
    EXPECT_EQ(entry.FileName, "ding.wav");
    EXPECT_EQ(entry.Origin, path);
    EXPECT_EQ(entry.Format, "WAVE");
    EXPECT_EQ(entry.TypeName, "TSoundDB");
    EXPECT_EQ(entry.Size, wave.size());
    EXPECT_DOUBLE_EQ(entry.Length, 0.5);
    EXPECT_EQ(entry.Rate, 22050);
    EXPECT_EQ(entry.Bits, 8);
    EXPECT_EQ(entry.Channels, 2);
    EXPECT_EQ(ReadFileBytes(Media.Sounds.FilePath(entry)), wave);
    EXPECT_TRUE(Messages.Shown.isEmpty());
}

TEST_F(SoundImport, ASecondImportOfANameIsNumberedOnlyWhenTheUserAgrees)
{
    const QString ding = Source("ding.wav", PcmWave(1, 16, 8000, 800));
    ASSERT_GE(Media.Sounds.ImportSoundFile(ding), 0);
    const QString question = "Confirm: A file named ding.wav already exists\r\nThe new file will be named ding_2.wav";

    // Refusing must leave the folder as it was; the question is asked before anything is kept
    // under the new name.
    Messages.Answer = mrCancel;
    EXPECT_EQ(Media.Sounds.ImportSoundFile(ding), -1);
    EXPECT_EQ(Messages.Shown, QStringList(question));
    EXPECT_EQ(Files(), QStringList("ding.wav"));

    Messages.Answer = mrOk;
    EXPECT_GE(Media.Sounds.ImportSoundFile(ding), 0);
    // Shown gathers messages over the whole test, so the refused and the accepted import account
    // for one question each.
    EXPECT_EQ(Messages.Shown, QStringList({question, question}));
    EXPECT_EQ(Names(), QStringList({"ding", "ding_2"}));
    EXPECT_EQ(Files(), QStringList({"ding.wav", "ding_2.wav"}));
}

TEST_F(SoundImport, AnImportTakesTheNameOfARemovedSoundAndItsFileWithoutAsking)
{
    ASSERT_GE(Media.Sounds.ImportSoundFile(Source("ding.wav", PcmWave(1, 16, 8000, 800))), 0);
    ASSERT_TRUE(Media.Sounds.RemoveItem("ding"));
    // Twice the frames of the first wave, so the size checked below tells the new content from the
    // old.
    const QByteArray longer = PcmWave(1, 16, 8000, 1600);

    ASSERT_GE(Media.Sounds.ImportSoundFile(Source("Other/DING.wav", longer)), 0);

    EXPECT_TRUE(Messages.Shown.isEmpty());
    // The names match without regard to case: "DING" replaces the removed "ding" instead of
    // standing beside it, and the file takes the new spelling too.
    EXPECT_EQ(Names(), QStringList("DING"));
    EXPECT_EQ(Media.Sounds.SoundAt(0).Size, longer.size());
    EXPECT_EQ(Files(), QStringList("DING.wav"));
}

TEST_F(SoundImport, SoundNamesAreApartFromThePicturesNames)
{
    // A picture named "ding" is in place first; the sound must still get that name without a
    // question or a number.
    Media.Images.ImportFile(WriteFile("In/ding.bmp", EncodeBmpAtDepth(SolidPicture(4, 4, Qt::red), 24)));
    ASSERT_TRUE(Media.Images.FindImage("ding"));

    EXPECT_GE(Media.Sounds.ImportSoundFile(Source("ding.wav", PcmWave(1, 8, 8000, 100))), 0);

    EXPECT_EQ(Names(), QStringList("ding"));
    EXPECT_TRUE(Messages.Shown.isEmpty());
}

TEST_F(SoundImport, WhatCannotComeInLeavesNoEntryAndNoFile)
{
    struct TCase {
        const char* What;
        // Run when the case's turn comes, not when the table is built, so a file or folder made
        // for one case does not exist during the cases before it.
        std::function<QString()> Prepare;
        const char* Message; ///< The start of what the user is told; none for nothing.
    };
    const std::vector<TCase> cases = {
        {"a damaged wave", [&] { return Source("short.wav", PcmWave(1, 16, 8000, 10).left(30)); },
         "Error: short.wav: "},
        {"a 24-bit wave", [&] { return Source("deep.wav", PcmWave(1, 24, 8000, 10)); }, "Error: deep.wav: "},
        {"a file of the magazine itself",
         [&] {
             // WriteFile takes a path relative to Root, so Root is cut from the folder's path. The
             // cut is made on a copy because remove() changes the string it is called on.
             return WriteFile(QString(Media.Sounds.MagazineFolder).remove(Root) + "inside.wav", PcmWave(1, 8, 8000, 8));
         },
         nullptr},
        {"a copy that fails",
         [&] {
             // A folder that isn't empty occupies the target name, so no file can be written
             // there.
             QDir().mkpath(Media.Sounds.MagazineFolder + "blocked.wav/in the way");
             return Source("blocked.wav", PcmWave(1, 8, 8000, 8));
         },
         "Error: blocked.wav: "},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.What);
        Messages.Shown.clear();
        const QString path = test.Prepare();
        EXPECT_EQ(Media.Sounds.ImportSoundFile(path), -1);
        EXPECT_TRUE(Media.Sounds.Entries.empty());
        if (test.Message) {
            // Asserted before the first message is read, since indexing an empty list is not
            // allowed.
            ASSERT_EQ(Messages.Shown.size(), 1);
            EXPECT_TRUE(Messages.Shown[0].startsWith(test.Message)) << Messages.Shown[0].toStdString();
        } else {
            EXPECT_TRUE(Messages.Shown.isEmpty());
        }
    }
    // The one file left is the one the test itself put into the magazine's folder; "blocked.wav"
    // is a folder, which QDir::Files leaves out.
    EXPECT_EQ(Files(), QStringList("inside.wav"));
}

TEST_F(SoundImport, ALibrarySoundComesInUnderItsNameThroughAFileThatIsRemovedAfterwards)
{
    Settings::SearchEnabled = true;
    Settings::searchLibrary = INSTALLATION_DIR "Library/Media/";
    AddDefaultLibrary();
    LoadMediaIndexes();
    TLibItemSound birds("Birds: song", "deflib\\sound\\chime");
    TLibItemSound missing("Nothing", "deflib\\sound\\nothing");

    ASSERT_GE(Media.Sounds.ImportFromSearch(birds), 0);
    ASSERT_GE(Media.Sounds.ImportFromSearch(birds), 0);
    // A sound the library lacks gives -1 without a message: the only message expected below
    // belongs to the second import of "birds".
    EXPECT_EQ(Media.Sounds.ImportFromSearch(missing), -1);

    // The colon cannot stay in the file name, so "Birds: song" becomes "Birds_ song", and the
    // second import is numbered from that changed name.
    EXPECT_EQ(Names(), QStringList({"Birds_ song", "Birds_ song_2"}));
    EXPECT_EQ(Media.Sounds.FindSound("Birds_ song")->Origin, "LIB\\deflib\\sound\\chime.wav");
    EXPECT_EQ(Messages.Shown, QStringList("Confirm: A file named Birds_ song.wav already exists\r\n"
                                          "The new file will be named Birds_ song_2.wav"));
    // The library sound passes through a wave file in the work folder, and none may remain there
    // after success or failure.
    EXPECT_TRUE(QDir(WorkDir).entryList({"*.wav"}, QDir::Files).isEmpty());
}

TEST_F(SoundImport, ImportMediaSendsWavesToTheSoundMagazine)
{
    // The upper-case extension must be recognised as a wave as well. The names are expected
    // sorted, not in the order in which the files were given.
    const QString ding = Source("ding.WAV", PcmWave(1, 8, 8000, 80));
    const QString bell = Source("bell.wav", PcmWave(1, 8, 8000, 80));
    EXPECT_EQ(Media.ImportMediaFiles({ding, bell}), "Items added: 2 sounds.");
    EXPECT_EQ(Names(), QStringList({"bell", "ding"}));
}

} // namespace
