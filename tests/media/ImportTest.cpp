/*
 * Checks how pictures, animation frames, sounds and library items come into the magazines of a
 * card. The helpers draw pictures with a known number of colours, encode them and write them to
 * the folder In; a test imports them and compares the returned index, the entry and the stored BMP
 * file. A stored picture has the transparent colour, lime here, as palette entry 0, and the stage
 * and the GIF output are checked against that. TNoticeRecorder answers the question about colour
 * reduction, and Messages answers the other dialogs.
 */
#include "foundation/Files.h"
#include "foundation/LibraryItems.h"
#include "foundation/MaskedBitmap.h"
#include "foundation/Settings.h"
#include "foundation/WorkFolder.h"
#include "media/Magazines.h"
#include "platform/Gif.h"
#include "tests/support/Cards.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QtEndian>

namespace {

constexpr QRgb Lime = 0xFF00FF00;

/// Answers the reduction notice and notes that it came.
struct TNoticeRecorder final : TReduceNotice {
    // The notice is registered globally by its address, so it is taken back before the recorder
    // goes away.
    TNoticeRecorder() { SetReduceNotice(this); }
    ~TNoticeRecorder() override { SetReduceNotice(nullptr); }

    // The return value decides whether the import goes on; noMoreNotices hands the user's wish for
    // silence back to the caller.
    int Ask(const QString& text, bool& noMoreNotices) override
    {
        Asked.append(text);
        noMoreNotices = NoMore;
        return Answer;
    }

    QStringList Asked;
    int Answer = mrOk;
    bool NoMore = false;
};

/// `count` distinct colours, none of them lime.
QImage Colorful(int count, int width = 40, int height = 30)
{
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Green stays 0, which keeps lime out. The picture needs at least count pixels to show
            // that many colours: 40 by 30 has room for 1200.
            const int i = (y * width + x) % count;
            picture.setPixel(x, y, qRgb(i % 256, 0, i / 256 * 40));
        }
    }
    return picture;
}

QByteArray Encoded(const QImage& picture, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    picture.save(&buffer, format);
    return bytes;
}

class Import : public TCardTest {
protected:
    Import()
    {
        // Set before a picture is imported, as the import puts this colour into the palette.
        Settings::TransparentColor = clLime;
        Media.LoadMagazines();
    }

    /// A file outside the working folder.
    QString Source(const QString& name, const QByteArray& bytes) const { return WriteFile("In/" + name, bytes); }

    /// The stored file's bits per pixel, palette entry 0 and pixels.
    struct TStored {
        int Bits = 0;
        QImage Picture;
    };
    TStored Stored(const TMagazine& magazine, const QString& name) const
    {
        const QByteArray bytes = ReadFileBytes(magazine.MagazineFolder + name + ".bmp");
        // The bit depth stands at byte 28 of a BMP file. It is read from there because QImage
        // turns a 4-bit picture into one of 8 bits on loading.
        TStored stored{qFromLittleEndian<quint16>(bytes.constData() + 28), {}};
        stored.Picture.loadFromData(bytes, "BMP");
        return stored;
    }

    // Members are made in the order of their declaration, and Media needs Card in its constructor.
    TBareCard Card;
    TCardMagazines Media{Card};
    TNoticeRecorder Notice;
};

// Compares the colours that are seen, not the palette indexes, so pictures with different palettes
// can be equal.
bool SamePixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return false;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y))
                return false;
        }
    }
    return true;
}

} // namespace

