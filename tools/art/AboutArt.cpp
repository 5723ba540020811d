/*
 * Paints the two logos of the about box from text and a few simple shapes. Both painters run
 * inside PaintPicture on white and take their bevels and colours from the art kit. They are called
 * from the function that the Area object registers, so nothing is painted until the registered
 * areas are run.
 */
#include "tools/art/ArtKit.h"

// The about box: the product's name above the star field and the maker's mark on the left, both on white.

namespace {

// Sized in pixels rather than points, so the text fits its fixed rectangles whatever the screen's
// resolution.
QFont ArtFont(int pixels, bool bold)
{
    QFont font("Liberation Sans");
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

/// Three lanes that a banner's items travel along, the middle one carrying an item.
void PaintLanes(QPainter& painter, const QRectF& area)
{
    const QColor colors[] = {Palette::AccentLight, Palette::Accent, Palette::Ink};
    for (int lane = 0; lane < 3; ++lane) {
        // The lanes lie at a quarter, half and three quarters of the height: for the logo's area,
        // 36 high from 6 down, at 15, 24 and 33. Each starts 6 below its line and ends 4 above it.
        const double y = area.top() + area.height() * (0.25 + 0.25 * lane);
        QPainterPath path({area.left(), y + 6});
        path.cubicTo(area.left() + area.width() * 0.4, y - 10, area.left() + area.width() * 0.6, y + 12, area.right(),
                     y - 4);
        painter.strokePath(path, RoundPen(colors[lane], 3));
    }
    // The centre of the 12 by 12 item; for the logo's area that is (47.2, 24).
    const QPointF item(area.left() + area.width() * 0.72, area.top() + area.height() * 0.5);
    PaintBevel(painter, QRectF(item - QPointF(6, 6), QSizeF(12, 12)), Palette::Active);
}

QImage PaintVorlanesLogo()
{
    return PaintPicture({290, 48}, Palette::White, [](QPainter& painter) {
        PaintLanes(painter, QRectF(4, 6, 60, 36));
        painter.setPen(Palette::Ink);
        painter.setFont(ArtFont(34, true));
        painter.drawText(QRectF(74, 0, 216, 48), Qt::AlignLeft | Qt::AlignVCenter, "Vorlanes");
    });
}

QImage PaintKeldorLogo()
{
    return PaintPicture({180, 200}, Palette::White, [](QPainter& painter) {
        const QRectF badge(40, 40, 100, 100);
        PaintBevel(painter, badge, Palette::Accent);
        // The upright, and below it one bent stroke that meets it near the middle, form a K.
        painter.strokePath(Polyline({{70, 62}, {70, 118}}), RoundPen(Palette::White, 10));
        painter.strokePath(Polyline({{112, 62}, {78, 92}, {112, 118}}), RoundPen(Palette::White, 10));
        painter.setPen(Palette::Ink);
        painter.setFont(ArtFont(18, true));
        painter.drawText(QRectF(0, 150, 180, 24), Qt::AlignCenter, "Keldor");
        painter.setPen(Palette::Body);
        painter.setFont(ArtFont(11, false));
        painter.drawText(QRectF(0, 174, 180, 16), Qt::AlignCenter, "Software");
    });
}

const TArtArea Area([](TArtSet& art) {
    art.Add("StdWin\\about\\VorlanesLogo", PaintVorlanesLogo());
    art.Add("StdWin\\about\\KeldorLogo", PaintKeldorLogo());
});

} // namespace
