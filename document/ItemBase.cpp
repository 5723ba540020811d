/*
 * Creates, reads, writes and destroys the items of a scene, and answers how an item came on stage.
 * Load and Save go through the fields in the same order, and timed events belong to project
 * records but not to copies. Export branches off into SavePlayerRecord, which has a layout of its
 * own. Load ends by rebuilding what is not stored: the samples, the measures of the path and the
 * marker places.
 */
#include "document/ItemBase.h"

#include "document/CardHost.h"
#include "document/ItemActions.h"
#include "document/ItemText.h"
#include "foundation/Settings.h"

#include <algorithm>
#include <span>

namespace {

/// Far beyond any real speed, pause or repeat count, and small enough that no product of them overflows.
constexpr int MotionLimit = 0xFFFF;

} // namespace

TAnimDirType ToPathType(int stored)
{
    return stored == adtLoop || stored == adtReturn ? static_cast<TAnimDirType>(stored) : adtPath;
}

TItemBase::TItemBase(TScene* owner) : TBaseObject(owner) {}

// The scene must still exist here, since the item takes itself out of its list.
TItemBase::~TItemBase()
{
    CardHost().Forget(this);
    std::erase(OwnerScene()->Items, this);
    // Deleting an action removes it from BackLinks through SetTarget, so the loop takes the front
    // each time instead of iterating over a list that shrinks.
    while (!BackLinks.empty())
        BackLinks.front()->Delete();
    TimedEvents.ClearItems();
    Graphics.ClearItems();
}

// Meant for a new item, once: each call appends another control point. Nothing is sampled here, so
// ComputeSamples is still due.
void TItemBase::SetGraphic(std::unique_ptr<TGfxItemBase> graphic)
{
    CurGraphic = Graphics.Add(std::move(graphic));
    ControlPoints.emplace_back(CardHost().GetStageWidth() / 2, CardHost().GetStageHeight() / 2);
    RepeatCount = Settings::PathLoop;
    PathType = ToPathType(Settings::PathDirType);
    Speed = Settings::PathSpeed;
}

void TItemBase::Load(TTextStr& stream)
{
    Layer = stream.ReadInteger();
    for (int count = stream.ReadCount(); count > 0; --count) {
        // Read into a variable first, because C++ leaves the order in which arguments are
        // evaluated open, and x and y could change places.
        const int x = stream.ReadInteger();
        ControlPoints.emplace_back(x, stream.ReadInteger());
    }
    if (stream.Mode == smProject)
        TimedEvents.LoadRequired(stream, this, "Error.UnknownAction");
    // Stored numbers are forced into range: -5 becomes Endless (-1), and 70000 becomes 65535.
    RepeatCount = std::clamp(stream.ReadInteger(), Endless, MotionLimit);
    PathType = ToPathType(stream.ReadInteger());
    Speed = std::clamp(stream.ReadInteger(), 0, MotionLimit);
    Pause = std::clamp(stream.ReadInteger(), 0, MotionLimit);
    Graphics.LoadRequired(stream, this);
    // Other methods use CurGraphic and the first control point without checking, so an item
    // lacking either is refused here.
    if (Graphics.IsEmpty() || ControlPoints.empty())
        FailReading("Error.UnrecognizableItem");

    CurGraphic = Graphics.First();
    SortTimeActions();
    ComputeSamples();
    LayoutTimeActions();
}

void TItemBase::Save(TTextStr& stream, const QString& indent)
{
    if (stream.Mode == smExport)
        return SavePlayerRecord(stream);
    TBaseObject::Save(stream, indent);
    const QString inner = Deeper(indent);
    // The current place in the scene, not Layer, which holds the place as it was read.
    stream.WriteValue(inner, OwnerScene()->IndexOf(this));
    stream.WriteValue(inner, static_cast<int>(ControlPoints.size()));
    for (const QPoint point : ControlPoints) {
        stream.WriteValue(inner, point.x());
        stream.WriteValue(inner, point.y());
    }
    if (stream.Mode == smProject)
        TimedEvents.Save(stream, inner);
    for (const int value : {RepeatCount, static_cast<int>(PathType), Speed, Pause})
        stream.WriteValue(inner, value);
    Graphics.Save(stream, inner);
}

void TItemBase::SavePlayerRecord(TTextStr& stream) const
{
    const bool isText = dynamic_cast<const TItemText*>(CurGraphic) != nullptr;
    stream.WriteValue({}, isText ? 'T' : 'G');
    if (Name.trimmed().isEmpty())
        stream.WriteValue({}, "NoName");
    else if (isText)
        stream.WriteValue({}, '\'' + Name + '\'');
    else
        stream.WriteStringValue({}, Name);
    stream.WriteValue({}, OwnerScene()->IndexOf(this));
    stream.WriteValue({}, Speed);

    // The player moves the graphic's corner, not its middle. It reads two points a segment and one more, so a path
    // of an even number of points goes without its last one, which the editor's path leaves unused too.
    const int segments = std::max(0, (static_cast<int>(ControlPoints.size()) - 1) / 2);
    // Five points make (5 - 1) / 2 = 2 segments and all five are written; four make 1 segment and
    // three are written; a single point makes none and is written alone.
    stream.WriteValue({}, segments);
    const int written = std::min(static_cast<int>(ControlPoints.size()), 2 * segments + 1);
    for (const QPoint point : std::span(ControlPoints.data(), static_cast<size_t>(written))) {
        stream.WriteValue({}, point.x() - GetWidth() / 2);
        stream.WriteValue({}, point.y() - GetHeight() / 2 + CurGraphic->PlayerBaseline());
    }
    // An endless path gives 0 and one with a repeat count -1; a loop gives 0 and a return path 1.
    stream.WriteValue({}, PathType == adtPath && RepeatCount == Endless ? 0 : PathType - 1);
    stream.WriteValue({}, CurGraphic->PlayerTempo());

    // To the player the user events are one more event, at time -1.
    const bool clickable = !GetUserEvents().IsEmpty();
    // The count must match the records that follow: three timed events and a clickable graphic
    // give 4.
    stream.WriteValue({}, TimedEvents.Count() + (clickable ? 1 : 0));
    for (const auto& event : TimedEvents)
        event->Save(stream, {});
    if (clickable) {
        stream.WriteValue({}, -1);
        GetUserEvents().Save(stream, {});
    }
    CurGraphic->Save(stream, {});
}

void TItemBase::AssignNumber()
{
    DisplayNumber = OwnerScene()->NextItemNumber(this);
}

TScene* TItemBase::OwnerScene() const
{
    return static_cast<TScene*>(Owner);
}

TItemBase* TItemBase::GetAddingItem() const
{
    return AddAction ? AddAction->OwnerItem() : nullptr;
}

bool TItemBase::IsUserAdded() const
{
    // Climbs until a click or a placed item is found. If a click on A adds B, and a timed event of
    // B adds C, then C counts as user-added through B.
    return UserAdded || (AddAction && GetAddingItem()->IsUserAdded());
}

bool TItemBase::IsSelectedOrAddedBySelected() const
{
    const TItemBase* selected = CardHost().SelItem;
    // Looks one step up only, unlike IsUserAdded: with A selected in such a chain, B qualifies and
    // C does not.
    return selected && (selected == this || (UserAdded && selected == GetAddingItem()));
}
