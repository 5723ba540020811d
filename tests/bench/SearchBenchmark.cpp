// The library search at the scale of a large library: 100,000 records, index entries and pooled pictures.
// Each measurement is set against the straightforward way (the peer) in the same run, and the ratio printed.

#include "foundation/Archive.h"
#include "foundation/Files.h"
#include "foundation/ImagePool.h"
#include "media/DataLibrary.h"
#include "platform/TextCodec.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>

namespace {

constexpr int Records = 100'000;

const QStringList Topics = {"animals",   "birds", "food",  "people", "plants",  "sports", "tools",    "transport",
                            "buildings", "music", "signs", "space",  "weather", "office", "holidays", "sea"};

// Builds the text of the library, ten lines to a record, all derived from the record's number so
// that each run searches the same data. Record 42 gets the topic signs (42 % 16 = 10) and, after
// the line with 4, the four words tools (42 / 7 = 6), word42, word42 and holidays (42 / 3 = 14).
QString MakeRecords()
{
    QString text;
    for (int i = 0; i < Records; ++i) {
        const QString topic = Topics[i % Topics.size()];
        text += QString("deflib/image/item%1\r\nItem %1\r\n1\r\n0\r\n%2\r\n4\r\n%3\r\nword%4\r\nword%5\r\n%6\r\n")
                    .arg(i)
                    .arg(topic, Topics[(i / 7) % Topics.size()])
                    .arg(i % 500)
                    .arg(i % 911)
                    .arg(Topics[(i / 3) % Topics.size()]);
    }
    return text;
}

/// Milliseconds per run, the best of a few.
double Measure(const std::function<void()>& run, int repeats = 5)
{
    double best = 1e9;
    for (int i = 0; i < repeats; ++i) {
        QElapsedTimer timer;
        timer.start();
        run();
        // Nanoseconds divided down keep the fractions of a millisecond, which elapsed() would drop
        // and the quickest measurements need.
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}

// Prints one line of results. The ratio is the peer's time over ours, so 4 ms against 20 ms gives
// 5.0x and a value below 1 means the peer was faster. A missed goal changes only the printed word,
// not the exit code.
void Report(const char* what, double ours, double peer, double goal)
{
    std::printf("%-46s %8.2f ms  peer %8.2f ms  ratio %6.1fx  goal %5.1f ms %s\n", what, ours, peer, peer / ours, goal,
                ours <= goal ? "met" : "MISSED");
}

/// The ranking as plainly written: every pair of words compared, every key a string, one sorted list.
int PlainRank(const std::vector<TItem>& items, const TItem& query, QStringList& results)
{
    // Sorted from the greatest key down. A key is the score padded to nine digits, three random
    // digits and the name, so comparing strings orders by score first and shuffles equal scores.
    std::map<QString, int, std::greater<>> keys;
    for (const TItem& item : items) {
        // Against a query with topic and keyword animals, an item of that topic that also has
        // animals twice among its keywords scores 1000 + 5 + 2 * (500 + 10) = 2025, and its key
        // begins with 000002025.
        int score = item.Topic == query.Topic ? 1000 : 0;
        for (const QString& keyword : query.Keywords)
            score += keyword == item.Topic ? 5 : 0;
        for (const QString& keyword : item.Keywords) {
            score += keyword == query.Topic ? 500 : 0;
            for (const QString& asked : query.Keywords)
                score += asked == keyword ? 10 : 0;
        }
        keys.emplace(
            QString("%1%2%3").arg(score, 9, 10, QChar('0')).arg(rand() % 1000, 3, 10, QChar('0')).arg(item.Name),
            score);
    }
    results.clear();
    // Items without a match stay in the map but not in the results. Cutting 12 characters takes
    // off the nine digits of the score and the three random ones.
    for (const auto& [key, score] : keys) {
        if (score > 0)
            results.append(key.mid(12));
    }
    // The first key holds the highest score, as the map runs downwards.
    return keys.empty() ? 0 : keys.begin()->second;
}

void BenchSearch(const QString& folder)
{
    const QString text = MakeRecords();
    WriteFileBytes(folder + "image.txt", text.toUtf8());
    std::vector<std::unique_ptr<TSearchEngine>> loaded; // Freed after the measurement.
    // Each round loads a new engine and leaves it in the vector, so that no round is charged for
    // destroying the one before.
    const double load =
        Measure([&] { loaded.emplace_back(std::make_unique<TSearchEngine>())->LoadFromFile(folder + "image.txt"); });
    // The parse measurement below adds more engines to the vector. The reference survives that
    // because the vector moves only the pointers, not the engines.
    TSearchEngine& engine = *loaded.back();
    // The peer reads, decodes and splits the same file but builds no records, so it marks a lower
    // bound rather than a rival way, and the ratio may well be below 1.
    const double plainLoad = Measure([&] { (void)SplitLines(DecodeStoredText(ReadFileBytes(folder + "image.txt"))); });
    Report("load 100,000 records (peer: only split lines)", load, plainLoad, 20);
    TDataLibrary library;
    // Only the call is timed, and only once. The wait for the data follows after the clock has
    // stopped, and before the next measurement starts.
    const double start = Measure([&] { library.StartLoadingSearchData(folder); }, 1);
    library.WaitForSearchData();
    Report("what loading them adds to the start", start, load, 20);
    // The next three measurements take the load apart. Each leaves its output in a variable
    // outside the lambda, where the following one finds its input.
    QByteArray bytes;
    const double read = Measure([&] { bytes = ReadFileBytes(folder + "image.txt"); });
    QString decoded;
    const double decode = Measure([&] { decoded = DecodeStoredText(bytes); });
    const double parse =
        Measure([&] { loaded.emplace_back(std::make_unique<TSearchEngine>())->LoadFromText(decoded); });
    std::printf("    of which: read %.2f ms, decode %.2f ms, parse %.2f ms\n", read, decode, parse);

    QStringList results;
    const double query = Measure([&] { engine.SearchKeywords("animals", {"animals"}, results, false); });
    const TItem asked{"animals", "animals", 1, "animals", {"animals"}};
    const double plain = Measure([&] { PlainRank(engine.Items(), asked, results); }, 2);
    Report("keyword query over 100,000 records", query, plain, 5);
    std::printf("    %lld results\n", static_cast<long long>(results.size()));
    // Both related queries are set against the time of the plain keyword ranking above, which is
    // not measured again.
    const double related = Measure([&] { engine.SearchRelated("deflib/image/item42", results, true); });
    Report("related query listing all 100,000", related, plain, 5);
    const double page = Measure([&] { engine.SearchRelated("deflib/image/item42", results, true, 47); });
    Report("related query filling two pages", page, plain, 5);
}

// Times the parsing of an archive index and the look-up of one picture's entries in it.
void BenchIndex(const QString& folder)
{
    QStringList lines;
    for (int i = 0; i < Records / 10; ++i) {
        // Ten lines for each of 10,000 items give the 100,000 entries. For i = 3 and v = 2 the
        // line is item3\o1s1c1.bmp;32;1.
        for (int v = 1; v <= 10; ++v)
            lines.append(QString("item%1\\o%2s1c1.bmp;%3;1").arg(i).arg(v % 2 + 1).arg(i * 10 + v));
    }
    WriteTextLines(folder + "image.rif", lines);
    // The highest number in the index is 9999 * 10 + 10 = 100,000, well inside these 1,100,011
    // bytes.
    WriteFileBytes(folder + "image.rdf", QByteArray(Records * 11 + 11, 'x'));

    const QString base = folder + "image";
    // Declared outside the lambda so that the archive of the last round serves the look-ups below.
    TArchive archive;
    const double ours = Measure([&] { archive = TArchive(base); });
    // The peer splits every line into a list of strings and fills a hash, with no other work on
    // the entries.
    const double plain = Measure([&] {
        QHash<QString, TArchiveEntry> entries;
        for (const QString& line : ReadTextLines(base + ".rif")) {
            const QStringList fields = line.split(';');
            entries.insert(fields[0], {fields[1].toLongLong(), fields[2].toLongLong()});
        }
    });
    Report("parse an index of 100,000 entries", ours, plain, 86);

    (void)archive.NamesWithSuffix("item1", 11); // The first call builds the index.
    // The 100 look-ups go from item0 to item9603 in steps of 97, so each picture exists. Dividing
    // by 100 gives the time of one.
    const double variants = Measure([&] {
                                for (int i = 0; i < 100; ++i)
                                    (void)archive.NamesWithSuffix(QString("item%1").arg(i * 97), 11);
                            }) /
                            100;
    // The peer copies all names and keeps those that leave item4242 once 11 characters are cut
    // off, the length of a suffix such as \o1s1c1.bmp.
    const double scan = Measure([&] {
        QStringList found = archive.Names();
        found.removeIf([](const QString& name) { return name.left(name.size() - 11) != "item4242"; });
    });
    Report("list one picture's variants", variants, scan, 8);
}

// Compares finding pictures by name in the pool with a search through a plain list of the same
// names.
void BenchPool()
{
    std::vector<TPooledBitmap> held;
    // The list lasts until the function ends, so the pool's references are not given up before the
    // look-ups. The callback draws nothing, since only the names matter here.
    for (int i = 0; i < Records / 10; ++i)
        held.push_back(TPooledBitmap(ImagePool.AddRef(QString("picture%1").arg(i), [](TMaskedBitmap&) {})));
    // The highest name asked for is picture6993, below 10,000, so every look-up has something to
    // find. Both sides also pay for building the name.
    const double ours = Measure([&] {
        for (int i = 0; i < 1000; ++i)
            (void)ImagePool.FindByName(QString("picture%1").arg(i * 7));
    });
    std::vector<QString> names;
    for (int i = 0; i < Records / 10; ++i)
        names.push_back(QString("picture%1").arg(i));
    // A linear search compares i * 7 + 1 names to reach its target, about 3,500 on average.
    const double plain = Measure([&] {
        for (int i = 0; i < 1000; ++i)
            (void)std::ranges::find(names, QString("picture%1").arg(i * 7));
    });
    Report("1,000 look-ups in a pool of 10,000 pictures", ours, plain, 5);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    QTemporaryDir folder;
    // A fixed seed repeats the same random numbers in each run. The searches get a pointer to this
    // object, so it must outlive them. PlainRank uses rand() unseeded, which repeats as well.
    TSeededRandom random(1);
    SetSearchRandom(&random);
    BenchSearch(folder.path() + '/');
    BenchIndex(folder.path() + '/');
    BenchPool();
}
