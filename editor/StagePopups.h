#pragma once

#include "editor/CardView.h"

class TItemBase;
class TOpenCard;

// Which pop-up menu the stage shows, and how its entries stand.

/// For a right click on what is selected; nothing when that has no menu.
std::optional<TPopupRequest> ContextPopup(const TOpenCard& card, QPoint at);
TPopupRequest UserEventsPopup(const TItemBase& item, QPoint at);
TPopupRequest TimedEventsPopup(const TItemBase& item, int frame, QPoint at);
