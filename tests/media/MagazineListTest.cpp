/*
 * Tests how a card's image, animation and sound magazines read, save, purge and repair the text
 * lists that describe their media files. The usual test puts media files and list bytes into the
 * work folder, loads them, and then compares the entries, the read state, the messages shown and
 * the bytes written back. A list is a run of CRLF lines: entries under numbered headers, then a
 * LAST_DIR trailer with the dialog folder. Loading has to come before purging, because what a
 * purge may delete depends on how completely the list was read. Two helpers turn entries into
 * strings, so that one comparison covers a whole magazine.
 */
#include "foundation/Files.h"
#include "foundation/WorkFolder.h"
#include "media/MagazineNames.h"
#include "media/Magazines.h"
#include "tests/support/Cards.h"

#include <QDir>
#include <QFile>
#include <QLocale>

namespace {

class MagazineList : public TCardTest {
protected:
    // The parts are joined without a separator, so the folder must end in a slash, as in "Image/".
    static void WriteList(const QString& folder, const QString& name, const QByteArray& lines)
    {
        WriteFileBytes(WorkDir + folder + name, lines);
    }
    static QByteArray ReadList(const QString& folder, const QString& name)
    {
        return ReadFileBytes(WorkDir + folder + name);
    }
    // Two bytes make the file exist, which is enough for the missing check; sizes and dimensions
    // in these tests come from the list lines.
    static void Touch(const QString& path) { WriteFileBytes(WorkDir + path, "BM"); }

    TBareCard Card;
    // Built from Card, so it must stay declared after it: members are constructed in this order
    // and destroyed in reverse.
    TCardMagazines Media{Card};
};

// Gives one string per entry in magazine order, with its flags appended, such as "sky_flip
// (removed) (missing)". An entry without a file name is not asked whether its file is missing, so
// entries built by hand show their bare name.
QStringList Names(const TMagazine& magazine)
{
    QStringList names;
    for (const auto& entry : magazine.Entries)
        names.append(entry->Name + (entry->Removed ? " (removed)" : "") +
                     (!entry->FileName.isEmpty() && magazine.IsMissing(*entry) ? " (missing)" : ""));
    return names;
}

// Three entries of 12 lines each, from the header to the TRUE or FALSE that tells whether the
// entry is removed; the line before that names the flipped twin. The third entry is named "ItemDB
// 1", which looks just like a header, so a reader that searched for headers instead of counting
// lines would split it.
const QByteArray ImageList = "ItemDB 0\r\nC:\\Pictures\\sky.jpg\r\nJPEG\r\nsky.bmp\r\nsky\r\nTImageDB\r\n1078\r\n"
                             "20\r\n10\r\n8\r\nsky_flip\r\nFALSE\r\n"
                             "ItemDB 1\r\nC:\\Work\\Image\\sky_flip.bmp\r\nWindows BMP Files\r\nsky_flip.bmp\r\n"
                             "sky_flip\r\nTImageDB\r\n1078\r\n20\r\n10\r\n8\r\nsky\r\nTRUE\r\n"
                             "ItemDB 2\r\nLIB\\deflib\\image\\Apple\\o1s1c1.BMP\r\nWindows BMP Files\r\nApple.bmp\r\n"
                             "ItemDB 1\r\nTImageDB\r\n118\r\n4\r\n4\r\n4\r\n\r\nFALSE\r\n"
                             "LAST_DIR\r\n\r\n";
// An animation has the same 12 lines and then three more: frame width, frame height and frame
// count. Here a strip 40 pixels wide holds 4 frames of 10.
const QByteArray AnimList = "ItemDB 0\r\nC:\\Frames\\walk1.bmp\r\nWindows BMP Files\r\nwalk.bmp\r\nwalk\r\nTAnimDB\r\n"
                            "1478\r\n40\r\n10\r\n8\r\n\r\nFALSE\r\n10\r\n10\r\n4\r\n"
                            "LAST_DIR\r\n\r\n";
const QByteArray SoundList =
    "ItemDB 0\r\nC:\\Sounds\\ding.wav\r\nWAVE\r\nding.wav\r\nding\r\nTSoundDB\r\n4410\r\n"
    "2.35\r\n22050\r\n8\r\n1\r\nFALSE\r\n"
    "ItemDB 1\r\nLIB\\deflib\\sound\\bell.wav\r\nWAVE\r\nbell.wav\r\nbell\r\nTSoundDB\r\n88\r\n"
    "0.5\r\n11025\r\n16\r\n2\r\nTRUE\r\n"
    "LAST_DIR\r\n\r\n";

} // namespace

