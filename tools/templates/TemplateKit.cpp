/*
 * Assembles a template's card through the open card's own operations and then paints a few moments
 * of its play into one strip. A scene has to be opened first, because stage settings and new items
 * go to the current one. Items fetch their media through a cache kept for the card, get their path
 * completed and sampled, and are handed to the card. Actions that aim at an item come after it,
 * since they refer to it by its index in the scene.
 */
#include "tools/templates/TemplateKit.h"

#include "document/ItemImage.h"
#include "document/ItemText.h"
#include "document/PlayLoop.h"
#include "document/Ticks.h"
#include "foundation/Errors.h"
#include "foundation/Files.h"
#include "foundation/MediaLibrary.h"
#include "foundation/Settings.h"
#include "foundation/WorkFolder.h"
#include "media/Audio.h"
#include "platform/ImagingKit.h"
#include "tools/Painting.h"

#include <QFileInfo>
#include <QPainter>
#include <QScopeGuard>

namespace {

constexpr QSize PreviewSize(468, 60);
constexpr int PreviewGap = 6;
constexpr int PreviewTicks = 120;

// The action is built for the item behind the list's owner, which is cast without a check, so the
// list must belong to an item's event. The list takes the action over once it is set up; the
// returned pointer owns nothing.
template <class TAction, class TSetUp>
TAction* Append(TActionList& list, TSetUp setUp)
{
    auto action = std::make_unique<TAction>(static_cast<TItemBase*>(list.Owner->Owner));
    setUp(*action);
    return static_cast<TAction*>(AppendAction(list, std::move(action)));
}

// Stores the target's index as it is at this moment, so the target must already be in the scene,
// and in the same one as the item whose list this is.
template <class TAction>
void Aim(TActionList& list, const TItemBase* target)
{
    Append<TAction>(list, [&](TAction& action) { action.ItemIndex = action.OwnerScene()->IndexOf(target); });
}

/// The keyed picture at that size, smoothed without a fringe of the key colour.
QImage ScaledKeyed(const QImage& picture, int width, int height)
{
    const QImage scaled = WithoutKey(picture).scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage keyed(scaled.size(), QImage::Format_RGB32);
    for (int y = 0; y < scaled.height(); ++y) {
        for (int x = 0; x < scaled.width(); ++x) {
            const QColor pixel = scaled.pixelColor(x, y);
            // Smoothing leaves half-transparent edges, but a keyed picture knows only on and off:
            // alpha 127 becomes the key colour, alpha 128 an opaque pixel.
            keyed.setPixelColor(x, y, pixel.alpha() < 128 ? KeyColor : QColor(pixel.rgb()));
        }
    }
    return keyed;
}

QImage PaintLogo()
{
    return PaintPicture({96, 40}, QColor(0xFF, 0xFF, 0xFF), [](QPainter& painter) {
        painter.setPen(QPen(QColor(0x6A, 0x2C, 0x91), 2, Qt::DashLine));
        painter.drawRoundedRect(QRectF(1, 1, 94, 38), 4, 4);
        QFont font("Liberation Sans");
        font.setPixelSize(11);
        font.setBold(true);
        painter.setFont(font);
        painter.drawText(QRect(0, 0, 96, 40), Qt::AlignCenter, "insert your\nlogo here");
    });
}

} // namespace

TScene* TTemplateCard::FirstScene(const QString& name)
{
    TScene* scene = Card.Scenes.First();
    scene->SetName(name);
    Card.SetScene(scene);
    return scene;
}

TScene* TTemplateCard::AddScene(const QString& name)
{
    TScene* scene = Card.AddScene(false);
    scene->SetName(name);
    Card.SetScene(scene);
    return scene;
}

void TTemplateCard::Background(TColor color, const QString& picture, TTileStyle style)
{
    Card.CurStage->SetColor(color);
    Card.CurStage->SetTileStyle(style);
    if (!picture.isEmpty())
        Card.CurStage->SetImage(Card.Magazine(mkImage).MagazineFolder, UseLibraryMedium("bkd", picture));
}

void TTemplateCard::Border(TColor color, int width)
{
    Card.CurStage->SetBorderColor(color);
    Card.CurStage->SetBorderWidth(width);
    Card.CurStage->SetBorderVisible(true);
}

