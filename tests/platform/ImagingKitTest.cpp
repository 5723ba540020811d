/*
 * Checks the picture code: reducing colours to a palette, writing BMP bytes, loading picture
 * files, mirroring and joining. Helpers compute the pictures, and the encoded bytes go to a
 * temporary folder for the loaders or are altered in memory for the decoders. The palette tests
 * share one rule: entry 0 belongs to the transparent colour, and no other pixel may land on it,
 * however close its colour. Qt's own BMP reader is the yardstick for the bytes written and for
 * DecodeSimpleBmp.
 */
#include "platform/ImagingKit.h"

#include "tests/support/Fixtures.h"

#include <QBuffer>
#include <QFile>
#include <QtEndian>

#include <cmath>

// Off the diagonal the picture has 64 * 64 - 64 = 4032 different colours for the 255 entries left
// beside the key, so the reduction has to merge. The key's own colour falls at x = y = 32, on the
// diagonal, so no other pixel has it.
TEST(ImagingKit, ReducingManyColorsStaysCloseAndKeepsTheTransparentPixelsExactly)
{
    // The key lies amid the picture's colours, so that near misses and averages can land on it.
    const QRgb key = qRgb(128, 128, 60);
    QImage picture(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x)
            picture.setPixel(x, y, x == y ? key : qRgb(96 + x, 96 + y, 60));
    }

    const QImage reduced = ReduceTo8Bits(picture, key);

    ASSERT_EQ(reduced.format(), QImage::Format_Indexed8);
    EXPECT_EQ(reduced.color(0), key);
    EXPECT_EQ(reduced.colorTable().count(key), 1);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const QRgb got = reduced.pixel(x, y);
            const QRgb wanted = picture.pixel(x, y);
            ASSERT_EQ(reduced.pixelIndex(x, y) == 0, x == y) << x << ", " << y;
            ASSERT_LE(std::abs(qRed(got) - qRed(wanted)) + std::abs(qGreen(got) - qGreen(wanted)), 12);
        }
    }
}

namespace {

/// A picture of `count` distinct opaque colours, none of them `key`.
QImage ColorfulPicture(int count, int width = 64, int height = 64)
{
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Up to 256 colours, red alone tells them apart; beyond that green goes up by 7: i =
            // 300 gives red 44, green 7, blue 100. The count must be above 0, and a picture with
            // fewer pixels than that holds only as many colours as it has pixels.
            const int i = (y * width + x) % count;
            picture.setPixel(x, y, qRgb(i % 256, (i / 256) * 7 % 256, 200 - i % 200));
        }
    }
    return picture;
}

/// A smooth picture with many thousand colours.
QImage PhotoLikePicture(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgb(x * 255 / width, y * 255 / height, (x + 2 * y) % 256));
    }
    return picture;
}

// The folder must outlive the use of the path given back, as QTemporaryDir deletes its files when
// destroyed. The QFile closes on return, so the bytes are written out before a test reads them.
QString WriteTemporary(const QTemporaryDir& folder, const QString& name, const QByteArray& bytes)
{
    QFile file(folder.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return file.fileName();
}

constexpr QRgb Lime = 0xFF00FF00;

/// The BMP file with one field of its headers changed.
template <class TField>
QByteArray WithField(QByteArray bytes, int at, TField value)
{
    // TField sets how many bytes are overwritten, so it must match the field: 4 bytes for width
    // and height, 2 for planes and depth. The array is a copy, and the caller's bytes stay as they
    // are.
    qToLittleEndian<TField>(value, bytes.data() + at);
    return bytes;
}

/// The headers of a 24-bit BMP file of that size and depth, for readers that must not believe them.
QByteArray HugeBmp(int bits)
{
    const QByteArray small = EncodeBmpAtDepth(ColorfulPicture(4, 4, 4), 24);
    return WithField<quint16>(WithField<qint32>(WithField<qint32>(small, 18, 2147483647), 22, 2147483647), 28, bits);
}

} // namespace