TEST_F(Import, PicturesAreStoredAtTheDepthTheirColoursNeedWithTheTransparentColourFirst)
{
    // Notice tells whether the question about reduction must come, and Lossless whether the stored
    // picture must keep the exact colours.
    struct TCase {
        const char* Name;
        QByteArray File;
        int Bits;
        bool Notice;
        bool Lossless;
    };
    QImage withHoles = Colorful(40).convertToFormat(QImage::Format_ARGB32);
    for (int x = 0; x < 40; ++x)
        withHoles.setPixel(x, 5, qRgba(9, 9, 9, 100)); // Less than half opaque.
    // Its first palette entry is a colour other than lime, which the import replaces.
    const QImage fourBits = ReduceColors(Colorful(9), 4, qRgb(1, 2, 3));
    // The transparent colour takes an entry of its own: 1 + 1 colours fit 1 bit, 2 + 1 need 4
    // bits, 15 + 1 still fit 4, 16 + 1 need 8, and 255 + 1 just fit 8. With 300 the colours are
    // reduced and the user is asked, as for the JPEG file, whose compression adds colours.
    for (const TCase& test : {
             TCase{"one", EncodeBmpAtDepth(Colorful(1), 24), 1, false, true},
             TCase{"two", EncodeBmpAtDepth(Colorful(2), 24), 4, false, true},
             TCase{"fifteen", EncodeBmpAtDepth(Colorful(15), 24), 4, false, true},
             TCase{"sixteen", Encoded(Colorful(16), "PNG"), 8, false, true},
             TCase{"many", Encoded(Colorful(255), "JPG"), 8, true, false},
             TCase{"full", EncodeBmpAtDepth(Colorful(255), 24), 8, false, true},
             TCase{"rich", EncodeBmpAtDepth(Colorful(300), 24), 8, true, false},
             TCase{"four", EncodeBmpAtDepth(fourBits, 4), 4, false, true},
             TCase{"holes", Encoded(withHoles, "PNG"), 8, false, true},
         }) {
        SCOPED_TRACE(test.Name);
        Notice.Asked.clear();
        // The ending .pic says nothing about the format, which must be found from the content.
        const QString file = Source(QString(test.Name) + (test.File.startsWith("BM") ? ".bmp" : ".pic"), test.File);
        QImage original;
        original.loadFromData(test.File);

        // An import gives the index of the entry, or -1 when nothing was taken.
        ASSERT_GE(Media.Images.ImportFile(file), 0);

        const TStored stored = Stored(Media.Images, test.Name);
        EXPECT_EQ(stored.Bits, test.Bits);
        EXPECT_EQ(Media.Images.FindImage(test.Name)->Bits, test.Bits);
        EXPECT_EQ(Notice.Asked.size(), test.Notice ? 1 : 0);
        EXPECT_EQ(stored.Picture.color(0), Lime);
        if (QString(test.Name) == "four") { // Its own colours follow in their order, in place of its first entry.
            EXPECT_EQ(stored.Picture.colorTable().mid(1, 9), fourBits.colorTable().mid(1, 9));
        }
        const bool transparentRow = QString(test.Name) == "holes";
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < 40; ++x) {
                // Entry 0 is kept for see-through pixels. An opaque pixel that used it would
                // become a hole.
                ASSERT_EQ(stored.Picture.pixelIndex(x, y) == 0, transparentRow && y == 5) << x << ", " << y;
            }
        }
        // The row of holes has turned lime in the stored picture, so that picture cannot equal the
        // original.
        if (test.Lossless && !transparentRow) {
            EXPECT_TRUE(SamePixels(stored.Picture.convertToFormat(QImage::Format_RGB32),
                                   original.convertToFormat(QImage::Format_RGB32)));
        }
    }
    EXPECT_EQ(Media.Images.FindImage("many")->Format, "JPEG");
    EXPECT_EQ(Media.Images.FindImage("one")->Format, "Windows BMP Files");
}

