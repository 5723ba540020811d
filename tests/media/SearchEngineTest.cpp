/*
 * Checks how the search engine reads record text, scores records against a query and orders the
 * results. Record builds text in the format the engine parses, the Ranking fixture loads six such
 * records, and tests compare the names and best score that come back. Random numbers settle ties,
 * so the fixture installs a source of equal numbers, and a test that needs others puts its own in
 * place. Further tests load a data folder and look at its lists and messages.
 */
#include "media/SearchEngine.h"
#include "media/DataLibrary.h"

#include "foundation/Errors.h"
#include "tests/support/Fixtures.h"

namespace {

/// The tie-break numbers come from a list, repeating its last.
class TListedRandom final : public TRandomSource {
public:
    explicit TListedRandom(std::vector<int> numbers) : Numbers(std::move(numbers)) {}
    void Reseed() override { At = 0; }
    // The argument is ignored, so a list may hold a number such as 900. At counts on past the end
    // while the index stays on the last entry: {1, 2} gives 1, 2, 2, 2. The list must not be
    // empty, since 1 is taken from its size.
    int Next(int) override { return Numbers[std::min(At++, Numbers.size() - 1)]; }

private:
    std::vector<int> Numbers;
    size_t At = 0;
};

/// Puts the random source in place while it lives.
class TRandomInUse {
public:
    explicit TRandomInUse(TRandomSource& source) { SetSearchRandom(&source); }
    // Leaves no source set instead of bringing back the one before, so the fixture's own is gone
    // too once an inner object ends.
    ~TRandomInUse() { SetSearchRandom(nullptr); }
};

// Gives one record as lines: name, title, frames, a zero, topic, number of keywords, then the
// keywords. The title is the last part of the name in capitals, so "deflib/anim/cat" gets "CAT".
QString Record(const QString& name, const QString& topic, const QStringList& keywords, int frames = 1)
{
    QString text = name + "\r\n" + name.section('/', -1).toUpper() + "\r\n" + QString::number(frames) + "\r\n0\r\n" +
                   topic + "\r\n" + QString::number(keywords.size()) + "\r\n";
    for (const QString& keyword : keywords)
        text += keyword + "\r\n";
    return text;
}

class Ranking : public TProgramTest {
protected:
    Ranking()
    {
        Engine.LoadFromText(Record("deflib/anim/cat", "animals", {"animals", "Animals", "pet"}) +
                            Record("deflib/anim/dog", "pets", {"animals", "dog"}) +
                            Record("deflib/anim/zebra", "animals", {}) + Record("deflib/anim/car", "cars", {"wheels"}) +
                            Record("deflib/anim/lion", "ANIMALS", {}) + Record("deflib/anim/tiger", "animals", {}));
    }

    // The list starts with an entry that no record has, so a search that finds nothing passes only
    // if the engine empties the list it is given.
    QStringList Search(const QString& topic, const QStringList& keywords, bool all, int* best = nullptr)
    {
        QStringList results{"left over"};
        const int score = Engine.SearchKeywords(topic, keywords, results, all);
        if (best)
            *best = score;
        return results;
    }

    // The order of these members matters: the source exists before it is installed and is
    // uninstalled before it dies. Equal numbers leave the name to settle a tie.
    TListedRandom SameNumber{{0}};
    TRandomInUse Random{SameNumber};
    TSearchEngine Engine;
};

QStringList Names(const QStringList& shortNames)
{
    QStringList names;
    for (const QString& name : shortNames)
        names.append("deflib/anim/" + name);
    return names;
}

// In the first case zebra, tiger and lion score 1005 each, 1000 for the topic and 5 for the topic
// as a query keyword, so their names decide. Dog gets 500 + 10 = 510. Car scores 0 and is listed
// only when all records are asked for.
TEST_F(Ranking, ScoresTopicsKeywordsAndPairsThenBreaksTiesByDescendingName)
{
    struct TCase {
        const char* Topic;
        QStringList Keywords;
        bool All;
        int Best;
        QStringList Expected;
    };
    const TCase cases[] = {
        // cat: 1000 topic + 2 x 500 keywords equal to the topic + 5 topic as a query keyword + 2 x 10 pairs.
        {"animals", {"animals"}, false, 2025, {"cat", "zebra", "tiger", "lion", "dog"}},
        {"pets", {"animals", "dog"}, false, 1020, {"dog", "cat", "zebra", "tiger", "lion"}},
        // A query keyword that comes twice counts twice: cat 2 x 5 + 4 x 10, dog 2 x 10.
        {"x", {"animals", "animals"}, false, 50, {"cat", "dog", "zebra", "tiger", "lion"}},
        {"boats", {"sea"}, false, 0, {}},
        {"boats", {"sea"}, true, 0, {"zebra", "tiger", "lion", "dog", "cat", "car"}},
        {"cars", {}, true, 1000, {"car", "zebra", "tiger", "lion", "dog", "cat"}},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.Topic);
        int best = -1;
        EXPECT_EQ(Search(test.Topic, test.Keywords, test.All, &best), Names(test.Expected));
        EXPECT_EQ(best, test.Best);
    }
}

