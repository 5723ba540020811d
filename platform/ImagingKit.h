#pragma once

#include "platform/ColorReducer.h"

#include <QImage>

#include <optional>

// The imaging kit: picture files read through Qt's readers, written as BMP files of exactly the depth asked for.

/// File-format codes of the kit.
enum TImageFormatCode { ifGif = 2, ifBmp = 6, ifJpeg = 10, ifOs2Bmp = 14, ifPng = 75 };

/// What a picture file holds, without reading its pixels.
struct TImageFileInfo {
    int Format = 0;
    int Width = 0;
    int Height = 0;
    int Bits = 0; ///< Per pixel, as stored.
    qint64 SizeOnDisk = 0;
};

/// Nothing for a file that is missing, of no format the kit reads, or shorter than its header says.
std::optional<TImageFileInfo> ImageFileInfo(const QString& path);

/// The formats the kit reads as entries of an open dialog's filter: "Bitmap Files|*.bmp|JPEG Files|*.jpg;*.jpeg|...".
QString PictureFileFilter();

/// A picture as the kit holds it. A picture of at most 8 bits is Indexed8 with its palette; a deeper one is ARGB32,
/// every pixel either opaque or fully transparent.
struct TKitBitmap {
    QImage Picture;
    int Bits = 0;

    int Width() const { return Picture.width(); }
    int Height() const { return Picture.height(); }
};

enum TKitResult { krSuccess = 1, krFailure = 0, krNoMemory = -1 };

/// Reads a picture file at its own depth (`bits` 0) or as true colour (`bits` 24). Alpha below half is transparent.
TKitResult LoadImageFile(const QString& path, TKitBitmap& bitmap, int bits);
/// Writes a Windows BMP of the bitmap's depth: 1, 4 or 8 bits with its palette, else 24 bits.
TKitResult SaveBmpFile(const QString& path, const TKitBitmap& bitmap);
/// The BMP file's bytes, as SaveBmpFile writes them.
QByteArray EncodeBmpAtDepth(const QImage& picture, int bits);

/// The bitmap at 1, 4 or 8 bits with the transparent colour as palette entry 0 (see ReduceColors).
TKitBitmap ReduceBitmap(const TKitBitmap& bitmap, int bits, QRgb transparent);
/// A bitmap of at most 8 bits whose pixels of the transparent colour, and only those, use palette entry 0, which holds
/// that colour. A palette that begins with it stays. Any other is remapped: the transparent colour first, then the
/// other colours that pixels use, in their order, at the bitmap's depth or the next that holds them all. Of 256 such
/// colours the one that the fewest pixels use becomes its nearest neighbour.
TKitBitmap WithTransparentEntryZero(const TKitBitmap& bitmap, QRgb transparent);
/// Mirrored left to right.
TKitBitmap ReverseBitmap(const TKitBitmap& bitmap);
/// True-colour pictures of one size side by side, from the left, in the order given.
QImage JoinSideBySide(const std::vector<QImage>& frames);

/// Whether the clipboard holds a picture.
bool ClipboardReady();
/// The clipboard's picture as true colour; none when it holds no picture.
std::optional<TKitBitmap> CopyFromClipboard();

/// The picture as a BMP file, with its palette when it has one; empty for a null picture.
QByteArray EncodeBmp(const QImage& picture);

/// The picture of an uncompressed 8- or 24-bit BMP file with the usual 40-byte info header read straight from its
/// bytes, as Qt's reader would read it (Indexed8 with the file's palette, or RGB32); null for any other file, which is
/// then left to Qt's reader. Saves loading the image plug-ins at the start.
QImage DecodeSimpleBmp(QByteArrayView bytes);

/// The picture with a palette of at most 256 colours (ReduceColors at 8 bits).
QImage ReduceTo8Bits(const QImage& picture, QRgb transparent);