TEST_F(Import, PalettePicturesGetTheTransparentColourFirstSoThatTheGifShowsWhatTheStageShows)
{
    const QRgb white = qRgb(255, 255, 255);
    const QRgb red = qRgb(255, 0, 0);
    const QRgb black = qRgb(0, 0, 0);
    const QRgb blue = qRgb(0, 0, 255);
    // As an image editor saves a black and red logo at 8 bits: its whole palette, black first, lime among the rest.
    QList<QRgb> editorPalette{black, red};
    // Entry 250 is lime. The other colours made here have equal red and green, so none of them can
    // be lime.
    for (int i = 2; i < 256; ++i)
        editorPalette.append(i == 250 ? Lime : qRgb(i, i, 255 - i));
    struct TCase {
        const char* Name;
        QList<QRgb> Palette;
        std::vector<uchar> Indexes;
        int Bits;
        int StoredBits;
        QList<QRgb> StoredPalette; ///< Its first entries.
    };
    // Lime moves to the front and the colours before it move up by one: white, lime becomes lime,
    // white. With lime twice, the second entry stays in its place and its pixels must be
    // see-through too. One bit has no room for a third colour, so white and black with lime go to
    // 4 bits.
    for (const TCase& test : {
             TCase{"white first", {white, Lime, red}, {0, 1}, 8, 8, {Lime, white}},
             TCase{"logo", editorPalette, {0, 0, 1, 0, 250, 1, 0, 0}, 8, 8, {Lime, black, red}},
             TCase{"lime first", {Lime, blue, red}, {1, 0, 2, 1}, 4, 4, {Lime, blue, red}},
             TCase{"lime twice", {Lime, red, Lime}, {2, 1, 0}, 8, 8, {Lime, red, Lime}},
             TCase{"one bit", {white, black}, {0, 1, 1}, 1, 4, {Lime}},
         }) {
        SCOPED_TRACE(test.Name);
        const int width = static_cast<int>(test.Indexes.size());
        QImage source(width, 1, QImage::Format_Indexed8);
        source.setColorTable(test.Palette);
        for (int x = 0; x < width; ++x)
            source.setPixel(x, 0, test.Indexes[x]);
        ASSERT_GE(Media.Images.ImportFile(Source(QString(test.Name) + ".bmp", EncodeBmpAtDepth(source, test.Bits))), 0);

        const TStored stored = Stored(Media.Images, test.Name);
        EXPECT_EQ(stored.Bits, test.StoredBits);
        EXPECT_EQ(stored.Picture.colorTable().first(test.StoredPalette.size()), test.StoredPalette);
        const QString file = Media.Images.MagazineFolder + test.Name + ".bmp";
        // The stage and the GIF are both made from the stored file, so each can be compared with
        // the source pixel by pixel.
        TMaskedBitmap stage;
        stage.LoadImage(file);
        // The low bytes of the three colour values are 0, 255 and 0, which is lime.
        ASSERT_TRUE(ConvertBmpToGifFile(file, Root + "out.gif", 0x00FF00 >> 16, 0x00FF00 >> 8, 0x00FF00, 0));
        const QImage gif = QImage(Root + "out.gif", "GIF").convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(gif.size(), source.size());
        for (int x = 0; x < width; ++x) {
            // What the source shows, only its lime left out, on the stage and on the page alike.
            const QRgb shown = source.pixel(x, 0);
            EXPECT_EQ(stage.IsOpaqueAt(0, x, 0), shown != Lime) << x;
            EXPECT_EQ(qAlpha(gif.pixel(x, 0)), shown == Lime ? 0 : 255) << x;
            if (shown != Lime) {
                EXPECT_EQ(gif.pixel(x, 0), shown) << x;
                EXPECT_EQ(stage.PixelAt(0, x, 0), FromQColor(QColor(shown))) << x;
            }
        }
    }
}

TEST_F(Import, DecliningTheNoticeStoresNothingAndTheUserCanSilenceIt)
{
    const QString rich = Source("rich.bmp", EncodeBmpAtDepth(Colorful(300), 24));
    Notice.Answer = mrCancel;
    // A declined import gives no index and leaves neither a file nor an entry.
    EXPECT_EQ(Media.Images.ImportFile(rich), -1);
    EXPECT_FALSE(QFile::exists(Media.Images.MagazineFolder + "rich.bmp"));
    EXPECT_TRUE(Media.Images.Entries.empty());

    Notice.Answer = mrOk;
    Notice.NoMore = true;
    ASSERT_GE(Media.Images.ImportFile(rich), 0);
    EXPECT_GE(Media.Images.ImportFile(Source("rich2.bmp", EncodeBmpAtDepth(Colorful(300), 24))), 0);
    // One question came for the declined import and one for the accepted one; NoMore then silenced
    // the third.
    EXPECT_EQ(Notice.Asked.size(), 2);
}

