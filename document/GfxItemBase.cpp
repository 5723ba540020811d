/*
 * Gives graphics their shared base: the click cursor, the user events and the way back to the
 * owning item. Position, hot spot and speed live in that item, so the methods here read and change
 * them there. Load and Save both take the user events before the cursor name, and that order must
 * stay the same in both.
 */
#include "document/GfxItemBase.h"

#include "document/CardHost.h"
#include "document/ItemBase.h"
#include "foundation/DataLists.h"
#include "foundation/Files.h"
#include "foundation/MediaLibrary.h"
#include "foundation/Settings.h"
#include "foundation/WorkFolder.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace {

/// "deflib/cursors/00", with either separator and in any letter case: a picture of the cursor archive.
bool NamesArchiveCursor(const QString& name)
{
    static const QRegularExpression Separator("[/\\\\]");
    // Section 1 is what follows the first separator: "deflib\Cursors\00" yields "Cursors" and
    // matches, while a plain "00" yields nothing and does not.
    return !IsAbsolutePath(name) && name.section(Separator, 1, 1).compare("cursors", Qt::CaseInsensitive) == 0 &&
           MediaExists(name + ".bmp");
}

} // namespace

TPooledBitmap UseCursor(const QString& name)
{
    // The name comes from the card: it chooses among the archive's cursors and the pictures of the card's own folder,
    // and reaches no other file.
    if (NamesArchiveCursor(name))
        return UseLibraryPicture(name + ".bmp");
    if (!WorkDir.isEmpty() && QFileInfo::exists(PoolKey(WorkDir, name)))
        return UsePicture(WorkDir, name);
    return UseLibraryPicture(DefaultCursorName + ".bmp");
}

TGfxItemBase::TGfxItemBase(TItemBase* owner) : TBaseObject(owner)
{
    SetCursorName(DefaultCursorName);
}

void TGfxItemBase::Load(TTextStr& stream)
{
    if (stream.Mode == smProject)
        LoadActions(UserEvents, stream, OwnerItem());
    SetCursorName(stream.ReadStringValue());
}

void TGfxItemBase::Save(TTextStr& stream, const QString& indent)
{
    // For the player, TItemBase::SavePlayerRecord writes the user events, as the event at time -1.
    if (stream.Mode == smExport)
        return;
    TBaseObject::Save(stream, indent);
    if (stream.Mode == smProject)
        UserEvents.Save(stream, Deeper(indent));
    stream.WriteStringValue(Deeper(indent), CursorName);
}

void TGfxItemBase::SetName(const QString&)
{
    OwnerItem()->Name.clear();
}

bool TGfxItemBase::EditMedia()
{
    return CardHost().Dialogs->EditMedia(*this);
}

void TGfxItemBase::ResetHotSpot()
{
    OwnerItem()->HotSpot = QPoint(GetWidth() / 2, GetHeight() / 2);
}

TItemBase* TGfxItemBase::OwnerItem() const
{
    return static_cast<TItemBase*>(Owner);
}

QPoint TGfxItemBase::Origin() const
{
    // Position is where the hot spot stands: at (100, 80) with hot spot (5, 5), the corner is (95,
    // 75).
    return OwnerItem()->Position - OwnerItem()->HotSpot;
}

void TGfxItemBase::SetCursorName(const QString& name)
{
    if (name == CursorName)
        return;
    CursorName = name;
    CursorNumber = FindCursorNumber(name);
    CursorBitmap = name.isEmpty() ? nullptr : UseCursor(name);
}

int TGfxItemBase::GetPropertySpeed() const
{
    return OwnerItem()->Speed;
}

void TGfxItemBase::SetPropertySpeed(int speed)
{
    if (speed < 1)
        return;
    TItemBase& item = *OwnerItem();
    // Scaling needs the old speed, so it comes before Speed is overwritten; a speed of 0 gives no
    // ratio to scale by.
    if (item.Speed > 0)
        item.ScaleTimeActions(item.Speed, speed);
    Settings::PathSpeed = item.Speed = speed;
    item.Step = qint64{speed} * SubPixels;
    item.LayoutTimeActions();
}
