/*
 * Checks where pictures come from, how they are shared and freed, and how strips are cut and
 * drawn. The fixture gives each source its own picture width, so a width alone tells whether the
 * archive, a loose file, the blank or the placeholder answered. Two kinds of sharing are covered:
 * faces found under any spelling of their name, and pool pictures found by the exact name only.
 */
#include "foundation/ImagePool.h"
#include "foundation/InterfaceBitmaps.h"
#include "foundation/Settings.h"
#include "tests/support/Fixtures.h"
#include "tools/ArchivePacker.h"

#include <QDir>
#include <QPainter>
#include <QScopeGuard>

namespace {

class Pictures : public TProgramTest {
protected:
    Pictures()
    {
        // Ok is 1 wide in the archive and 2 wide as a loose file, Loose exists only as a file and
        // is 3 wide, and the packed dummy, 7 wide, is the placeholder of the pool tests.
        WriteFile("packed/StdWin/Ok.bmp", EncodeBmp(SolidPicture(1, 1, Qt::red)));
        WriteFile("packed/StdWin/Broken.bmp", "no picture");
        WriteFile("packed/dummy.bmp", EncodeBmp(SolidPicture(7, 7, Qt::gray)));
        WriteFile("Inter/StdWin/Ok.bmp", EncodeBmp(SolidPicture(2, 2, Qt::red)));
        WriteFile("Inter/stdwin/LOOSE.bmp", EncodeBmp(SolidPicture(3, 3, Qt::red)));
        PackArchive(Root + "packed", Root + "Data/Inter");
        OpenResourceArchive(Root + "Data/Inter");
    }
};

TEST_F(Pictures, InterfacePicturesComeFromTheArchiveThenFromAFileThenBlank)
{
    // Width 10 is the blank. An archive entry that is there but is no picture gives it as well.
    const std::pair<const char*, int> widths[] = {{"\\StdWin\\Ok", 1},   {"stdwin/ok.BMP", 1},  {"/StdWin/Ok", 1},
                                                  {"stdwin\\Loose", 3},  {"/stdwin\\Loose", 3}, {"StdWin\\None", 10},
                                                  {"StdWin\\Broken", 10}};
    for (const auto& [name, width] : widths)
        EXPECT_EQ(LoadInterfaceBitmap(name).width(), width) << name;
}

TEST_F(Pictures, OneCachedFaceServesEverySpellingUntilItsLastHolderLetsGo)
{
    // The size counts only when a blank has to be made. The later requests ask for 9 by 9 but get
    // the cached face of 4 by 5.
    TBitmapStream first = GetBitmapStream(Settings::InterfaceDir, "\\StdWin/None", {4, 5});
    TBitmapStream second = GetBitmapStream(Settings::InterfaceDir, "stdwin\\none", {9, 9});
    EXPECT_EQ(first, second);
    EXPECT_EQ(GetBitmapStream(Settings::InterfaceDir, "/StdWin/none", {9, 9}), first);
    EXPECT_EQ(second->size(), QSize(4, 5));

    // A weak pointer watches the face without keeping it alive, so it expires exactly when the
    // last holder lets go.
    const std::weak_ptr<const QImage> face = first;
    first.reset();
    EXPECT_FALSE(face.expired());
    second.reset();
    EXPECT_TRUE(face.expired());
}

TEST_F(Pictures, ThePoolSharesByExactNameAndFreesWithTheLastUserUnlessItKeeps)
{
    TPooledBitmap first = UsePicture(Root, "ball");
    TPooledBitmap second = UsePicture(Root, "ball");
    EXPECT_EQ(first.get(), second.get());
    EXPECT_NE(first.get(), UsePicture(Root, "Ball").get());
    first.reset();
    EXPECT_EQ(ImagePool.GetObject(PoolKey(Root, "ball")), second.get());
    second.reset();
    EXPECT_EQ(ImagePool.GetObject(PoolKey(Root, "ball")), nullptr);

    ImagePool.SetKeep(true);
    // The temporary user is gone at the end of this statement, and only the keep mode holds the
    // picture now. The raw pointer serves for comparison alone.
    const TMaskedBitmap* kept = UsePicture(Root, "ball").get();
    UsePicture(Root, "unwanted");
    first = UsePicture(Root, "ball");
    // Ending the keep mode frees what nobody uses. "ball" stays because first took it up again in
    // time; "unwanted" has no user left.
    ImagePool.SetKeep(false);
    EXPECT_EQ(ImagePool.GetObject(PoolKey(Root, "ball")), kept);
    EXPECT_EQ(ImagePool.GetObject(PoolKey(Root, "unwanted")), nullptr);
}

TEST_F(Pictures, StripsAreCutIntoEqualFramesOrGiveThePlaceholder)
{
    WriteFile("strip.bmp", EncodeBmp(SolidPicture(100, 4, Qt::red)));
    const struct {
        const char* Name;
        // The strip is 100 wide: 3 frames get 33 each and 40 get 2, with the rest cut off. Asking
        // for 0 gives one whole frame. For 101 frames there is not even one pixel each, so the
        // placeholder comes, just as for a missing file.
        int Asked, Frames, Width;
    } cases[] = {
        {"strip", 3, 3, 33}, {"strip", 40, 40, 2}, {"strip", 0, 1, 100}, {"strip", 101, 1, 7}, {"gone", 3, 1, 7}};
    for (const auto& c : cases) {
        const TPooledBitmap strip = UseStrip(Root, c.Name, c.Asked);
        EXPECT_EQ(std::pair(strip->FrameCount(), strip->Width()), std::pair(c.Frames, c.Width)) << c.Asked;
    }
}

TEST_F(Pictures, ACardCannotNameAPictureOutsideItsFolder)
{
    // The file exists and is 20 wide, so a width of 7 proves that it was refused and not merely
    // missing.
    WriteFile("private.bmp", EncodeBmp(SolidPicture(20, 20, Qt::red)));
    EXPECT_EQ(UsePicture(Root + "Data/", "../private")->Width(), 7);
    EXPECT_EQ(UseStrip(Root + "Data/", "../private", 1)->Width(), 7);
    EXPECT_EQ(UseLibraryPicture(Root + "private.bmp")->Width(), 7);
    // A name that no library holds is no file either, wherever the program stands.
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(Root));
    // The current folder belongs to the whole process, so it must be put back however the test
    // ends, or later tests would run in a deleted folder.
    const auto restore = qScopeGuard([&] { QDir::setCurrent(before); });
    EXPECT_EQ(UseLibraryPicture("private.bmp")->Width(), 7);
}

