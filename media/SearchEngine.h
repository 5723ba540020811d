#pragma once

#include <QHash>
#include <QStringList>

#include <memory>
#include <random>
#include <unordered_map>
#include <vector>

/// Breaks ties between equally good results.
class TRandomSource {
public:
    virtual ~TRandomSource() = default;
    /// Starts a new sequence; each ranking does, so that equal results come in a new order every time.
    virtual void Reseed() = 0;
    /// A number from 0 to bound - 1, each equally likely.
    virtual int Next(int bound) = 0;
};

/// Seeded from the clock.
class TClockRandom final : public TRandomSource {
public:
    TClockRandom() { Reseed(); }
    void Reseed() override;
    int Next(int bound) override;

private:
    std::mt19937 Generator;
};

/// The same sequence on every run; reseeding goes on with it.
class TSeededRandom final : public TRandomSource {
public:
    explicit TSeededRandom(unsigned seed) : Generator(seed) {}
    void Reseed() override {}
    int Next(int bound) override;

private:
    std::mt19937 Generator;
};

/// The tie-break of every engine and of the search window unless a test sets another; never null.
TRandomSource& SearchRandom();
/// The source stays the caller's; null brings the clock back.
void SetSearchRandom(TRandomSource* source);

/// What the user is told when a record file is missing.
QString MissingRecordsMessage(const QString& fileName);

/// One search record: a library picture described by a title, a topic and keywords.
struct TItem {
    QString Name; ///< The media name, in lower case.
    QString Title;
    int Frames = 1;
    QString Topic;        ///< In lower case.
    QStringList Keywords; ///< In lower case, in file order.
};

/// The search records of one kind of picture, ranked against a query by shared topic and keywords.
class TSearchEngine {
public:
    /// Replaces the records with those of the file. A missing file leaves the engine empty and says so; a damaged one
    /// keeps the records before the damage and throws EConvertError.
    void LoadFromFile(const QString& fileName);
    /// Replaces the records with those of the text, as LoadFromFile reads it.
    void LoadFromText(const QString& text, const QString& fileName = {});
    void Clear();

    const std::vector<TItem>& Items() const { return Records; }
    /// The index of the first record of that name; -1 when there is none.
    int Find(const QString& name) const;

    /// Ranks every record against the topic and keywords; gives the best score. Results holds the names, the best
    /// first; only those that scored unless `all`.
    int SearchKeywords(const QString& name, const QStringList& keywords, QStringList& results, bool all);
    /// The same with the first record of that name as the query; 0 and no results when there is none.
    int SearchRelated(const QString& itemName, QStringList& results, bool all, qsizetype limit = -1);
    /// With a limit, only that many of the best are listed, which is quicker on a large library.
    int Rank(const TItem& query, QStringList& results, bool all, qsizetype limit = -1);

private:
    struct THashView {
        size_t operator()(QStringView text) const { return qHash(text); }
    };
    using TViewIndex = std::unordered_map<QStringView, int, THashView>;

    QString Word(QStringView text);
    int WordId(QStringView word) const;
    void IndexRecords();

    std::vector<TItem> Records;
    /// Whether the last record was read to its end.
    bool Complete = true;
    /// Views of the records' own names.
    TViewIndex FirstByName;
    // Topics and keywords as numbers, and the records that hold each, so that a query touches only what it matches.
    std::vector<QString> WordTexts;
    TViewIndex WordIds; ///< Views of WordTexts.
    std::vector<std::vector<int>> WithTopic;
    std::vector<std::vector<int>> WithKeyword; ///< Once per occurrence.
};