// Library paths come in two shapes: "bkd" and "sound" have one file per figure, such as
// deflib/sound/pop.wav, while other types have a folder of variants, so "fish/o2s1c2" gives
// deflib/image/fish/o2s1c2.bmp and plain "fish" gives o1s1c1.bmp there.
QString TTemplateCard::UseLibraryMedium(const QString& type, const QString& name, int side, int frames)
{
    const QString figure = name.section('/', 0, 0);
    const QString variant = name.section('/', 1);
    const QString extension = type == "sound" ? ".wav" : ".bmp";
    const QString library = type == "bkd" || type == "sound" ? "deflib/" + type + '/' + figure + extension
                                                             : "deflib/" + type + '/' + figure + '/' +
                                                                   (variant.isEmpty() ? "o1s1c1" : variant) + ".bmp";
    // The key holds the size too, so one picture at two heights makes two media, while a repeated
    // path and size returns the name given before. The frame count is not in the key: a strip must
    // be used with the same count throughout a card.
    const auto [known, added] = MediaNames.try_emplace(library + '@' + QString::number(side));
    if (!added)
        return known->second;
    const QString mediaName = type == "sound" ? figure : NameForPicture(type, figure);
    known->second = mediaName;

    // Brought in as the library search brings media in, from a file beside the magazines.
    const QString file = WorkDir + mediaName + extension;
    const auto removeFile = qScopeGuard([&] { QFile::remove(file); });
    if (!ExtractLibraryItem(library, file))
        throw EVorlanesError("The default library has no " + library);
    QImage picture;
    if (type != "sound") {
        picture = QImage(file);
        // The whole strip is scaled at once, each frame to a square: six frames at side 40 make
        // 240 by 40. Assigning to picture matters, as the frame width for ImportAnimation is
        // worked out from it, here 240 / 6 = 40.
        if (side > 0)
            WriteFileBytes(file, EncodeBmp(picture = ScaledKeyed(picture, side * frames, side)));
    }
    TMagazine& magazine = Card.Media.Magazine(type == "sound" ? mkSound : type == "anim" ? mkAnimation : mkImage);
    int index = -1;
    if (type == "sound")
        index = AddSound(file, mediaName);
    else if (type == "anim")
        index = Card.Media.Anims.ImportAnimation({mediaName, {file}}, picture.width() / frames, picture.height(),
                                                 frames, false);
    else
        index = Card.Media.Images.ImportFile(file);
    // An index alone isn't enough: items will ask for the medium by mediaName, so it must be found
    // under that name.
    if (index < 0 || !magazine.Find(mediaName))
        throw EVorlanesError("Cannot take " + library + " into the card");
    // The file it came in through is gone with the build: the origin names the library's picture. A picture made
    // smaller is the card's own, though: its export is made from it, not taken from the library's pages, which the
    // library prefix of the origin would ask for.
    if (side <= 0)
        magazine.SetLibraryOrigin(index, library);
    else
        magazine.Entries[index]->Origin = library;
    return mediaName;
}

// The variant plays no part in the name, so two variants or sizes of "fish" in one card become
// "Fish" and "Fish 2".
QString TTemplateCard::NameForPicture(const QString& type, const QString& figure)
{
    // The cast strip shows an item's name in the width of its tile: a picture is called by what it shows, "Ball" for
    // the "Bouncing Ball". A background's name in the library is made for the search ("meadowback"): it takes its
    // title, "Meadow".
    const QString base = type == "bkd" ? BackgroundTitle(figure) : figure.left(1).toUpper() + figure.mid(1);
    QString name = base;
    // Both magazines are searched, so a still picture and an animation don't end up sharing a
    // name.
    for (int number = 2; Card.Media.Images.Find(name) || Card.Media.Anims.Find(name); ++number)
        name = base + ' ' + QString::number(number);
    return name;
}

QString TTemplateCard::BackgroundTitle(const QString& figure)
{
    if (Backgrounds.Items().empty())
        Backgrounds.LoadFromFile(Settings::DataDir + "bkd.txt");
    const int found = Backgrounds.Find("deflib/bkd/" + figure);
    if (found < 0)
        throw EVorlanesError("The default library has no search record of the background " + figure);
    return Backgrounds.Items()[found].Title;
}

// The file must exist until this returns, as it is measured and copied here; the caller's guard
// removes it only later. Returns the entry's index in the sorted magazine.
int TTemplateCard::AddSound(const QString& file, const QString& name)
{
    TAudio audio;
    if (!TWaveTool().ReadWave(audio, file))
        throw EVorlanesError("Cannot read " + file);
    auto entry = std::make_unique<TSoundDB>();
    entry->Format = "WAVE";
    entry->FileName = name + ".wav";
    entry->Name = name;
    entry->TypeName = "TSoundDB";
    entry->Size = static_cast<qint32>(QFileInfo(file).size());
    entry->Length = audio.Duration;
    entry->Rate = audio.Rate;
    entry->Bits = audio.Bits;
    entry->Channels = audio.Channels;
    QFile::copy(file, Card.Media.Sounds.MagazineFolder + entry->FileName);
    return Card.Media.Sounds.InsertSorted(std::move(entry));
}

