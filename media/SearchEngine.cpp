/*
 * Reads picture records from text and ranks them against a topic and keywords. Loading collects
 * the records, shares repeated words and, when it ends or fails, builds indexes from word numbers
 * to the records that hold them. Rank adds up scores through those indexes, then orders the
 * matches by score, random number and name; on request it fills up with records that scored
 * nothing. The maps hold views into the strings of Records and WordTexts, so these strings must
 * not change while the maps are in use. One random source serves every engine.
 */
#include "media/SearchEngine.h"

#include "foundation/Errors.h"
#include "foundation/Files.h"
#include "foundation/Messages.h"
#include "foundation/Strings.h"

#include <QScopeGuard>

#include <algorithm>
#include <chrono>

namespace {

/// Keys of equal score are ordered by a random number below this.
constexpr int TieBreakRange = 1000;

TClockRandom ClockRandom;
TRandomSource* CurrentRandom = &ClockRandom;

/// Reads a record file line by line. Past the end every line is empty, so a number there is damage.
class TRecordReader {
public:
    TRecordReader(QStringView text, const QString& fileName) : Text(text), FileName(fileName) {}

    bool AtEnd() const { return At >= Text.size(); }

    QStringView Line()
    {
        if (AtEnd())
            return {};
        ++LineNumber;
        qsizetype end = Text.indexOf(u'\n', At);
        if (end < 0)
            end = Text.size();
        QStringView line = Text.sliced(At, end - At);
        // Steps over the line break, or one past the text when the last line has none; AtEnd
        // therefore compares with >=.
        At = end + 1;
        return line.endsWith(u'\r') ? line.chopped(1) : line;
    }

    int Number()
    {
        const QStringView line = Line();
        bool valid = false;
        const int value = line.trimmed().toInt(&valid, 10);
        if (valid)
            return value;
        throw EConvertError(QString("'%1' is not a valid integer value (%2, line %3)")
                                .arg(line, FileName)
                                .arg(std::max(LineNumber, 1)));
    }

private:
    QStringView Text;
    const QString& FileName;
    qsizetype At = 0;
    int LineNumber = 0;
};

bool IsLowerCase(QStringView text)
{
    return std::ranges::none_of(text, [](QChar c) { return c.isUpper(); });
}

QString LowerCase(QStringView text)
{
    return IsLowerCase(text) ? text.toString() : text.toString().toLower();
}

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

QString MissingRecordsMessage(const QString& fileName)
{
    return "Objects resource file -" + fileName + "-name dose not exist!";
}

void TSearchEngine::LoadFromFile(const QString& fileName)
{
    Clear();
    if (!PathExists(fileName)) {
        ShowPlainMessage(MissingRecordsMessage(fileName));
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
        TItem& item = Records.emplace_back();
        // Stays false until the whole record is read, so that a throw from Number makes
        // IndexRecords drop this half-read one.
        Complete = false;
        item.Name = LowerCase(reader.Line());
        item.Title = reader.Line().toString();
        item.Frames = std::max(1, reader.Number()); // The frame width is the strip's width divided by it.
        // The value is dropped, but the line must still hold a number or the load fails here.
        reader.Number();
        item.Topic = Word(reader.Line());
        const int keywordCount = reader.Number();
        // The end of the text also ends the keywords, so a count larger than the lines left is
        // accepted; a negative count reads none.
        for (int i = 0; i < keywordCount && !reader.AtEnd(); ++i)
            item.Keywords.append(Word(reader.Line()));
        Complete = true;
    } while (!reader.AtEnd());
}

QString TSearchEngine::Word(QStringView text)
{
    // Topics and keywords repeat from record to record: one copy of each is shared.
    const QString lower = IsLowerCase(text) ? QString() : text.toString().toLower();
    const QStringView word = lower.isNull() ? text : QStringView(lower);
    if (const auto found = WordIds.find(word); found != WordIds.end())
        return WordTexts[found->second];
    // The map's key must view the stored string, not the parameter, whose text may go away after
    // loading. Growth of the vector moves the QStrings but not their characters, so earlier views
    // hold.
    WordTexts.push_back(lower.isNull() ? text.toString() : lower);
    WordIds.emplace(WordTexts.back(), static_cast<int>(WordTexts.size() - 1));
    return WordTexts.back();
}

void TSearchEngine::IndexRecords()
{
    // Dropped before the name index is built, so that no view points into its name. Its words stay
    // in WordTexts, with empty lists if no other record has them.
    if (!Complete)
        Records.pop_back();
    Complete = true;
    WithTopic.assign(WordTexts.size(), {});
    WithKeyword.assign(WordTexts.size(), {});
    FirstByName.reserve(std::ssize(Records));
    for (int i = 0; i < std::ssize(Records); ++i) {
        const TItem& item = Records[i];
        // try_emplace keeps an existing entry, so the lowest index wins when a name repeats.
        FirstByName.try_emplace(item.Name, i);
        WithTopic[WordId(item.Topic)].push_back(i);
        for (const QString& keyword : item.Keywords)
            WithKeyword[WordId(keyword)].push_back(i);
    }
}

void TSearchEngine::Clear()
{
    Records.clear();
    Complete = true;
    FirstByName.clear();
    WordIds.clear();
    WordTexts.clear();
    WithTopic.clear();
    WithKeyword.clear();
}

int TSearchEngine::Find(const QString& name) const
{
    // The comparison is exact and stored names are lower case, so a name with capitals is not
    // found.
    const auto found = FirstByName.find(QStringView(name));
    return found == FirstByName.end() ? -1 : found->second;
}

int TSearchEngine::WordId(QStringView word) const
{
    const auto found = WordIds.find(word);
    return found == WordIds.end() ? -1 : found->second;
}

int TSearchEngine::SearchKeywords(const QString& name, const QStringList& keywords, QStringList& results, bool all)
{
    // The name serves as the query's topic as well. Rank does not change letter case, so words
    // with capitals match nothing.
    return Rank(TItem{name, name, 1, name, keywords}, results, all);
}

int TSearchEngine::SearchRelated(const QString& itemName, QStringList& results, bool all, qsizetype limit)
{
    results.clear();
    const int found = Find(itemName);
    return found < 0 ? 0 : Rank(Records[found], results, all, limit);
}

int TSearchEngine::Rank(const TItem& query, QStringList& results, bool all, qsizetype limit)
{
    TRandomSource& random = SearchRandom();
    random.Reseed();
    results.clear();
    if (Records.empty())
        return 0;
    if (limit < 0)
        limit = std::ssize(Records);

    // Scores: 1000 for the same topic, 500 for each keyword that is the query's topic, 5 for each query keyword that
    // is the topic and 10 for each pair of equal keywords.
    std::vector<int> scores(Records.size(), 0);
    std::vector<int> scored;
    const auto add = [&](const std::vector<std::vector<int>>& holders, int word, int points) {
        if (word < 0)
            return;
        for (const int i : holders[word]) {
            // Points are positive, so a score of 0 means the record is not listed yet; each index
            // enters scored once.
            if (scores[i] == 0)
                scored.push_back(i);
            scores[i] += points;
        }
    };
    // For topic "cat" and keyword "dog", a record with the same two scores 1000 + 10 = 1010; one
    // with topic "dog" and keyword "cat" scores 500 + 5 = 505.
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
        // Compares in the order of declaration, so Score must stay before Random.
        auto operator<=>(const TKey&) const = default;
    };
    std::vector<std::pair<TKey, int>> keys;
    keys.reserve(scored.size());
    for (const int i : scored)
        keys.push_back({{scores[i], random.Next(TieBreakRange)}, i});
    const auto higher = [this](const std::pair<TKey, int>& a, const std::pair<TKey, int>& b) {
        if (a.first.Score != b.first.Score || a.first.Random != b.first.Random)
            return a.first > b.first;
        return Records[a.second].Name > Records[b.second].Name;
    };
    // Only as many as the limit asks for are put in order; the rest follow only when duplicates leave a gap.
    const auto sorted = keys.begin() + std::min<qsizetype>(limit, std::ssize(keys));
    if (sorted == keys.end())
        std::sort(keys.begin(), keys.end(), higher);
    else
        std::partial_sort(keys.begin(), sorted, keys.end(), higher);
    const int best = keys.empty() ? 0 : keys.front().first.Score;

