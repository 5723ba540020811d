/*
 * Builds small cards in memory for the tests and turns cards back into text that can be compared.
 * The Make functions create items with a path, Place hands them to the card, and At finds or makes
 * the event that receives actions at a tick. Record and SaveCard give the stored form, while
 * VisibleState and PlayState describe a moment of play. The builders work on the card of
 * CardHost() and its current scene, so a scene must be current before items are made.
 */
#include "tests/support/Cards.h"

#include "document/ExportNames.h"
#include "document/ItemObjects.h"
#include "foundation/Files.h"
#include "foundation/MediaLibrary.h"
#include "foundation/Settings.h"
#include "foundation/WorkFolder.h"

#include <QPainter>

namespace {

// The samples are computed from the control points, so they must be renewed whenever a path is
// set.
std::unique_ptr<TItemBase> WithPath(std::unique_ptr<TItemBase> item, const TPointList& path)
{
    item->ControlPoints = path;
    item->ComputeSamples();
    return item;
}

// The medium is looked up by name in the card's folder for its kind.
template <class TGraphic>
std::unique_ptr<TItemBase> MakeMedium(TMediaKind kind, const QString& name, int frames, const TPointList& path)
{
    auto item = NewItem<TGraphic>(CardHost().CurScene);
    item->CurGraphic->SetMedia(CardHost().Magazine(kind).MagazineFolder, name, frames);
    return WithPath(std::move(item), path);
}

} // namespace

void PrintTo(const PackedPoint& point, std::ostream* out)
{
    // The conversion picks the printer for QPoint; without it the function would call itself for
    // ever.
    PrintTo(QPoint(point), out);
}

void PrintTo(const TItemHit& hit, std::ostream* out)
{
    *out << "part " << hit.Part << ", index " << hit.Index;
}

void TSoundRecorder::PlayFile(const QString& path, bool loop)
{
    // Leaves only the name below the sound folder, so that expectations do not depend on where the
    // working folder lies: a looped tune.wav is heard as "loop tune.wav".
    Heard.append((loop ? "loop " : "play ") + QString(path).remove(WorkDir + "Sound/"));
}

TCardTest::TCardTest()
{
    UseInstalledData();
    ItemObjectsInit();
    RegisterActionClasses();
    RegisterSceneClasses();
    // The folder is reset before the media are written, as they go into it.
    ResetWorkFolder();
    WriteMedia();
}

TCardTest::~TCardTest()
{
    ItemObjectsDone();
    ClearExportNames();
}

void TCardTest::WriteMedia()
{
    // The ring is a blue square of 20 with a green one of 12 in it, which leaves a rim of 4 pixels
    // on every side. The walk holds four frames of 10 by 10 side by side, each with its own red:
    // frame 2 covers x from 20 to 29 with red 100.
    QImage ring = SolidPicture(20, 20, Qt::blue);
    // The painter is a temporary that ends with the statement, so the picture is free to be
    // encoded below.
    QPainter(&ring).fillRect(4, 4, 12, 12, Qt::green);
    QImage walk = SolidPicture(40, 10, Qt::black);
    for (int frame = 0; frame < 4; ++frame)
        QPainter(&walk).fillRect(frame * 10, 0, 10, 10, QColor(frame * 50, 0, 100));

    WriteFileBytes(WorkDir + "Image/box.bmp", EncodeBmp(SolidPicture(20, 10, Qt::red)));
    WriteFileBytes(WorkDir + "Image/ring.bmp", EncodeBmp(ring));
    WriteFileBytes(WorkDir + "Animation/walk.bmp", EncodeBmp(walk));
}

void TCardTest::WriteLibraryMedia()
{
    Settings::SearchEnabled = true;
    Settings::searchLibrary = INSTALLATION_DIR "Library/Media/";
    AddDefaultLibrary();
    LoadMediaIndexes();
    EXPECT_TRUE(ExtractLibraryItem("deflib/image/apple/o1s1c1.bmp", WorkDir + "Image/apple.bmp"));
    EXPECT_TRUE(ExtractLibraryItem("deflib/anim/bird/o1s1c1.bmp", WorkDir + "Animation/bird.bmp"));
    EXPECT_TRUE(ExtractLibraryItem("deflib/bkd/meadowback.bmp", WorkDir + "Image/meadow.bmp"));
}

