#include "document/ItemText.h"
#include "editor/Export.h"
#include "editor/OpenCard.h"
#include "editor/Playback.h"
#include "foundation/Settings.h"
#include "tests/support/Cards.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

const auto PerIteration = benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert;

/// The time of one unit of work against the time it is meant to take at most: below 1 is within the goal.
benchmark::Counter AgainstGoal(double units, double goalSeconds)
{
    return {units * goalSeconds, PerIteration};
}

/// Scenes of pictures, animations and texts (those with an effect each), each on a path of its own and with a timed
/// event.
class TBusyCard : TCardTest {
public:
    explicit TBusyCard(int items = 100, int scenes = 1)
    {
        WriteLibraryMedia();
        Card.ClearCard();
        for (int scene = 0; scene < scenes; ++scene) {
            if (scene > 0)
                Card.LogicalSetScene(AddScene(QString("Scene %1").arg(scene + 1)));
            Card.CurStage->SetImage(Card.Magazine(mkImage).MagazineFolder, "meadow");
            for (int i = 0; i < items; ++i)
                PlaceItem(i);
        }
        Card.LogicalSetScene(Card.Scenes.First());
    }

    TCardView View;
    TOpenCard Card{View};

private:
    void PlaceItem(int i)
    {
        constexpr TTextEffects effects[] = {teBlink, teElastic, teTypeWriter, teShrink, TeTolaat, teBlink | teShrink};
        const TPointList path = {
            {4 * (i % 100), 10}, {100, 200 - i % 100}, {234, i % 100}, {400, -50}, {468 - 4 * (i % 100), 110}};
        TItemBase* item = Place(i % 3 == 0   ? MakeImage("apple", path)
                                : i % 3 == 1 ? MakeAnim("bird", 6, path)
                                             : MakeText({"Fresh apples", "every day"}, path));
        if (auto* text = dynamic_cast<TItemText*>(item->CurGraphic)) {
            text->Effects = effects[i / 3 % std::size(effects)];
            text->EffectsEnabled = true;
        }
        Aim<TActionShowItem>(At(SetEnds(item, adtReturn, TItemBase::Endless), 10), item);
    }

    void TestBody() override {}
};

void MoveAHundredItems(benchmark::State& state)
{
    constexpr int Ticks = 1000;
    const TBusyCard busy;
    for (auto _ : state) {
        for (TItemBase* item : busy.Card.CurItems())
            item->Rewind(true);
        for (int tick = 0; tick < Ticks; ++tick) {
            for (TItemBase* item : busy.Card.CurItems())
                item->MoveToTime(tick);
        }
    }
    state.counters["per tick"] = {Ticks, PerIteration};
}
BENCHMARK(MoveAHundredItems)->Unit(benchmark::kMillisecond);

/// Each measurement plays the same frames from the start of play.
void AdvanceAndDrawOneTick(benchmark::State& state)
{
    constexpr int Ticks = 200;
    TBusyCard busy;
    qint64 now = 0;
    TPlayback playback(busy.Card);
    playback.Clock = [&] { return now; };
    for (auto _ : state) {
        state.PauseTiming();
        playback.StopPlay();
        playback.BannerPlay();
        state.ResumeTiming();
        for (int tick = 0; tick < Ticks; ++tick) {
            now += Settings::PlayTimer;
            playback.PlayTimerTimer();
        }
    }
    state.counters["per tick"] = {Ticks, PerIteration};
    state.counters["of 0.5 ms"] = AgainstGoal(Ticks, 0.0005);
}
BENCHMARK(AdvanceAndDrawOneTick)->Unit(benchmark::kMillisecond);

/// Reads 20 scenes of that many items from the card's text.
void ReadACard(benchmark::State& state)
{
    TBusyCard busy(static_cast<int>(state.range(0)), 20);
    TTextStrMem saved;
    saved.OpenWrite();
    busy.Card.Scenes.Save(saved, {});
    for (auto _ : state) {
        saved.OpenRead();
        busy.Card.LoadScenes(saved);
    }
    state.counters["of 30 ms"] = AgainstGoal(1, 0.030);
}
BENCHMARK(ReadACard)->Arg(200)->Unit(benchmark::kMillisecond);

/// What an undo entry costs: the card written to memory and read back.
void SnapshotAndRestore(benchmark::State& state)
{
    TBusyCard busy(static_cast<int>(state.range(0)), 20);
    TTextStrMem snapshot;
    for (auto _ : state) {
        snapshot.OpenWrite();
        busy.Card.Scenes.Save(snapshot, {});
        snapshot.OpenRead();
        busy.Card.LoadScenes(snapshot);
    }
    state.counters[state.range(0) <= 10 ? "of 10 ms" : "of 50 ms"] =
        AgainstGoal(1, state.range(0) <= 10 ? 0.010 : 0.050);
}
BENCHMARK(SnapshotAndRestore)->Arg(10)->Arg(200)->Unit(benchmark::kMillisecond);

/// The same scene, of that many items, exported for the web into folder/busy/, for the player's benchmark
/// (player/bench/).
int ExportBusyCard(const QString& folder, int items)
{
    TBusyCard busy(items);
    Settings::ApplicationDir = INSTALLATION_DIR;
    Settings::HtmlTemplate.clear(); // The installation's template, and its player.
    TExport exporter(busy.Card);
    exporter.MeasureSpace = [](const QString&) { return qint64{1} << 40; };
    const bool written = exporter.ExportProject(folder + "/busy.html") && exporter.Failures.isEmpty();
    std::printf("%s\n",
                qPrintable(written ? CalcFileForExport(folder + "/busy.html").Folder : exporter.Failures.join('\n')));
    return written ? 0 : 1;
}

} // namespace

// play_benchmark [benchmark options] | play_benchmark --export <folder> [items, 100 unless given]
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    const QGuiApplication application(argc, argv);
    if ((argc == 3 || argc == 4) && QByteArray(argv[1]) == "--export")
        return ExportBusyCard(QString::fromLocal8Bit(argv[2]), argc == 4 ? QByteArray(argv[3]).toInt() : 100);
    benchmark::RunSpecifiedBenchmarks();
}
