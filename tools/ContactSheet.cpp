/*
 * Paints named pictures in rows on one sheet, each on a chequered ground with its name below.
 * LayOut measures with the same font that later draws the names and keeps the order of the
 * pictures, so cell i belongs to picture i.
 */
#include "tools/ContactSheet.h"

#include "tools/Painting.h"

namespace {

constexpr int SheetWidth = 1400;
constexpr int Gap = 10;
constexpr int LabelHeight = 16;

QSize ShownSize(const QImage& picture)
{
    // Small pictures are tripled: 48 x 20 is shown as 144 x 60, while one 49 wide keeps its size.
    return picture.size() * (std::max(picture.width(), picture.height()) <= 48 ? 3 : 1);
}

QImage Chequer()
{
    QImage tile(24, 24, QImage::Format_RGB32);
    tile.fill(0xA8A8A8);
    QPainter painter(&tile);
    painter.fillRect(0, 0, 12, 12, QColor(0x909090));
    painter.fillRect(12, 12, 12, 12, QColor(0x909090));
    return tile;
}

/// The cell of each picture and its label, flowing in rows.
std::vector<QRect> LayOut(const TNamedPictures& pictures, const QFontMetrics& metrics)
{
    std::vector<QRect> cells;
    QPoint next(Gap, Gap);
    int bottom = 0;
    for (const auto& [name, picture] : pictures) {
        const QSize shown = ShownSize(picture);
        const QSize size(std::max(shown.width(), metrics.horizontalAdvance(name)), shown.height() + LabelHeight);
        // A new row starts below the lowest cell so far. For a first cell wider than the sheet,
        // bottom is still 0 and the position stays the same.
        if (next.x() + size.width() > SheetWidth)
            next = QPoint(Gap, bottom + Gap);
        cells.emplace_back(next, size);
        bottom = std::max(bottom, cells.back().bottom());
        next.rx() += size.width() + Gap;
    }
    return cells;
}

} // namespace

QImage PaintContactSheet(const TNamedPictures& pictures)
{
    QFont font("Liberation Sans");
    font.setPixelSize(10);
    const std::vector<QRect> cells = LayOut(pictures, QFontMetrics(font));
    // Starts at the full width and grows with the cells, so a picture wider than the sheet widens
    // it, and an empty list still gives a valid image.
    QRect bounds(0, 0, SheetWidth, 1);
    for (const QRect& cell : cells)
        bounds |= cell;

    QImage sheet(bounds.size() + QSize(Gap, Gap), QImage::Format_RGB32);
    sheet.fill(0xEEEEEE);
    const QBrush ground(Chequer());
    QPainter painter(&sheet);
    painter.setFont(font);
    for (size_t i = 0; i < cells.size(); ++i) {
        const QRect place(cells[i].topLeft(), ShownSize(pictures[i].Picture));
        painter.fillRect(place, ground);
        painter.drawImage(place, WithoutKey(pictures[i].Picture));
        painter.drawText(cells[i], Qt::AlignLeft | Qt::AlignBottom, pictures[i].Name);
    }
    return sheet;
}