TEST_F(MagazineList, ListsComeBackByteForByteWhateverTheLocale)
{
    // German writes 2.35 as "2,35". The default stays German through both load and save, so a
    // number read or written by the default locale would show up in the comparison of bytes.
    QLocale::setDefault(QLocale(QLocale::German));
    // The files must exist before the lists are loaded and compared, or the names would carry the
    // missing mark.
    for (const char* file :
         {"Image/sky.bmp", "Image/sky_flip.bmp", "Image/Apple.bmp", "Sound/ding.wav", "Sound/bell.wav"})
        Touch(file);
    WriteList("Image/", "ImageMagazine.ini", ImageList);
    WriteList("Animation/", "AnimMagazine.ini", AnimList);
    WriteList("Sound/", "SoundMagazine.ini", SoundList);

    ASSERT_TRUE(Media.LoadMagazines());
    EXPECT_EQ(Names(Media.Images), QStringList({"sky", "sky_flip (removed)", "ItemDB 1"}));
    EXPECT_EQ(Media.Images.FindImage("sky")->FlipTwin, "sky_flip");
    EXPECT_EQ(Media.Anims.AnimAt(0).FrameCount, 4);
    EXPECT_DOUBLE_EQ(Media.Sounds.FindSound("ding")->Length, 2.35);
    Media.SaveMagazines();
    QLocale::setDefault(QLocale::c());

    EXPECT_EQ(ReadList("Image/", "ImageMagazine.ini"), ImageList);
    EXPECT_EQ(ReadList("Animation/", "AnimMagazine.ini"), AnimList);
    EXPECT_EQ(ReadList("Sound/", "SoundMagazine.ini"), SoundList);
}

TEST_F(MagazineList, AnEmptyMagazineWritesOnlyItsTrailerAndTheDialogFolder)
{
    Media.Images.DialogDir = "/home/user/Pictures";
    Media.Images.SaveMagazine();
    EXPECT_EQ(ReadList("Image/", "ImageMagazine.ini"), "LAST_DIR\r\n/home/user/Pictures\r\n");
    // No entries but a trailer counts as a complete read. A list of no bytes at all is only
    // partial, as the "empty" case of the next test shows.
    ASSERT_TRUE(Media.Images.LoadMagazine());
    EXPECT_TRUE(Media.Images.Entries.empty());
    EXPECT_EQ(Media.Images.ListState(), lsComplete);
}