TBareCard::TBareCard()
{
    StageRect = {0, 0, 400, 200};
    // Without a current scene the Make functions would have none to give to their items.
    LogicalSetScene(AddScene("One"));
}

// The new scene does not become the current one; a caller who wants to fill it must switch to it
// first.
TScene* AddScene(const QString& name)
{
    TScene* scene = CardHost().Scenes.Add(std::make_unique<TScene>());
    scene->SetName(name);
    return scene;
}

std::unique_ptr<TItemBase> MakeImage(const QString& name, const TPointList& path)
{
    return MakeMedium<TItemImage>(mkImage, name, 1, path);
}

std::unique_ptr<TItemBase> MakeAnim(const QString& name, int frames, const TPointList& path)
{
    return MakeMedium<TItemAnim>(mkAnimation, name, frames, path);
}

std::unique_ptr<TItemBase> MakeText(const QStringList& lines, const TPointList& path)
{
    auto item = NewItem<TItemText>(CardHost().CurScene);
    TextOf(item.get()).Lines = lines;
    // The size follows from the lines, so it is computed after they are set.
    TextOf(item.get()).RecalcSize();
    item->SetName({});
    return WithPath(std::move(item), path);
}

TItemBase* Place(std::unique_ptr<TItemBase> item)
{
    // Ownership passes to the card here; the pointer returned is only borrowed.
    TItemBase* placed = CardHost().AppendItem(std::move(item));
    placed->AssignNumber();
    placed->Rewind(true);
    return placed;
}

TItemBase* SetEnds(TItemBase* item, TAnimDirType type, int repeatCount)
{
    item->PathType = type;
    item->RepeatCount = repeatCount;
    // Place has already rewound the item under its former settings, so it is rewound again under
    // the new ones.
    item->Rewind(true);
    return item;
}

TActionList& At(TItemBase* item, int tick)
{
    // An event at the same tick is used again, so that repeated calls add to one list, as the two
    // actions at tick 20 of the walk do in BuildFullCard.
    if (TTimeActions* existing = item->FindTimeAction(tick, esAt))
        return existing->FActions;
    auto event = std::make_unique<TTimeActions>(item);
    // Events store a time, not a tick, so the tick is converted and held within the range of an
    // int.
    event->Time = ClampToInt(TicksToTime(tick));
    return item->InsertTimeAction(std::move(event))->FActions;
}

TItemBase* ItemOf(const TActionList& list)
{
    // The list belongs to an event and the event to the item. The cast is unchecked, so the list
    // must come from an event that an item owns.
    return static_cast<TItemBase*>(list.Owner->Owner);
}

TActionGotoScene* GoTo(TActionList& list, const QString& sceneName)
{
    return Append<TActionGotoScene>(list, [&](auto& action) { action.SceneName = sceneName; });
}

TActionChangeColor* Tint(TActionList& list, TColor color)
{
    return Append<TActionChangeColor>(list, [&](auto& action) { action.Color = color; });
}

TActionPlaySound* Play(TActionList& list, const QString& sound, bool loop)
{
    return Append<TActionPlaySound>(list, [&](auto& action) {
        action.SetSound(sound);
        action.Loop = loop;
    });
}

TActionStopSound* Silence(TActionList& list, const QString& sound)
{
    return Append<TActionStopSound>(list, [&](auto& action) { action.SoundName = sound; });
}

QString Record(TBaseObject& object, TStreamMode mode)
{
    TTextStrMem stream(mode);
    object.Save(stream, {});
    return stream.Lines.join('|');
}

