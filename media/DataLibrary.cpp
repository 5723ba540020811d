#include "media/DataLibrary.h"

#include "foundation/Files.h"
#include "foundation/LangStrings.h"
#include "foundation/Messages.h"

namespace {

const QStringList SlotRectangles = {
    "97,190,80,80",  "213,87,50,50",  "213,144,50,50", "213,201,50,50", "213,258,50,50", "213,315,50,50",
    "281,111,40,40", "281,158,40,40", "281,205,40,40", "281,252,40,40", "281,299,40,40", "339,125,30,30",
    "339,167,30,30", "339,209,30,30", "339,249,30,30", "339,293,30,30", "386,146,30,30", "386,188,30,30",
    "386,230,30,30", "386,272,30,30", "432,167,30,30", "432,209,30,30", "432,251,30,30", "476,214,20,20",
};

void SortIgnoringCase(QStringList& list)
{
    std::ranges::stable_sort(list,
                             [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
}

/// One damaged file must not keep the others from being read.
template <class TLoad>
void LoadReporting(TLoad&& load)
{
    try {
        load();
    } catch (const std::exception& failure) {
        ShowMessageForm("Error", QString::fromUtf8(failure.what()));
    }
}

} // namespace

TDataLibrary::TDataLibrary() : ImagesCoordinates(SlotRectangles) {}

void TDataLibrary::LoadSearchData(const QString& dataDir)
{
    HistoryList.clear();
    HistoryIndex = 0;
    ResultList.clear();

    LoadReporting([&] { AnimSE.LoadFromFile(dataDir + "anim.txt"); });
    LoadReporting([&] { ImageSE.LoadFromFile(dataDir + "image.txt"); });
    LoadReporting([&] { BkdSE.LoadFromFile(dataDir + "bkd.txt"); });

    LoadReporting([&] { LoadStringList(&AnimTopicsList, dataDir + "AnimTL.dat", true); });
    LoadReporting([&] { LoadStringList(&AnimItemsList, dataDir + "AnimIL.dat"); });
    LoadReporting([&] { LoadStringList(&ImageTopicsList, dataDir + "ImageTL.dat", true); });
    LoadReporting([&] { LoadStringList(&ImageItemsList, dataDir + "ImageIL.dat"); });
    LoadReporting([&] { LoadStringList(&BkdTopicsList, dataDir + "BkdTL.dat", true); });
    LoadReporting([&] { LoadStringList(&BkdItemsList, dataDir + "BkdIL.dat"); });

    for (const auto& [list, name] : {std::pair(&AnimKeywords, "animK.txt"), std::pair(&ImageKeywords, "imageK.txt"),
                                     std::pair(&BkdKeywords, "BkdK.txt")}) {
        list->clear();
        LoadReporting([&] { *list = ReadTextLines(dataDir + name); });
    }
}

TSearchEngine& TDataLibrary::Engine(int kind)
{
    return kind == skAnimation ? AnimSE : kind == skImage ? ImageSE : BkdSE;
}

const QStringList& TDataLibrary::Topics(int kind) const
{
    return kind == skAnimation ? AnimTopicsList : kind == skImage ? ImageTopicsList : BkdTopicsList;
}

const QStringList& TDataLibrary::ItemTitles(int kind) const
{
    return kind == skAnimation ? AnimItemsList : kind == skImage ? ImageItemsList : BkdItemsList;
}

const QStringList& TDataLibrary::Keywords(int kind) const
{
    return kind == skAnimation ? AnimKeywords : kind == skImage ? ImageKeywords : BkdKeywords;
}

void LoadStringList(QStringList* list, const QString& fileName, bool sorted)
{
    if (!list) {
        ShowError("Error.NilDestinationList");
        return;
    }
    if (!PathExists(fileName)) {
        ShowError("Error.ListWasNotFound", fileName);
        list->clear();
        return;
    }
    list->append(ReadTextLines(fileName));
    if (sorted)
        SortIgnoringCase(*list);
}
