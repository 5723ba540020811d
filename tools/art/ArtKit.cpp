/*
 * Draws the common button look and collects the pictures of all areas. A face is a bevel, an
 * outline around it and an optional glyph, with colours picked by the state; a dimmed face is a
 * finished resting face blended towards its background. Each TArtArea registers a function when it
 * is constructed, and PaintAll later runs these on a single TArtSet, which stores what it is given
 * as RGB32.
 */
#include "tools/art/ArtKit.h"

namespace {

constexpr double DimmedContrast = 0.4;
// On a Body background of 109, a Face of 236 dims to 160 with the contrast of 0.4 and to 185 with
// 0.6.
constexpr double DimmedCaptionFaceContrast = 0.6;

// A static inside the function exists from the first call on. The areas register during static
// initialisation, in no fixed order between source files, and a namespace-scope vector might not
// be constructed by then.
std::vector<TArtArea::TAddPictures>& Areas()
{
    static std::vector<TArtArea::TAddPictures> areas;
    return areas;
}

/// Pixel by pixel, because a translucent wash would round the background itself to another shade.
QImage Dimmed(QImage face, const QColor& background, double contrast)
{
    // A pixel of exactly the background's colour mixes to itself, so the corners still match what
    // surrounds the button.
    for (int y = 0; y < face.height(); ++y) {
        for (int x = 0; x < face.width(); ++x)
            face.setPixelColor(x, y, Mix(background, face.pixelColor(x, y), contrast));
    }
    return face;
}

QImage PaintFace(QSize size, const QColor& background, TButtonState state, const TGlyph& glyph, double dimmedContrast)
{
    const bool pressed = state == bsPressed;
    const bool active = pressed || state == bsRollOver;
    const QImage face = PaintPicture(size, background, [&](QPainter& painter) {
        const QRectF rect(QPointF(), size);
        // One pixel further in than the outline, which keeps the outer ring for itself.
        PaintBevel(painter, rect.adjusted(1, 1, -1, -1), pressed ? Palette::Panel : Palette::Face, pressed);
        PaintOutline(painter, rect, active ? Palette::Active : Palette::BodyTint);
        if (glyph) {
            painter.save();
            // Moves the glyph with the sunken face; save and restore keep the shift from reaching
            // later painting.
            if (pressed)
                painter.translate(1, 1);
            glyph(painter, active ? Palette::Active : Palette::Ink);
            painter.restore();
        }
    });
    return state == bsDimmed ? Dimmed(face, background, dimmedContrast) : face;
}

} // namespace

void PaintBevel(QPainter& painter, const QRectF& rect, const QColor& fill, bool sunken)
{
    const QColor light = Mix(fill, Qt::white, 0.7);
    const QColor dark = Mix(fill, Qt::black, 0.25);
    // Three layers, each covering most of the one before. The first stays visible for a pixel at
    // the right and bottom, the second at the left and top, so their order makes the edges.
    painter.fillPath(RoundedRect(rect, CornerRadius), sunken ? light : dark);
    painter.fillPath(RoundedRect(rect.adjusted(0, 0, -1, -1), CornerRadius - 0.5), sunken ? dark : light);
    painter.fillPath(RoundedRect(rect.adjusted(1, 1, -1, -1), CornerRadius - 1), fill);
}

void PaintOutline(QPainter& painter, const QRectF& rect, const QColor& color)
{
    // The half-pixel inset centres the one-pixel line on the outermost pixels, which keeps it
    // sharp and whole.
    painter.strokePath(RoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), CornerRadius - 0.5), QPen(color, 1));
}

QImage PaintButtonFace(QSize size, const QColor& background, TButtonState state, const TGlyph& glyph)
{
    return PaintFace(size, background, state, glyph, DimmedContrast);
}

QImage PaintCaptionFace(QSize size, const QColor& background, TButtonState state, const TGlyph& glyph)
{
    return PaintFace(size, background, state, glyph, DimmedCaptionFaceContrast);
}

void TArtSet::Add(const QString& name, const QImage& picture)
{
    Pictures.push_back({name, picture.convertToFormat(QImage::Format_RGB32)});
}

void TArtSet::AddButton(const QString& name, const std::function<QImage(TButtonState)>& paintFace)
{
    Add(name, paintFace(bsNormal));
    Add(name + 'R', paintFace(bsRollOver));
    Add(name + 'C', paintFace(bsPressed));
    Add(name + 'D', paintFace(bsDimmed));
}

void TArtSet::AddCaptionButton(const QString& name, QSize size, const QColor& background, const TGlyph& glyph)
{
    AddButton(name, [&](TButtonState state) { return PaintCaptionFace(size, background, state, glyph); });
}

TArtArea::TArtArea(TAddPictures addPictures)
{
    Areas().push_back(addPictures);
}

TArtSet TArtArea::PaintAll()
{
    TArtSet art;
    // Areas from different source files have no guaranteed order here, so one must not rely on
    // another having added its pictures.
    for (const TAddPictures addPictures : Areas())
        addPictures(art);
    return art;
}