TEST_F(MagazineList, ReadsEntriesInSequenceAndKeepsThoseWhoseFileIsMissing)
{
    // One list text with what loading it must give: the entries, the state and the messages
    // without the list's path, which the loop adds.
    struct TCase {
        const char* What;
        QByteArray Lines;
        QStringList Names;
        TListState State;
        QStringList Messages;
    };
    // The middle of an entry, from the format line to an empty twin line. The cases put the header
    // and origin before it and the removed flag and frame numbers after it, so they can vary just
    // those.
    const QByteArray walk = "Windows BMP Files\r\nwalk.bmp\r\nwalk\r\nTAnimDB\r\n1478\r\n40\r\n10\r\n8\r\n\r\n";
    const QByteArray run = "Windows BMP Files\r\nrun.bmp\r\nrun\r\nTAnimDB\r\n1478\r\n40\r\n10\r\n8\r\n\r\n";
    const QByteArray hop = "Windows BMP Files\r\nhop.bmp\r\nhop\r\nTAnimDB\r\n1478\r\n40\r\n10\r\n8\r\n\r\n";
    const QByteArray end = "LAST_DIR\r\n\r\n";
    Touch("Animation/walk.bmp");
    Touch("Animation/hop.bmp");
    Touch("Animation/secret.bmp");
    // Entries are read while their numbers run 0, 1, 2 without a gap. With 0 followed by 2,
    // reading stops after "walk" and the state is partial; with 1 as the first number nothing is
    // read. A wrong number or an early end inside an entry is damage instead: no entries remain,
    // not even those begun, and a message is shown.
    for (const TCase& test : {
             // run.bmp was not created above, so "run" is marked missing but keeps its place, and
             // the entry after it is still read.
             TCase{"missing file",
                   "ItemDB 0\r\nx\r\n" + walk + "FALSE\r\n10\r\n10\r\n4\r\nItemDB 1\r\nx\r\n" + run +
                       "FALSE\r\n10\r\n10\r\n4\r\nItemDB 2\r\nx\r\n" + hop + "TRUE\r\n10\r\n10\r\n4\r\n" + end,
                   {"walk", "run (missing)", "hop (removed)"},
                   lsComplete,
                   {}},
             TCase{"older layout", "ItemDB 0\r\nx\r\n" + walk + "10\r\n10\r\n4\r\n" + end, {"walk"}, lsComplete, {}},
             TCase{"empty", "", {}, lsPartial, {}},
             TCase{"gap",
                   "ItemDB 0\r\nx\r\n" + walk + "FALSE\r\n10\r\n10\r\n4\r\nItemDB 2\r\nx\r\n" + hop +
                       "FALSE\r\n10\r\n10\r\n4\r\n" + end,
                   {"walk"},
                   lsPartial,
                   {}},
             TCase{
                 "no first entry", "ItemDB 1\r\nx\r\n" + walk + "FALSE\r\n10\r\n10\r\n4\r\n" + end, {}, lsPartial, {}},
             TCase{"bad number",
                   "ItemDB 0\r\nx\r\n" + walk + "FALSE\r\n10\r\nten\r\n4\r\n" + end,
                   {},
                   lsDamaged,
                   {"Error: 'ten' is not a valid integer value"}},
             TCase{"cut short",
                   "ItemDB 0\r\nx\r\n" + walk + "FALSE\r\n10\r\n",
                   {},
                   lsDamaged,
                   {"Error: Error reading file"}},
             TCase{
                 "names leaving the folder",
                 "ItemDB 0\r\nx\r\nWindows BMP Files\r\n..\\..\\walk.bmp\r\nwalk\r\nTAnimDB\r\n1\r\n1\r\n1\r\n8\r\n\r\n"
                 "FALSE\r\n1\r\n1\r\n1\r\nItemDB 1\r\nx\r\nWindows BMP Files\r\nsecret.bmp\r\n../secret\r\nTAnimDB\r\n"
                 "1\r\n1\r\n1\r\n8\r\n\r\nFALSE\r\n1\r\n1\r\n1\r\n" +
                     end,
                 {"walk"},
                 lsComplete,
                 {}},
         }) {
        SCOPED_TRACE(test.What);
        Messages.Shown.clear();
        WriteList("Animation/", "AnimMagazine.ini", test.Lines);

        // A partial list still loads with true; damage alone makes the call fail.
        EXPECT_EQ(Media.Anims.LoadMagazine(), test.State != lsDamaged);
        EXPECT_EQ(Names(Media.Anims), test.Names);
        EXPECT_EQ(Media.Anims.ListState(), test.State);
        QStringList named;
        for (const QString& message : test.Messages)
            named.append(message + '\n' + QDir::toNativeSeparators(Media.Anims.MagazineFolder + "AnimMagazine.ini"));
        EXPECT_EQ(Messages.Shown, named) << "the message names the list";
    }
    // The last case is still loaded: its first file was written as "..\..\walk.bmp" and only the
    // last part was kept. Its second entry, named "../secret", was dropped although secret.bmp
    // exists.
    EXPECT_EQ(Media.Anims.AnimAt(0).FileName, "walk.bmp");
}

TEST_F(MagazineList, AnOlderAnimationEntryTakesItsFramesFromTheLinesAfterItsTwin)
{
    Touch("Animation/walk.bmp");
    // There is no TRUE or FALSE after "walk_flip", so the next line, 12, is already the frame
    // width. Taking it for the removed flag would shift the frame numbers by one line.
    WriteList("Animation/", "AnimMagazine.ini",
              "ItemDB 0\r\nx\r\nWindows BMP Files\r\nwalk.bmp\r\nwalk\r\nTAnimDB\r\n1478\r\n40\r\n10\r\n8\r\n"
              "walk_flip\r\n12\r\n10\r\n3\r\nLAST_DIR\r\n\r\n");
    ASSERT_TRUE(Media.Anims.LoadMagazine());
    ASSERT_EQ(Media.Anims.Entries.size(), 1u);
    const TAnimDB& walk = Media.Anims.AnimAt(0);
    EXPECT_EQ(walk.FlipTwin, "walk_flip");
    EXPECT_FALSE(walk.Removed);
    EXPECT_EQ(QList<int>({walk.FrameWidth, walk.FrameHeight, walk.FrameCount}), QList<int>({12, 10, 3}));
}

