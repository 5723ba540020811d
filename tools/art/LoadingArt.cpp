#include "tools/art/ArtKit.h"

// The splash and the loading window. The loading picture keeps its lower part in the band colour from line 59 on,
// where the window continues the band to its left edge, and leaves the cells at (47, 57) to the eight frames.

namespace {

constexpr QColor Band(0xD5, 0xD5, 0xD5);
constexpr QSize LogoSize(427, 273);
constexpr QSize LoadingSize(262, 79);
constexpr int BandTop = 59;
constexpr int FrameCount = 8;
constexpr QSize CellSize(16, 10);
/// The frames begin two lines above the band.
constexpr int FrameTop = 57;
constexpr int CellGap = 4;

QFont ArtFont(int pixels, bool bold)
{
    QFont font("Liberation Sans");
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

/// A motion path with an item travelling on it and the dots of its timed events: what a card is made of.
void PaintPathMotif(QPainter& painter, const QRectF& area, double scale, const QColor& itemColor)
{
    QPainterPath path(area.bottomLeft());
    path.cubicTo(area.left() + area.width() * 0.35, area.top() - area.height() * 0.2, area.left() + area.width() * 0.55,
                 area.bottom() + area.height() * 0.3, area.right(), area.top());
    QPen dashes = RoundPen(Palette::AccentLight, 2 * scale);
    dashes.setDashPattern({2, 3});
    painter.strokePath(path, dashes);
    for (const double at : {0.2, 0.45, 0.7})
        painter.fillPath(Circle(path.pointAtPercent(at), 3.5 * scale), Palette::Active);
    const QPointF item = path.pointAtPercent(0.9);
    const QRectF face(item - QPointF(10, 10) * scale, QSizeF(20, 20) * scale);
    PaintBevel(painter, face, itemColor);
}

QImage PaintLogo()
{
    return PaintPicture(LogoSize, Palette::White, [](QPainter& painter) {
        const QRectF whole(QPointF(), LogoSize);
        painter.fillRect(QRectF(0, 0, LogoSize.width(), 150), Palette::Accent);
        painter.fillRect(QRectF(0, 150, LogoSize.width(), 3), Palette::AccentLight);
        PaintPathMotif(painter, QRectF(40, 30, 340, 90), 1.4, Palette::White);

        painter.setPen(Palette::Ink);
        painter.setFont(ArtFont(48, true));
        painter.drawText(QRectF(0, 160, LogoSize.width(), 60), Qt::AlignCenter, "Vorlanes");
        painter.setFont(ArtFont(14, false));
        painter.setPen(Palette::Body);
        painter.drawText(QRectF(0, 218, LogoSize.width(), 20), Qt::AlignCenter, "Animated banners for the web");
        painter.setFont(ArtFont(11, false));
        painter.drawText(QRectF(0, 246, LogoSize.width(), 16), Qt::AlignCenter, "Keldor Software");
        PaintOutline(painter, whole, Palette::Body);
    });
}

QImage PaintLoading()
{
    return PaintPicture(LoadingSize, Palette::White, [](QPainter& painter) {
        painter.fillRect(QRectF(0, BandTop, LoadingSize.width(), LoadingSize.height() - BandTop), Band);
        PaintPathMotif(painter, QRectF(8, 16, 30, 22), 0.7, Palette::Accent);
        painter.setPen(Palette::Ink);
        painter.setFont(ArtFont(14, true));
        painter.drawText(QRectF(47, 14, 170, 24), Qt::AlignLeft | Qt::AlignVCenter, "Loading...");
        painter.fillRect(QRectF(0, BandTop, LoadingSize.width(), 1), Palette::BodyLight);
    });
}

/// The cells of the progress picture, one of them lit; the frames cycle through them.
QImage PaintLoadingFrame(int lit)
{
    const int bandTop = BandTop - FrameTop;
    const QSize size(FrameCount * (CellSize.width() + CellGap), bandTop + 2 + CellSize.height());
    return PaintPicture(size, Band, [lit, bandTop, size](QPainter& painter) {
        painter.fillRect(QRectF(0, 0, size.width(), bandTop), Palette::White);
        painter.fillRect(QRectF(0, bandTop, size.width(), 1), Palette::BodyLight);
        for (int cell = 0; cell < FrameCount; ++cell) {
            const QRectF rect(cell * (CellSize.width() + CellGap), bandTop + 2, CellSize.width(), CellSize.height());
            const int distance = (lit - cell + FrameCount) % FrameCount;
            const QColor fill = distance == 0   ? Palette::Active
                                : distance == 1 ? Mix(Palette::Active, Palette::Face, 0.55)
                                                : Palette::Face;
            PaintBevel(painter, rect, fill);
        }
    });
}

const TArtArea Area([](TArtSet& art) {
    art.Add("logo", PaintLogo());
    art.Add("stdwin\\load\\load", PaintLoading());
    for (int frame = 1; frame <= FrameCount; ++frame)
        art.Add("stdwin\\load\\load" + QString::number(frame), PaintLoadingFrame(frame - 1));
});

} // namespace