TEST_F(Import, NamesClashAcrossBothPictureMagazinesAndRemovedEntriesGiveWay)
{
    const QString sky = Source("sky.bmp", EncodeBmpAtDepth(Colorful(3), 24));
    // An animation takes the name first, yet that blocks the name for a still image too.
    ASSERT_GE(Media.Anims.ImportAnimation({"sky", {sky}}, 40, 30, 1, false), 0);

    // The confirmation offers the next free name. Cancel gives the import up, while OK below
    // stores the picture as sky_2.
    Messages.Answer = mrCancel;
    EXPECT_EQ(Media.Images.ImportFile(sky), -1);
    EXPECT_EQ(Messages.Shown, QStringList("Confirm: A file named sky.bmp already exists\r\nThe new file will be named "
                                          "sky_2.bmp"));
    Messages.Answer = mrOk;
    ASSERT_GE(Media.Images.ImportFile(sky), 0);
    EXPECT_TRUE(Media.Images.FindImage("sky_2"));

    // A removed entry gives its name up, with its twin and their files.
    ASSERT_EQ(Media.Anims.FlipAndDuplicate("sky"), "sky_flip");
    ASSERT_TRUE(Media.Anims.RemoveItem("sky"));
    Messages.Shown.clear();
    // The semicolon cannot stay in the name: the entry is called a_sky.
    ASSERT_GE(Media.Images.ImportFile(Source("a;sky.bmp", EncodeBmpAtDepth(Colorful(3), 24))), 0);
    ASSERT_GE(Media.Images.ImportFile(sky), 0);
    EXPECT_EQ(Messages.Shown, QStringList());
    EXPECT_TRUE(Media.Images.FindImage("sky"));
    EXPECT_TRUE(Media.Images.FindImage("a_sky"));
    EXPECT_TRUE(Media.Anims.Entries.empty());
    EXPECT_FALSE(QFile::exists(Media.Anims.MagazineFolder + "sky_flip.bmp"));

    // The magazine's own files are no source.
    EXPECT_EQ(Media.Images.ImportFile(Media.Images.MagazineFolder + "sky.bmp"), -1);
}

TEST_F(Import, FlipAndDuplicateMakesOneMirroredTwinAndTheTwinsNameEachOther)
{
    QImage picture = SolidPicture(3, 2, Qt::red);
    // One blue corner makes the picture differ from its mirror image, where it moves from x = 0 to
    // x = 2.
    picture.setPixel(0, 0, qRgb(0, 0, 255));
    ASSERT_GE(Media.Images.ImportFile(Source("arrow.bmp", EncodeBmpAtDepth(picture, 24))), 0);

    EXPECT_EQ(Media.Images.FlipAndDuplicate("arrow"), "arrow_flip");
    // An existing twin is returned rather than made again, and the twin leads back to the
    // original, so there are still two entries after these calls.
    EXPECT_EQ(Media.Images.FlipAndDuplicate("arrow"), "arrow_flip");
    EXPECT_EQ(Media.Images.FlipAndDuplicate("arrow_flip"), "arrow");
    EXPECT_EQ(Media.Images.FlipAndDuplicate("nothing"), "");
    ASSERT_EQ(Media.Images.Entries.size(), 2u);
    EXPECT_EQ(Media.Images.FindImage("arrow_flip")->FlipTwin, "arrow");
    const TStored twin = Stored(Media.Images, "arrow_flip");
    EXPECT_EQ(twin.Picture.pixel(2, 0), qRgb(0, 0, 255));
    EXPECT_EQ(twin.Picture.pixel(0, 0), qRgb(255, 0, 0));
}