namespace {

/// The control points of a path given as node, control point, node and so on. A path of an even number of points
/// lacks its last node: a closed loop gets its first point again, any other path a straight last piece.
TPointList CompletedPath(TPointList path, TPathKind kind)
{
    // Nodes and controls alternate and both ends are nodes, so a complete path has an odd number
    // of points, and a single point is complete too. At least one is needed, since an even count,
    // zero included, goes on to read the path's ends.
    if (path.size() % 2 == 1)
        return path;
    if (kind == pkClosedLoop) {
        path.push_back(path.front());
    } else {
        // The new control goes in before the last node: (620, 45), (660, 45) becomes (620, 45),
        // (640, 45), (660, 45).
        path.insert(path.end() - 1, Halfway(path[path.size() - 2], path.back()));
    }
    return path;
}

} // namespace

// The last step for items that stand on a scene. Samples are computed from the control points, so
// those are set first; from AddItem on, the card owns the item.
TItemBase* TTemplateCard::Placed(std::unique_ptr<TItemBase> item, const TPointList& path, TPathKind kind)
{
    item->ControlPoints = CompletedPath(path, kind);
    item->ComputeSamples();
    TItemBase* placed = Card.AddItem(std::move(item));
    // SetPathType names no item, so the new one is selected for the call and released afterwards.
    Card.SelectItem(placed);
    if (placed->HasPath())
        Card.SetPathType(kind);
    Card.SelectItem(nullptr);
    placed->Rewind(true);
    return placed;
}

// Gives an image that is not on the scene yet, its path completed as one that plays once. Bring
// hands it to an action like that; Image passes it to Placed, which completes the path again for
// the kind asked for.
std::unique_ptr<TItemBase> TTemplateCard::NewImage(const QString& name, int side, const TPointList& path)
{
    const QString folder = Card.Magazine(mkImage).MagazineFolder;
    auto item = NewItem<TItemImage>(Card.CurScene);
    item->CurGraphic->SetMedia(folder, UseLibraryMedium("image", name, side), 1);
    item->ControlPoints = CompletedPath(path, pkOnce);
    item->ComputeSamples();
    return item;
}

TItemBase* TTemplateCard::Image(const QString& name, int side, const TPointList& path, TPathKind kind)
{
    return Placed(NewImage(name, side, path), path, kind);
}

TItemBase* TTemplateCard::Anim(const QString& name, int frames, int side, const TPointList& path, TPathKind kind)
{
    const QString folder = Card.Magazine(mkAnimation).MagazineFolder;
    const QString medium = UseLibraryMedium("anim", name, side, frames);
    auto item = NewItem<TItemAnim>(Card.CurScene);
    item->CurGraphic->SetMedia(folder, medium, frames);
    return Placed(std::move(item), path, kind);
}

TItemBase* TTemplateCard::Logo(const TPointList& path)
{
    const QString folder = Card.Magazine(mkImage).MagazineFolder;
    if (!Card.Media.Images.Find("logo")) {
        const QString file = WorkDir + "logo.bmp";
        WriteFileBytes(file, EncodeBmp(PaintLogo()));
        const auto removeFile = qScopeGuard([&] { QFile::remove(file); });
        const int index = Card.Media.Images.ImportFile(file);
        if (index < 0)
            throw EVorlanesError("Cannot take the logo into the card");
        // Painted here, for the user to replace: it comes from no file of theirs, nor from the library.
        Card.Media.Images.Entries[index]->Origin = "logo.bmp";
    }
    auto item = NewItem<TItemImage>(Card.CurScene);
    item->CurGraphic->SetMedia(folder, "logo", 1);
    return Placed(std::move(item), path, pkOnce);
}

// The size is recalculated only after lines, font, size and style are in place. Effects are
// enabled just when at least one is given, so {} makes a still text.
TItemBase* TTemplateCard::Text(const QStringList& lines, int size, TColor color, TTextEffects effects,
                               const TPointList& path, TPathKind kind, int style, const QString& font)
{
    auto item = NewItem<TItemText>(Card.CurScene);
    auto& text = dynamic_cast<TItemText&>(*item->CurGraphic);
    text.Lines = lines;
    text.SetFontName(font);
    text.SetSize(size);
    text.SetTextStyle(style);
    text.SetTextColor(color);
    text.Effects = effects;
    text.EffectsEnabled = effects != TTextEffects();
    text.EffectDelay = 2;
    text.RecalcSize();
    item->SetName({});
    return Placed(std::move(item), path, kind);
}

