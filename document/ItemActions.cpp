/*
 * Runs the actions that bring items on stage, show or hide them, and freeze or resume them. An
 * adding action owns its item, which the scene lists by plain pointer; the others only point at a
 * target, which lists them in its BackLinks. Link has to run once the scene's items are in place,
 * since it turns stored indexes into targets.
 */
#include "document/ItemActions.h"

#include "document/ItemBase.h"
#include "document/SceneUnit.h"

TActionAddItem::TActionAddItem(TItemBase* owner) : TActionBase(owner) {}

TActionAddItem::~TActionAddItem() = default;

QString TActionAddItem::UserDesc() const
{
    return "Add: " + (Item ? Item->ClassDesc() + " : " + Item->Name : QString());
}

void TActionAddItem::DrawPreview(QImage& picture) const
{
    DrawItemPreview(picture, Item.get());
}

void TActionAddItem::Edit()
{
    if (Item)
        Item->EditMedia();
}

void TActionAddItem::Link(TActionList& container, bool isUserEvent)
{
    TActionBase::Link(container, isUserEvent);
    if (Item)
        Item->UserAdded = isUserEvent;
}

// The item must not be null. The scene gets only a plain pointer, which the item's destructor
// takes out again.
TItemBase* TActionAddItem::SetItem(std::unique_ptr<TItemBase> item)
{
    Item = std::move(item);
    Item->AddAction = this;
    return OwnerScene()->Items.emplace_back(Item.get());
}

void TActionAddItem::Perform(int tick, bool)
{
    if (!Item)
        return;
    // An item already on stage keeps its Start, so firing the action again shows it without
    // restarting its motion.
    if (!Item->OnStage) {
        Item->OnStage = true;
        Item->Start = tick;
    }
    Item->Visible = true;
}

void TActionAddItem::LoadValues(TTextStr& stream)
{
    SetItem(LoadRequired<TItemBase>(stream, OwnerScene()));
}

void TActionAddItem::SaveValues(TTextStr& stream, const QString& indent) const
{
    if (!Item)
        FailReading("Error.UnrecognizableItem"); // Better no file than one that cannot be read back.
    Item->Save(stream, indent);
}

QString TActionReplaceItem::UserDesc() const
{
    return "Replace with: " + (Item ? Item->Name : QString());
}

void TActionReplaceItem::Perform(int tick, bool fire)
{
    if (!Item)
        return;
    TItemBase& replaced = *OwnerItem();
    // Offset is added to every path position: with the replaced item at (200, 120) and a first
    // point of (50, 40) it becomes (150, 80), so the path begins at (200, 120).
    if (Item->UserAdded) {
        // A click can come anywhere along the path: the replacement takes over from there.
        Item->Offset = replaced.Position - QPoint(Item->ControlPoints.front());
        Item->Position = replaced.Position;
    }
    replaced.Visible = false;
    TActionAddItem::Perform(tick, fire);
}

void TActionShowHideItem::Link(TActionList& container, bool isUserEvent)
{
    TActionBase::Link(container, isUserEvent);
    const std::vector<TItemBase*>& items = OwnerScene()->Items;
    if (ItemIndex >= 0 && ItemIndex < std::ssize(items))
        SetTarget(items[ItemIndex]);
    else if (ItemIndex == BackgroundIndex)
        SetTarget(nullptr);
    else
        FailReading("Error.UnknownAction");
}

void TActionShowHideItem::SetTarget(TItemBase* target)
{
    // Both ends change together. The destructor passes null, so no item keeps a link to a freed
    // action, and ~TItemBase counts on this to empty its BackLinks.
    if (Target)
        std::erase(Target->BackLinks, this);
    Target = target;
    if (Target)
        Target->BackLinks.push_back(this);
}

void TActionShowHideItem::SaveValues(TTextStr& stream, const QString& indent) const
{
    stream.WriteValue(indent, TargetIndex());
}

int TActionShowHideItem::TargetIndex() const
{
    // Looked up anew at each save, because ItemIndex is only the layer as it was read.
    return Target ? OwnerScene()->IndexOf(Target) : BackgroundIndex;
}

QString TActionShowHideItem::TargetName() const
{
    return Target ? Target->Name : QString();
}

void TActionShowHideItem::SetTargetVisible(bool visible) const
{
    if (Target)
        Target->Visible = visible;
    else
        OwnerScene()->Stage->ImageHidden = !visible;
}

void TActionStopAnim::Perform(int tick, bool)
{
    if (!Target)
        return;
    Target->Frozen = true;
    if (Target->FreezeTick == 0)
        Target->FreezeTick = tick - Target->Start;
}

void TActionContAnim::Perform(int tick, bool)
{
    if (!Target || !Target->Frozen)
        return;
    Target->Frozen = false;
    // The shift is the time spent frozen and needs FreezeTick before it is cleared: with Start 20,
    // a freeze at tick 50 stores 30, and resuming at 80 gives 80 - 20 - 30 = 30.
    Target->FreezeShift = tick - Target->Start - Target->FreezeTick;
    Target->FreezeTick = 0;
}
