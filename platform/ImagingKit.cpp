/*
 * Reads, converts and writes pictures that are held as a QImage together with the depth to store
 * them at. Loading first checks the headers through ImageFileInfo, which sends files beginning
 * with "BM" to a header parser and others to Qt, and only then lets Qt decode the pixels. Writing
 * builds a whole BMP in memory, row by row, and then replaces the target file in one step.
 * Palettes are rearranged in two stages: a table from old to new indexes is worked out, then
 * applied to the pixels. The functions keep no state between calls, and failure is told by an
 * empty result or a result code.
 */
#include "platform/ImagingKit.h"

#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageIOHandler>
#include <QImageReader>
#include <QMimeData>
#include <QSaveFile>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cstring>
#include <span>

namespace {

constexpr int FileHeaderSize = 14;
constexpr int InfoHeaderSize = 40;
constexpr int Os2HeaderSize = 12;
constexpr quint32 Uncompressed = 0;
constexpr quint32 BitFields = 3;
constexpr qint32 PixelsPerMetre = 2835; // 72 dots per inch

/// The headers, read into a buffer of their full size so that a short file reads as zeros.
using THeaders = std::array<char, 14 + 40>;

quint16 U16(const THeaders& bytes, int at)
{
    return qFromLittleEndian<quint16>(bytes.data() + at);
}

quint32 U32(const THeaders& bytes, int at)
{
    return qFromLittleEndian<quint32>(bytes.data() + at);
}

// Rows are padded to whole groups of 4 bytes: 5 pixels of 24 bits take 120 bits, (120 + 31) / 32 =
// 4 groups, 16 bytes, of which the last is padding.
qint64 RowBytes(qint64 width, int bits)
{
    return (width * bits + 31) / 32 * 4;
}

/// Whether Qt's BMP reader takes a picture of that size and depth. Within these bounds the sizes of rows and of all
/// pixels stay far inside 64 bits.
bool ReadableBmpSize(qint64 width, qint64 height, int bits)
{
    constexpr quint64 MostPixels = quint64{16384} * 16384;
    constexpr std::array Depths{1, 4, 8, 16, 24, 32};
    return width > 0 && height > 0 && static_cast<quint64>(width) * static_cast<quint64>(height) <= MostPixels &&
           std::ranges::find(Depths, bits) != Depths.end();
}

/// The size and depth that a BMP file's headers give; nothing when the file is shorter than they say.
std::optional<TImageFileInfo> BmpInfo(QFile& file)
{
    THeaders head{};
    const qint64 read = file.read(head.data(), head.size());
    if (read < FileHeaderSize + Os2HeaderSize || head[0] != 'B' || head[1] != 'M')
        return std::nullopt;
    const quint32 pixelsAt = U32(head, 10);
    const quint32 headerSize = U32(head, FileHeaderSize);
    TImageFileInfo info;
    info.SizeOnDisk = file.size();
    quint32 compression = Uncompressed;
    quint32 imageSize = 0;
    if (headerSize == Os2HeaderSize) {
        info.Format = ifOs2Bmp;
        info.Width = U16(head, 18);
        info.Height = U16(head, 20);
        info.Bits = U16(head, 24);
    } else if (headerSize >= InfoHeaderSize && read >= FileHeaderSize + InfoHeaderSize) {
        info.Format = ifBmp;
        info.Width = static_cast<qint32>(U32(head, 18));
        info.Height = std::abs(static_cast<qint32>(U32(head, 22))); // Negative: stored top down.
        info.Bits = U16(head, 28);
        compression = U32(head, 30);
        imageSize = U32(head, 34);
    } else {
        return std::nullopt;
    }
    if (!ReadableBmpSize(info.Width, info.Height, info.Bits))
        return std::nullopt;
    // Qt's reader leaves whatever memory held in the rows that a short file lacks.
    const qint64 pixelBytes = compression == Uncompressed || compression == BitFields
                                  ? RowBytes(info.Width, info.Bits) * info.Height
                                  : static_cast<qint64>(imageSize);
    // The offset is widened before the sum, which thus cannot wrap. A compressed picture counts
    // with the size its header gives, and is refused if that is 0.
    if (pixelBytes <= 0 || static_cast<qint64>(pixelsAt) + pixelBytes > info.SizeOnDisk)
        return std::nullopt;
    return info;
}

std::optional<TImageFileInfo> OtherInfo(QFile& file)
{
    QImageReader reader(&file);
    const QByteArray format = reader.format();
    TImageFileInfo info;
    info.SizeOnDisk = file.size();
    if (format == "jpeg")
        info.Format = ifJpeg;
    else if (format == "png")
        info.Format = ifPng;
    else if (format == "gif")
        info.Format = ifGif;
    else
        return std::nullopt;
    const QSize size = reader.size();
    info.Width = size.width();
    info.Height = size.height();
    // A GIF's pixels are palette indexes of up to 8 bits; for the others this is the depth of the
    // format Qt decodes into, told without reading the pixels.
    info.Bits = format == "gif" ? 8 : QImage::toPixelFormat(reader.imageFormat()).bitsPerPixel();
    if (info.Width <= 0 || info.Height <= 0)
        return std::nullopt;
    return info;
}

bool HasOpaquePalette(const QImage& picture)
{
    // An empty palette passes as well, so the caller tests the colour count first.
    return std::ranges::all_of(picture.colorTable(), [](QRgb entry) { return qAlpha(entry) == 255; });
}

int IndexedDepth(int bits)
{
    // Rounds up to a depth that the palette code can write: 2 becomes 4, 5 becomes 8, and anything
    // above stays at 8.
    return bits <= 1 ? 1 : bits <= 4 ? 4 : 8;
}

void Put16(QByteArray& bytes, quint16 value)
{
    char buffer[2];
    qToLittleEndian(value, buffer);
    bytes.append(buffer, 2);
}

void Put32(QByteArray& bytes, quint32 value)
{
    char buffer[4];
    qToLittleEndian(value, buffer);
    bytes.append(buffer, 4);
}

void PutIndexedRow(QByteArray& bytes, const uchar* indexes, int width, int bits, qint64 rowBytes)
{
    // An offset is kept and the pointer taken after append, which may move the bytes.
    const qsizetype start = bytes.size();
    bytes.append(rowBytes, '\0');
    auto* row = reinterpret_cast<uchar*>(bytes.data() + start);
    const int perByte = 8 / bits;
    const int mask = (1 << bits) - 1;
    for (int x = 0; x < width; ++x) {
        // The first pixel goes to the highest bits. At 4 bits, pixel 0 is shifted by 4 and pixel 1
        // by 0, so indexes 3 and 10 give the byte 0x3A. The OR relies on the row having been
        // filled with zeros.
        const int shift = 8 - bits * (x % perByte + 1);
        row[x / perByte] |= static_cast<uchar>((indexes[x] & mask) << shift);
    }
}

void PutTrueColorRow(QByteArray& bytes, const QRgb* pixels, int width, qint64 rowBytes)
{
    const qsizetype start = bytes.size();
    bytes.append(rowBytes, '\0');
    auto* row = reinterpret_cast<uchar*>(bytes.data() + start);
    for (int x = 0; x < width; ++x) {
        // Blue comes first in the file; alpha is dropped, and the bytes past 3 * width stay zero
        // as padding.
        row[3 * x] = static_cast<uchar>(qBlue(pixels[x]));
        row[3 * x + 1] = static_cast<uchar>(qGreen(pixels[x]));
        row[3 * x + 2] = static_cast<uchar>(qRed(pixels[x]));
    }
}

/// A new palette, and the entry of it that each old entry goes to.
struct TPaletteMap {
    QList<QRgb> Palette;
    // Starts as all zeros, so an old entry that is given no target goes to entry 0.
    std::array<uchar, 256> Target{};
};

/// The palette as it is; the pixels of the key colour all go to entry 0.
TPaletteMap KeyEntriesToZero(const QList<QRgb>& palette, QRgb key)
{
    // Repeats of the key stay in the palette but fall out of use. value() gives 0 past the
    // palette's end, which is never the opaque key, so such indexes stay as they are.
    TPaletteMap map{palette, {}};
    for (int i = 0; i < 256; ++i)
        map.Target[i] = palette.value(i) == key ? 0 : static_cast<uchar>(i);
    return map;
}

// Least squared distance over red, green and blue; the earliest wins a tie. The list must not be
// empty, since the result is read at once.
QRgb NearestColor(const QList<QRgb>& colors, QRgb color)
{
    return *std::ranges::min_element(colors, {}, [color](QRgb other) {
        const int red = qRed(other) - qRed(color);
        const int green = qGreen(other) - qGreen(color);
        const int blue = qBlue(other) - qBlue(color);
        return red * red + green * green + blue * blue;
    });
}

/// The key colour first, then the other colours that pixels use, in the order of their entries. Of 256 such colours
/// the one that the fewest pixels use becomes the nearest of the others.
TPaletteMap KeyFirst(const QImage& indexed, QRgb key)
{
    // Indexes past the palette read as black, as in the BMP file, whose palette is padded with it.
    QList<QRgb> palette = indexed.colorTable();
    palette.resize(256, qRgb(0, 0, 0));
    std::array<qint64, 256> uses{};
    for (int y = 0; y < indexed.height(); ++y) {
        for (const uchar index : std::span(indexed.constScanLine(y), indexed.width()))
            ++uses[index];
    }
    QList<QRgb> colors;
    QList<qint64> colorUses;
    for (int i = 0; i < 256; ++i) {
        if (uses[i] == 0 || palette[i] == key)
            continue;
        const qsizetype at = colors.indexOf(palette[i]);
        if (at >= 0) {
            colorUses[at] += uses[i];
        } else {
            colors.append(palette[i]);
            colorUses.append(uses[i]);
        }
    }
    // At most 256 colours can be collected, and the key needs a place too, so dropping one is
    // always enough: 255 others and the key fill the palette.
    std::optional<QRgb> rare;
    if (colors.size() > 255)
        rare = colors.takeAt(std::ranges::min_element(colorUses) - colorUses.begin());

    TPaletteMap map{QList<QRgb>{key} + colors, {}};
    // The new palette's colours are all different, so indexOf finds the one right place; unused
    // entries and those of the key keep target 0.
    for (int i = 0; i < 256; ++i) {
        if (uses[i] == 0 || palette[i] == key)
            continue;
        const QRgb shown = palette[i] == rare ? NearestColor(colors, *rare) : palette[i];
        map.Target[i] = static_cast<uchar>(map.Palette.indexOf(shown));
    }
    return map;
}

} // namespace

