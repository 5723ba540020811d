#include "media/SearchEngine.h"

#include "foundation/Errors.h"
#include "foundation/Files.h"
#include "foundation/Messages.h"
#include "foundation/Strings.h"

#include <QScopeGuard>

#include <algorithm>
#include <chrono>
#include <numeric>

namespace {

/// Keys of equal score are ordered by a random number below this.
constexpr int TieBreakRange = 1000;

TClockRandom ClockRandom;
TRandomSource* CurrentRandom = &ClockRandom;

/// Reads a record file line by line. Past the end every line is empty, so a number there is damage.
class TRecordReader {
public:
    TRecordReader(const QString& text, const QString& fileName) : Text(text), FileName(fileName) {}

    bool AtEnd() const { return At >= Text.size(); }

    QString Line()
    {
        if (AtEnd())
            return {};
        ++LineNumber;
        qsizetype end = Text.indexOf('\n', At);
        if (end < 0)
            end = Text.size();
        const qsizetype length = (end > At && Text[end - 1] == '\r') ? end - 1 - At : end - At;
        QString line = Text.mid(At, length);
        At = end + 1;
        return line;
    }

    int Number()
    {
        const QString line = Line();
        if (const auto value = ParseInteger(line.trimmed()))
            return *value;
        throw EConvertError(QString("'%1' is not a valid integer value (%2, line %3)")
                                .arg(line, FileName)
                                .arg(std::max(LineNumber, 1)));
    }

private:
    const QString& Text;
    const QString& FileName;
    qsizetype At = 0;
    int LineNumber = 0;
};

} // namespace

void TClockRandom::Reseed()
{
    Generator.seed(static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()));
}

int TClockRandom::Next(int bound)
{
    return bound <= 1 ? 0 : std::uniform_int_distribution<int>(0, bound - 1)(Generator);
}

int TSeededRandom::Next(int bound)
{
    // Not a distribution object, whose results may differ between standard libraries.
    return bound <= 1 ? 0 : static_cast<int>(Generator() % static_cast<unsigned>(bound));
}

TRandomSource& SearchRandom()
{
    return *CurrentRandom;
}

void SetSearchRandom(TRandomSource* source)
{
    CurrentRandom = source ? source : &ClockRandom;
}

void TSearchEngine::LoadFromFile(const QString& fileName)
{
    Clear();
    if (!PathExists(fileName)) {
        ShowPlainMessage("Objects resource file -" + fileName + "-name dose not exist!");
        return;
    }
    LoadFromText(DecodeStoredText(ReadFileBytes(fileName)), fileName);
}

void TSearchEngine::LoadFromText(const QString& text, const QString& fileName)
{
    Clear();
    // What was read before a damaged line stays searchable.
    const auto index = qScopeGuard([this] { IndexRecords(); });
    TRecordReader reader(text, fileName);
    do {
        TItem item;
        item.Name = reader.Line().toLower();
        item.Title = reader.Line();
        item.Frames = std::max(1, reader.Number()); // The frame width is the strip's width divided by it.
        reader.Number();
        item.Topic = reader.Line().toLower();
        const int keywordCount = reader.Number();
        for (int i = 0; i < keywordCount && !reader.AtEnd(); ++i)
            item.Keywords.append(reader.Line().toLower());
        Append(std::move(item));
    } while (!reader.AtEnd());
}

void TSearchEngine::Append(TItem item)
{
    // Topics and keywords repeat from record to record: share one copy of each.
    const auto shared = [this](QString& word) {
        if (const auto found = Words.constFind(word); found != Words.constEnd())
            word = found.key();
        else
            Words.insert(word, static_cast<int>(Words.size()));
    };
    shared(item.Topic);
    for (QString& keyword : item.Keywords)
        shared(keyword);
    if (!FirstByName.contains(item.Name))
        FirstByName.insert(item.Name, static_cast<int>(Records.size()));
    Records.push_back(std::move(item));
}

