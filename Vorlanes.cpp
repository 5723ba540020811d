#include "document/ActionBase.h"
#include "document/ItemObjects.h"
#include "document/SceneUnit.h"
#include "editor/ui/Main.h"
#include "foundation/Hints.h"
#include "foundation/MediaLibrary.h"
#include "foundation/Settings.h"
#include "foundation/Startup.h"
#include "foundation/WorkFolder.h"
#include "foundation/ui/MessageBoxes.h"
#include "media/DataLibrary.h"
#include "media/ui/MainView.h"
#include "platform/SystemSound.h"

#include <QApplication>
#include <QScopeGuard>
#include <QScreen>

namespace {

/// Brings the program up to its main window. Another instance that starts meanwhile waits for its turn.
std::unique_ptr<TMainForm> Start()
{
    const QString programDir = QApplication::applicationDirPath();
    const TStartupMutex mutex(programDir);

    LoadSettings(programDir);
    InitData(QApplication::primaryScreen()->depth());
    CheckDiskSpaceForRun(programDir);
    CheckDataFiles();
    LoadMediaIndexes();

    ItemObjectsInit();
    RegisterActionClasses();
    RegisterSceneClasses();

    auto mainForm = std::make_unique<TMainForm>();
    LoadInfoBar(Settings::DataDir + "infobar.txt");
    // The search window is made when first asked for; its records load meanwhile.
    if (Settings::SearchEnabled)
        DataLibrary.StartLoadingSearchData(Settings::DataDir);
    mainForm->show();
    return mainForm;
}

} // namespace

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    QApplication::setOrganizationName(CompanyName);
    QApplication::setApplicationName(ProductName);
    TMessageBoxes messageBoxes;
    TSystemSoundPlayer soundPlayer;
    InitializeGlobals();

    try {
        const auto unloadItems = qScopeGuard(ItemObjectsDone);
        const std::unique_ptr<TMainForm> mainForm = Start();
        const int status = QApplication::exec();
        FreeSEMainForm();
        FinalizeGlobals();
        return status;
    } catch (const EStartCheckFailed& failure) {
        ShowMessageForm("Error", QString::fromUtf8(failure.what()));
        return failure.Status;
    } catch (const std::exception& failure) {
        ShowPlainMessage(QString::fromUtf8(failure.what()));
        return esStartFailed;
    }
}