TEST_F(MagazineList, AnEntryWhoseFileIsGoneIsKeptAndSavedInItsPlace)
{
    Touch("Image/sky.bmp");
    Touch("Image/Apple.bmp"); // Entry 1's sky_flip.bmp is missing.
    WriteList("Image/", "ImageMagazine.ini", ImageList);
    ASSERT_TRUE(Media.Images.LoadMagazine());
    EXPECT_EQ(Names(Media.Images), QStringList({"sky", "sky_flip (removed) (missing)", "ItemDB 1"}));
    Media.Images.SaveMagazine();

    const QStringList lines = QString::fromUtf8(ReadList("Image/", "ImageMagazine.ini")).split("\r\n");
    ASSERT_EQ(lines.size(), 39); // Three entries of 12 lines, the trailer's two and the empty rest after the last.
    EXPECT_EQ(lines[0], "ItemDB 0");
    EXPECT_EQ(lines[12], "ItemDB 1");
    EXPECT_EQ(lines[24], "ItemDB 2");
    // The second line of the last entry, its origin, is still in place, so the missing entry
    // before it was written with all of its 12 lines.
    EXPECT_EQ(lines[25], "LIB\\deflib\\image\\Apple\\o1s1c1.BMP");
    EXPECT_EQ(lines[36], "LAST_DIR");
}

TEST_F(MagazineList, APurgeDropsRemovedEntriesAndStrayFilesOnlyAfterACompleteRead)
{
    for (const char* file :
         {"Image/sky.bmp", "Image/sky_flip.bmp", "Image/Apple.bmp", "Image/stray.BMP", "Image/notes.txt"})
        Touch(file);
    // The first two entries in full, with neither the third nor the trailer, so the read ends
    // partial.
    const QByteArray partial = ImageList.left(ImageList.indexOf("ItemDB 2"));
    WriteList("Image/", "ImageMagazine.ini", partial);
    ASSERT_TRUE(Media.Images.LoadMagazine());
    // After a partial read a file without an entry may belong to a line that was not read, so the
    // purge refuses and even the file of the removed sky_flip stays.
    EXPECT_FALSE(Media.Images.PurgeMagazine());
    EXPECT_TRUE(QFile::exists(WorkDir + "Image/stray.BMP"));
    EXPECT_TRUE(QFile::exists(WorkDir + "Image/sky_flip.bmp"));

    WriteList("Image/", "ImageMagazine.ini", ImageList);
    ASSERT_TRUE(Media.Images.LoadMagazine());
    EXPECT_TRUE(Media.Images.PurgeMagazine());

    EXPECT_EQ(Names(Media.Images), QStringList({"sky", "ItemDB 1"}));
    // The picture of the removed entry goes, and so does the picture no entry names, whose
    // extension is in capitals. notes.txt also has no entry but is not a picture, so it is kept.
    for (const char* gone : {"Image/sky_flip.bmp", "Image/stray.BMP"})
        EXPECT_FALSE(QFile::exists(WorkDir + gone)) << gone;
    for (const char* kept : {"Image/sky.bmp", "Image/Apple.bmp", "Image/notes.txt", "Image/ImageMagazine.ini"})
        EXPECT_TRUE(QFile::exists(WorkDir + kept)) << kept;
    // Reading again shows that the purge itself wrote the list. Otherwise sky_flip would come back
    // from the old lines as removed and missing.
    ASSERT_TRUE(Media.Images.LoadMagazine());
    EXPECT_EQ(Names(Media.Images), QStringList({"sky", "ItemDB 1"}));
}

namespace {

/// What the windows show of each entry and what the card's items take from it.
QStringList Described(const TMagazine& magazine)
{
    QStringList lines;
    for (const auto& entry : magazine.Entries) {
        QString line = entry->Name + ' ' + entry->FileName + ' ' + QString::number(entry->Size);
        // The casts are separate tests, not a chain, because an animation is an image too and gets
        // both parts: "hop hop.bmp 1134 36x10x24 1 frames of 36x10".
        if (const auto* image = dynamic_cast<const TImageDB*>(entry.get()))
            line += QString(" %1x%2x%3").arg(image->Width).arg(image->Height).arg(image->Bits);
        if (const auto* anim = dynamic_cast<const TAnimDB*>(entry.get()))
            line += QString(" %1 frames of %2x%3").arg(anim->FrameCount).arg(anim->FrameWidth).arg(anim->FrameHeight);
        if (const auto* sound = dynamic_cast<const TSoundDB*>(entry.get()))
            line += QString(" %1 s %2 Hz %3 bits %4 channels")
                        .arg(sound->Length)
                        .arg(sound->Rate)
                        .arg(sound->Bits)
                        .arg(sound->Channels);
        lines.append(line);
    }
    return lines;
}

/// As opening a project reads the lists of its package.
void OpenLists(TCardMagazines& media)
{
    // The purge goes by the state that this read leaves, so the order matters.
    media.LoadMagazines();
    media.PurgeMagazines();
}

} // namespace

