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
#include "platform/ImagingKit.h"
#include "tools/Painting.h"

#include <QPainter>

namespace {

constexpr QSize PreviewSize(468, 60);
constexpr int PreviewGap = 6;
constexpr int PreviewTicks = 120;

template <class TAction, class TSetUp>
TAction* Append(TActionList& list, TSetUp setUp)
{
    auto action = std::make_unique<TAction>(static_cast<TItemBase*>(list.Owner->Owner));
    setUp(*action);
    return static_cast<TAction*>(AppendAction(list, std::move(action)));
}

template <class TAction>
void Aim(TActionList& list, const TItemBase* target)
{
    Append<TAction>(list, [&](TAction& action) { action.ItemIndex = action.OwnerScene()->IndexOf(target); });
}

/// The keyed picture `side` pixels high, smoothed without a fringe of the key colour.
QImage ScaledKeyed(const QImage& picture, int side)
{
    const QImage scaled = WithoutKey(picture).scaledToHeight(side, Qt::SmoothTransformation);
    QImage keyed(scaled.size(), QImage::Format_RGB32);
    for (int y = 0; y < scaled.height(); ++y) {
        for (int x = 0; x < scaled.width(); ++x) {
            const QColor pixel = scaled.pixelColor(x, y);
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
        Card.CurStage->SetImage(Card.Magazine(mkImage).MagazineFolder,
                                UseLibraryMedium("bkd", picture, Card.Magazine(mkImage).MagazineFolder));
}

void TTemplateCard::Border(TColor color, int width)
{
    Card.CurStage->SetBorderColor(color);
    Card.CurStage->SetBorderWidth(width);
    Card.CurStage->SetBorderVisible(true);
}

QString TTemplateCard::UseLibraryMedium(const QString& type, const QString& name, const QString& folder, int side)
{
    const QString figure = name.section('/', 0, 0);
    const QString variant = name.section('/', 1);
    const QString fileName = QString(name).replace('/', '-') + (side > 0 ? '-' + QString::number(side) : QString());
    const QString extension = type == "sound" ? ".wav" : ".bmp";
    const QString target = folder + fileName + extension;
    if (PathExists(target))
        return fileName;
    const QString reference = type == "bkd" || type == "sound" ? "deflib/" + type + '/' + figure + extension
                                                               : "deflib/" + type + '/' + figure + '/' +
                                                                     (variant.isEmpty() ? "o1s1c1" : variant) + ".bmp";
    if (!ExtractLibraryItem(reference, target))
        throw EVorlanesError("The default library has no " + reference);
    if (side > 0)
        WriteFileBytes(target, EncodeBmp(ScaledKeyed(QImage(target), side)));
    return fileName;
}

TItemBase* TTemplateCard::Placed(std::unique_ptr<TItemBase> item, const TPointList& path, TPathKind kind)
{
    item->ControlPoints = path;
    item->ComputeSamples();
    TItemBase* placed = Card.AddItem(std::move(item));
    Card.SelectItem(placed);
    if (placed->HasPath())
        Card.SetPathType(kind);
    Card.SelectItem(nullptr);
    placed->Rewind(true);
    return placed;
}

std::unique_ptr<TItemBase> TTemplateCard::NewImage(const QString& name, int side, const TPointList& path)
{
    const QString folder = Card.Magazine(mkImage).MagazineFolder;
    auto item = NewItem<TItemImage>(Card.CurScene);
    item->CurGraphic->SetMedia(folder, UseLibraryMedium("image", name, folder, side), 1);
    item->ControlPoints = path;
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
    const QString medium = UseLibraryMedium("anim", name, folder, side);
    auto item = NewItem<TItemAnim>(Card.CurScene);
    item->CurGraphic->SetMedia(folder, medium, frames);
    return Placed(std::move(item), path, kind);
}

TItemBase* TTemplateCard::Logo(const TPointList& path)
{
    const QString folder = Card.Magazine(mkImage).MagazineFolder;
    if (!PathExists(folder + "logo.bmp"))
        WriteFileBytes(folder + "logo.bmp", EncodeBmp(PaintLogo()));
    auto item = NewItem<TItemImage>(Card.CurScene);
    item->CurGraphic->SetMedia(folder, "logo", 1);
    return Placed(std::move(item), path, pkOnce);
}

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
    const QString name = UseLibraryMedium("sound", sound, Card.Magazine(mkSound).MagazineFolder);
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

TItemBase* TTemplateCard::Bring(TActionList& list, std::unique_ptr<TItemBase> item)
{
    return Append<TActionAddItem>(list, [&](auto& action) { action.SetItem(std::move(item))->AssignNumber(); })
        ->Item.get();
}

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
    const int count = std::clamp((PreviewSize.width() + PreviewGap) / (moment.width() + PreviewGap), 1, 5);
    const int left = (PreviewSize.width() - count * moment.width() - (count - 1) * PreviewGap) / 2;

    QImage preview(PreviewSize, QImage::Format_RGB32);
    preview.fill(QColor(0x58, 0x52, 0x88));
    QPainter canvas(&preview);
    canvas.setRenderHint(QPainter::SmoothPixmapTransform);
    TPlayLoop play(card);
    play.Start();
    for (int shown = 0, tick = 0; shown < count; ++tick) {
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