TEST(ImagingKit, WritesBmpFilesOfExactlyTheDepthAskedFor)
{
    // The sizes add up from 54 bytes of headers, 4 bytes for each palette entry the depth allows,
    // and two rows padded to a multiple of 4. At 4 bits: 54 + 16 * 4 = 118, and each row of 8
    // pixels takes 4 bytes. The 8-bit palette takes its full 1024 bytes although 16 pixels use far
    // fewer entries.
    struct TCase {
        int Bits;
        int Colors;
        int FileSize; // 8 by 2 pixels
    };
    for (const TCase& test :
         {TCase{1, 2, 62 + 2 * 4}, TCase{4, 16, 118 + 2 * 4}, TCase{8, 200, 1078 + 2 * 8}, TCase{24, 0, 54 + 2 * 24}}) {
        SCOPED_TRACE(test.Bits);
        // Entry 0 goes to Lime, which leaves one entry for two colours at 1 bit and 15 for 16 at 4
        // bits. What is read back is therefore compared with the reduced picture. The 24-bit case
        // must not pass on its Colors, as 0 would make ColorfulPicture divide by zero.
        QImage picture = test.Bits <= 8 ? ReduceColors(ColorfulPicture(test.Colors, 8, 2), test.Bits, Lime)
                                        : ColorfulPicture(16, 8, 2);
        const QByteArray bytes = EncodeBmpAtDepth(picture, test.Bits);

        ASSERT_EQ(bytes.size(), test.FileSize);
        EXPECT_EQ(qFromLittleEndian<quint16>(bytes.constData() + 28), test.Bits);
        QImage read;
        ASSERT_TRUE(read.loadFromData(bytes, "BMP"));
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < 8; ++x) {
                ASSERT_EQ(read.pixel(x, y), picture.pixel(x, y)) << x << ", " << y;
            }
        }
        if (test.Bits <= 8) {
            EXPECT_EQ(read.color(0), Lime);
        }
    }
}

TEST(ImagingKit, RefusesPictureFilesShorterThanTheirHeaders)
{
    QTemporaryDir folder;
    // The whole file has 54 + 20 * 60 = 1254 bytes. Taking 30 off leaves the headers whole and
    // half a row missing; 20 bytes end within the width field.
    const QByteArray whole = EncodeBmpAtDepth(ColorfulPicture(50, 20, 20), 24);
    const QString complete = WriteTemporary(folder, "whole.bmp", whole);
    const QString truncated = WriteTemporary(folder, "short.bmp", whole.left(whole.size() - 30));
    const QString headerOnly = WriteTemporary(folder, "head.bmp", whole.left(20));

    TKitBitmap bitmap;
    ASSERT_TRUE(ImageFileInfo(complete));
    EXPECT_EQ(ImageFileInfo(complete)->Format, ifBmp);
    EXPECT_EQ(LoadImageFile(complete, bitmap, 0), krSuccess);
    // Sizes and depths beyond what Qt's reader takes, whose pixels would not even fit in 64 bits.
    const QString huge = WriteTemporary(folder, "huge.bmp", HugeBmp(24));
    const QString deep = WriteTemporary(folder, "deep.bmp", HugeBmp(65535));
    for (const QString& damaged : {truncated, headerOnly, folder.filePath("missing.bmp"), huge, deep}) {
        EXPECT_FALSE(ImageFileInfo(damaged)) << damaged.toStdString();
        EXPECT_EQ(LoadImageFile(damaged, bitmap, 0), krFailure) << damaged.toStdString();
    }
}

TEST(ImagingKit, LoadsPalettePicturesAtTheirOwnDepthAndTheRestAsTrueColorWithHoles)
{
    QTemporaryDir folder;
    const QString fourBits =
        WriteTemporary(folder, "four.bmp", EncodeBmpAtDepth(ReduceColors(ColorfulPicture(9), 4, Lime), 4));
    QImage translucent(4, 1, QImage::Format_ARGB32);
    for (int x = 0; x < 4; ++x)
        translucent.setPixel(x, 0, qRgba(200, 10, 10, x * 80)); // alpha 0, 80, 160, 240
    QByteArray png;
    QBuffer buffer(&png);
    translucent.save(&buffer, "PNG");
    const QString pngFile = WriteTemporary(folder, "alpha.png", png);

    TKitBitmap bitmap;
    // A depth of 0 keeps the file's own, while 24 converts. Four-bit pictures are still held as
    // Indexed8, one byte per pixel, so Bits and not the format tells the depth.
    ASSERT_EQ(LoadImageFile(fourBits, bitmap, 0), krSuccess);
    EXPECT_EQ(bitmap.Bits, 4);
    EXPECT_EQ(bitmap.Picture.format(), QImage::Format_Indexed8);
    EXPECT_EQ(bitmap.Picture.color(0), Lime);
    ASSERT_EQ(LoadImageFile(fourBits, bitmap, 24), krSuccess);
    EXPECT_EQ(bitmap.Bits, 24);

    ASSERT_EQ(LoadImageFile(pngFile, bitmap, 0), krSuccess);
    EXPECT_EQ(ImageFileInfo(pngFile)->Format, ifPng);
    EXPECT_EQ(bitmap.Bits, 24);
    // Alpha becomes all or nothing: 0 and 80 turn into a hole, 160 and 240 into the opaque colour.
    // A hole is zero in all four bytes, which tells it from opaque black, 0xFF000000.
    EXPECT_EQ(bitmap.Picture.pixel(0, 0), 0u);
    EXPECT_EQ(bitmap.Picture.pixel(1, 0), 0u);
    EXPECT_EQ(bitmap.Picture.pixel(2, 0), qRgb(200, 10, 10));
    EXPECT_EQ(bitmap.Picture.pixel(3, 0), qRgb(200, 10, 10));
}

