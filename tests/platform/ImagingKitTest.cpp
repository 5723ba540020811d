#include "platform/ImagingKit.h"

#include "tests/support/Fixtures.h"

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
