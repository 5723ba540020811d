/*
 * Lays out the lower panel: the property panels at the top in a frame of three pictures, the cast
 * strip below. The panel's height is fixed, so only changes of width need passing on to the
 * children.
 */
#include "editor/ui/LowerToolPanel.h"

#include "editor/ui/CastStrip.h"
#include "editor/ui/PropPanel.h"

#include <QPainter>

namespace {

constexpr int PanelHeight = 180;
/// The text's properties and the path's side by side.
constexpr int MinimumWidth = 640;
constexpr int CastTop = 85;
/// The frame's middle part is stretched to this width.
constexpr int PropMiddleWidth = 262;

} // namespace

TLowerToolPanel::TLowerToolPanel(TOpenCard& card, TPropertyCommands& commands, TStageMouse& mouse, TMainMenu& menu,
                                 QWidget* parent)
    : TClearPanel(parent), PropLeft(LoadInterfaceBitmap("LowerToolPanel\\PropLeft.Bmp")),
      PropMiddle(LoadInterfaceBitmap("LowerToolPanel\\PropMiddle.Bmp")),
      PropRight(LoadInterfaceBitmap("LowerToolPanel\\PropRight.Bmp"))
{
    setObjectName("LowerToolPanel");
    setFixedHeight(PanelHeight);
    setMinimumWidth(MinimumWidth);
    // Both children have this panel as parent and are deleted with it. resizeEvent uses both, so
    // they must exist before the panel is first shown.
    CastPanel = new TCastStrip(card, mouse, menu, this);
    CastPanel->move(0, CastTop);
    Properties = new TPropPanel(card, commands, menu, this);
}

void TLowerToolPanel::resizeEvent(QResizeEvent* event)
{
    TClearPanel::resizeEvent(event);
    CastPanel->resize(width(), CastPanel->height());
    // The path panel's place is worked out anew after each resize.
    Properties->PlacePathPanel();
}

void TLowerToolPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, PropLeft);
    // Only the middle picture is stretched, always to 262 pixels, so the frame keeps its width
    // however wide the panel gets. With a left part of 10 pixels, the right part would start at
    // 272.
    painter.drawImage(QRect(PropLeft.width(), 0, PropMiddleWidth, PropMiddle.height()), PropMiddle);
    painter.drawImage(PropLeft.width() + PropMiddleWidth, 0, PropRight);
}
