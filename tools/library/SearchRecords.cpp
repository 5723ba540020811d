/*
 * Writes the text files behind the library search for one type of picture, and supplies the
 * records of the painted pictures. WriteSearchData turns a list of records into four files: the
 * records themselves, their titles, and the same sorted word list under two names. The painted
 * records are joined with those of the clip art before they get here, so both must follow the same
 * conventions for topics and keywords.
 */
#include "foundation/Files.h"
#include "tools/library/Library.h"

#include <QSet>

namespace {

/// The first letter of each type's list files is capital in some names and not in others; these are the names.
struct TListNames {
    const char* Records;
    const char* Topics;
    const char* Titles;
    const char* Keywords;
};

// Any type other than "anim" and "image" gets the background names, so a new type needs its own
// branch.
TListNames ListNames(const QString& type)
{
    if (type == "anim")
        return {"anim.txt", "AnimTL.dat", "AnimIL.dat", "animK.txt"};
    if (type == "image")
        return {"image.txt", "ImageTL.dat", "ImageIL.dat", "imageK.txt"};
    return {"bkd.txt", "BkdTL.dat", "BkdIL.dat", "BkdK.txt"};
}

// Letter case is ignored in the order only; two words that differ just in case would both stay.
QStringList SortedUnique(QStringList words)
{
    words.removeDuplicates();
    std::ranges::sort(words, [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return words;
}

/// The search window lists a record's topic and then its keywords: each word once, the topic not again. The reader
/// lower-cases them, so letter case makes no word of its own.
QStringList KeywordsBesideTopic(const TSearchRecord& record)
{
    // The apple's record has the topic "food" and the keywords food, fruit, apple, red and green;
    // the last four remain, in their order.
    QStringList keywords;
    for (const QString& keyword : record.Keywords) {
        if (keyword.compare(record.Topic, Qt::CaseInsensitive) != 0 && !keywords.contains(keyword, Qt::CaseInsensitive))
            keywords.append(keyword);
    }
    return keywords;
}

} // namespace

void WriteSearchData(const QString& dataFolder, const QString& type, const std::vector<TSearchRecord>& records)
{
    const TListNames files = ListNames(type);
    QStringList lines;
    QStringList titles;
    QStringList words;
    for (const TSearchRecord& record : records) {
        // Filtered before anything is written, because the count below must equal the number of
        // keyword lines that follow.
        const QStringList keywords = KeywordsBesideTopic(record);
        // Nothing separates the records; the count is what tells where the next one starts. The
        // apple takes ten lines: "deflib/image/apple", "Apple", 1, 0, "food", 4 and its four
        // keywords.
        lines << "deflib/" + type + "/" + record.Name << record.Title << QString::number(record.Frames) << "0"
              << record.Topic << QString::number(keywords.size());
        lines += keywords;
        titles.append(record.Title);
        // The topic was taken out of the keywords, so it is added here to be in the word lists at
        // all.
        words.append(record.Topic);
        words += keywords;
    }
    WriteTextLines(dataFolder + files.Records, lines);
    // One title per record in the records' order, neither sorted nor freed of duplicates, unlike
    // the words.
    WriteTextLines(dataFolder + files.Titles, titles);
    // Every topic and keyword can be searched for, and the drop-down list offers them all.
    WriteTextLines(dataFolder + files.Topics, SortedUnique(words));
    WriteTextLines(dataFolder + files.Keywords, SortedUnique(words));
}

// The keywords here may repeat the topic, as WriteSearchData leaves it out. Topics are written
// with blanks, like those made from the clip art's folder names.
std::vector<TSearchRecord> DescribePaintedImages()
{
    return {
        {"apple", "Apple", 1, "food", {"food", "fruit", "apple", "red", "green"}},
        {"arrow", "Arrow", 1, "signs and symbols", {"signs and symbols", "arrow", "direction"}},
        {"balloon", "Balloon", 1, "recreation", {"recreation", "party", "balloon"}},
        {"car", "Car", 1, "transportation", {"transportation", "car", "vehicle"}},
        {"cloud", "Cloud", 1, "geography", {"geography", "weather", "cloud", "sky"}},
        {"fish", "Fish", 1, "animals", {"animals", "fish", "sea"}},
        {"gift", "Gift", 1, "decorations", {"decorations", "party", "gift", "present"}},
        {"heart", "Heart", 1, "shapes", {"shapes", "heart", "love"}},
        {"house", "House", 1, "buildings", {"buildings", "house", "home"}},
        {"star", "Star", 1, "shapes", {"shapes", "star", "night"}},
        {"sun", "Sun", 1, "geography", {"geography", "weather", "sun", "sky"}},
        {"tree", "Tree", 1, "plants", {"plants", "tree", "garden"}},
    };
}

// The number is the count of frames, which goes into the records file.
std::vector<TSearchRecord> DescribePaintedAnimations()
{
    return {
        {"ball", "Bouncing Ball", 8, "recreation", {"recreation", "ball", "bounce", "sports"}},
        {"bird", "Flying Bird", 6, "animals", {"animals", "bird", "fly", "sky"}},
        {"candle", "Candle", 6, "decorations", {"decorations", "candle", "light", "party"}},
        {"pinwheel", "Pinwheel", 8, "recreation", {"recreation", "pinwheel", "spin", "wind"}},
        {"sparkle", "Sparkle", 6, "shapes", {"shapes", "star", "sparkle", "blink"}},
    };
}

// Uses the same two topics, "scenes" and "patterns", that RenderClipArt gives its backgrounds, so
// both kinds are found together.
std::vector<TSearchRecord> DescribePaintedBackgrounds()
{
    return {
        {"meadowback", "Meadow", 1, "scenes", {"scenes", "meadow", "grass", "sky", "plants"}},
        {"nightback", "Night Sky", 1, "scenes", {"scenes", "night", "moon", "star", "sky"}},
        {"sunsetback", "Sunset", 1, "scenes", {"scenes", "sunset", "sea", "sky"}},
        {"bricktile", "Bricks", 1, "patterns", {"patterns", "bricks", "wall", "buildings"}},
        {"dottile", "Dots", 1, "patterns", {"patterns", "dots", "pink"}},
        {"ginghamtile", "Gingham", 1, "patterns", {"patterns", "gingham", "blue"}},
        {"stripetile", "Stripes", 1, "patterns", {"patterns", "stripes", "yellow"}},
    };
}