TEST_F(Ranking, EqualScoresComeInTheOrderOfTheirRandomNumbers)
{
    // One number per scored record, in file order: cat, zebra, lion, tiger, dog.
    TListedRandom numbers({7, 1, 900, 5, 3});
    const TRandomInUse random(numbers);
    // Only lion, tiger and zebra are tied. Their numbers 900, 5 and 1 put them in falling order,
    // while cat with 2025 and dog with 510 keep the ends whatever they draw.
    EXPECT_EQ(Search("animals", {"animals"}, false), Names({"cat", "lion", "tiger", "zebra", "dog"}));

    TSeededRandom seeded(2024);
    const TRandomInUse seededRandom(seeded);
    QSet<QStringList> orders;
    // Three tied records can stand in six orders, and twenty searches must show more than one of
    // them.
    for (int i = 0; i < 20; ++i) {
        const QStringList results = Search("animals", {"animals"}, false);
        ASSERT_EQ(results.size(), 5);
        EXPECT_EQ(results.front(), "deflib/anim/cat");
        EXPECT_EQ(results.back(), "deflib/anim/dog");
        orders.insert(results);
    }
    EXPECT_GT(orders.size(), 1) << "ties keep one order";
}

TEST_F(Ranking, RecordsOfOneNameCountOnceOnlyWhenTheirKeysCoincide)
{
    const QString twins = Record("deflib/image/sun", "sky", {"sun"}) + Record("deflib/image/sun", "sky", {"sun"});
    // Loading replaces the fixture's six records, otherwise the search for all records would list
    // them too.
    Engine.LoadFromText(twins);
    QStringList results;
    Engine.SearchKeywords("sky", {"sky"}, results, true);
    EXPECT_EQ(results, QStringList("deflib/image/sun"));

    // Twins that both draw 0 agree in score, number and name and fall together into one result.
    // With 1 and 2 their keys differ, and the name is listed twice.
    TListedRandom numbers({1, 2});
    const TRandomInUse random(numbers);
    Engine.SearchKeywords("sky", {"sky"}, results, true);
    EXPECT_EQ(results, QStringList({"deflib/image/sun", "deflib/image/sun"}));
}

TEST_F(Ranking, RelatedSearchStartsFromTheFirstRecordOfThatName)
{
    QStringList results{"left over"};
    // cat as the query: 1000 + 2 x 500 + 2 x 5 + 4 x 10 (animals) + 10 (pet).
    EXPECT_EQ(Engine.SearchRelated("deflib/anim/cat", results, false), 2060);
    EXPECT_EQ(results, Names({"cat", "zebra", "tiger", "lion", "dog"}));

    // The name is matched by case, so "CAT" finds no record, and even a search for all records
    // then returns 0 and empties the list.
    EXPECT_EQ(Engine.SearchRelated("deflib/anim/CAT", results, true), 0);
    EXPECT_TRUE(results.isEmpty());
    TSearchEngine empty;
    EXPECT_EQ(empty.SearchRelated("deflib/anim/cat", results, true), 0);
    EXPECT_EQ(empty.SearchKeywords("animals", {"animals"}, results, true), 0);
    EXPECT_TRUE(results.isEmpty());
}

TEST_F(Ranking, ReadingLowersNamesTopicsAndKeywordsAndKeepsTitles)
{
    Engine.LoadFromText("DefLib/Anim/Owl\r\nBarn Owl\r\n0\r\n7\r\nBirds\r\n2\r\nNight\r\nOWL");
    ASSERT_EQ(Engine.Items().size(), 1u);
    const TItem& owl = Engine.Items().front();
    EXPECT_EQ(owl.Name, "deflib/anim/owl");
    EXPECT_EQ(owl.Title, "Barn Owl");
    EXPECT_EQ(owl.Frames, 1) << "a strip has at least one frame";
    EXPECT_EQ(owl.Topic, "birds");
    EXPECT_EQ(owl.Keywords, QStringList({"night", "owl"}));
}

