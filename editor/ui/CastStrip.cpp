/*
 * A strip of tiles that shows the current scene's items a page at a time, with arrows to turn the
 * pages. Number 0 stands for the background and number n for item n - 1. Paging holds the first
 * number and the tile count, NumberTiles writes the numbers into the tags, and RedrawCastList
 * paints by tag, so the tags must be renewed whenever the page moves. Clicks on a tile carry its
 * tag to the card's selection, after which the stage and the property panels are updated.
 */
#include "editor/ui/CastStrip.h"

#include "editor/OpenCard.h"
#include "editor/StageMouse.h"
#include "editor/StagePopups.h"
#include "editor/ui/MainMenu.h"
#include "foundation/Messages.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

namespace {

const QString Faces = QStringLiteral("LowerToolPanel\\");
constexpr int TileTop = 14;
constexpr int ArrowLeft = 4;
constexpr int FirstScrollInterval = 150;
constexpr int ScrollSpeedUp = 50;
/// Where a pop-up opens, from the pointer.
constexpr QPoint PopupOffset(2, 5);

} // namespace

TCastTile::TCastTile(QWidget* parent) : QWidget(parent)
{
    setFixedSize(CastTileSize);
    setMouseTracking(true);
    // Qt then does not clear the tile before painting, which avoids flicker but leaves the whole
    // area to the picture.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TCastTile::SetPicture(const QImage& picture)
{
    Picture = picture;
    update();
}

void TCastTile::paintEvent(QPaintEvent*)
{
    QPainter(this).drawImage(0, 0, Picture);
}

// Another button pressed while the left one is held clears LeftHeld, so the later release is no
// click. A right press counts only when no other button and none of the three modifier keys is
// down.
void TCastTile::mousePressEvent(QMouseEvent* event)
{
    LeftHeld = event->button() == Qt::LeftButton;
    if (event->button() == Qt::RightButton && event->buttons() == Qt::RightButton &&
        !(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)))
        OnRightPress(event->pos());
}

// The flag is cleared even if the pointer has left the tile. The second release of a double click
// finds it already false, as the double click event does not set it, so OnClick is not called
// twice.
void TCastTile::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && std::exchange(LeftHeld, false) && rect().contains(event->pos()))
        OnClick();
}

void TCastTile::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        OnDblClick();
}

TCastStrip::TCastStrip(TOpenCard& card, TStageMouse& mouse, TMainMenu& menu, QWidget* parent)
    : TClearPanel(parent), Card(card), Mouse(mouse), Menu(menu)
{
    setObjectName("CastPanel");
    setFixedHeight(90);
    // The pictures of CreateCastBmp.
    Pictures.Square = LoadInterfaceBitmap("LowerToolPanel\\Square.bmp").convertToFormat(QImage::Format_RGB32);
    Pictures.Tile = LoadInterfaceBitmap("LowerToolPanel\\SquareFilled.bmp");
    Pictures.TileSelected = LoadInterfaceBitmap("LowerToolPanel\\SquareFilledSelected.Bmp");
    CastCurve = LoadInterfaceBitmap("LowerToolPanel\\CastCurve.Bmp");
    CastLine = LoadInterfaceBitmap("LowerToolPanel\\CastLine.Bmp");

    // The tag is the direction, -1 or 1, that is handed to Paging.Step.
    BtnCastLeft = AddArrow("BtnCastLeft", "LeftArrow", -1, 2950);
    BtnCastRight = AddArrow("BtnCastRight", "RightArrow", 1, 2970);
    CastItemsScrollTimer.callOnTimeout(this, [this] { RunGuarded([this] { CastItemsScrollTimerTimer(); }); });
}

