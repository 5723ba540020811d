/*
 * Keeps the scenes of a card: a stage paints background and border, a scene holds the items in
 * drawing order. Reading takes two steps: Load fills Items, then PrepareItems sorts, numbers and
 * links them. Saving branches on the stream's mode, smExport taking the player's layout. Play
 * state sits in CurrentColor and ImageHidden, apart from the saved values. GotoLinks must stay in
 * step with the actions' Scene pointers, since destruction, renaming and IsLinked depend on it.
 */
#include "document/SceneUnit.h"

#include "document/CardHost.h"
#include "document/DrawingTools.h"
#include "document/ExchangeSort.h"
#include "document/ExportNames.h"
#include "document/ItemBase.h"
#include "document/ItemImage.h"
#include "document/StageActions.h"
#include "foundation/Settings.h"

#include <QPainter>
#include <QScopeGuard>
#include <QScopedValueRollback>

#include <map>
#include <set>

namespace {

// Any stored number other than tsBackground counts as tiling, so an unknown value still gives a
// valid style.
TTileStyle ToTileStyle(int stored)
{
    return stored == tsBackground ? tsBackground : tsTile;
}

TRect WholeCanvas(const QPainter& canvas)
{
    return {0, 0, canvas.device()->width(), canvas.device()->height()};
}

} // namespace

void DrawBackground(QPainter& canvas, const TMaskedBitmap* image, TTileStyle tileStyle, TColor color, int width,
                    int height, bool imageHidden)
{
    canvas.fillRect(WholeCanvas(canvas).ToQRect(), ToQColor(color));
    if (imageHidden || !image || image->FrameCount() == 0)
        return;
    if (tileStyle == tsBackground) {
        // A picture larger than the stage gets a negative offset and is cut on both sides: 500
        // wide on a stage of 400 starts at -50.
        image->Draw(canvas, (width - image->Width()) / 2, (height - image->Height()) / 2);
        return;
    }
    for (int y = 0; y < height; y += image->Height()) {
        for (int x = 0; x < width; x += image->Width())
            image->Draw(canvas, x, y);
    }
}

void DrawBorder(QPainter& canvas, int width, TColor color)
{
    canvas.setClipping(false);
    const TRect whole = WholeCanvas(canvas);
    // A frame thicker than half the canvas would overlap itself, so the canvas is filled instead:
    // on 100 by 60, a width of 31 fills it while 30 still draws a frame.
    if (width > whole.Width() / 2 || width > whole.Height() / 2)
        canvas.fillRect(whole.ToQRect(), ToQColor(color));
    else if (width > 0)
        FrameRect(canvas, whole, color, width);
}

TStage::TStage(TBaseObject* owner)
    : TBaseObject(owner), Color(Settings::StageColor), TileStyle(ToTileStyle(Settings::TileStyle)),
      BorderColor(Settings::BorderColor), BorderWidth(Settings::BorderWidth), BorderVisible(Settings::BorderVisible),
      CurrentColor(Color)
{
}

TStage::~TStage()
{
    SetImage({}, {});
}

void TStage::Load(TTextStr& stream)
{
    // The transparent colour is one setting for all stages, so the stage read last decides it. The
    // old format lacks the value, and reading it there would shift every later field.
    if (!stream.OldFormat)
        Settings::TransparentColor = stream.ReadInteger();
    Color = CurrentColor = stream.ReadInteger();
    SetImage(CardHost().Magazine(mkImage).MagazineFolder, stream.ReadStringValue());
    TileStyle = ToTileStyle(stream.ReadInteger());
    BorderColor = stream.ReadInteger();
    BorderWidth = stream.ReadInteger();
    BorderVisible = stream.ReadInteger() != 0;
}

void TStage::Save(TTextStr& stream, const QString& indent)
{
    if (stream.Mode == smExport)
        return SaveForPlayer(stream);
    TBaseObject::Save(stream, indent);
    const QString inner = Deeper(indent);
    stream.WriteValue(inner, Settings::TransparentColor);
    stream.WriteValue(inner, Color);
    stream.WriteStringValue(inner, ImageName);
    stream.WriteValue(inner, TileStyle);
    stream.WriteValue(inner, BorderColor);
    stream.WriteValue(inner, BorderWidth);
    stream.WriteValue(inner, BorderVisible);
}

void TStage::SaveForPlayer(TTextStr& stream) const
{
    stream.WriteValue({}, ColorToJavaRGB(Color));
    stream.WriteValue({}, ImageName.isEmpty() ? "0" : RegisterExportBackground(ImageName) + ".gif");
    stream.WriteValue({}, TileStyle == tsTile);
    stream.WriteValue({}, ColorToJavaRGB(BorderColor));
    // The player gets no flag for visibility; a hidden border is written as width 0.
    stream.WriteValue({}, BorderVisible ? BorderWidth : 0);
}

void TStage::SetColor(TColor color)
{
    // Draw uses CurrentColor, so without setting it too the new colour would not show until the
    // next ResetPlayState.
    Color = CurrentColor = color;
    CardHost().RedrawBackground();
}