std::optional<TImageFileInfo> ImageFileInfo(const QString& path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // peek leaves the position at the start, where both parsers expect it. A file marked "BM"
    // whose headers fail is not tried any other way.
    if (file.peek(2) == "BM")
        return BmpInfo(file);
    return OtherInfo(file);
}

QString PictureFileFilter()
{
    return "Bitmap Files|*.bmp|JPEG Files|*.jpg;*.jpeg|PNG Files|*.png|GIF Files|*.gif";
}

TKitResult LoadImageFile(const QString& path, TKitBitmap& bitmap, int bits)
{
    // Done before decoding, so a BMP shorter than its headers say never reaches Qt's reader, and
    // the stored depth is known.
    const std::optional<TImageFileInfo> info = ImageFileInfo(path);
    if (!info)
        return krFailure;
    QImageReader reader(path);
    reader.setAutoTransform(false);
    const QImage picture = reader.read();
    if (picture.isNull())
        return reader.error() == QImageReader::UnknownError ? krNoMemory : krFailure;
    // A palette with any transparent entry is not kept: the picture then goes the true-colour way,
    // even with `bits` 0.
    if (bits == 0 && picture.colorCount() > 0 && HasOpaquePalette(picture)) {
        bitmap.Picture = picture.convertToFormat(QImage::Format_Indexed8);
        bitmap.Bits = IndexedDepth(std::max(info->Bits, 1));
        // The palette can hold more colours than the stored depth suggests: 20 colours at depth 1
        // go to 4, where 16 are still too few, and then to 8.
        while (bitmap.Picture.colorCount() > (1 << bitmap.Bits))
            bitmap.Bits = IndexedDepth(bitmap.Bits + 1);
    } else {
        bitmap.Picture = OpaqueOrHoles(picture);
        bitmap.Bits = 24;
    }
    return bitmap.Picture.isNull() ? krNoMemory : krSuccess;
}

