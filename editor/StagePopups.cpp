/*
 * Turns the current selection, or an item's events, into a request for one pop-up menu: which
 * menu, where, and which entries are disabled. The card is only read and nothing is shown here.
 * ContextPopup picks the menu by the selected part and leaves pictures and path nodes to helpers,
 * while the two event menus start directly from an item.
 */
#include "editor/StagePopups.h"

#include "editor/OpenCard.h"
#include "foundation/LangStrings.h"

namespace {

// The list names what to disable, so a condition that holds gives an empty list, and several
// results can be joined with +.
QStringList DisabledUnless(bool enabled, const QStringList& entries)
{
    return enabled ? QStringList() : entries;
}

// The path type wins over the repeat count: a loop with RepeatCount 0 is still ClosedLoop.
QString PathTypeEntry(const TItemBase& item)
{
    if (item.PathType == adtLoop)
        return "ClosedLoop";
    if (item.PathType == adtReturn)
        return "BackAndForth";
    return item.RepeatCount == 0 ? "StopAtEnd" : "RepeatFromBeginning";
}

TPopupRequest ItemPopup(const TItemBase& item, QPoint at)
{
    const QString kind = item.ClassDesc() == "Animation" ? "Anim" : item.ClassDesc();
    return {TPopupMenu::PopupItem, at, DisabledUnless(item.HasPath(), {"PopupItem_PathType", "PopupItem_RemovePath"}),
            "PopupItem_PathType_" + PathTypeEntry(item), LangStrings.GetText("MainForm.PopupBkd_Replace" + kind)};
}

// Odd nodes may add a point: node 3 can, node 2 cannot. A path whose ends coincide cannot be
// straightened. There must be control points, as both ends are read unchecked.
TPopupRequest NodePopup(const TItemBase& item, int node, QPoint at)
{
    return {
        TPopupMenu::PopupBezier, at,
        DisabledUnless(node % 2 == 1, {"PopupBezier_AddPoint"}) +
            DisabledUnless(item.ControlPoints.front() != item.ControlPoints.back(), {"PopupBezier_StraightenPath"})};
}

} // namespace

std::optional<TPopupRequest> ContextPopup(const TOpenCard& card, QPoint at)
{
    if (!card.SelItem) {
        if (card.SelPart != spBackground)
            return std::nullopt;
        return TPopupRequest{TPopupMenu::PopupBkd, at,
                             DisabledUnless(!card.CurStage->ImageName.isEmpty(), {"PopupBkd_Remove"})};
    }
    if (card.SelPart == spPicture)
        return ItemPopup(*card.SelItem, at);
    if (card.SelPart == spPathNode)
        return NodePopup(*card.SelItem, card.SelIndex, at);
    if (IsMarker(card.SelPart))
        return TPopupRequest{TPopupMenu::PopupEventPoint, at};
    return std::nullopt;
}

TPopupRequest UserEventsPopup(const TItemBase& item, QPoint at)
{
    return {TPopupMenu::PopupInteraction, at,
            DisabledUnless(!item.GetUserEvents().IsEmpty(), {"PopupInteraction_EditInteractions"})};
}

TPopupRequest TimedEventsPopup(const TItemBase& item, int frame, QPoint at)
{
    // Events are timed from the item's start: frame 25 of an item starting at 10 is tick 15.
    int tick = frame - item.Start;
    const QString key = item.FindTimeActionAt(tick) ? "PopupEvent_AddEventPoint" : "PopupEvent_AddEventPointNew";
    return {TPopupMenu::PopupEvent,
            at,
            DisabledUnless(!item.TimedEvents.IsEmpty(), {"PopupEvent_EditEvents"}),
            {},
            LangStrings.GetText("MainForm." + key)};
}