void TStage::SetTileStyle(TTileStyle style)
{
    // The choice also becomes the setting from which the constructor takes the style of later
    // stages.
    Settings::TileStyle = TileStyle = style;
    CardHost().RedrawBackground();
}

void TStage::SetBorderColor(TColor color)
{
    BorderColor = color;
    CardHost().RedrawBackground();
}

void TStage::SetBorderWidth(int width)
{
    BorderWidth = width;
    CardHost().RedrawBackground();
}

void TStage::SetBorderVisible(bool visible)
{
    BorderVisible = visible;
    CardHost().RedrawBackground();
}

void TStage::SetImageAndRedraw(const QString& folder, const QString& name)
{
    SetImage(folder, name);
    const QScopedValueRollback shown(ImageHidden, false);
    CardHost().RedrawBackground();
}

void TStage::ClearImage()
{
    SetImageAndRedraw({}, {});
    CardHost().UpdateStage();
}

void TStage::ChooseImage(bool showBrowser)
{
    TCardHost& host = CardHost();
    constexpr int BackgroundSearch = 2;
    if (showBrowser && !host.Dialogs->BrowseLibrary(BackgroundSearch)) {
        host.UpdateStage();
        return;
    }
    if (QString chosen = ImageName; host.Dialogs->ChooseBackground(chosen)) {
        // Comes after the dialog was accepted and before the image changes, so a cancelled choice
        // leaves no undo step.
        host.SaveUndo(TUndoAction::ChangeBackgrd);
        SetImageAndRedraw(host.Magazine(mkImage).MagazineFolder, chosen);
    }
    host.UpdateStage();
}

void TStage::SetImage(const QString& folder, const QString& name)
{
    TMediaUsage& magazine = CardHost().Magazine(mkImage);
    Image.reset();
    // ImageName still holds the old name here; once it is overwritten, the old use could no longer
    // be given back.
    magazine.DecMediaUsage(ImageName);
    ImageName = name;
    if (!name.isEmpty()) {
        Image = UsePicture(folder, name);
        magazine.IncMediaUsage(name);
    }
}

int TStage::GetWidth() const
{
    return CardHost().GetStageWidth();
}

int TStage::GetHeight() const
{
    return CardHost().GetStageHeight();
}

void TStage::Draw(QPainter& canvas) const
{
    DrawBackground(canvas, Image.get(), TileStyle, CurrentColor, GetWidth(), GetHeight(), ImageHidden);
}

void TStage::DrawBorder(QPainter& canvas) const
{
    if (BorderVisible)
        ::DrawBorder(canvas, BorderWidth, BorderColor);
}

void TStage::ResetPlayState()
{
    CurrentColor = Color;
    ImageHidden = false;
}

TScene::TScene(TBaseObject* owner) : TBaseObject(owner), Stage(std::make_unique<TStage>(this)) {}

TScene::~TScene()
{
    CardHost().Forget(this);
    // Each deleted action leaves GotoLinks through SetScene(nullptr) in its destructor, which is
    // what ends this loop. A range loop would break, as the vector shrinks under it.
    while (!GotoLinks.empty())
        GotoLinks.back()->Delete();
    PlacedItems.ClearItems();
}

void TScene::Load(TTextStr& stream)
{
    Name = stream.ReadStringValue();
    Stage = LoadRequired<TStage>(stream, this);
    for (int count = stream.ReadCount(); count > 0; --count) {
        // The item takes its place before the items that its actions bring are read and placed after it.
        const size_t slot = Items.size();
        Items.push_back(nullptr);
        // If reading throws, the empty place is removed, so that no loop over Items meets a null
        // pointer.
        auto dropSlot = qScopeGuard([&] { std::erase(Items, nullptr); });
        std::unique_ptr<TItemBase> item = LoadRequired<TItemBase>(stream, this);
        dropSlot.dismiss();
        // The index stays right when nested items make the vector grow: with slot 3 and two items
        // brought by actions at 4 and 5, the owner still lands at 3.
        Items[slot] = PlacedItems.Add(std::move(item));
    }
}

void TScene::Save(TTextStr& stream, const QString& indent)
{
    if (stream.Mode == smExport)
        return SaveForPlayer(stream);
    TBaseObject::Save(stream, indent);
    const QString inner = Deeper(indent);
    stream.WriteStringValue(inner, Name);
    Stage->Save(stream, inner);
    SavePlacedItems(stream, inner);
}

void TScene::SavePlacedItems(TTextStr& stream, const QString& indent) const
{
    // Must match the number of items written below, because Load reads exactly that many. Items of
    // add-item actions are left out, as they are read along with their actions.
    stream.WriteValue(indent, PlacedItems.Count());
    for (TItemBase* item : Items) {
        if (!item->AddAction)
            item->Save(stream, indent);
    }
}

