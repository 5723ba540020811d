#include "tools/art/DialogArt.h"

namespace {

const QString Folder = "StdWin\\Magazine\\";

/// A magnifying glass at the left of the library button.
void PaintMagnifier(QPainter& painter, const QColor& ink)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ink, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(17, 18), 7, 7);
    painter.setPen(QPen(ink, 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(22, 23), QPointF(28, 29));
}

/// The body behind a magazine's list, with the list sunk into it and a panel for the entry's picture and info.
QImage PaintMagazineBack(QSize size, const QRect& list, const QRect& details)
{
    return PaintPicture(size, Palette::Body, [&](QPainter& painter) {
        PaintBevel(painter, details, Palette::BodyTint);
        PaintBevel(painter, list.adjusted(-4, -4, 4, 4), Palette::BodyLight, true);
        painter.fillRect(list, Palette::White);
    });
}

const TArtArea Area([](TArtSet& art) {
    const QColor band = Palette::StageSurround;
    art.Add(Folder + "BottomCurveWide", PaintBottomCurve({200, 35}, 4, Palette::Body, band));
    AddCurveButton(art, Folder + "Insert", {78, 31}, {4, 3, 70, 25}, band);
    AddCurveButton(art, Folder + "MagCancel", {66, 31}, {4, 3, 58, 25}, band);
    // The list box lies at (28, 64) in both windows, 160 by 270; the pictures are drawn at (0, 40) and (-1, 44).
    art.Add(Folder + "MagazineBg", PaintMagazineBack({339, 340}, {28, 24, 160, 270}, {206, 10, 128, 150}));
    art.Add(Folder + "ImgMagBg", PaintMagazineBack({369, 336}, {29, 20, 160, 270}, {218, 6, 146, 150}));
    art.AddCaptionButton(Folder + "Import", {73, 29}, Palette::Body);
    art.AddCaptionButton(Folder + "Paste", {73, 29}, Palette::Body);
    art.AddCaptionButton(Folder + "Search", {161, 42}, Palette::Body, PaintMagnifier);
    art.AddCaptionButton("StdWin\\ShortButton", {78, 29}, Palette::Body);
    art.AddCaptionButton("StdWin\\LongButton", {121, 25}, Palette::Body);
});

} // namespace