TBmpButton* TCastStrip::AddArrow(const char* name, const QString& face, int tag, int helpContext)
{
    auto* button = new TBmpButton(this);
    button->setObjectName(name);
    button->SetFaces(Faces + face);
    button->Tag = tag;
    button->HelpContext = helpContext;
    connect(button, &TBmpButton::OnHint, this, [this, button] { Card.View.ShowHint(button->HintId()); });
    connect(button, &TBmpButton::OnMouseDown, this, [this] {
        window()->setFocus();
        BtnCastMouseDown();
    });
    connect(button, &TBmpButton::OnMouseUp, this, [this] {
        CastItemsScrollTimer.stop();
        UpdateCastBtns();
    });
    return button;
}

void TCastStrip::resizeEvent(QResizeEvent* event)
{
    TClearPanel::resizeEvent(event);
    InitCastList();
}

void TCastStrip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The curve starts one pixel further right than its width asks, so its last column falls
    // outside. At width 800 and a curve of 100 it starts at 701.
    const int curveLeft = width() - CastCurve.width() + 1;
    painter.drawImage(QRect(0, 0, curveLeft, CastLine.height()), CastLine);
    painter.drawImage(curveLeft, 0, CastCurve);
}

// Fits the number of tiles to the width. Tiles that still fit are kept; only the end of the row
// grows or shrinks.
void TCastStrip::InitCastList()
{
    const int count = Paging.Fit(width(), ArrowLeft + BtnCastLeft->width(), CastCurve.width());
    BtnCastLeft->move(ArrowLeft, TileTop + (CastTileSize.height() - BtnCastLeft->height()) / 2);
    BtnCastRight->move(width() - CastCurve.width() + (CastCurve.width() - BtnCastRight->width()) / 2 + 4,
                       BtnCastLeft->y());
    while (static_cast<int>(CastTiles.size()) > count) {
        delete CastTiles.back();
        CastTiles.pop_back();
    }
    while (static_cast<int>(CastTiles.size()) < count) {
        auto* tile = new TCastTile(this);
        // QRect::right() is the last column inside, so the first tile begins just after the arrow,
        // while each later one overlaps its neighbour by a pixel.
        const int left = CastTiles.empty() ? BtnCastLeft->geometry().right() + 1 : CastTiles.back()->geometry().right();
        tile->move(left, TileTop);
        tile->setObjectName("CastTile");
        // The tag is read when the click comes, not now, so renumbering the tiles is enough to
        // page.
        tile->OnClick = [this, tile] { RunGuarded([&] { CastItemClick(tile->Tag); }); };
        tile->OnDblClick = [this, tile] { RunGuarded([&] { CastItemDblClick(tile->Tag); }); };
        tile->OnRightPress = [this, tile](QPoint point) { RunGuarded([&] { CastItemRightPress(tile, point); }); };
        tile->show();
        CastTiles.push_back(tile);
    }
    // A page starts at a multiple of the tile count.
    Paging.ShowNumber(Paging.First());
    NumberTiles();
    RedrawCastList();
}

// With a first number of 10, the third tile gets 12.
void TCastStrip::NumberTiles()
{
    for (int position = 0; position < static_cast<int>(CastTiles.size()); ++position)
        CastTiles[position]->Tag = Paging.First() + position;
}

void TCastStrip::RedrawCastList()
{
    if (!Card.CurScene || CastTiles.empty())
        return;
    const int count = Card.GetItemCount();
    // The exchange remembers the scene and tells whether it is a new one. A new scene too short to
    // reach the end of the page is shown from the start.
    if (std::exchange(ShownScene, Card.CurScene) != Card.CurScene && count < Paging.Last())
        Paging.ScrollCast(Card, false, 0);
    else if (count < Paging.First()) // Items were deleted.
        Paging.ScrollCast(Card, false, std::max(0, count + 2 - Paging.Count()));
    NumberTiles();
    for (TCastTile* tile : CastTiles)
        tile->SetPicture(PaintCastTile(Card, tile->Tag, Pictures));
    // The panel is looked up by name in the window and the text is set as a property, so the strip
    // needs neither its type nor its presence.
    if (auto* itemPanel = window()->findChild<QWidget*>("ItemPanel"))
        itemPanel->setProperty("text", ItemCountText(*Card.CurScene));
    UpdateCastBtns();
}

