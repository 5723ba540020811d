#include "platform/Gif.h"

#include "tests/support/Fixtures.h"

TEST(Gif, DecodesToTheSamePixelsWithTheKeyColorTransparent)
{
    const QRgb key = qRgb(255, 0, 255);
    // The smallest palette, one that needs padding, and a full one.
    for (const int colorCount : {1, 2, 5, 256}) {
        SCOPED_TRACE(colorCount);
        QImage picture(37, 19, QImage::Format_RGB32);
        QImage expected(picture.size(), QImage::Format_ARGB32_Premultiplied);
        for (int i = 0; i < picture.width() * picture.height(); ++i) {
            const int shade = (i + 1) % colorCount;
            const QPoint at(i % picture.width(), i / picture.width());
            picture.setPixel(at, shade == 0 ? key : qRgb(shade, 255 - shade, 7));
            expected.setPixel(at, shade == 0 ? 0 : picture.pixel(at));
        }

        const QByteArray gif = EncodeGif(picture, key);

        EXPECT_TRUE(gif.startsWith("GIF89a"));
        EXPECT_TRUE(QImage::fromData(gif, "GIF").convertToFormat(expected.format()) == expected);
    }
}

TEST(Gif, RefusesPicturesThatTheFormatCannotHold)
{
    EXPECT_EQ(EncodeGif(QImage(), 0), QByteArray());
    EXPECT_EQ(EncodeGif(SolidPicture(65536, 1, Qt::red), 0), QByteArray());
}

TEST(Gif, ConvertsBmpFilesWithTheTransparentColourOfTheirPaletteOrOfTheColourWords)
{
    const QTemporaryDir folder;
    const QRgb key = qRgb(0, 255, 0);
    const QString bmp = folder.filePath("in.bmp");
    const QString gif = folder.filePath("out.gif");
    // A picture of each depth that a card stores, with the key colour first, one whose palette has it elsewhere (as
    // cards stored before their pictures were remapped have it) and one without a palette.
    const struct {
        int Colors;
        int KeyAt;
    } cases[] = {{2, 0}, {16, 0}, {256, 0}, {2, 1}, {256, 7}, {0, 0}};
    for (const auto& [colors, keyAt] : cases) {
        SCOPED_TRACE(testing::Message() << colors << " colours, key at " << keyAt);
        QImage picture(9, 5,
                       colors == 2 ? QImage::Format_Mono
                       : colors    ? QImage::Format_Indexed8
                                   : QImage::Format_RGB32);
        if (colors) {
            const int other = keyAt == 0 ? 1 : 0;
            QList<QRgb> table(colors, qRgb(1, 2, 3));
            table[keyAt] = key;
            table[other] = qRgb(40, 50, 60);
            picture.setColorTable(table);
            picture.fill(other);
            picture.setPixel(2, 3, keyAt);
        } else {
            picture.fill(qRgb(40, 50, 60));
            picture.setPixel(2, 3, key);
        }
        QFile file(bmp);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(EncodeBmp(picture));
        file.close();

        // Blue, green and red in the low bytes of the three words.
        ASSERT_TRUE(ConvertBmpToGifFile(bmp, gif, 0x00FF00 >> 16, 0x00FF00 >> 8, 0x00FF00, 0));

        const QImage read = QImage(gif, "GIF").convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(read.size(), QSize(9, 5));
        EXPECT_EQ(qAlpha(read.pixel(2, 3)), 0);
        EXPECT_EQ(read.pixel(0, 0), qRgb(40, 50, 60));
    }
    EXPECT_FALSE(ConvertBmpToGifFile(folder.filePath("missing.bmp"), gif, 0, 0, 0, 0));
}
