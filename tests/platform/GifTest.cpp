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