void TCastStrip::ScrollCast(bool toSelection, int number)
{
    if (Paging.ScrollCast(Card, toSelection, number))
        RedrawCastList();
    // Needed even when the page has not moved, as the editing state may have changed.
    UpdateCastBtns();
}

void TCastStrip::UpdateCastBtns()
{
    const bool ready = Card.CurScene && !CastTiles.empty();
    const bool editing = Card.IsEditing();
    // Paging and the item count are asked only when there is a scene with tiles and the card is
    // being edited.
    BtnCastLeft->SetDimmed(!ready || !editing || Paging.LeftDimmed());
    BtnCastRight->SetDimmed(!ready || !editing || Paging.RightDimmed(Card.GetItemCount()));
}

void TCastStrip::BtnCastMouseDown()
{
    CastItemsScrollTimer.setInterval(FirstScrollInterval);
    // Started before the first step, since that step may stop the timer at the end of the list or
    // shorten its interval.
    CastItemsScrollTimer.start();
    ScrollStep = Paging.Count();
    CastItemsScrollTimerTimer();
}

// Turns one page and speeds up while an arrow is held. The press itself turns the first page and
// cuts 150 to 100 ms; the next steps set 50 and then 1, where it stays.
void TCastStrip::CastItemsScrollTimerTimer()
{
    const TBmpButton* held = BtnCastLeft->Pressed() ? BtnCastLeft : BtnCastRight->Pressed() ? BtnCastRight : nullptr;
    if (!held || held->Dimmed()) {
        CastItemsScrollTimer.stop();
        UpdateCastBtns();
        return;
    }
    Paging.Step(held->Tag, Card.GetItemCount());
    NumberTiles();
    RedrawCastList();
    // RedrawCastList has just set the dimming again, so this sees whether the new page is the last
    // one in that direction.
    if (held->Dimmed()) // The end of the list: nothing more to page.
        return CastItemsScrollTimer.stop();
    const int interval = CastItemsScrollTimer.interval() - ScrollSpeedUp;
    CastItemsScrollTimer.setInterval(interval <= 0 ? 1 : interval);
}

// With 5 items, number 5 selects the item at index 4 and number 6, an empty tile, clears the
// selection. SelPart is set after SelectItem, so that it has the last word.
void TCastStrip::CastItemClick(int number)
{
    if (!Card.IsEditing())
        return;
    window()->setFocus();
    if (number == 0) {
        Card.SelectItem(nullptr);
        Card.SelPart = spBackground;
    } else if (number <= Card.GetItemCount()) {
        Card.SelectItem(Card.GetItem(number - 1));
        Card.SelPart = spPicture;
        Card.SelIndex = 0;
        Card.View.ScrollStage();
    } else {
        Card.Deselect();
    }
    Card.UpdateStage();
    Card.View.UpdatePropPanels();
}

// The first click of the pair has already made the selection, so this only acts on it: an item is
// replaced, and the background gets the same double click as on the stage.
void TCastStrip::CastItemDblClick(int number)
{
    if (!Card.IsEditing())
        return;
    if (Card.SelItem && number >= 1 && number <= Card.GetItemCount())
        Card.ReplaceSelection();
    else if (!Card.SelItem && number == 0)
        Mouse.DblClick();
}

void TCastStrip::CastItemRightPress(TCastTile* tile, QPoint point)
{
    if (!Card.IsEditing())
        return;
    // ContextPopup goes by the card's selection, so the tile under the pointer must be selected
    // first. Handling the waiting events then lets the new selection appear before the menu opens.
    CastItemClick(tile->Tag);
    QApplication::processEvents();
    // The point is in the tile's coordinates, so the tile is passed along with the request. Menus
    // for path nodes and markers are left out, as a tile shows neither.
    if (const auto popup = ContextPopup(Card, point + PopupOffset);
        popup && (popup->Menu == TPopupMenu::PopupItem || popup->Menu == TPopupMenu::PopupBkd))
        Menu.ShowPopup(*popup, tile);
}
