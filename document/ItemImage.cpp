/*
 * Ties an item to a medium of the image or animation magazine: it loads, saves and draws the
 * medium, counts its use and chooses the animation frame for a tick. A change of medium goes
 * through SetImage, which moves the usage count from the old medium to the new one and resets the
 * item's name. Callers that want another name or a number therefore set it afterwards. Load reads
 * the values in the order in which Save writes them outside an export.
 */
#include "document/ItemImage.h"

#include "document/CardHost.h"
#include "document/ExportNames.h"
#include "document/ItemBase.h"
#include "foundation/Settings.h"
#include "foundation/Strings.h"

TItemImage::TItemImage(TItemBase* owner, TMediaKind kind) : TGfxItemBase(owner), Kind(kind)
{
    owner->Name = ImageName;
}

TItemImage::~TItemImage()
{
    // The placeholder was never counted, so only a medium set by SetImage is given back.
    if (HasMedium)
        Magazine().DecMediaUsage(ImageName);
}

void TItemImage::Load(TTextStr& stream)
{
    TGfxItemBase::Load(stream);
    LoadNames(stream, 1);
}

void TItemImage::Save(TTextStr& stream, const QString& indent)
{
    TGfxItemBase::Save(stream, indent);
    if (stream.Mode == smExport) {
        SavePlayerPicture(stream);
        stream.WriteValue({}, Image->FrameCount());
    } else {
        SaveNames(stream, Deeper(indent));
    }
}

void TItemImage::LoadNames(TTextStr& stream, int frames)
{
    // Only the first semicolon separates: "cat;Tom" is the medium cat for an item named Tom.
    const auto [medium, itemName] = SplitAtFirst(stream.ReadStringValue(), ';');
    SetImage(Magazine().MagazineFolder, medium, frames);
    // Has to follow SetImage, which would overwrite the loaded name with that of the medium.
    SetName(itemName);
}

void TItemImage::SaveNames(TTextStr& stream, const QString& indent) const
{
    stream.WriteStringValue(indent, ImageName + ';' + OwnerItem()->Name);
}

void TItemImage::SavePlayerPicture(TTextStr& stream) const
{
    stream.WriteValue({}, RegisterExportPicture(Kind, ImageName) + ".gif");
    for (const int value : {0, 0, GetWidth(), GetHeight()})
        stream.WriteValue({}, value);
}

void TItemImage::SetName(const QString& name)
{
    OwnerItem()->Name = name.isEmpty() ? ImageName : name;
}

void TItemImage::SetMedia(const QString& folder, const QString& name, int frames)
{
    SetImage(folder, name, frames);
    OwnerItem()->AssignNumber();
}

void TItemImage::SetImage(const QString& folder, const QString& name, int frames)
{
    // Setting the medium already shown leaves the usage count and the item's name alone.
    if (name == ImageName)
        return;
    // Must run while ImageName still holds the old medium. The first medium only sets the flag,
    // since there is nothing to give back.
    if (std::exchange(HasMedium, true))
        Magazine().DecMediaUsage(ImageName);
    ImageName = name;
    Image = Kind == mkAnimation ? UseStrip(folder, name, frames) : UsePicture(folder, name);
    // The new strip may have fewer frames than the old one.
    CurFrame = 0;
    Magazine().IncMediaUsage(name);
    SetName({});
}

void TItemImage::Flip()
{
    const QString twin = Magazine().FlipAndDuplicate(ImageName);
    if (twin.isEmpty())
        return;
    SetMedia(Magazine().MagazineFolder, twin, Image->FrameCount());
    CardHost().UpdateStage();
}

void TItemImage::Draw(QPainter& canvas, TDrawingStyle style) const
{
    const QPoint origin = Origin();
    Image->DrawFrame(canvas, CurFrame, origin.x(), origin.y(), style);
}

void TItemImage::DrawPreview(QPainter& canvas, const TRect& rect) const
{
    Image->Draw(canvas, rect.Left, rect.Top);
}

TMediaUsage& TItemImage::Magazine() const
{
    return CardHost().Magazine(Kind);
}

TItemAnim::TItemAnim(TItemBase* owner)
    : TItemImage(owner, mkAnimation), Tempo(std::max(Settings::AnimTempo, 1)), AnimTempoLoop(Settings::AnimLoop)
{
}

void TItemAnim::Load(TTextStr& stream)
{
    // Skips TItemImage::Load, which would take the tempo for the names.
    TGfxItemBase::Load(stream);
    // Tick divides by the tempo, so it is kept at 1 or more.
    Tempo = std::max(stream.ReadInteger(), 1);
    AnimTempoLoop = stream.ReadInteger();
    LoadNames(stream, stream.ReadInteger());
}

void TItemAnim::Save(TTextStr& stream, const QString& indent)
{
    TGfxItemBase::Save(stream, indent);
    if (stream.Mode == smExport) {
        SavePlayerPicture(stream);
        // The tenth tells the player to play the frames once.
        stream.WriteValue({}, Image->FrameCount() + (AnimTempoLoop == 1 ? 0.1 : 0.0));
    } else {
        for (const int value : {Tempo, AnimTempoLoop, Image->FrameCount()})
            stream.WriteValue(Deeper(indent), value);
        SaveNames(stream, Deeper(indent));
    }
}

void TItemAnim::ResetHotSpot()
{
    TItemImage::ResetHotSpot();
    ResetFrame();
}

void TItemAnim::Tick(int ticks)
{
    const TItemBase& item = *OwnerItem();
    // A frozen item keeps showing the frame of its FreezeTick.
    const int played = item.Frozen ? item.FreezeTick : ticks - item.FreezeShift;
    const int frame = std::max(played, 0) / std::max(Tempo, 1);
    const int frames = Image->FrameCount();
    // With 4 frames, a tempo of 3 and 2 loops, tick 20 gives frame 6, shown as 6 % 4 = 2. Tick 24
    // gives frame 8, which completes the second loop, so frame 3 stays.
    CurFrame = AnimTempoLoop > 0 && frame / frames >= AnimTempoLoop ? frames - 1 : frame % frames;
}

void TItemAnim::SetTempo(int ticksPerFrame)
{
    Settings::AnimTempo = Tempo = ticksPerFrame;
}