QByteArray EncodeBmpAtDepth(const QImage& source, int bits)
{
    if (source.isNull())
        return {};
    const bool indexed = bits <= 8;
    const QImage picture =
        indexed ? source.convertToFormat(QImage::Format_Indexed8) : source.convertToFormat(QImage::Format_RGB32);
    const int depth = indexed ? IndexedDepth(bits) : 24;
    // The palette is always written at its full size, missing entries as black. At 4 bits that is
    // 16 entries of 4 bytes, so the pixels begin at 14 + 40 + 64 = 118.
    const int paletteSize = indexed ? 1 << depth : 0;
    const qint64 rowBytes = RowBytes(picture.width(), depth);
    const qint64 pixelsAt = FileHeaderSize + InfoHeaderSize + 4 * paletteSize;
    const qint64 fileSize = pixelsAt + rowBytes * picture.height();
    if (fileSize > std::numeric_limits<qint32>::max())
        return {};

    QByteArray bytes;
    bytes.reserve(fileSize);
    bytes.append("BM");
    Put32(bytes, static_cast<quint32>(fileSize));
    Put32(bytes, 0);
    Put32(bytes, static_cast<quint32>(pixelsAt));
    Put32(bytes, InfoHeaderSize);
    Put32(bytes, static_cast<quint32>(picture.width()));
    Put32(bytes, static_cast<quint32>(picture.height()));
    Put16(bytes, 1);
    Put16(bytes, static_cast<quint16>(depth));
    Put32(bytes, Uncompressed);
    Put32(bytes, static_cast<quint32>(rowBytes * picture.height()));
    Put32(bytes, PixelsPerMetre);
    Put32(bytes, PixelsPerMetre);
    Put32(bytes, static_cast<quint32>(paletteSize));
    Put32(bytes, 0);
    const QList<QRgb> palette = picture.colorTable();
    for (int i = 0; i < paletteSize; ++i) {
        const QRgb entry = i < palette.size() ? palette[i] : 0;
        const char quad[4] = {char(qBlue(entry)), char(qGreen(entry)), char(qRed(entry)), '\0'};
        bytes.append(quad, 4);
    }
    for (int y = picture.height() - 1; y >= 0; --y) {
        if (indexed)
            PutIndexedRow(bytes, picture.constScanLine(y), picture.width(), depth, rowBytes);
        else
            PutTrueColorRow(bytes, reinterpret_cast<const QRgb*>(picture.constScanLine(y)), picture.width(), rowBytes);
    }
    return bytes;
}