TEST(ImagingKit, APaletteOfAllDistinctColoursMakesRoomForTheTransparentColour)
{
    // Pixel i uses entry i, so each of the 256 entries is used exactly once and none is free for
    // Lime.
    QImage full(16, 16, QImage::Format_Indexed8);
    QList<QRgb> palette;
    for (int i = 0; i < 256; ++i)
        palette.append(qRgb(i, 255 - i, 100));
    full.setColorTable(palette);
    for (int i = 0; i < 256; ++i)
        full.setPixel(i % 16, i / 16, i);

    const TKitBitmap stored = WithTransparentEntryZero({full, 8}, Lime);

    EXPECT_EQ(stored.Bits, 8);
    EXPECT_EQ(stored.Picture.color(0), Lime);
    EXPECT_EQ(stored.Picture.colorCount(), 256);
    // One colour gives way, to the nearest; the first pixel is the one that is used least, being the first.
    for (int i = 0; i < 256; ++i) {
        // No pixel was transparent, so none may end at index 0. The pixel that had palette[0], (0,
        // 255, 100), now shows palette[1], (1, 254, 100); the others keep their colours, whatever
        // their new indexes.
        const int index = stored.Picture.pixelIndex(i % 16, i / 16);
        EXPECT_NE(index, 0) << i;
        EXPECT_EQ(stored.Picture.color(index), palette[i == 0 ? 1 : i]) << i;
    }
}

TEST(ImagingKit, KeepsFewColorsExactly)
{
    struct TCase {
        int Colors;
        int Bits;
    };
    // Each case fills its depth to the last entry: 15 colours and Lime make the 16 of 4 bits.
    // Nothing has to be merged, so the pixels must come back exactly.
    for (const TCase& test : {TCase{1, 1}, TCase{15, 4}, TCase{255, 8}}) {
        SCOPED_TRACE(test.Colors);
        QImage picture = ColorfulPicture(test.Colors);
        picture.setPixel(3, 3, Lime);

        const QImage reduced = ReduceColors(picture, test.Bits, Lime);

        EXPECT_EQ(reduced.colorCount(), test.Colors + 1);
        EXPECT_EQ(reduced.color(0), Lime);
        EXPECT_EQ(CountColors(picture, 300), test.Colors + 1);
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                ASSERT_EQ(reduced.pixel(x, y), picture.pixel(x, y));
                ASSERT_EQ(reduced.pixelIndex(x, y) == 0, x == 3 && y == 3);
            }
        }
    }
}

TEST(ImagingKit, ReducingAPhotoUsesAFullPaletteAndLeavesEntryZeroToTheTransparentPixels)
{
    QImage picture = PhotoLikePicture(200, 150);
    for (int x = 0; x < 200; ++x)
        picture.setPixel(x, 75, Lime);
    const QRgb nearLime = qRgb(0, 254, 0); // Lies amid the picture's colours.
    picture.setPixel(0, 0, nearLime);

    const QImage reduced = ReduceColors(picture, 8, Lime);

    ASSERT_EQ(reduced.colorCount(), 256);
    EXPECT_EQ(reduced.colorTable().count(Lime), 1);
    double squares = 0;
    for (int y = 0; y < 150; ++y) {
        for (int x = 0; x < 200; ++x) {
            ASSERT_EQ(reduced.pixelIndex(x, y) == 0, y == 75) << x << ", " << y;
            const QRgb got = reduced.pixel(x, y);
            const QRgb wanted = picture.pixel(x, y);
            squares += std::pow(qRed(got) - qRed(wanted), 2) + std::pow(qGreen(got) - qGreen(wanted), 2) +
                       std::pow(qBlue(got) - qBlue(wanted), 2);
        }
    }
    // The mean squared error per channel against the peak of 255, in decibels. More than 30 means
    // a mean square below 65025 / 1000, about 65, or an error of some 8 levels.
    const double psnr = 10 * std::log10(255.0 * 255.0 / (squares / (3.0 * 200 * 150)));
    EXPECT_GT(psnr, 30);
}

