#include "tools/art/ArtKit.h"

// The text dialog: the style and alignment buttons (26 by 26, the centre and right ones 25 wide) on the dialog body,
// and the sunken plate behind the font and size boxes.

namespace {

void PaintBold(QPainter& painter, const QColor& ink)
{
    // A heavy "B": the stem and two bowls, the lower one wider.
    QPainterPath letter({9, 6});
    letter.lineTo(14, 6);
    letter.cubicTo(19, 6, 19, 12.5, 14, 12.5);
    letter.lineTo(9, 12.5);
    letter.moveTo(9, 12.5);
    letter.lineTo(15, 12.5);
    letter.cubicTo(20.5, 12.5, 20.5, 20, 15, 20);
    letter.lineTo(9, 20);
    letter.closeSubpath();
    painter.strokePath(letter, RoundPen(ink, 2.6));
    painter.fillRect(QRectF(7.7, 4.7, 2.6, 16.6), ink);
}

void PaintItalic(QPainter& painter, const QColor& ink)
{
    painter.strokePath(Polyline({{15, 6}, {11, 20}}), RoundPen(ink, 2.4));
    painter.strokePath(Polyline({{12, 6}, {18, 6}}), RoundPen(ink, 2));
    painter.strokePath(Polyline({{8, 20}, {14, 20}}), RoundPen(ink, 2));
}

/// Four lines of text, as long as the alignment leaves them, placed by `place` from their length.
TGlyph Lines(const std::function<double(double length)>& place)
{
    return [place](QPainter& painter, const QColor& ink) {
        const double lengths[] = {12, 8, 12, 6};
        for (int line = 0; line < 4; ++line)
            painter.fillRect(QRectF(place(lengths[line]), 7 + 4 * line, lengths[line], 2), ink);
    };
}

QImage PaintFontNameSize()
{
    // Wide enough for "Times New Roman" in the font box.
    return PaintPicture({171, 27}, Palette::Body,
                        [](QPainter& painter) { PaintBevel(painter, QRectF(0, 0, 171, 27), Palette::BodyTint, true); });
}

const TArtArea Area([](TArtSet& art) {
    const QString folder = "StdWin\\Text\\";
    const std::tuple<QString, int, TGlyph> buttons[] = {
        {"Bold", 26, PaintBold},
        {"Italic", 26, PaintItalic},
        {"AlignLeft", 26, Lines([](double) { return 7.0; })},
        {"AlignCenter", 25, Lines([](double length) { return (25 - length) / 2; })},
        {"AlignRight", 25, Lines([](double length) { return 18 - length; })},
    };
    for (const auto& [name, width, glyph] : buttons) {
        art.AddButton(folder + name, [&](TButtonState state) {
            return PaintButtonFace({width, 26}, Palette::Body, state, glyph);
        });
    }
    art.Add(folder + "FontNameSize", PaintFontNameSize());
});

} // namespace