TKitResult SaveBmpFile(const QString& path, const TKitBitmap& bitmap)
{
    const QByteArray bytes = EncodeBmpAtDepth(bitmap.Picture, bitmap.Bits);
    if (bytes.isEmpty())
        return krNoMemory;
    // The new bytes replace an old file only on commit; after any failure before it the old file
    // stands.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return krFailure;
    return krSuccess;
}

TKitBitmap ReduceBitmap(const TKitBitmap& bitmap, int bits, QRgb transparent)
{
    return {ReduceColors(bitmap.Picture, bits, transparent), IndexedDepth(bits)};
}

TKitBitmap WithTransparentEntryZero(const TKitBitmap& bitmap, QRgb transparent)
{
    // QRgb values are compared whole, so a key without alpha is made opaque first: 0x00FF00FF
    // becomes 0xFFFF00FF.
    const QRgb key = transparent | 0xFF000000;
    // Most pictures are in order already: they are told by their palette alone, before any copy of their pixels.
    const QList<QRgb> own = bitmap.Picture.colorTable();
    const bool keep = !own.isEmpty() && own.front() == key;
    // Nothing to do when the key stands in entry 0 alone. If it is repeated further on, only the
    // pixels move to entry 0; any other palette is built anew.
    if (keep && std::ranges::count(own, key) == 1)
        return bitmap;
    QImage picture = bitmap.Picture.convertToFormat(QImage::Format_Indexed8);
    const TPaletteMap map = keep ? KeyEntriesToZero(own, key) : KeyFirst(picture, key);
    for (int y = 0; y < picture.height(); ++y) {
        for (uchar& index : std::span(picture.scanLine(y), picture.width()))
            index = map.Target[index];
    }
    picture.setColorTable(map.Palette);
    int bits = IndexedDepth(bitmap.Bits);
    // Sixteen used colours plus a key that was not among them make 17 entries, too many for 4
    // bits, so the depth goes to 8.
    while ((1 << bits) < map.Palette.size())
        bits = IndexedDepth(bits + 1);
    return {picture, bits};
}

TKitBitmap ReverseBitmap(const TKitBitmap& bitmap)
{
    return {bitmap.Picture.mirrored(true, false), bitmap.Bits};
}

QImage JoinSideBySide(const std::vector<QImage>& frames)
{
    if (frames.empty())
        return {};
    const int width = frames.front().width();
    const int height = frames.front().height();
    // The copy below takes width and height from the first frame, so a frame of another size would
    // be read out of bounds or leave gaps.
    if (std::ranges::any_of(frames, [&](const QImage& frame) { return frame.size() != frames.front().size(); }))
        return {};
    QImage strip(width * static_cast<int>(frames.size()), height, QImage::Format_ARGB32);
    if (strip.isNull())
        return {};
    for (size_t i = 0; i < frames.size(); ++i) {
        const QImage frame = frames[i].convertToFormat(QImage::Format_ARGB32);
        // Both sides have four bytes per pixel after the conversion. With frames 32 wide, frame 2
        // starts at byte 2 * 32 * 4 = 256 of each row.
        for (int y = 0; y < height; ++y)
            std::memcpy(strip.scanLine(y) + i * width * 4, frame.constScanLine(y), width * 4);
    }
    return strip;
}