TEST(ImagingKit, IgnoresTheUnusedByteOfPicturesWithoutAlpha)
{
    // Colours that differ only in the byte RGB32 does not use are one colour.
    QImage picture(16, 16, QImage::Format_RGB32);
    for (int y = 0; y < 16; ++y) {
        // The rows are written directly because setPixel would set the unused byte to 255. Here
        // that byte takes each value from 0 to 255 once, above the same colour.
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < 16; ++x)
            row[x] = static_cast<QRgb>((x * 16 + y) << 24) | 0x123456;
    }

    EXPECT_EQ(CountColors(picture, 300), 1);
    const QImage reduced = ReduceColors(picture, 1, Lime);
    ASSERT_EQ(reduced.colorCount(), 2);
    EXPECT_EQ(reduced.pixel(5, 5), qRgb(0x12, 0x34, 0x56));
    EXPECT_EQ(reduced.pixelIndex(5, 5), 1);
}

TEST(ImagingKit, MirrorsAndJoinsPictures)
{
    QImage left = SolidPicture(2, 3, Qt::red);
    left.setPixel(0, 0, qRgb(0, 0, 255));
    const QImage right = SolidPicture(2, 3, Qt::green);

    const QImage strip = JoinSideBySide({left, right});
    ASSERT_EQ(strip.size(), QSize(4, 3));
    EXPECT_EQ(strip.pixel(0, 0), qRgb(0, 0, 255));
    EXPECT_EQ(strip.pixel(2, 1), QColor(Qt::green).rgb());
    // Heights must match: joining 3 rows to 2 gives a null picture.
    EXPECT_TRUE(JoinSideBySide({left, SolidPicture(2, 2, Qt::red)}).isNull());

    const TKitBitmap mirrored = ReverseBitmap({strip, 24});
    EXPECT_EQ(mirrored.Picture.pixel(3, 0), qRgb(0, 0, 255));
    EXPECT_EQ(mirrored.Picture.pixel(0, 1), QColor(Qt::green).rgb());
}

namespace {

/// The BMP file with its rows in the other order and its height negated: stored top down.
QByteArray StoredTopDown(const QByteArray& bottomUp)
{
    QByteArray bytes = bottomUp;
    const qint32 height = qFromLittleEndian<qint32>(bytes.constData() + 22);
    const qint32 width = qFromLittleEndian<qint32>(bytes.constData() + 18);
    const int bits = qFromLittleEndian<quint16>(bytes.constData() + 28);
    const quint32 pixelsAt = qFromLittleEndian<quint32>(bytes.constData() + 10);
    // Rows are padded to 4 bytes: 5 pixels of 24 bits are 120 bits, and (120 + 31) / 32 = 3 + 1
    // words make 16 bytes.
    const qsizetype rowBytes = (width * bits + 31) / 32 * 4;
    for (qint32 y = 0; y < height; ++y)
        bytes.replace(pixelsAt + y * rowBytes, rowBytes,
                      bottomUp.mid(pixelsAt + (height - 1 - y) * rowBytes, rowBytes));
    qToLittleEndian<qint32>(-height, bytes.data() + 22);
    return bytes;
}

QByteArray WithColorsUsed(QByteArray bytes, quint32 colors)
{
    // The field at 46 counts the palette entries in use, where 0 stands for all that the depth
    // allows. The palette's bytes stay, so the pixels keep their place.
    qToLittleEndian<quint32>(colors, bytes.data() + 46);
    return bytes;
}

/// The BMP file with an info header of that size, the fields beyond the usual 40 bytes empty.
QByteArray WithInfoHeaderSize(const QByteArray& bytes, quint32 size)
{
    // The new bytes go in after the 54 bytes of both headers, ahead of the palette, so the pixel
    // offset moves by as much: at size 108 from 1078 to 1146. The size must be at least 40, as the
    // unsigned difference would wrap around.
    const QByteArray longer = bytes.left(54) + QByteArray(size - 40, '\0') + bytes.mid(54);
    const quint32 pixelsAt = qFromLittleEndian<quint32>(bytes.constData() + 10);
    return WithField<quint32>(WithField<quint32>(longer, 10, pixelsAt + size - 40), 14, size);
}

} // namespace

