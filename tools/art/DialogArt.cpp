/*
 * Paints the dialog frame's background, its top and bottom curves, and the three buttons that
 * stand on the lower band. The curves are ellipses completed by rectangles, with whatever passes
 * the picture's edge clipped away. The buttons are painted on the band's colour, so they blend
 * into the curve behind them.
 */
#include "tools/art/DialogArt.h"

namespace {

/// The rise is over where the first button begins, so that faces need nothing but the band's colour behind them.
constexpr int RiseWidth = 22;

QImage PaintTopCurve()
{
    constexpr int Height = 28;
    constexpr int Flat = 8; // The title reaches a little way into the picture.
    constexpr int Fall = 30;
    return PaintPicture({Flat + Fall, Height}, Palette::Body, [](QPainter& painter) {
        // The ellipse is centred on the top edge at x 8 and falls from (38, 0) to (8, 28). The
        // rectangle fills the columns left of the centre, where the ellipse would rise again.
        painter.fillPath(Ellipse({Flat, 0}, Fall, Height), Palette::White);
        painter.fillRect(0, 0, Flat, Height, Palette::White);
    });
}

const TArtArea Area([](TArtSet& art) {
    const QColor band = Palette::StageSurround;
    art.Add("StdWin\\BackColor", PaintPicture({8, 8}, Palette::Body, [](QPainter&) {}));
    art.Add("StdWin\\TopCurve", PaintTopCurve());
    art.Add("StdWin\\BottomCurve", PaintBottomCurve({150, 35}, 19, Palette::Body, band));
    AddCurveButton(art, "StdWin\\Cancel", {67, 33}, {10, 4, 53, 23}, band);
    AddCurveButton(art, "StdWin\\Ok", {46, 37}, {0, 4, 37, 23}, band);
    AddCurveButton(art, "StdWin\\Single", {120, 42}, {9, 7, 100, 24}, band);
});

} // namespace

QImage PaintBottomCurve(QSize size, int bandTop, const QColor& background, const QColor& band)
{
    return PaintPicture(size, background, [&](QPainter& painter) {
        // With a band top of 19 the ellipse has its centre at (22, 19): it leaves the left edge at
        // row 19 and reaches the top at column 22. The two rectangles fill everything to the right
        // and below.
        painter.fillPath(Ellipse(QPointF(RiseWidth, bandTop), RiseWidth, bandTop), band);
        painter.fillRect(RiseWidth, 0, size.width(), size.height(), band);
        painter.fillRect(0, bandTop, size.width(), size.height(), band);
    });
}

void AddCurveButton(TArtSet& art, const QString& name, QSize size, const QRect& plate, const QColor& band)
{
    art.AddButton(name, [&](TButtonState state) {
        return PaintPicture(size, band, [&](QPainter& painter) {
            // The face is painted at the plate's size and then placed, so its bevel, outline and
            // dimming follow the plate and not the whole picture.
            painter.drawImage(plate.topLeft(), PaintCaptionFace(plate.size(), band, state));
        });
    });
}