TEST_F(MagazineList, AListNotReadCompletelyLosesNoFileNorEntryThroughSaveAndOpen)
{
    // Two media of each kind, described in full by their lists.
    Media.Images.AddItem(WorkDir + "Image/box.bmp", "box");
    Media.Images.AddItem(WorkDir + "Image/ring.bmp", "ring");
    // The strip is 36 wide but its frames are 10, so 3 frames cover 30 and 6 pixels are left over.
    // The frame numbers cannot be worked out from the picture; if the list's lines are lost, so
    // are they.
    WriteFileBytes(WorkDir + "Animation/hop.bmp", EncodeBmp(SolidPicture(36, 10, Qt::green)));
    for (const auto& [name, frames] : {std::pair("hop", 3), {"walk", 4}}) {
        TAnimDB& anim = Media.Anims.AnimAt(Media.Anims.AddItem(WorkDir + "Animation/" + name + ".bmp", name));
        anim.FrameWidth = anim.FrameHeight = 10;
        anim.FrameCount = frames;
    }
    Media.Sounds.ImportSoundFile(WriteFile("In/ding.wav", PcmWave(2, 8, 22050, 11025)));
    Media.Sounds.ImportSoundFile(WriteFile("In/bell.wav", PcmWave(1, 16, 11025, 2205)));
    Media.SaveMagazines();

    struct TKind {
        TMagazine& Magazine;
        QStringList Files;
        /// The entries when no line describes their files: a strip of frames shows whole.
        QStringList FromFilesAlone;
    };
    // The descriptions are taken now, while the lists are intact. Images and sounds can be
    // described from their files alone, so the same text is expected later. Files stand in entry
    // order, sorted by name: bell.wav was imported last but is entry 0.
    const TKind kinds[] = {
        {Media.Images, {"box.bmp", "ring.bmp"}, Described(Media.Images)},
        {Media.Anims,
         {"hop.bmp", "walk.bmp"},
         {"hop hop.bmp 1134 36x10x24 1 frames of 36x10", "walk walk.bmp 1254 40x10x24 1 frames of 40x10"}},
        {Media.Sounds, {"bell.wav", "ding.wav"}, Described(Media.Sounds)},
    };
    struct TDamage {
        const char* What;
        /// From the intact list; nothing for none.
        std::function<std::optional<QByteArray>(QByteArray)> Damage;
        /// The files that no entry read in sequence names.
        QList<int> Unread;
        /// Lines describe every file still.
        bool Described = true;
    };
    // Each change breaks the numbering but, except where the list is gone, leaves the lines of the
    // entries in place. With "ItemDB 0 " the first header no longer counts, so both files are
    // unread; with the second number lost or skipped, only file 1 is.
    const TDamage damages[] = {
        {"no list", [](QByteArray) { return std::nullopt; }, {0, 1}, false},
        {"blank after the first header",
         [](QByteArray list) { return list.replace("ItemDB 0\r\n", "ItemDB 0 \r\n"); },
         {0, 1}},
        {"second number lost", [](QByteArray list) { return list.replace("ItemDB 1\r\n", "ItemDB \r\n"); }, {1}},
        {"second number skipped", [](QByteArray list) { return list.replace("ItemDB 1\r\n", "ItemDB 2\r\n"); }, {1}},
    };
    for (const TKind& kind : kinds) {
        const QString list = kind.Magazine.MagazineFolder + kind.Magazine.ListFileName;
        const QByteArray intact = ReadFileBytes(list);
        for (const TDamage& damage : damages) {
            SCOPED_TRACE((kind.Magazine.ListFileName + ", " + damage.What).toStdString());
            // No value means that the list file does not exist at all, which differs from an empty
            // list.
            if (const std::optional<QByteArray> damaged = damage.Damage(intact))
                WriteFileBytes(list, *damaged);
            else
                QFile::remove(list);

            // Files that no entry in sequence names are taken in as entries rather than purged,
            // and TakenIn reports their names.
            OpenLists(Media);
            QStringList unread;
            for (const int file : damage.Unread)
                unread.append(kind.Files[file]);
            EXPECT_EQ(kind.Magazine.TakenIn, unread);
            // Saving writes the repaired list, and the second opening must then find it complete,
            // with nothing left to take in. This is the round in which a purge could delete files
            // if the first had lost their entries.
            Media.SaveMagazines();
            OpenLists(Media);

            EXPECT_EQ(kind.Magazine.ListState(), lsComplete);
            EXPECT_TRUE(kind.Magazine.TakenIn.isEmpty());
            for (const QString& file : kind.Files)
                EXPECT_TRUE(QFile::exists(kind.Magazine.MagazineFolder + file)) << file.toStdString();
            // Where the lines survived, the details are recovered from them, such as hop's 3
            // frames of 10, and the saved list equals the old one to the byte.
            if (damage.Described)
                EXPECT_EQ(ReadFileBytes(list), intact);
            else
                EXPECT_EQ(Described(kind.Magazine), kind.FromFilesAlone);
            WriteFileBytes(list, intact);
        }
    }
    // A break in the numbering is repaired without a message, unlike a wrong number inside an
    // entry.
    EXPECT_THAT(Messages.Shown, testing::IsEmpty());
}

