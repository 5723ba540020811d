#pragma once

#include "foundation/BaseObject.h"
#include "foundation/Colors.h"

#include <QImage>

#include <vector>

class QPainter;

enum TDrawingStyle {
    dsFocus,    ///< Lightly washed with the highlight colour.
    dsSelected, ///< Strongly washed with it.
    dsNormal,
    dsTransparent ///< The same as dsNormal: the masked parts are never drawn.
};

/// Frames of one size whose transparent colour is masked out.
class TMaskedBitmap : public TBaseObject {
public:
    QString ClassName() const override { return "TMaskedBitmap"; }

    /// Cuts the bitmap into frames from the left, masking the `TransparentColor` setting.
    /// The first call fixes the frame size.
    void AddFrames(const QImage& bitmap, int frameWidth, int frameHeight);
    void AddFrames(const QImage& bitmap, int frameWidth, int frameHeight, TColor maskColor);

    /// One frame from a media reference or a file; the placeholder when there is no such picture.
    void LoadImage(const QString& name);
    /// One frame of a library medium, never of a file; the placeholder when the libraries have no such picture.
    void LoadMedium(const QString& reference);
    /// The frames of the strip folder + name + ".bmp"; the placeholder when it gives none.
    void LoadStrip(const QString& folder, const QString& name, int frameCount);
    void LoadPlaceholder();

    int Width() const { return FrameSize.width(); }
    int Height() const { return FrameSize.height(); }
    int FrameCount() const { return static_cast<int>(Images.size()); }

    void Draw(QPainter& canvas, int x, int y, TDrawingStyle style = dsNormal) const;
    void DrawFrame(QPainter& canvas, int index, int x, int y, TDrawingStyle style = dsNormal) const;

    /// Whether the frame has a pixel there that is not masked out.
    bool IsOpaqueAt(int index, int x, int y) const;
    /// Masked pixels, and those outside the frame, read as the `TransparentColor` setting.
    TColor PixelAt(int index, int x, int y) const;

private:
    /// The picture as one frame, or the placeholder when it is null.
    void LoadFrame(const QImage& picture);
    bool HasFrame(int index) const { return index >= 0 && index < FrameCount(); }

    QSize FrameSize{0, 0};
    std::vector<QImage> Images;
};
