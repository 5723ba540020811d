#pragma once

#include "foundation/ui/Gadgets.h"

class TCastStrip;
class TMainMenu;
class TOpenCard;
class TPropPanel;
class TPropertyCommands;
class TStageMouse;

/// The main window's lower panel: the property panels in their frame above the cast strip.
class TLowerToolPanel final : public TClearPanel {
public:
    TLowerToolPanel(TOpenCard& card, TPropertyCommands& commands, TStageMouse& mouse, TMainMenu& menu, QWidget* parent);

    TPropPanel* Properties;
    TCastStrip* CastPanel;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QImage PropLeft;
    QImage PropMiddle;
    QImage PropRight;
};
