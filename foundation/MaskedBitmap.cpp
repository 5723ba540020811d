/*
 * Holds pictures as equally sized frames and draws them. The loaders end in AddFrames, which turns
 * the transparent colour into alpha 0 and cuts the bitmap up; drawing and hit tests then look only
 * at alpha. A loader that finds no picture falls back on LoadPlaceholder.
 */
#include "foundation/MaskedBitmap.h"

#include "foundation/Files.h"
#include "foundation/InterfaceBitmaps.h"
#include "foundation/MediaLibrary.h"
#include "foundation/Settings.h"

#include <QPainter>

#include <span>

namespace {

QImage MaskOut(const QImage& bitmap, TColor maskColor)
{
    // Going through RGB32 first drops any alpha of the source, so each pixel is opaque and can
    // equal the key, which is opaque as well. Only exact matches of the colour are masked.
    QImage masked = bitmap.convertToFormat(QImage::Format_RGB32).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QRgb key = ToQColor(maskColor).rgb();
    for (int y = 0; y < masked.height(); ++y)
        std::ranges::replace(std::span(reinterpret_cast<QRgb*>(masked.scanLine(y)), masked.width()), key, QRgb{0});
    return masked;
}

// The frame comes by value: painting detaches this copy, so the stored frame stays unwashed.
QImage Washed(QImage frame, float strength)
{
    QColor wash = ToQColor(Settings::HighlightColor);
    wash.setAlphaF(strength);
    QPainter painter(&frame);
    // SourceAtop keeps the alpha of the frame, so the wash does not show on masked parts.
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    painter.fillRect(frame.rect(), wash);
    painter.end();
    return frame;
}

} // namespace

void TMaskedBitmap::AddFrames(const QImage& bitmap, int frameWidth, int frameHeight)
{
    AddFrames(bitmap, frameWidth, frameHeight, Settings::TransparentColor);
}

void TMaskedBitmap::AddFrames(const QImage& bitmap, int frameWidth, int frameHeight, TColor maskColor)
{
    // While there are no frames the size is taken from the call; later calls are cut by the size
    // already set, whatever they pass.
    if (Images.empty())
        FrameSize = QSize(frameWidth, frameHeight);
    // An empty size would leave the loop below with a step of zero, and it would not end.
    if (FrameSize.isEmpty())
        return;
    const QImage masked = MaskOut(bitmap, maskColor);
    // Only whole frames are taken: a bitmap 100 wide with frames of 30 gives frames at 0, 30 and
    // 60, and the last 10 columns are dropped.
    for (int x = 0; x + Width() <= masked.width(); x += Width())
        Images.push_back(masked.copy(x, 0, Width(), Height()));
}

void TMaskedBitmap::LoadImage(const QString& name)
{
    QImage picture = LoadMediaBitmap(name);
    if (picture.isNull())
        picture = ReadBitmapFile(name);
    LoadFrame(picture);
}

void TMaskedBitmap::LoadMedium(const QString& reference)
{
    // LoadMediaBitmap would read an absolute path as a file, so such a reference is turned into a
    // null picture, and thus the placeholder, before it gets there.
    LoadFrame(IsAbsolutePath(reference) ? QImage() : LoadMediaBitmap(reference));
}

void TMaskedBitmap::LoadFrame(const QImage& picture)
{
    if (picture.isNull())
        LoadPlaceholder();
    else
        AddFrames(picture, picture.width(), picture.height());
}

void TMaskedBitmap::LoadStrip(const QString& folder, const QString& name, int frameCount)
{
    const QImage strip = ReadBitmapFile(FileInFolder(folder, name + ".bmp"));
    frameCount = std::max(frameCount, 1);
    const int frameWidth = strip.width() / frameCount;
    // The width is 0 for a missing file and for a strip with fewer columns than frames. A strip 11
    // wide with 4 frames has a frame width of 2; uncut, its 3 spare columns would yield a fifth
    // frame.
    if (frameWidth == 0)
        LoadPlaceholder();
    else // The columns left over at the right could otherwise add up to one more frame.
        AddFrames(strip.copy(0, 0, frameWidth * frameCount, strip.height()), frameWidth, strip.height());
}

void TMaskedBitmap::LoadPlaceholder()
{
    // This is not null even when the file is missing, since a blank picture then takes its place.
    const QImage picture = LoadInterfaceBitmap("dummy.bmp");
    AddFrames(picture, picture.width(), picture.height());
}

void TMaskedBitmap::Draw(QPainter& canvas, int x, int y, TDrawingStyle style) const
{
    DrawFrame(canvas, 0, x, y, style);
}

void TMaskedBitmap::DrawFrame(QPainter& canvas, int index, int x, int y, TDrawingStyle style) const
{
    if (!HasFrame(index))
        return;
    if (style == dsFocus || style == dsSelected)
        canvas.drawImage(x, y, Washed(Images[index], style == dsFocus ? 0.25F : 0.5F));
    else
        canvas.drawImage(x, y, Images[index]);
}

bool TMaskedBitmap::IsOpaqueAt(int index, int x, int y) const
{
    // The tests run in this order so that the pixel is read only from an existing frame and within
    // its bounds.
    return HasFrame(index) && Images[index].valid(x, y) && qAlpha(Images[index].pixel(x, y)) != 0;
}

TColor TMaskedBitmap::PixelAt(int index, int x, int y) const
{
    return IsOpaqueAt(index, x, y) ? FromQColor(Images[index].pixelColor(x, y)) : Settings::TransparentColor;
}