// Records before the damage stay and remain searchable even when the load throws. A keyword count
// beyond the end of the text is no damage: the third record is kept.
TEST_F(Ranking, DamageStopsReadingAndKeepsTheRecordsBeforeIt)
{
    const QString good = Record("deflib/bkd/a", "sky", {"blue"}) + Record("deflib/bkd/b", "sea", {});
    struct TCase {
        const char* What;
        QString Text;
        size_t Kept;
        bool Throws;
    };
    const TCase cases[] = {
        {"a last line without its line end", good.chopped(2), 2, false},
        {"an empty line after the last record", good + "\r\n", 2, true},
        {"a frame count that is no number", good + "deflib/bkd/c\r\nC\r\nthree\r\n", 2, true},
        {"a file that ends within a record", good + "deflib/bkd/c\r\nC\r\n", 2, true},
        {"more keywords than the file holds", good + "deflib/bkd/c\r\nC\r\n1\r\n0\r\nsky\r\n2000000000\r\nsun", 3,
         false},
        {"an empty file", "", 0, true},
        {"lines ended by LF alone", QString(good).replace("\r\n", "\n"), 2, false},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.What);
        if (test.Throws)
            EXPECT_THROW(Engine.LoadFromText(test.Text, "bkd.txt"), EConvertError);
        else
            EXPECT_NO_THROW(Engine.LoadFromText(test.Text, "bkd.txt"));
        EXPECT_EQ(Engine.Items().size(), test.Kept);
        QStringList results;
        EXPECT_EQ(Engine.SearchKeywords("sky", {"sky"}, results, false) > 0, test.Kept > 0);
    }
}

TEST_F(Ranking, AMissingFileLeavesTheEngineEmptyAndSaysSo)
{
    Engine.LoadFromFile(Root + "anim.txt");
    EXPECT_TRUE(Engine.Items().empty());
    EXPECT_EQ(Messages.Shown, QStringList("Objects resource file -" + Root + "anim.txt-name dose not exist!"));
}

class SearchData : public TProgramTest {};

TEST_F(SearchData, EveryFileIsReadAndEachOneMissingOrDamagedIsReported)
{
    // The extra line end makes an empty line after the record, so this load reports damage and
    // still keeps the cat.
    WriteFile("anim.txt", Record("deflib/anim/cat", "animals", {"pet"}).toUtf8() + "\r\n");
    WriteFile("image.txt", Record("deflib/image/sun", "sky", {}).toUtf8());
    WriteFile("AnimTL.dat", "birds\r\nAnimals\r\ncats\r\n");
    WriteFile("AnimIL.dat", "Cat\r\nBarn Owl\r\n");
    WriteFile("imageK.txt", "sun\r\nsky\r\n");
    TDataLibrary library;
    library.AnimItemsList = {"kept"};
    library.LoadSearchData(Root);

    EXPECT_EQ(library.AnimSE.Items().size(), 1u);
    EXPECT_EQ(library.ImageSE.Items().size(), 1u);
    // Topics are sorted on reading, while items and keywords keep the order of their files. Items
    // are added behind those already in the list.
    EXPECT_EQ(library.AnimTopicsList, QStringList({"Animals", "birds", "cats"}));
    EXPECT_EQ(library.AnimItemsList, QStringList({"kept", "Cat", "Barn Owl"}));
    EXPECT_EQ(library.ImageKeywords, QStringList({"sun", "sky"}));
    EXPECT_TRUE(library.ImageTopicsList.isEmpty());
    // Reports come in loading order: the damaged anim.txt, the absent bkd.txt, then six more,
    // among them ImageTL.dat and animK.txt.
    ASSERT_EQ(Messages.Shown.size(), 8);
    EXPECT_THAT(Messages.Shown[0].toStdString(), testing::StartsWith("Error: '' is not a valid integer value"));
    EXPECT_EQ(Messages.Shown[1], "Objects resource file -" + Root + "bkd.txt-name dose not exist!");
    EXPECT_EQ(Messages.Shown[2], "Error: List file " + Root + "ImageTL.dat was not found! Can not load string list!");
    EXPECT_THAT(Messages.Shown[6].toStdString(), testing::HasSubstr("animK.txt"));
    EXPECT_EQ(library.ImagesCoordinates.size(), 24);
}

TEST(SearchSlots, TheProgramWideLibraryHasThemFromTheStart)
{
    // The search window lays out its slots from these; without them it shows no result.
    ASSERT_EQ(DataLibrary.ImagesCoordinates.size(), 24);
    EXPECT_EQ(DataLibrary.ImagesCoordinates.front(), "97,190,80,80");
}

} // namespace