TEST_F(Import, NumberedFramesJoinIntoAStripInTextOrder)
{
    // The red value tells the frames apart: 20 for walk1 up to 200 for walk10.
    for (int i = 1; i <= 10; ++i)
        Source(QString("walk%1.bmp").arg(i), EncodeBmpAtDepth(SolidPicture(4, 3, QColor(i * 20, 0, 0)), 24));
    // Without a number this is not a frame of the series, and its size of 9 by 9 would not match
    // either.
    Source("walk.bmp", EncodeBmpAtDepth(SolidPicture(9, 9, Qt::blue), 24));

    // Two files are chosen, but the whole numbered series in the folder is taken, and it counts as
    // one animation.
    ASSERT_EQ(Media.Anims.ImportFiles({Root + "In/walk2.bmp", Root + "In/walk7.bmp"}), 1);

    const TAnimDB& walk = *Media.Anims.FindAnim("walk");
    EXPECT_EQ(walk.FrameCount, 10);
    EXPECT_EQ(walk.FrameWidth, 4);
    EXPECT_EQ(walk.FrameHeight, 3);
    EXPECT_EQ(walk.Width, 40);
    // The origin is the first frame of the series, not the first file that was chosen.
    EXPECT_EQ(walk.Origin, Root + "In/walk1.bmp");
    const QImage strip = Stored(Media.Anims, "walk").Picture;
    // The names are sorted as text, which puts walk10 between walk1 and walk2.
    const int order[] = {1, 10, 2, 3, 4, 5, 6, 7, 8, 9};
    for (int frame = 0; frame < 10; ++frame)
        EXPECT_EQ(strip.pixel(frame * 4 + 1, 1), qRgb(order[frame] * 20, 0, 0)) << frame;

    // Each frame is mirrored in its own place.
    ASSERT_EQ(Media.Anims.FlipAndDuplicate("walk"), "walk_flip");
    EXPECT_EQ(Media.Anims.FindAnim("walk_flip")->FrameCount, 10);
    const QImage flipped = Stored(Media.Anims, "walk_flip").Picture;
    // Mirroring the strip as a whole would put the last frame first; the order must stay as it
    // was.
    for (int frame = 0; frame < 10; ++frame)
        EXPECT_EQ(flipped.pixel(frame * 4 + 1, 1), qRgb(order[frame] * 20, 0, 0)) << frame;
}

TEST_F(Import, FramesThatCannotFormAnAnimationAreReported)
{
    Source("hop1.bmp", EncodeBmpAtDepth(SolidPicture(32, 32, Qt::red), 24));
    Source("hop2.bmp", EncodeBmpAtDepth(SolidPicture(32, 32, Qt::red), 24));
    Source("hop3.bmp", EncodeBmpAtDepth(SolidPicture(32, 30, Qt::red), 24));
    Source("blink7.bmp", EncodeBmpAtDepth(SolidPicture(5, 5, Qt::red), 24));
    // A name that is just a number leaves no name for the animation, so this pair is stored as
    // Anim.
    Source("1.bmp", EncodeBmpAtDepth(SolidPicture(5, 5, Qt::red), 24));
    Source("2.bmp", EncodeBmpAtDepth(SolidPicture(5, 5, Qt::red), 24));
    Messages.Answer = mrCancel;

    // Of the five files just 1.bmp leads to an animation, together with 2.bmp. hop3 is 30 pixels
    // high instead of 32, the question about blink is cancelled, and tree and bush have no frame
    // number and share one message at the end.
    EXPECT_EQ(Media.Anims.ImportFiles({Root + "In/hop1.bmp", Root + "In/blink7.bmp", Root + "In/tree.bmp",
                                       Root + "In/bush.jpg", Root + "In/1.bmp"}),
              1);

    EXPECT_EQ(Messages.Shown,
              QStringList({"Error: Could not import animation hop because frames sizes do not match",
                           "Confirm: blink is a one-frame animation\r\nDo you want to import it anyway?",
                           "Error: \"tree\",  and bush are not valid animation files"}));
    EXPECT_EQ(Media.Anims.Entries.size(), 1u);
    EXPECT_EQ(Media.Anims.AnimAt(0).Name, "Anim");
    EXPECT_EQ(Media.Anims.AnimAt(0).FrameCount, 2);
    // No import here makes walk.bmp: it is in the folder beforehand and has no entry. hop and
    // blink must leave no file.
    EXPECT_EQ(QDir(Media.Anims.MagazineFolder).entryList({"*.bmp"}), QStringList({"Anim.bmp", "walk.bmp"}));
}