TEST(ImagingKit, ReadsPlainBmpFilesStraightAsQtsReaderDoesAndLeavesTheRestToIt)
{
    const QImage reduced = ReduceColors(ColorfulPicture(150, 5, 3), 8, Lime);
    const QByteArray eightBits = EncodeBmpAtDepth(reduced, 8);
    const QByteArray trueColor = EncodeBmpAtDepth(ColorfulPicture(40, 5, 3), 24);
    // Read straight and as Qt reads it; left to Qt, which reads it; refused by both.
    enum TReading { Straight, LeftToQt, Refused };
    struct TCase {
        const char* Name;
        QByteArray Bytes;
        TReading Reading;
    };
    std::vector<TCase> cases;
    // These widths give rows with 1, 2 and 3 bytes of padding at both depths: 3 pixels of 24 bits
    // take 9 bytes and 3 more.
    for (const int width : {1, 2, 3, 5}) {
        const QByteArray trueColor = EncodeBmpAtDepth(ColorfulPicture(40, width, 3), 24);
        const QByteArray palette = EncodeBmpAtDepth(ReduceColors(ColorfulPicture(40, width, 3), 8, Lime), 8);
        cases.push_back({"24 bits", trueColor, Straight});
        cases.push_back({"24 bits, top down", StoredTopDown(trueColor), Straight});
        cases.push_back({"8 bits", palette, Straight});
        cases.push_back({"8 bits, top down", StoredTopDown(palette), Straight});
    }
    cases.push_back(
        {"8 bits, a palette of the colours used", WithColorsUsed(eightBits, reduced.colorCount()), Straight});
    // The reduced picture has 16 entries, so its indexes go up to 15 while the header now admits
    // 2.
    cases.push_back({"8 bits, indexes past the palette", WithColorsUsed(eightBits, 2), LeftToQt});
    cases.push_back({"4 bits", EncodeBmpAtDepth(ReduceColors(ColorfulPicture(9, 5, 3), 4, Lime), 4), LeftToQt});
    // Rows hold 5 pixels and 3 bytes of padding, so the missing byte carries no pixel. The
    // straight reader still turns the file down, and Qt reads it.
    cases.push_back({"cut short", eightBits.left(eightBits.size() - 1), LeftToQt});
    cases.push_back({"no BMP", QByteArray("GIF89a").leftJustified(80, '\0'), Refused});
    // Qt reads the pixels from the end of the headers and the palette on, wherever the offset points before it.
    cases.push_back(
        {"24 bits, pixels said to start inside the headers", WithField<quint32>(trueColor, 10, 50), Straight});
    cases.push_back({"24 bits, a pixel offset below 0", WithField<quint32>(trueColor, 10, 0xFFFFFFF0), Straight});
    cases.push_back(
        {"8 bits, pixels said to start inside the palette", WithField<quint32>(eightBits, 10, 300), Straight});
    cases.push_back({"an info header of 0x28000000 bytes", WithField<quint32>(eightBits, 14, 0x28000000), Refused});
    cases.push_back(
        {"24 bits, an info header of 0x28000000 bytes", WithField<quint32>(trueColor, 14, 0x28000000), Refused});
    cases.push_back({"two planes", WithField<quint16>(trueColor, 26, 2), Refused});
    cases.push_back({"8 bits, a version 4 info header", WithInfoHeaderSize(eightBits, 108), LeftToQt});
    cases.push_back({"2147483647 by 2147483647 pixels", HugeBmp(24), Refused});
    cases.push_back({"65535 bits per pixel", HugeBmp(65535), Refused});
    cases.push_back(
        {"16385 by 16384 pixels", WithField<qint32>(WithField<qint32>(eightBits, 18, 16385), 22, 16384), Refused});

    // Null means turned down. LeftToQt needs a null from DecodeSimpleBmp and a picture from Qt,
    // Refused a null from both; only Straight has two pictures to compare.
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.Name);
        const QImage straight = DecodeSimpleBmp(test.Bytes);
        const QImage byQt = QImage::fromData(test.Bytes, "BMP");
        ASSERT_EQ(!straight.isNull(), test.Reading == Straight);
        ASSERT_EQ(!byQt.isNull(), test.Reading != Refused);
        if (test.Reading != Straight)
            continue;
        EXPECT_EQ(straight.format(), byQt.format());
        EXPECT_EQ(straight.colorTable(), byQt.colorTable());
        EXPECT_EQ(straight, byQt);
    }
}
