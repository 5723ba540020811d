/*
 * Measures what an undo entry costs on a card of 20 scenes, once together with the restore and
 * once alone. Each benchmark builds its card from its argument, the items per scene, before the
 * timed loop begins. SnapshotAndRestore leaves its goal in a counter, and the reporter looks for
 * that counter to print the time as a share of the goal; SnapshotOnly sets none and gets only the
 * usual line.
 */
#include "editor/OpenCard.h"
#include "tests/support/Cards.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

/// A card of 20 scenes, each with pictures, animations and texts on paths of their own and with a timed event.
class TLargeCard : TCardTest {
public:
    explicit TLargeCard(int itemsPerScene)
    {
        WriteLibraryMedia();
        Card.ClearCard();
        for (int scene = 0; scene < 20; ++scene) {
            // The first pass fills the scene that the cleared card already has, so 19 are added to
            // make 20.
            if (scene > 0)
                Card.LogicalSetScene(Card.AddScene(false));
            Card.CurStage->SetImage(Card.Magazine(mkImage).MagazineFolder, "meadow");
            for (int i = 0; i < itemsPerScene; ++i) {
                // The points depend on i, so the items of a scene do not share a path: item 3
                // starts at (6, 10) and ends at (462, 110).
                const TPointList path = {{2 * i, 10}, {100, 200 - i}, {234, i}, {400, -50}, {468 - 2 * i, 110}};
                // The kinds take turns: ten items are four pictures, three animations and three
                // texts.
                TItemBase* item = Place(i % 3 == 0   ? MakeImage("apple", path)
                                        : i % 3 == 1 ? MakeAnim("bird", 6, path)
                                                     : MakeText({"Fresh apples"}, path));
                Aim<TActionShowItem>(At(SetEnds(item, adtReturn, TItemBase::Endless), 10), item);
            }
        }
        Card.SetScene(Card.Scenes.First());
        Card.SelectItem(Card.GetItem(0));
    }

    TCardView View;
    TOpenCard Card{View};

private:
    void TestBody() override {}
};

/// Takes an entry as every command does and restores it as Undo does, which also takes the redo entry.
void SnapshotAndRestore(benchmark::State& state)
{
    const int itemsPerScene = static_cast<int>(state.range(0));
    const double goalMilliseconds = itemsPerScene <= 10 ? 10 : 50;
    TLargeCard large(itemsPerScene);
    for (auto _ : state) {
        large.Card.SaveUndo(TUndoAction::MoveItem);
        large.Card.Undo();
    }
    state.counters["goal ms"] = goalMilliseconds;
    // Read after the loop, when the last Undo has left its entry in the redo list.
    state.counters["lines"] = static_cast<double>(large.Card.RedoList.Last().Snapshot.Lines.size());
}
// With 20 scenes, the arguments 10 and 200 stand for cards of 200 and 4,000 items.
BENCHMARK(SnapshotAndRestore)->Arg(10)->Arg(200)->Unit(benchmark::kMillisecond);

void SnapshotOnly(benchmark::State& state)
{
    TLargeCard large(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(TakeSnapshot(large.Card, TUndoAction::MoveItem));
}
BENCHMARK(SnapshotOnly)->Arg(10)->Arg(200)->Unit(benchmark::kMillisecond);

/// Prints each run's time as a share of its goal.
class TGoalReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // The adjusted time comes in the benchmark's own unit. It can be divided by the goal
            // because the benchmark is registered in milliseconds: 6 ms of a goal of 10 prints
            // 0.60.
            if (const auto goal = run.counters.find("goal ms"); goal != run.counters.end())
                std::printf("  %s: %.2f ms, %.2f of the goal of %.0f ms\n", run.benchmark_name().c_str(),
                            run.GetAdjustedRealTime(), run.GetAdjustedRealTime() / goal->second, goal->second.value);
        }
    }
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Takes the benchmark options out of argv before Qt reads what remains.
    benchmark::Initialize(&argc, argv);
    const QGuiApplication application(argc, argv);
    TGoalReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
}