TEST_F(MagazineList, UsageCountsNeverGoBelowZeroAndBringRemovedEntriesBack)
{
    Touch("Image/sky.bmp");
    Touch("Image/sky_flip.bmp");
    // The third entry is cut off but the trailer is put back, so the list is complete with just
    // the two twins, of which sky_flip starts out removed.
    WriteList("Image/", "ImageMagazine.ini", ImageList.left(ImageList.indexOf("ItemDB 2")) + "LAST_DIR\r\n\r\n");
    ASSERT_TRUE(Media.Images.LoadMagazine());
    TImageMagazine& images = Media.Images;

    // The count is already zero, and lowering it must leave it there; at -1 the single increment
    // below would give 0 instead of 1.
    images.DecMediaUsage("SKY");
    EXPECT_EQ(images.TimesUsed("sky"), 0);
    images.IncMediaUsage("sky");
    images.IncMediaUsage("Dummy"); // No entry: nothing to count.
    EXPECT_EQ(images.TimesUsed("sky"), 1);
    EXPECT_FALSE(images.RemoveItem("sky_flip")); // Its twin is in use.

    images.DecMediaUsage("sky");
    ASSERT_TRUE(images.RemoveItem("sky"));
    EXPECT_EQ(Names(images), QStringList({"sky (removed)", "sky_flip (removed)"}));
    // Lowering a count that is zero adds no use, yet it brings back the entry and its twin, as
    // both marks are gone afterwards.
    images.DecMediaUsage("sky_flip");
    EXPECT_EQ(Names(images), QStringList({"sky", "sky_flip"}));
    EXPECT_EQ(images.TimesUsed("sky_flip"), 0);
}

TEST_F(MagazineList, TheNameHelpersKeepNamesInsideTheirFolder)
{
    // The folder ends at the last slash of either kind and the extension starts at the last dot,
    // so "a.b.bmp" gives "a.b".
    EXPECT_EQ(ExtractNameNoExt("/a/b/a.b.bmp"), "a.b");
    EXPECT_EQ(ExtractNameNoExt("C:\\x\\readme"), "readme");
    EXPECT_EQ(MediaNameOf(".Sun: \"hot\" */?<>|;x"), "_Sun_ _hot_ _______x");
    EXPECT_EQ(MediaNameOf(QString("a") + QChar(7) + "b/c\\d"), "a_b_c_d");
    // Besides separators, the empty name and the two dot names, "C:x" is refused, since Windows
    // reads it as a path on drive C.
    for (const char* unsafe : {"", ".", "..", "a/b", "a\\b", "C:x"})
        EXPECT_FALSE(IsPlainFileName(unsafe)) << unsafe;
    EXPECT_TRUE(IsPlainFileName("sky (2).bmp"));

    auto b = std::make_unique<TImageDB>();
    b->Name = "b";
    auto a = std::make_unique<TImageDB>();
    a->Name = "a";
    // The result is the index where the entry was placed: "b" goes into the empty list at 0, then
    // "a" also at 0, moving "b" to 1.
    EXPECT_EQ(Media.Images.InsertSorted(std::move(b)), 0);
    EXPECT_EQ(Media.Images.InsertSorted(std::move(a)), 0);
    EXPECT_EQ(Names(Media.Images), QStringList({"a", "b"}));
}
