#pragma once

#include <QImage>

/// The picture as a BMP file, with its palette when it has one; empty for a null picture.
QByteArray EncodeBmp(const QImage& picture);

/// The picture with a palette of at most 256 colours. Entry 0 is the transparent colour and is used by exactly the
/// pixels that had it. Up to 255 other colours are kept as they are; more are approximated, with error diffusion.
QImage ReduceTo8Bits(const QImage& picture, QRgb transparent);
