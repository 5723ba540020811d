/*
 * Stores, writes and runs a list of actions that belongs to a moment in an item's time. Load reads
 * the time before the actions, as Save writes them; running them is left to the owning item.
 */
#include "document/TimeActions.h"

#include "document/CardHost.h"
#include "document/ItemBase.h"

TTimeActions::TTimeActions(TItemBase* owner) : TBaseObject(owner) {}

TTimeActions::~TTimeActions()
{
    CardHost().Forget(this);
}

void TTimeActions::Load(TTextStr& stream)
{
    Time = stream.ReadInteger();
    LoadActions(FActions, stream, OwnerItem());
}

void TTimeActions::Save(TTextStr& stream, const QString& indent)
{
    // An export gets the whole tick only: a Time of 0x28000 is written as 2, not as 163840.
    if (stream.Mode == smExport) {
        stream.WriteValue({}, Tick());
    } else {
        TBaseObject::Save(stream, indent);
        stream.WriteValue(Deeper(indent), Time);
    }
    FActions.Save(stream, Deeper(indent));
}

void TTimeActions::Fire(TFixedTime time, bool fire) const
{
    OwnerItem()->PlayActions(FActions, time, fire);
}

TItemBase* TTimeActions::OwnerItem() const
{
    return static_cast<TItemBase*>(Owner);
}
