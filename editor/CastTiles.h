#pragma once

#include <QImage>
#include <QSize>

class TOpenCard;
class TScene;

// The cast strip without its widgets: which cast numbers its tiles show, and what each tile shows. Cast number 0
// stands for the stage's background, n for the scene's n-th item from the back.

inline constexpr QSize CastTileSize(80, 76);
/// The part of a tile above its label.
inline constexpr QSize CastPictureSize(80, 60);

/// The cast numbers that the tiles show: consecutive, from `First`.
class TCastPaging {
public:
    /// Fits as many tiles as the strip's width takes; gives the new count.
    int Fit(int stripWidth, int leftArrowRight, int curveWidth);
    int Count() const { return TileCount; }
    int First() const { return FirstNumber; }
    int Last() const { return FirstNumber + TileCount - 1; }

    /// Shows the page on which that cast number lies, unless it is shown already. True when the page changed.
    bool ShowNumber(int number);
    /// Shows the selection's page: the first for the background, the selected item's otherwise.
    bool ScrollCast(const TOpenCard& card, bool toSelection, int number);
    /// One step of a held arrow: back (-1) or on (1) by the tile count.
    void Step(int direction, int itemCount);
    bool LeftDimmed() const { return FirstNumber == 0; }
    bool RightDimmed(int itemCount) const { return itemCount < FirstNumber + TileCount; }

private:
    int FirstNumber = 0;
    int TileCount = 0;
};

/// The pictures that tiles are made of.
struct TCastPictures {
    /// An empty square of the tile's size.
    QImage Square;
    QImage Tile;
    QImage TileSelected;
};

/// What the tile of that cast number shows in the current scene.
QImage PaintCastTile(const TOpenCard& card, int number, const TCastPictures& pictures);

/// The scene's item count as the info bar shows it.
QString ItemCountText(const TScene& scene);
