#pragma once

#include <QImage>

/// The picture as a GIF file in which the pixels of the given colour are transparent; colours are reduced as by
/// ReduceTo8Bits. Empty when the picture is null or larger than a GIF can be.
QByteArray EncodeGif(const QImage& picture, QRgb transparent);

/// A picture with a palette as a GIF file with the same palette and pixels, palette entry 0 transparent. Empty when
/// the picture has no palette or is larger than a GIF can be.
QByteArray EncodeIndexedGif(const QImage& picture);

/// Converts a BMP file into a GIF file, as the export asks of the GIF library. The three colour words carry the
/// transparent colour's blue, green and red parts in their low bytes. A picture with a palette keeps it, and its
/// entry 0, which a card's pictures keep for the transparent colour, becomes transparent; any other picture is
/// reduced with the colour of the words made transparent. False when the BMP cannot be read or the GIF written.
bool ConvertBmpToGifFile(const QString& bmpFile, const QString& gifFile, quint32 blueWord, quint32 greenWord,
                         quint32 redWord, quint32 reserved);