bool ClipboardReady()
{
    if (!qGuiApp)
        return false;
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasImage();
}

std::optional<TKitBitmap> CopyFromClipboard()
{
    if (!ClipboardReady())
        return std::nullopt;
    const QImage picture = QGuiApplication::clipboard()->image();
    // An offered image may still come out empty, so the picture itself is tested too.
    if (picture.isNull() || picture.width() < 1 || picture.height() < 1)
        return std::nullopt;
    return TKitBitmap{OpaqueOrHoles(picture), 24};
}

QByteArray EncodeBmp(const QImage& picture)
{
    QBuffer buffer;
    return picture.save(&buffer, "BMP") ? buffer.data() : QByteArray();
}

QImage DecodeSimpleBmp(QByteArrayView bytes)
{
    THeaders head{};
    if (bytes.size() < qsizetype(head.size()) || bytes[0] != 'B' || bytes[1] != 'M')
        return {};
    std::memcpy(head.data(), bytes.data(), head.size());
    // Qt reads the offset as signed and never seeks back from the end of the headers and the palette.
    const qint32 pixelsAt = static_cast<qint32>(U32(head, 10));
    const quint32 headerSize = U32(head, FileHeaderSize);
    const qint32 width = static_cast<qint32>(U32(head, 18));
    const qint32 storedHeight = static_cast<qint32>(U32(head, 22));
    const int planes = U16(head, 26);
    const int bits = U16(head, 28);
    const quint32 colorsUsed = U32(head, 46);
    // Qt reads other header sizes its own way, or not at all: such files are left to it.
    if (headerSize != InfoHeaderSize || planes != 1 || (bits != 8 && bits != 24) || U32(head, 30) != Uncompressed ||
        storedHeight == std::numeric_limits<qint32>::min() || !ReadableBmpSize(width, std::abs(storedHeight), bits))
        return {};
    // The smallest 32-bit value was refused above, since its magnitude does not fit a qint32, so
    // abs is well defined here.
    const int height = std::abs(storedHeight); // Negative: stored top down.
    // A count of 0 stands for the full 256 entries; 24-bit files are read without a palette.
    const quint32 colorCount = bits == 24 ? 0 : colorsUsed == 0 ? 256 : colorsUsed;
    if (colorCount > 256)
        return {};
    const qint64 paletteAt = FileHeaderSize + InfoHeaderSize;
    // With an offset of 0 and 256 colours the pixels are taken to start at 54 + 1024 = 1078.
    const qint64 pixelsStart = std::max<qint64>(pixelsAt, paletteAt + 4 * qint64{colorCount});
    const qint64 rowBytes = RowBytes(width, bits);
    if (pixelsStart + rowBytes * height > bytes.size())
        return {};
    const auto* data = reinterpret_cast<const uchar*>(bytes.data());
    // Maps a picture row, counted from the top, to its stored place: with height 10 stored bottom
    // up, row 0 is the tenth row in the file.
    const auto row = [&](int y) { return data + pixelsStart + rowBytes * (storedHeight > 0 ? height - 1 - y : y); };
    // Qt's limit on the memory of one picture.
    QImage picture;
    if (!QImageIOHandler::allocateImage({width, height}, bits == 24 ? QImage::Format_RGB32 : QImage::Format_Indexed8,
                                        &picture))
        return {};

    if (bits == 24) {
        for (int y = 0; y < height; ++y) {
            const uchar* from = row(y);
            auto* to = reinterpret_cast<QRgb*>(picture.scanLine(y));
            for (int x = 0; x < width; ++x, from += 3)
                to[x] = qRgb(from[2], from[1], from[0]);
        }
        return picture;
    }

    QList<QRgb> palette(colorCount);
    for (quint32 i = 0; i < colorCount; ++i) {
        const uchar* quad = data + paletteAt + 4 * i;
        palette[i] = qRgb(quad[2], quad[1], quad[0]);
    }
    picture.setColorTable(palette);
    for (int y = 0; y < height; ++y) {
        const uchar* from = row(y);
        // An index past the palette is left to Qt's reader, which knows what to make of it.
        if (colorCount < 256 && std::any_of(from, from + width, [&](uchar index) { return index >= colorCount; }))
            return {};
        std::memcpy(picture.scanLine(y), from, width);
    }
    return picture;
}

QImage ReduceTo8Bits(const QImage& picture, QRgb transparent)
{
    return ReduceColors(picture, 8, transparent);
}