// Calls with the same item and tick share one event, so their actions line up in call order. The
// reference points into an event that the item holds.
TActionList& TTemplateCard::At(TItemBase* item, int tick)
{
    if (TTimeActions* existing = item->FindTimeAction(tick, esAt))
        return existing->FActions;
    auto event = std::make_unique<TTimeActions>(item);
    event->Time = ClampToInt(TicksToTime(tick));
    return item->InsertTimeAction(std::move(event))->FActions;
}

TActionList& TTemplateCard::OnClick(TItemBase* item)
{
    return item->GetUserEvents();
}

void TTemplateCard::Show(TActionList& list, const TItemBase* target)
{
    Aim<TActionShowItem>(list, target);
}

void TTemplateCard::Hide(TActionList& list, const TItemBase* target)
{
    Aim<TActionHideItem>(list, target);
}

void TTemplateCard::Freeze(TActionList& list, const TItemBase* target)
{
    Aim<TActionStopAnim>(list, target);
}

void TTemplateCard::Resume(TActionList& list, const TItemBase* target)
{
    Aim<TActionContAnim>(list, target);
}

void TTemplateCard::Tint(TActionList& list, TColor color)
{
    Append<TActionChangeColor>(list, [&](auto& action) { action.Color = color; });
}

void TTemplateCard::Play(TActionList& list, const QString& sound, bool loop)
{
    const QString name = UseLibraryMedium("sound", sound);
    Append<TActionPlaySound>(list, [&](auto& action) {
        action.SetSound(name);
        action.Loop = loop;
    });
}

void TTemplateCard::Silence(TActionList& list)
{
    Append<TActionStopSound>(list, [](auto&) {});
}

void TTemplateCard::GoTo(TActionList& list, const QString& scene)
{
    Append<TActionGotoScene>(list, [&](auto& action) { action.SceneName = scene; });
}

void TTemplateCard::GoToUrl(TActionList& list, const QString& url)
{
    Append<TActionGotoURL>(list, [&](auto& action) { action.URL = url; });
}

// The action owns the item, which is numbered once it sits there. It is not added to the scene
// here, and the returned pointer owns nothing.
TItemBase* TTemplateCard::Bring(TActionList& list, std::unique_ptr<TItemBase> item)
{
    return Append<TActionAddItem>(list, [&](auto& action) { action.SetItem(std::move(item))->AssignNumber(); })
        ->Item.get();
}

// The stage size goes into the settings before NewProject so that the new card starts with it. The
// builder lives for this call only, so its media cache carries no names over to the next card.
void BuildTemplateCard(TOpenCard& card, const TTemplateSpec& spec)
{
    Settings::StageWidth = spec.Width;
    Settings::StageHeight = spec.Height;
    card.NewProject();
    TTemplateCard builder(card);
    spec.Build(builder);
    for (const auto& scene : card.Scenes)
        scene->PrepareItems();
    card.SetScene(card.Scenes.First());
}

QImage PaintTemplatePreview(TOpenCard& card)
{
    const QSize stage(card.GetStageWidth(), card.GetStageHeight());
    const QSize moment = stage.scaled(PreviewSize, Qt::KeepAspectRatio);
    // As many moments as fit, from one to five: a 160 by 600 stage shrinks to 16 by 60, (468 + 6)
    // / (16 + 6) gives 21, held to 5, and the left margin becomes (468 - 80 - 24) / 2 = 182.
    const int count = std::clamp((PreviewSize.width() + PreviewGap) / (moment.width() + PreviewGap), 1, 5);
    const int left = (PreviewSize.width() - count * moment.width() - (count - 1) * PreviewGap) / 2;

    QImage preview(PreviewSize, QImage::Format_RGB32);
    preview.fill(QColor(0x58, 0x52, 0x88));
    QPainter canvas(&preview);
    canvas.setRenderHint(QPainter::SmoothPixmapTransform);
    TPlayLoop play(card);
    play.Start();
    for (int shown = 0, tick = 0; shown < count; ++tick) {
        // Five moments fall on ticks 20, 40, 60, 80 and 100, a single one on tick 60. Stage and
        // items are read anew for each, so the play's changes up to then show.
        if (tick == (shown + 1) * PreviewTicks / (count + 1)) {
            QImage frame(stage, QImage::Format_RGB32);
            QPainter stageCanvas(&frame);
            card.CurStage->Draw(stageCanvas);
            card.CurStage->DrawBorder(stageCanvas);
            for (const TItemBase* item : card.CurItems())
                item->Draw(stageCanvas, dmPlay);
            stageCanvas.end();
            canvas.drawImage(QRect(QPoint(left + shown * (moment.width() + PreviewGap),
                                          (PreviewSize.height() - moment.height()) / 2),
                                   moment),
                             frame);
            ++shown;
        }
        play.Tick();
    }
    play.Stop();
    return preview;
}