    for (size_t at = 0; at < keys.size() && results.size() < limit; ++at) {
        // Reached only when skipped repeats left the results short of the limit; the keys from
        // here on are unordered until now.
        if (keys.begin() + at == sorted)
            std::sort(keys.begin() + at, keys.end(), higher);
        // Sorting puts keys of equal score, number and name side by side, so a look at the
        // previous one is enough. Records of one name with different numbers are both listed.
        const bool repeated = at > 0 && keys[at].first.Score == keys[at - 1].first.Score &&
                              keys[at].first.Random == keys[at - 1].first.Random &&
                              Records[keys[at].second].Name == Records[keys[at - 1].second].Name;
        if (!repeated)
            results.append(Records[keys[at].second].Name);
    }
    if (!all || results.size() >= limit)
        return best;

    // The rest scored 0: by descending random number, then by descending name. Only the numbers high enough to
    // make the limit are sorted.
    std::vector<int> tieBreak(Records.size(), -1);
    // Holds how many unscored records drew each number; scored ones keep -1 in tieBreak and so lie
    // below every possible threshold.
    std::vector<qsizetype> counts(TieBreakRange, 0);
    for (int i = 0; i < std::ssize(Records); ++i) {
        if (scores[i] == 0)
            ++counts[tieBreak[i] = random.Next(TieBreakRange)];
    }
    int lowest = TieBreakRange - 1;
    // With 20 places left and 8, 7 and 6 records at 999, 998 and 997, covered goes 8, 15, 21 and
    // lowest ends at 997.
    for (qsizetype covered = counts[lowest]; lowest > 0 && covered < limit - results.size();)
        covered += counts[--lowest];
    std::vector<int> picked;
    for (int i = 0; i < std::ssize(Records); ++i) {
        if (tieBreak[i] >= lowest)
            picked.push_back(i);
    }
    std::ranges::sort(picked, [&](int a, int b) {
        return tieBreak[a] != tieBreak[b] ? tieBreak[a] > tieBreak[b] : Records[a].Name > Records[b].Name;
    });
    for (size_t at = 0; at < picked.size() && results.size() < limit; ++at) {
        const bool repeated = at > 0 && tieBreak[picked[at]] == tieBreak[picked[at - 1]] &&
                              Records[picked[at]].Name == Records[picked[at - 1]].Name;
        if (!repeated)
            results.append(Records[picked[at]].Name);
    }
    return best;
}
