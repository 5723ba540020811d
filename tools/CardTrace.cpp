// card_trace <card.tvk | working folder> --ticks N [--click TICK:X:Y]...
// Plays a card in the document's play loop and writes one line of JSON per tick to the standard output.

#include "editor/CardTrace.h"
#include "document/ActionBase.h"
#include "document/CardHost.h"
#include "document/ItemObjects.h"
#include "document/SceneUnit.h"
#include "editor/CardFile.h"
#include "foundation/Files.h"
#include "foundation/ProjectPackage.h"
#include "foundation/Settings.h"
#include "foundation/Startup.h"
#include "foundation/WorkFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QGuiApplication>
#include <QScopeGuard>

#include <cstdio>

namespace {

/// A card without an editor: nothing to draw and nothing to undo.
class TTracedCard final : public TCardHost {
public:
    void SaveUndo(TUndoAction) override {}
    void UpdateStage() override {}
    void RedrawBackground() override {}
    void SetCurTimeLine(int) override {}
    // The one override with an effect, so that a change of scene while playing is really carried
    // out.
    void SetScene(TScene* scene) override { LogicalSetScene(scene); }
};

struct TArguments {
    QString Card;
    // Stays 0 when --ticks is not given.
    int Ticks = 0;
    std::vector<TTraceClick> Clicks;
};

// Never returns, so the parser can call it without leaving the branch itself. Exit code 2 marks a
// wrong command line, 1 a failure while loading or playing.
[[noreturn]] void Usage(const QString& problem)
{
    std::fprintf(stderr, "card_trace: %s\nusage: card_trace <card.tvk | working folder> --ticks N [--click T:X:Y]...\n",
                 qPrintable(problem));
    std::exit(2);
}

TArguments ParseArguments(const QStringList& arguments)
{
    TArguments parsed;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // Checked before either branch below steps on to the value, which keeps arguments[++i]
        // within the list.
        if ((argument == "--ticks" || argument == "--click") && i + 1 == arguments.size())
            Usage(argument + " needs a value");
        if (argument == "--ticks") {
            bool valid = false;
            parsed.Ticks = arguments[++i].toInt(&valid);
            if (!valid || parsed.Ticks < 0)
                Usage("--ticks needs a count");
        } else if (argument == "--click") {
            const QStringList parts = arguments[++i].split(':');
            // Turns true only for parts that are whole numbers. "5:10:20" is a click in tick 5 at
            // (10, 20); "5:10" leaves all three false and ends in Usage.
            bool valid[3] = {};
            if (parts.size() == 3) {
                parsed.Clicks.push_back(
                    {parts[0].toInt(&valid[0]), QPoint(parts[1].toInt(&valid[1]), parts[2].toInt(&valid[2]))});
            }
            if (!(valid[0] && valid[1] && valid[2]))
                Usage("--click needs TICK:X:Y");
        } else if (parsed.Card.isEmpty()) {
            parsed.Card = QFileInfo(argument).absoluteFilePath(); // The start moves into the installation.
        } else {
            Usage("unknown argument " + argument);
        }
    }
    if (parsed.Card.isEmpty())
        Usage("no card given");
    return parsed;
}

/// The installation beside the tool, else the one that the build assembled.
QString InstallationDir()
{
    const QString beside = QCoreApplication::applicationDirPath() + '/';
    return QFileInfo::exists(beside + "Data/fonts.txt") ? beside : QString(VORLANES_INSTALLATION_DIR);
}

/// Brings the card's files into the working folder; the given folder itself stays as it is.
void FillWorkFolder(const QString& card)
{
    ResetWorkFolder();
    if (QFileInfo(card).isDir()) {
        const QDir source(card);
        // Hidden files are asked for explicitly, since the iterator would otherwise leave them
        // out.
        for (QDirIterator files(card, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); files.hasNext();) {
            const QString file = files.next();
            const QString target = WorkDir + source.relativeFilePath(file);
            // QFile::copy does not create folders, so the target's folder has to be there first.
            QDir().mkpath(QFileInfo(target).path());
            QFile::copy(file, target);
        }
    } else if (!UnpackFolder(card, WorkDir)) {
        throw EVorlanesError(card + " is no project file");
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Has to come before the application object, which picks its platform when it is built.
    // Offscreen lets the tool run without a display; a value that is already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    // Parsed before InitializeGlobals, so that an exit through Usage leaves no globals to
    // finalize.
    const TArguments arguments = ParseArguments(QCoreApplication::arguments());
    InitializeGlobals();
    try {
        LoadSettings(InstallationDir());
        InitData(32);
        ItemObjectsInit();
        // Runs whenever the try block is left, also by an exception, and before FinalizeGlobals.
        // The card is declared later and is therefore destroyed before the item objects are
        // unloaded.
        const auto unloadItems = qScopeGuard(ItemObjectsDone);
        RegisterActionClasses();
        RegisterSceneClasses();

        FillWorkFolder(arguments.Card);
        TTracedCard card;
        ReadCardFile(card, WorkDir + CardFileName);
        TraceCard(card, arguments.Ticks, arguments.Clicks, [](const QByteArray& line) {
            // Written by length, so the line goes out byte for byte.
            std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stdout);
            std::fputc('\n', stdout);
        });
        std::fflush(stdout);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "card_trace: %s\n", failure.what());
        // Needed on this path as well, since the return skips the call at the end.
        FinalizeGlobals();
        return 1;
    }
    FinalizeGlobals();
    return 0;
}
