#pragma once

#include "media/SearchEngine.h"

#include <future>

/// The kinds of picture that the search window finds.
enum TSearchKind { skAnimation = 0, skImage = 1, skBackground = 2 };

/// What the search window works on: the records and lists of the three kinds, the current result and the history.
class TDataLibrary {
public:
    TDataLibrary();

    /// Reads the records and lists from the data folder. A missing or damaged file is reported and the others are
    /// still read.
    void LoadSearchData(const QString& dataDir);
    /// The same on a thread of its own, so that the start need not wait for a large library. Whatever uses the data
    /// first waits for it (WaitForSearchData); the problems found are reported then, or once the loading is over.
    void StartLoadingSearchData(const QString& dataDir);
    void WaitForSearchData();

    TSearchEngine& Engine(int kind);
    /// Sorted without regard to letter case.
    const QStringList& Topics(int kind) const;
    const QStringList& ItemTitles(int kind) const;
    const QStringList& Keywords(int kind) const;

    /// The rectangles of the search window's slots, one line each: left, top, height and width; the first is the
    /// selected item's.
    QStringList ImagesCoordinates;

    TSearchEngine AnimSE;
    TSearchEngine ImageSE;
    TSearchEngine BkdSE;
    QStringList AnimTopicsList;
    QStringList ImageTopicsList;
    QStringList BkdTopicsList;
    QStringList AnimItemsList;
    QStringList ImageItemsList;
    QStringList BkdItemsList;
    QStringList AnimKeywords;
    QStringList ImageKeywords;
    QStringList BkdKeywords;

    /// Entry 0 is the selected item, or empty; the results follow, 23 to a page.
    QStringList ResultList;
    /// Each entry is a whole result list, every name followed by ",".
    QStringList HistoryList;
    int HistoryIndex = 0;

private:
    /// Reads everything and gives the messages for the user.
    QStringList ReadSearchData(const QString& dataDir);

    std::future<QStringList> Loading;
};

/// The one the program reads at start.
inline TDataLibrary DataLibrary;

/// Appends the lines of the file; the list stays sorted when asked. A missing file is reported and empties the list.
void LoadStringList(QStringList* list, const QString& fileName, bool sorted = false);
