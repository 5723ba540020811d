/*
 * Encodes pictures as single-image GIFs whose palette entry 0 is transparent. Both encoders first
 * bring the picture to one byte per pixel, then share one path that writes screen, transparency
 * and pixels through giflib into a byte array. An empty array means failure all the way up, and
 * the file conversion then leaves the target untouched.
 */
#include "platform/Gif.h"

#include "platform/ImagingKit.h"

#include <QSaveFile>

#include <gif_lib.h>

#include <vector>

namespace {

constexpr int MaxSide = 0xFFFF;

int AppendBytes(GifFileType* gif, const GifByteType* bytes, int count)
{
    // UserData is the byte array given to EGifOpen. Returning the full count tells giflib that the
    // write succeeded.
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(bytes), count);
    return count;
}

bool PutScreen(GifFileType* gif, const QImage& picture)
{
    const int bits = GifBitSize(picture.colorCount());
    std::vector<GifColorType> colors;
    for (const QRgb color : picture.colorTable())
        colors.push_back({GifByteType(qRed(color)), GifByteType(qGreen(color)), GifByteType(qBlue(color))});
    // A GIF colour table holds a power of two entries, so the rest is filled with black: 5 colours
    // take 3 bits and become 8 entries.
    colors.resize(size_t{1} << bits);
    const ColorMapObject palette{static_cast<int>(colors.size()), bits, false, colors.data()};
    // The version has to be set before the screen descriptor, since that call also writes the
    // file's header.
    EGifSetGifVersion(gif, true); // Transparency needs GIF89a.
    return EGifPutScreenDesc(gif, picture.width(), picture.height(), 8, 0, &palette) == GIF_OK;
}

bool PutTransparency(GifFileType* gif)
{
    const GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, 0, /*TransparentColor*/ 0};
    GifByteType bytes[4];
    const int size = static_cast<int>(EGifGCBToExtension(&control, bytes));
    return EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, size, bytes) == GIF_OK;
}

bool PutPixels(GifFileType* gif, QImage& picture)
{
    // The null colour map makes the image use the palette written with the screen.
    bool written = EGifPutImageDesc(gif, 0, 0, picture.width(), picture.height(), false, nullptr) == GIF_OK;
    for (int y = 0; written && y < picture.height(); ++y)
        written = EGifPutLine(gif, picture.scanLine(y), picture.width()) == GIF_OK;
    return written;
}

QByteArray EncodePalettePicture(QImage& picture)
{
    // GIF stores each side in 16 bits, so a larger picture cannot be represented.
    if (picture.width() > MaxSide || picture.height() > MaxSide)
        return {};
    QByteArray bytes;
    GifFileType* gif = EGifOpen(&bytes, AppendBytes, nullptr);
    if (!gif)
        return {};
    const bool written = PutScreen(gif, picture) && PutTransparency(gif) && PutPixels(gif, picture);
    // Closing comes even after a failed write, because it frees the encoder. It also writes the
    // end of the stream, so its failure spoils the result too.
    const bool closed = EGifCloseFile(gif, nullptr) == GIF_OK;
    return written && closed ? bytes : QByteArray();
}

} // namespace

QByteArray EncodeGif(const QImage& picture, QRgb transparent)
{
    QImage reduced = ReduceTo8Bits(picture, transparent);
    return reduced.isNull() ? QByteArray() : EncodePalettePicture(reduced);
}

QByteArray EncodeIndexedGif(const QImage& picture)
{
    if (picture.colorCount() == 0)
        return {};
    // One byte per pixel, in the picture's own palette order.
    QImage indexed = picture.convertToFormat(QImage::Format_Indexed8);
    if (indexed.isNull() || indexed.colorCount() == 0)
        return {};
    return EncodePalettePicture(indexed);
}

bool ConvertBmpToGifFile(const QString& bmpFile, const QString& gifFile, quint32 blueWord, quint32 greenWord,
                         quint32 redWord, quint32 /*reserved*/)
{
    QImage picture;
    if (!picture.load(bmpFile, "BMP"))
        return false;
    // Only the low byte of each word counts: 0x01FF gives 255.
    const QRgb transparent = qRgb(redWord & 0xFF, greenWord & 0xFF, blueWord & 0xFF);
    // The GIF hides entry 0: a palette that holds the transparent colour elsewhere (or not at all) is put in that
    // order first, so that the page hides just the pixels that the stage masks.
    const QByteArray gif =
        picture.colorCount() > 0
            ? EncodeIndexedGif(WithTransparentEntryZero({picture, picture.depth()}, transparent).Picture)
            : EncodeGif(picture, transparent);
    if (gif.isEmpty())
        return false;
    // The data goes to a temporary file that replaces the target on commit, so a failed or short
    // write keeps the previous GIF.
    QSaveFile file(gifFile);
    return file.open(QIODevice::WriteOnly) && file.write(gif) == gif.size() && file.commit();
}
