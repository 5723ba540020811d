/*
 * Takes actions through reading, linking, playing, saving and export. Load and Save fix the frame
 * of the record and leave the values to the derived class's LoadValues, SaveValues and
 * PlayerRecord. An action must be linked before Delete is called, since Link sets Container;
 * LinkActions does this for a list that was read, AppendAction for a single new action.
 * DrawItemPreview fits a graphic or the current stage into a picture.
 */
#include "document/ActionBase.h"

#include "document/CardHost.h"
#include "document/ItemActions.h"
#include "document/ItemBase.h"
#include "document/SoundActions.h"
#include "document/StageActions.h"
#include "foundation/InterfaceBitmaps.h"

#include <QPainter>

namespace {

// The kind of owner decides: a graphic's own list holds user events, while a timed event's list
// fails the cast.
bool HoldsUserEvents(const TActionList& list)
{
    return dynamic_cast<const TGfxItemBase*>(list.Owner) != nullptr;
}

QImage StagePreview()
{
    const TStage& stage = *CardHost().CurStage;
    QImage preview = NewBitmap(stage.GetWidth(), stage.GetHeight());
    QPainter canvas(&preview);
    DrawBackground(canvas, stage.Image.get(), stage.TileStyle, stage.Color, preview.width(), preview.height(), false);
    canvas.end();
    return preview;
}

} // namespace

TActionBase::TActionBase(TItemBase* owner) : TBaseObject(owner) {}

void TActionBase::Load(TTextStr& stream)
{
    // The number must be consumed although it is dropped, or LoadValues would start one value too
    // early; Save writes a 0 in its place.
    stream.ReadInteger(); // Reserved.
    LoadValues(stream);
}

void TActionBase::Save(TTextStr& stream, const QString& indent)
{
    if (stream.Mode == smExport) {
        const TPlayerRecord record = PlayerRecord();
        stream.WriteValue({}, 'A');
        // The export has a fixed order: a record with only Code 5 set gives A, 5, 0, 0 and the
        // text 0.
        for (const int value : {record.Code, record.Switch, record.Number})
            stream.WriteValue({}, value);
        stream.WriteStringValue({}, record.Text);
        SavePlayerExtras(stream);
    } else {
        TBaseObject::Save(stream, indent);
        stream.WriteValue(Deeper(indent), 0);
        SaveValues(stream, Deeper(indent));
    }
}

void TActionBase::Link(TActionList& container, bool)
{
    Container = &container;
}

void TActionBase::PlayAction(TFixedTime time, bool fire)
{
    if (OwnerItem()->VisibleWhenFired)
        Perform(WholeTicks(time), fire);
}

TItemBase* TActionBase::OwnerItem() const
{
    return static_cast<TItemBase*>(Owner);
}

TScene* TActionBase::OwnerScene() const
{
    return OwnerItem()->OwnerScene();
}

void LoadActions(TActionList& list, TTextStr& stream, TItemBase* item)
{
    list.LoadRequired(stream, item, "Error.UnknownAction");
}

void LinkActions(TActionList& list)
{
    for (const auto& action : list) {
        if (action)
            action->Link(list, HoldsUserEvents(list));
    }
}

TActionBase* AppendAction(TActionList& list, std::unique_ptr<TActionBase> action)
{
    // Linking comes before the move: when Link throws, the list is still without the action, which
    // is then freed.
    action->Link(list, HoldsUserEvents(list));
    return list.Add(std::move(action));
}

void DrawItemPreview(QImage& picture, const TItemBase* item)
{
    if (picture.isNull())
        return;
    QPainter canvas(&picture);
    canvas.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!item)
        return canvas.drawImage(picture.rect(), StagePreview());

    const TRect area = item->CurGraphic->GetPreviewRect();
    QSize size(area.Right, area.Bottom);
    // This also keeps the divisions by area.Right and area.Bottom below from meeting a zero.
    if (size.isEmpty())
        return;
    // Sizes are only ever reduced. In a picture of 100 by 100, a graphic of 200 by 100 becomes 100
    // by 50 and moves down by 25; one of 40 by 20 keeps its size and starts at (30,40).
    if (size.boundedTo(picture.size()) != size)
        size.scale(picture.size(), Qt::KeepAspectRatio);
    canvas.translate((picture.width() - size.width()) / 2, (picture.height() - size.height()) / 2);
    canvas.scale(static_cast<double>(size.width()) / area.Right, static_cast<double>(size.height()) / area.Bottom);
    item->CurGraphic->DrawPreview(canvas, area);
}

void RegisterActionClasses()
{
    ClassRegistry.Add<TActionAddItem>("TActionAddItem");
    ClassRegistry.Add<TActionReplaceItem>("TActionReplaceItem");
    ClassRegistry.Add<TActionGotoURL>("TActionGotoURL");
    ClassRegistry.Add<TActionShowItem>("TActionShowItem");
    ClassRegistry.Add<TActionHideItem>("TActionHideItem");
    ClassRegistry.Add<TActionPlaySound>("TActionPlaySound");
    ClassRegistry.Add<TActionGotoScene>("TActionGotoScene");
    ClassRegistry.Add<TActionStopAnim>("TActionStopAnim");
    ClassRegistry.Add<TActionContAnim>("TActionContAnim");
    ClassRegistry.Add<TActionChangeColor>("TActionChangeColor");
    ClassRegistry.Add<TActionStopSound>("TActionStopSound");
}