void TSearchEngine::IndexRecords()
{
    WithTopic.assign(Words.size(), {});
    WithKeyword.assign(Words.size(), {});
    for (int i = 0; i < std::ssize(Records); ++i) {
        WithTopic[Words.value(Records[i].Topic)].push_back(i);
        for (const QString& keyword : Records[i].Keywords)
            WithKeyword[Words.value(keyword)].push_back(i);
    }

    std::vector<int> byName(Records.size());
    std::iota(byName.begin(), byName.end(), 0);
    std::ranges::sort(byName, [this](int a, int b) { return Records[a].Name < Records[b].Name; });
    NameRank.assign(Records.size(), 0);
    for (size_t at = 1; at < byName.size(); ++at) {
        const bool same = Records[byName[at]].Name == Records[byName[at - 1]].Name;
        NameRank[byName[at]] = NameRank[byName[at - 1]] + (same ? 0 : 1);
    }
    ByNameDescending.assign(byName.rbegin(), byName.rend());
}

void TSearchEngine::Clear()
{
    Records.clear();
    FirstByName.clear();
    Words.clear();
    WithTopic.clear();
    WithKeyword.clear();
    NameRank.clear();
    ByNameDescending.clear();
}

int TSearchEngine::Find(const QString& name) const
{
    return FirstByName.value(name, -1);
}

int TSearchEngine::WordId(const QString& word) const
{
    return Words.value(word, -1);
}

int TSearchEngine::SearchKeywords(const QString& name, const QStringList& keywords, QStringList& results, bool all)
{
    return Rank(TItem{name, name, 1, name, keywords}, results, all);
}

int TSearchEngine::SearchRelated(const QString& itemName, QStringList& results, bool all)
{
    results.clear();
    const int found = Find(itemName);
    return found < 0 ? 0 : Rank(Records[found], results, all);
}

int TSearchEngine::Rank(const TItem& query, QStringList& results, bool all)
{
    TRandomSource& random = SearchRandom();
    random.Reseed();
    results.clear();
    if (Records.empty())
        return 0;

    // Scores: 1000 for the same topic, 500 for each keyword that is the query's topic, 5 for each query keyword that
    // is the topic and 10 for each pair of equal keywords.
    std::vector<int> scores(Records.size(), 0);
    std::vector<int> scored;
    const auto add = [&](const std::vector<std::vector<int>>& holders, int word, int points) {
        if (word < 0)
            return;
        for (const int i : holders[word]) {
            if (scores[i] == 0)
                scored.push_back(i);
            scores[i] += points;
        }
    };
    const int topic = WordId(query.Topic);
    add(WithTopic, topic, 1000);
    add(WithKeyword, topic, 500);
    for (const QString& keyword : query.Keywords) {
        const int word = WordId(keyword);
        add(WithTopic, word, 5);
        add(WithKeyword, word, 10);
    }

    // The best first; equal scores in random order, then by descending name. Equal keys count once.
    struct TKey {
        int Score;
        int Random;
        int Name;
        auto operator<=>(const TKey&) const = default;
    };
    std::vector<std::pair<TKey, int>> keys;
    keys.reserve(scored.size());
    for (const int i : scored)
        keys.push_back({{scores[i], random.Next(TieBreakRange), NameRank[i]}, i});
    std::ranges::sort(keys, std::greater<>(), &std::pair<TKey, int>::first);
    const int best = keys.empty() ? 0 : keys.front().first.Score;

    results.reserve(all ? std::ssize(Records) : std::ssize(keys));
    for (size_t at = 0; at < keys.size(); ++at) {
        if (at == 0 || keys[at].first != keys[at - 1].first)
            results.append(Records[keys[at].second].Name);
    }
    if (!all)
        return best;

    // The rest scored 0: a bucket per random number, each in descending name order.
    std::vector<int> tieBreak(Records.size(), -1);
    std::vector<int> bucketSize(TieBreakRange + 1, 0);
    for (const int i : ByNameDescending) {
        if (scores[i] == 0)
            ++bucketSize[tieBreak[i] = random.Next(TieBreakRange)];
    }
    std::vector<int> bucketStart(TieBreakRange + 1, 0);
    for (int r = TieBreakRange - 1; r > 0; --r)
        bucketStart[r - 1] = bucketStart[r] + bucketSize[r];
    std::vector<int> order(Records.size() - scored.size());
    for (const int i : ByNameDescending) {
        if (tieBreak[i] >= 0)
            order[bucketStart[tieBreak[i]]++] = i;
    }
    for (size_t at = 0; at < order.size(); ++at) {
        const bool repeated =
            at > 0 && tieBreak[order[at]] == tieBreak[order[at - 1]] && NameRank[order[at]] == NameRank[order[at - 1]];
        if (!repeated)
            results.append(Records[order[at]].Name);
    }
    return best;
}
