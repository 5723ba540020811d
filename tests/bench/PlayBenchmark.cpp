#include "editor/Export.h"
#include "editor/OpenCard.h"
#include "editor/Playback.h"
#include "foundation/Settings.h"
#include "tests/support/Cards.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

/// A scene of 100 pictures, animations and texts, each on a path of its own and with a timed event.
class TBusyCard : TCardTest {
public:
    TBusyCard()
    {
        WriteLibraryMedia();
        Card.ClearCard();
        Card.CurStage->SetImage(Card.Magazine(mkImage).MagazineFolder, "meadow");
        for (int i = 0; i < 100; ++i) {
            const TPointList path = {{4 * i, 10}, {100, 200 - i}, {234, i}, {400, -50}, {468 - 4 * i, 110}};
            TItemBase* item = Place(i % 3 == 0   ? MakeImage("apple", path)
                                    : i % 3 == 1 ? MakeAnim("bird", 6, path)
                                                 : MakeText({"Fresh apples"}, path));
            Aim<TActionShowItem>(At(SetEnds(item, adtReturn, TItemBase::Endless), 10), item);
        }
    }

    TCardView View;
    TOpenCard Card{View};

private:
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
    state.counters["per tick"] = {Ticks, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert};
}
BENCHMARK(MoveAHundredItems)->Unit(benchmark::kMillisecond);

void AdvanceAndDrawOneTick(benchmark::State& state)
{
    TBusyCard busy;
    qint64 now = 0;
    TPlayback playback(busy.Card);
    playback.Clock = [&] { return now; };
    playback.BannerPlay();
    for (auto _ : state) {
        now += Settings::PlayTimer;
        playback.PlayTimerTimer();
    }
}
BENCHMARK(AdvanceAndDrawOneTick)->Unit(benchmark::kMillisecond);

/// The same scene exported for the web, into folder/busy/, for the player's benchmark (player/bench/).
int ExportBusyCard(const QString& folder)
{
    TBusyCard busy;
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

// play_benchmark [benchmark options] | play_benchmark --export <folder>
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    const QGuiApplication application(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "--export")
        return ExportBusyCard(QString::fromLocal8Bit(argv[2]));
    benchmark::RunSpecifiedBenchmarks();
}