void TScene::SaveForPlayer(TTextStr& stream)
{
    stream.WriteValue({}, 'S');
    stream.WriteStringValue({}, Name);
    Stage->Save(stream, {});

    // The player expects one more item than the scene has.
    TItemBase* dummy = PlaceItem(NewItem<TItemImage>(this));
    const auto removeDummy = qScopeGuard([&] { FreePlacedItem(dummy); });
    // With 5 placed items and 2 from add-item actions this writes 8, dummy included;
    // SavePlacedItems then writes its own count of 6.
    stream.WriteValue({}, static_cast<int>(Items.size()));
    SavePlacedItems(stream, {});
}

void TScene::PrepareItems()
{
    ExchangeSort(
        static_cast<int>(Items.size()), [&](int i) { return Items[i]->Layer; },
        [&](int i, int j) { std::swap(Items[i], Items[j]); });
    // Must follow the sort, since numbers are handed out in the order of Items.
    AssignItemNumbers();
    for (TItemBase* item : Items)
        item->LinkActions();
    NormalizeAllTimeActions();
}

TItemBase* TScene::PlaceItem(std::unique_ptr<TItemBase> item)
{
    return Items.emplace_back(PlacedItems.Add(std::move(item)));
}

void TScene::FreePlacedItem(TItemBase* item)
{
    PlacedItems.Delete(item);
}

int TScene::IndexOf(const TItemBase* item) const
{
    const auto found = std::ranges::find(Items, item);
    return found == Items.end() ? -1 : static_cast<int>(found - Items.begin());
}

void TScene::SetName(const QString& name)
{
    Name = name;
    for (TActionGotoScene* action : GotoLinks)
        action->SceneName = name;
}

// Works the other way round from SetName: it walks the actions inside this scene and copies the
// names of the scenes they lead to. Actions without a scene keep their text.
void TScene::RefreshGotoNames()
{
    for (const TItemBase* item : Items) {
        for (const TActionList* list : item->ActionLists()) {
            for (const auto& action : *list) {
                if (auto* jump = dynamic_cast<TActionGotoScene*>(action.get()); jump && jump->Scene)
                    jump->SceneName = jump->Scene->Name;
            }
        }
    }
}

void TScene::NormalizeAllTimeActions()
{
    for (TItemBase* item : Items)
        item->NormalizeTimeActions();
}

// Each item in turn gives up its number and takes the smallest one free in its group, while later
// items still hold theirs. Two items numbered 3 and 1 become 2 and 1: the first finds 1 taken and
// gets 2; the second frees 1, LowestFree drops from 3 to 1, and it gets 1 again.
void TScene::AssignItemNumbers()
{
    // As AssignNumber for each item in turn, with the numbers taken kept per kind and medium instead of searched.
    struct TTaken {
        std::multiset<int> Numbers;
        int LowestFree = 1; ///< Every number below it is taken.
    };
    using TGroup = std::pair<QString, QString>;
    // These pointers stay valid while groups are added, because std::map does not move its
    // elements.
    std::vector<TTaken*> groupOf;
    groupOf.reserve(Items.size());
    std::map<TGroup, TTaken> taken;
    for (const TItemBase* item : Items) {
        groupOf.push_back(&taken[{item->ClassDesc(), item->GetMediaName()}]);
        groupOf.back()->Numbers.insert(item->DisplayNumber);
    }
    for (size_t i = 0; i < Items.size(); ++i) {
        TTaken& group = *groupOf[i];
        int& number = Items[i]->DisplayNumber;
        // Erases one copy through its iterator; erasing by value would also drop the equal numbers
        // of other items.
        group.Numbers.erase(group.Numbers.find(number));
        // A freed number lowers the mark only when no other item holds it; numbers below 1 are
        // never handed out.
        if (number >= 1 && !group.Numbers.contains(number))
            group.LowestFree = std::min(group.LowestFree, number);
        while (group.Numbers.contains(group.LowestFree))
            ++group.LowestFree;
        number = group.LowestFree++;
        group.Numbers.insert(number);
    }
}

int TScene::NextItemNumber(const TItemBase* item) const
{
    const QString kind = item->ClassDesc();
    const QString medium = item->GetMediaName();
    std::set<int> taken;
    for (const TItemBase* other : Items) {
        // The item itself is left out, so it can keep its number. With 1, 2 and 4 taken by others
        // the result is 3.
        if (other != item && other->GetMediaName() == medium && other->ClassDesc() == kind)
            taken.insert(other->DisplayNumber);
    }
    int number = 1;
    while (taken.contains(number))
        ++number;
    return number;
}

bool TScene::IsLinked(const TScene* start) const
{
    // Backwards from here, through the scenes whose actions lead to one already reached.
    std::vector<const TScene*> reached = {this};
    // Uses an index because push_back may move the vector. Each scene enters once, so circles of
    // jumps end. A scene counts as linked to itself, in zero steps.
    for (size_t i = 0; i < reached.size(); ++i) {
        if (reached[i] == start)
            return true;
        for (const TActionGotoScene* action : reached[i]->GotoLinks) {
            if (std::ranges::find(reached, action->OwnerScene()) == reached.end())
                reached.push_back(action->OwnerScene());
        }
    }
    return false;
}

void RegisterSceneClasses()
{
    ClassRegistry.Add<TStage>("TStage");
    ClassRegistry.Add<TScene>("TScene");
}
