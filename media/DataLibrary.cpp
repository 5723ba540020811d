/*
 * Loads the search engines, topics, item titles and keywords of the animation, image and
 * background libraries, either at once or on a worker thread. Both ways run ReadSearchData, which
 * gathers its problems as text instead of opening message boxes. WaitForSearchData hands them to
 * Report, which shows them on the thread that waited. The lists are filled without a lock, so a
 * caller has to wait for a running load before using them.
 */
#include "media/DataLibrary.h"

#include "foundation/Files.h"
#include "foundation/LangStrings.h"
#include "foundation/Messages.h"
#include "foundation/Strings.h"

#include <QCoreApplication>
#include <QScopeGuard>

namespace {

/// A function, not a namespace-level list: the program-wide DataLibrary is made before this file's lists would be.
QStringList SlotRectangles()
{
    return {
        "97,190,80,80",  "213,87,50,50",  "213,144,50,50", "213,201,50,50", "213,258,50,50", "213,315,50,50",
        "281,111,40,40", "281,158,40,40", "281,205,40,40", "281,252,40,40", "281,299,40,40", "339,125,30,30",
        "339,167,30,30", "339,209,30,30", "339,249,30,30", "339,293,30,30", "386,146,30,30", "386,188,30,30",
        "386,230,30,30", "386,272,30,30", "432,167,30,30", "432,209,30,30", "432,251,30,30", "476,214,20,20",
    };
}

void SortIgnoringCase(QStringList& list)
{
    // Stable, so entries that differ only in letter case keep their order from the file.
    std::ranges::stable_sort(list,
                             [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
}

/// Collects the messages of a load, which may run away from the message boxes.
class TProblems final : public TMessagePresenter {
public:
    int ShowMessage(const QString& caption, const QString& text, TMsgButtons) override
    {
        // Report splits at the first line break, so the text may have several lines but the
        // caption may not. An empty caption marks a plain message.
        Texts.append(caption + '\n' + text);
        return mrOk;
    }
    void ShowPlainMessage(const QString& text) override { Texts.append('\n' + text); }

    /// One damaged file must not keep the others from being read.
    template <class TLoad>
    void Load(TLoad&& load)
    {
        try {
            load();
        } catch (const std::exception& failure) {
            ShowMessage("Error", QString::fromUtf8(failure.what()), mbOK);
        }
    }

    QStringList Texts;
};

// One pointer per thread: while a worker collects its problems, LoadStringList called on another
// thread still shows its own in a box.
thread_local TProblems* CurrentProblems = nullptr;

void Report(const QStringList& problems)
{
    for (const QString& problem : problems) {
        const auto [caption, text] = SplitAtFirst(problem, '\n');
        if (caption.isEmpty())
            ShowPlainMessage(text);
        else
            ShowMessageForm(caption, text);
    }
}

} // namespace

TDataLibrary::TDataLibrary() : ImagesCoordinates(SlotRectangles()) {}

void TDataLibrary::LoadSearchData(const QString& dataDir)
{
    // A background load writes to the same lists, so it has to finish before this one begins.
    WaitForSearchData();
    Report(ReadSearchData(dataDir));
}

void TDataLibrary::StartLoadingSearchData(const QString& dataDir)
{
    WaitForSearchData();
    Loading = std::async(std::launch::async, [this, dataDir] {
        QStringList problems = ReadSearchData(dataDir);
        // Shown as soon as the program is back in its event loop, unless someone waited for them first.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [this] { WaitForSearchData(); }, Qt::QueuedConnection);
        return problems;
    });
}

void TDataLibrary::WaitForSearchData()
{
    // Taking the result leaves the future invalid, so the problems are shown once, whether an
    // early caller or the queued call comes first.
    if (Loading.valid())
        Report(Loading.get());
}

QStringList TDataLibrary::ReadSearchData(const QString& dataDir)
{
    TProblems problems;
    CurrentProblems = &problems;
    // The collector is a local object, so the pointer must be cleared on every way out, exceptions
    // included.
    const auto done = qScopeGuard([] { CurrentProblems = nullptr; });
    const auto LoadReporting = [&](auto&& load) { problems.Load(load); };

    HistoryList.clear();
    HistoryIndex = 0;
    ResultList.clear();

    for (const auto& [engine, name] :
         {std::pair(&AnimSE, "anim.txt"), std::pair(&ImageSE, "image.txt"), std::pair(&BkdSE, "bkd.txt")}) {
        // Emptied before the check, so a missing file leaves an engine without records instead of
        // the previous ones.
        engine->Clear();
        if (PathExists(dataDir + name))
            LoadReporting([&] { engine->LoadFromFile(dataDir + name); });
        else
            problems.ShowPlainMessage(MissingRecordsMessage(dataDir + name));
    }

    // Topics are sorted, item titles are not: those stay in the order of their file.
    LoadReporting([&] { LoadStringList(&AnimTopicsList, dataDir + "AnimTL.dat", true); });
    LoadReporting([&] { LoadStringList(&AnimItemsList, dataDir + "AnimIL.dat"); });
    LoadReporting([&] { LoadStringList(&ImageTopicsList, dataDir + "ImageTL.dat", true); });
    LoadReporting([&] { LoadStringList(&ImageItemsList, dataDir + "ImageIL.dat"); });
    LoadReporting([&] { LoadStringList(&BkdTopicsList, dataDir + "BkdTL.dat", true); });
    LoadReporting([&] { LoadStringList(&BkdItemsList, dataDir + "BkdIL.dat"); });

    for (const auto& [list, name] : {std::pair(&AnimKeywords, "animK.txt"), std::pair(&ImageKeywords, "imageK.txt"),
                                     std::pair(&BkdKeywords, "BkdK.txt")}) {
        // If reading throws, the assignment does not happen and the list stays empty.
        list->clear();
        LoadReporting([&] { *list = ReadTextLines(dataDir + name); });
    }
    return problems.Texts;
}

// Here and in the three getters below, a kind that is neither animation nor image means
// backgrounds. None of them waits for a running load.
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
    const auto error = [](const QString& text) {
        // During ReadSearchData the message joins the collected problems, since a worker thread
        // must not open a window; at other times it is shown directly.
        if (CurrentProblems)
            CurrentProblems->ShowMessage("Error", text, mbOK);
        else
            ShowMessageForm("Error", text);
    };
    if (!list) {
        error(LangStrings.GetText("Error.NilDestinationList"));
        return;
    }
    if (!PathExists(fileName)) {
        error(LangStrings.GetTextFmt("Error.ListWasNotFound", fileName));
        list->clear();
        return;
    }
    list->append(ReadTextLines(fileName));
    if (sorted)
        SortIgnoringCase(*list);
}
