/*
 * Works out which cast numbers the strip shows and paints their tiles. A tile for the background
 * or an item starts as a copy of the empty square, then gets the plain or selected tile picture,
 * its thumbnail and last its label. TCastPaging keeps just a first number and a tile count, and
 * Fit must have set the count before ShowNumber divides by it.
 */
#include "editor/CastTiles.h"

#include "editor/OpenCard.h"
#include "foundation/Fonts.h"
#include "foundation/Settings.h"

#include <QPainter>

namespace {

constexpr TColor SelectedLabelColor = 0x0000FF;
constexpr TColor LabelColor = 0x000000;
constexpr TColor SelectedBandColor = 0x04FDAE;
constexpr TColor BandColor = 0xFFFFFF;
constexpr TColor TextThumbnailFill = 0xBFBFBF;
constexpr QRect LabelBand(1, 60, 78, 15);
/// The stage's picture on the background's tile.
constexpr QRect StageThumbnail(2, 2, 76, 56);
/// The masked thumbnail keeps this much of the picture area, and lands this far in.
constexpr QSize ThumbnailCell(76, 56);
constexpr QPoint ThumbnailPlace(2, 2);

void DrawLabel(QPainter& painter, const QString& label, bool selected, int top)
{
    painter.fillRect(LabelBand, ToQColor(selected ? SelectedBandColor : BandColor));
    painter.setFont(InterfaceFont(11));
    painter.setPen(ToQColor(selected ? SelectedLabelColor : LabelColor));
    // QRect's right() and bottom() are the last pixels inside, here 78 and 74. The room is thus 76
    // wide, and 15 high for a top of 60 or 14 for a top of 61, so it ends with the band.
    const QRect room(2, top, LabelBand.right() - 2, LabelBand.bottom() - top + 1);
    // A name too long for its tile ends in an ellipsis rather than in half a letter.
    const QString shown = painter.fontMetrics().elidedText(label, Qt::ElideRight, room.width());
    painter.drawText(room, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, shown);
}

/// Where a thumbnail of that size goes in the picture area: unscaled when it fits, else scaled to fit.
QRect ThumbnailRect(QSize size)
{
    const int width = CastPictureSize.width();
    const int height = CastPictureSize.height();
    if (size.width() <= width && size.height() <= height)
        return {(width - size.width() - 2) / 2, (height - size.height() - 2) / 2, size.width(), size.height()};
    // A wide picture takes the full width, any other the full height, and the second side follows
    // in whole pixels. A size of 160 x 80 gives w = 80 and h = 40, so left is 1 and top is 11.
    int w = width;
    int h = height;
    if (size.width() > size.height())
        h = width * size.height() / size.width();
    else
        w = size.width() * height / size.height();
    const int left = (width - w) / 2 + 1;
    const int top = (height - h) / 2 + 1;
    // Both corners count as inside, so the result is w - 3 wide and h - 4 high: 77 x 36 for the 80
    // x 40 above.
    return QRect(QPoint(left, top), QPoint(left + w - 3 - 1, top + h - 4 - 1));
}

QImage PaintBackgroundTile(const TOpenCard& card, const TCastPictures& pictures)
{
    QImage tile = pictures.Square.copy();
    QPainter painter(&tile);
    const bool selected = !card.SelItem && card.SelPart == spBackground;
    painter.drawImage(0, 0, selected ? pictures.TileSelected : pictures.Tile);
    // At least one pixel each way, because a QPainter cannot paint on an image without pixels.
    QImage stage(std::max(card.GetStageWidth(), 1), std::max(card.GetStageHeight(), 1), QImage::Format_RGB32);
    stage.fill(ToQColor(card.CurStage->Color));
    {
        // The block ends this painter before the stage picture is drawn onto the tile.
        QPainter stagePainter(&stage);
        card.CurStage->Draw(stagePainter);
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(StageThumbnail, stage);
    DrawLabel(painter, "Background", selected, 61);
    return tile;
}

QImage PaintItemTile(const TOpenCard& card, int number, const TCastPictures& pictures)
{
    // Cast numbers count items from 1, GetItem from 0.
    const TItemBase& item = *card.GetItem(number - 1);
    const TGfxItemBase& graphic = *item.CurGraphic;
    const bool selected = card.SelItem == &item;
    const QColor fill = ToQColor(graphic.ClassDesc() == "Text" ? TextThumbnailFill : Settings::TransparentColor);

    const TRect bounds = graphic.GetPreviewRect();
    QImage thumbnail(std::max(bounds.Width(), 1), std::max(bounds.Height(), 1), QImage::Format_RGB32);
    thumbnail.fill(fill);
    {
        QPainter painter(&thumbnail);
        // Drawn from the image's own corner, wherever the preview rectangle lies.
        graphic.DrawPreview(painter, {0, 0, bounds.Width(), bounds.Height()});
    }

    QImage working(CastPictureSize, QImage::Format_RGB32);
    working.fill(fill);
    {
        // Not smoothed: a blend with the fill colour would leave a fringe around the thumbnail.
        QPainter painter(&working);
        painter.drawImage(ThumbnailRect(thumbnail.size()), thumbnail);
    }
    // The fill colour is what shows the tile's background through the thumbnail.
    QImage masked = working.copy(QRect(QPoint(), ThumbnailCell)).convertToFormat(QImage::Format_ARGB32);
    // The key is the fill colour, so pixels of the graphic that have exactly this colour turn
    // transparent too.
    const QRgb key = fill.rgb();
    for (int y = 0; y < masked.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(masked.scanLine(y));
        for (int x = 0; x < masked.width(); ++x) {
            // The key is opaque, so the pixel's alpha is forced to 255 before the two are
            // compared. A value of 0 is a fully transparent pixel.
            if ((row[x] | 0xFF000000) == key)
                row[x] = 0;
        }
    }

    QImage tile = pictures.Square.copy();
    QPainter painter(&tile);
    painter.drawImage(0, 0, selected ? pictures.TileSelected : pictures.Tile);
    painter.drawImage(ThumbnailPlace, masked);
    DrawLabel(painter, QString("%1: %2").arg(number).arg(item.Name), selected, 60);
    return tile;
}

} // namespace

int TCastPaging::Fit(int stripWidth, int leftArrowRight, int curveWidth)
{
    // With a strip of 700, an arrow ending at 30 and a curve of 40, 640 / 80 gives 8 tiles. At
    // least one tile is kept however narrow the strip, since ShowNumber divides by the count.
    TileCount = std::max((stripWidth - leftArrowRight - curveWidth + 10) / CastTileSize.width(), 1);
    return TileCount;
}

bool TCastPaging::ShowNumber(int number)
{
    if (number >= FirstNumber && number <= Last())
        return false;
    // Pages begin at multiples of the tile count: with 8 tiles, number 19 gives 19 / 8 * 8 = 16,
    // and the strip shows 16 to 23.
    FirstNumber = number / TileCount * TileCount;
    return true;
}

bool TCastPaging::ScrollCast(const TOpenCard& card, bool toSelection, int number)
{
    // exchange() goes to the first page and gives the old first number, so the result is true only
    // if the strip stood elsewhere.
    if (!card.SelItem && card.SelPart == spBackground && !toSelection)
        return std::exchange(FirstNumber, 0) != 0;
    if (card.SelItem || !toSelection)
        return ShowNumber(toSelection ? card.CurScene->IndexOf(card.SelItem) + 1 : number);
    return false;
}

void TCastPaging::Step(int direction, int itemCount)
{
    // Going back stops at 0 even if Fit has changed the count since: from 5 with 8 tiles it lands
    // on 0, not on -3.
    if (direction < 0)
        FirstNumber = std::max(FirstNumber - TileCount, 0);
    else if (FirstNumber < itemCount)
        FirstNumber += TileCount;
}

QImage PaintCastTile(const TOpenCard& card, int number, const TCastPictures& pictures)
{
    if (number == 0)
        return PaintBackgroundTile(card, pictures);
    if (number <= card.GetItemCount())
        return PaintItemTile(card, number, pictures);
    // With 3 items, the tiles from number 4 on get the bare square.
    return pictures.Square;
}

QString ItemCountText(const TScene& scene)
{
    const qsizetype count = scene.Items.size();
    return QString::number(count) + (count == 1 ? " item in scene " : " items in scene ");
}