TEST_F(Import, FileImportMediaSortsTheFilesAndReportsWhatCameIn)
{
    Source("walk1.bmp", EncodeBmpAtDepth(SolidPicture(4, 4, Qt::red), 24));
    Source("walk2.bmp", EncodeBmpAtDepth(SolidPicture(4, 4, Qt::blue), 24));
    const QString tree = Source("tree.jpg", Encoded(SolidPicture(4, 4, Qt::green), "JPG"));
    QStringList soundsOffered;
    // The report takes the number of sounds from this return value: it says 2, although one file
    // is offered.
    Media.ImportSounds = [&](const QStringList& sounds) {
        soundsOffered = sounds;
        return 2;
    };

    // The two numbered files become one animation and tree.jpg an image. The ending .WAV is known
    // as a sound in capitals as well.
    EXPECT_EQ(Media.ImportMediaFiles({Root + "In/walk1.bmp", Root + "In/walk2.bmp", tree, Root + "In/ding.WAV"}),
              "Items added: One image, One animation, 2 sounds.");
    EXPECT_EQ(soundsOffered, QStringList(Root + "In/ding.WAV"));
    EXPECT_TRUE(Media.Images.FindImage("tree"));
    EXPECT_TRUE(Media.Anims.FindAnim("walk"));

    // Kinds with a count of 0 are left out, and a count of 1 is written as a word.
    EXPECT_EQ(ImportReport(0, 0, 2), "Items added: 2 sounds.");
    EXPECT_EQ(ImportReport(0, 3, 0), "Items added: 3 animations.");
    EXPECT_EQ(ImportReport(1, 0, 1), "Items added: One image, One sound.");
    EXPECT_EQ(ImportReport(0, 0, 0), "No items added.");
}

TEST_F(Import, LibraryTitlesBecomeNamesThatStayInTheMagazineFolder)
{
    WriteLibraryMedia();
    // A leading dot, slashes, the colon and the question mark become underscores, while the second
    // dot and the space stay. So "../Sun:" turns into "_._Sun_", which no longer leads to another
    // folder.
    TLibItemImage apple("../Sun: hot/cold?", "deflib/image/apple/o1s1c1.bmp");
    TLibItemAnim bird(".bird", "deflib/anim/bird/o1s1c1.bmp", 6);

    ASSERT_GE(Media.Images.ImportFromSearch(apple), 0);
    ASSERT_GE(Media.Anims.ImportFromSearch(bird), 0);

    const TImageDB& image = *Media.Images.FindImage("_._Sun_ hot_cold_");
    // The origin of a library item is its path in the library after the prefix LIB\, not a path on
    // the disk.
    EXPECT_EQ(image.Origin, "LIB\\deflib/image/apple/o1s1c1.bmp");
    EXPECT_EQ(image.Bits, 8) << "a library picture keeps its palette";
    EXPECT_TRUE(QFile::exists(Media.Images.MagazineFolder + "_._Sun_ hot_cold_.bmp"));
    const TAnimDB& anim = *Media.Anims.FindAnim("_bird");
    EXPECT_EQ(anim.FrameCount, 6);
    // The strip holds the six frames side by side.
    EXPECT_EQ(anim.Width, anim.FrameWidth * 6);
    EXPECT_EQ(QDir(WorkDir).entryList({"*.bmp"}, QDir::Files), QStringList()) << "no temporary file is left";
}

TEST_F(Import, ADamagedListInAPackageIsFoundBeforeAnythingIsTaken)
{
    const QString staging = Root + "Staging/";
    for (const char* folder : {"Image", "Animation", "Sound"})
        QDir().mkpath(staging + folder);
    // Folders without a list are accepted.
    EXPECT_EQ(TCardMagazines::CheckLists(staging), std::nullopt);
    // The word many stands where the list needs a number.
    WriteFileBytes(staging + "Sound/SoundMagazine.ini",
                   "ItemDB 0\r\nx\r\nWAVE\r\nding.wav\r\nding\r\nTSoundDB\r\nmany\r\n");
    // The text of the error is returned and not shown as a message, so the caller decides what to
    // do with it.
    EXPECT_EQ(TCardMagazines::CheckLists(staging), "'many' is not a valid integer value");
    EXPECT_TRUE(Messages.Shown.isEmpty());
}
