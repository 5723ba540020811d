#pragma once

#include <QImage>

/// The picture as a GIF file in which the pixels of the given colour are transparent; colours are reduced as by
/// ReduceTo8Bits. Empty when the picture is null or larger than a GIF can be.
QByteArray EncodeGif(const QImage& picture, QRgb transparent);
