#pragma once

#include "editor/CastTiles.h"
#include "foundation/ui/Gadgets.h"

#include <QTimer>

class TMainMenu;
class TOpenCard;
class TStageMouse;

/// One square of the cast strip; its Tag is the cast number that it shows.
class TCastTile final : public QWidget {
public:
    explicit TCastTile(QWidget* parent);

    void SetPicture(const QImage& picture);

    int Tag = 0;

    std::function<void()> OnClick = [] {};
    std::function<void()> OnDblClick = [] {};
    /// A press of the right button alone, with the point in the tile.
    std::function<void(QPoint)> OnRightPress = [](QPoint) {};

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QImage Picture;
    bool LeftHeld = false;
};

/// The row of tiles with the stage's background and the scene's items, and the two arrows that page it.
class TCastStrip final : public TClearPanel {
public:
    TCastStrip(TOpenCard& card, TStageMouse& mouse, TMainMenu& menu, QWidget* parent);

    /// Makes as many tiles as the width takes.
    void InitCastList();
    void RedrawCastList();
    /// Pages to the selection, or to a cast number.
    void ScrollCast(bool toSelection, int number = 0);
    void UpdateCastBtns();

    void CastItemClick(int number);
    void CastItemDblClick(int number);
    void CastItemRightPress(TCastTile* tile, QPoint point);

    const std::vector<TCastTile*>& Tiles() const { return CastTiles; }
    TCastPaging Paging;
    TBmpButton* BtnCastLeft;
    TBmpButton* BtnCastRight;
    QTimer CastItemsScrollTimer;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    TBmpButton* AddArrow(const char* name, const QString& face, int tag, int helpContext);
    void BtnCastMouseDown();
    void CastItemsScrollTimerTimer();
    /// Numbers the tiles from the page start.
    void NumberTiles();

    TOpenCard& Card;
    TStageMouse& Mouse;
    TMainMenu& Menu;
    TCastPictures Pictures;
    QImage CastCurve;
    QImage CastLine;
    std::vector<TCastTile*> CastTiles;
    int ScrollStep = 0;
    /// The scene that the tiles showed last.
    const TScene* ShownScene = nullptr;
};