// Expects the first scene to be current and empty. Items placed on the card are there from the
// start, while those given to Bring enter through an action of another item: the walk comes in
// with the event at tick 3 of the box.
void BuildFullCard()
{
    TCardHost& card = CardHost();
    TScene* two = AddScene("Two");
    card.CurStage->SetImage(card.Magazine(mkImage).MagazineFolder, "ring");
    TItemBase* box = Place(MakeImage("box", {{0, 0}, {50, 100}, {100, 0}}));
    TItemBase* walk = Bring(At(box, 3), MakeAnim("walk", 4, StraightPath));
    TItemBase* text = Place(MakeText({"'Tis", "", " late "}));
    Aim<TActionStopAnim>(At(box, 8), walk);
    Aim<TActionContAnim>(At(box, 15), walk);
    Aim<TActionHideItem>(At(walk, 10), text);
    Aim<TActionShowItem>(At(walk, 20), text);
    // An action without a target is part of the card too, so that saving and loading must cope
    // with one.
    Aim<TActionHideItem>(At(walk, 20), nullptr);
    Play(At(text, 0), "tune", true);
    Silence(At(text, 50), "tune");
    GoTo(At(text, 75), "Two");
    Append<TActionGotoURL>(OnClick(text), [](auto& action) { action.URL = "http://example.org/"; });

    // From here on the helpers build in the second scene, and the last line goes back, so that the
    // tests start in the first.
    card.LogicalSetScene(two);
    TItemBase* ring = Bring<TActionReplaceItem>(At(Place(MakeImage()), 5), MakeImage("ring", StraightPath));
    Tint(At(ring, 2), clBlue);
    GoTo(At(ring, 20), "One");
    card.LogicalSetScene(card.Scenes.First());
}

QString SaveCard()
{
    TTextStrMem stream;
    CardHost().Scenes.Save(stream, {});
    return stream.Lines.join('|');
}

void LoadCard(const QString& record, bool oldFormat)
{
    TTextStrMem stream;
    // Undoes the join of SaveCard, so no text in the card may contain the sign |.
    stream.Lines = record.split('|');
    // Must be set before the scenes are read.
    stream.OldFormat = oldFormat;
    CardHost().LoadScenes(stream);
}

QString VisibleState()
{
    // Hidden items are left out. A blue stage in scene One with an item box at 10,20 and an
    // animation walk at 5,5 on frame 2 gives "One #ff0000 box@10,20 walk@5,5/2" when the colour's
    // value is 0xff0000.
    const TCardHost& card = CardHost();
    QString state = card.CurScene->Name + QString::asprintf(" #%06x", card.CurStage->CurrentColor) +
                    (card.CurStage->ImageHidden ? " bare" : "");
    for (const TItemBase* item : card.CurItems()) {
        if (!item->Visible)
            continue;
        state += QString(" %1@%2,%3").arg(item->Name).arg(item->Position.x()).arg(item->Position.y());
        if (item->ClassDesc() == "Animation")
            state += '/' + QString::number(AnimOf(item).CurFrame);
    }
    return state;
}

/// Everything that play decides about the current scene. A graphic off stage keeps whatever it showed last.
QString PlayState(const TCardHost& card)
{
    // Unlike VisibleState this lists hidden items as well, with their flags: a visible box at
    // 10,20 that is on stage, not stopped and starts at 0 gives "box:10,20 v1 o1 s0 @0".
    QString state =
        QString::asprintf("#%06x%s", card.CurStage->CurrentColor, card.CurStage->ImageHidden ? " bare" : "");
    for (const TItemBase* item : card.CurItems()) {
        state += QString(" %1:%2,%3").arg(item->Name).arg(item->Position.x()).arg(item->Position.y());
        state += QString::asprintf(" v%d o%d s%d @%d", item->Visible, item->OnStage, item->Stopped, item->Start);
        if (!item->OnStage)
            continue;
        if (item->ClassDesc() == "Animation")
            state += QString::asprintf(" /%d f%d:%d", AnimOf(item).CurFrame, item->FreezeTick, item->FreezeShift);
        if (item->ClassDesc() == "Text") {
            const TItemText& text = TextOf(item);
            state +=
                QString::asprintf(" #%06x t%d z%d b%d", text.Font.Color, text.TypePos, text.ZoomSize, text.BungeeStep);
        }
    }
    return state;
}
