#include "editor/CardTrace.h"

#include "document/CardHost.h"
#include "document/ExportNames.h"
#include "document/ItemBase.h"
#include "document/ItemImage.h"
#include "document/ItemText.h"
#include "document/PlayLoop.h"
#include "editor/ExportParam.h"
#include "foundation/Colors.h"
#include "foundation/Files.h"
#include "platform/Sound.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

#include <map>

namespace {

/// Hears what play starts and stops during one tick, by the sounds' export names.
class TSoundListener final : public TSoundPlayer {
public:
    explicit TSoundListener(std::map<QString, QString> exportNames) : ExportNames(std::move(exportNames))
    {
        SetSoundPlayer(this);
    }
    ~TSoundListener() override { SetSoundPlayer(nullptr); }

    void PlayFile(const QString& path, bool) override
    {
        const auto found = ExportNames.find(QFileInfo(path).fileName().toLower());
        Started.append(found != ExportNames.end() ? found->second : QFileInfo(path).completeBaseName());
    }
    void StopAll() override { Stopped = true; }

    QJsonArray Started;
    bool Stopped = false;

private:
    /// By the lower-case file name.
    std::map<QString, QString> ExportNames;
};

/// What the export calls each sound, by the name of its file.
std::map<QString, QString> SoundExportNames(TCardHost& card)
{
    BuildCardParam(card, "trace");
    std::map<QString, QString> names;
    for (const auto& [soundName, exportName] : ExportSoundNames)
        names.emplace(QFileInfo(FileInFolder(card.Magazine(mkSound).MagazineFolder, soundName)).fileName().toLower(),
                      exportName);
    ClearExportNames();
    return names;
}

QByteArray ItemState(const TItemBase& item)
{
    const QPoint corner = item.Position - item.HotSpot;
    const auto* anim = dynamic_cast<const TItemAnim*>(item.CurGraphic);
    const auto* text = dynamic_cast<const TItemText*>(item.CurGraphic);
    QString state = QString("[%1,%2,%3,%4,%5")
                        .arg(corner.x())
                        .arg(corner.y())
                        .arg(item.Visible ? 1 : 0)
                        .arg(anim ? anim->CurFrame : 0)
                        .arg(text ? ColorToJavaRGB(text->Font.Color) : 0);
    // A text's effects: how far it is typed, its zoomed size and its bungee step.
    if (text)
        state += QString(",%1,%2,%3").arg(text->TypePos).arg(text->ZoomSize).arg(text->BungeeStep);
    return (state + ']').toLatin1();
}

/// The keys in the order that every writer of traces keeps, so that traces compare as text.
QByteArray TickLine(const TCardHost& card, int tick, const TSoundListener& sounds)
{
    QByteArrayList items;
    for (const TItemBase* item : card.CurItems())
        items.append(ItemState(*item));
    return "{\"tick\":" + QByteArray::number(tick) + ",\"scene\":" + QByteArray::number(card.CurSceneIndex()) +
           ",\"bg\":" + QByteArray::number(ColorToJavaRGB(card.CurStage->CurrentColor)) + ",\"items\":[" +
           items.join(',') + "],\"sounds\":" + QJsonDocument(sounds.Started).toJson(QJsonDocument::Compact) +
           ",\"stop\":" + (sounds.Stopped ? "true" : "false") + "}";
}

} // namespace

void TraceCard(TCardHost& card, int ticks, const std::vector<TTraceClick>& clicks,
               const std::function<void(const QByteArray& line)>& write)
{
    if (card.Scenes.Count() == 0)
        return;
    TSoundListener sounds(SoundExportNames(card));
    card.SetScene(card.Scenes[0]);
    TPlayLoop play(card);
    for (int tick = 0; tick < ticks; ++tick) {
        sounds.Started = {};
        sounds.Stopped = false;
        if (tick == 0)
            play.Start();
        // A click at tick 0 comes once the first frame stands.
        for (const TTraceClick& click : clicks) {
            if (click.Tick == tick)
                play.Click(click.At);
        }
        if (tick > 0)
            play.Tick();
        write(TickLine(card, tick, sounds));
    }
    play.Stop();
}