TEST_F(Pictures, TheTransparentColorIsNeitherDrawnNorHit)
{
    QImage picture = SolidPicture(2, 1, Qt::green);
    picture.setPixelColor(1, 0, Qt::red);
    TMaskedBitmap masked;
    masked.AddFrames(picture, 2, 1);
    EXPECT_EQ(masked.PixelAt(0, 0, 0), Settings::TransparentColor);
    EXPECT_EQ(masked.PixelAt(0, 1, 0), clRed);
    // Column 2 lies outside the picture, and outside counts as transparent, so it is no hit.
    EXPECT_EQ(masked.PixelAt(0, 2, 0), Settings::TransparentColor);

    QImage stage = SolidPicture(2, 2, Qt::white);
    QPainter canvas(&stage);
    masked.Draw(canvas, 0, 0);
    masked.Draw(canvas, 0, 1, dsFocus);
    canvas.end();
    EXPECT_EQ(stage.pixelColor(0, 0), Qt::white);
    EXPECT_EQ(stage.pixelColor(1, 0), Qt::red);
    EXPECT_EQ(stage.pixelColor(0, 1), Qt::white);
    // Focus takes red from 255 down to about 191 and blue from 0 up to about 32. The tolerance of
    // 1 leaves room for rounding.
    EXPECT_NEAR(stage.pixelColor(1, 1).red(), 191, 1);
    EXPECT_NEAR(stage.pixelColor(1, 1).blue(), 32, 1);
}

} // namespace
