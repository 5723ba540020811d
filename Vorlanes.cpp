#include "document/ActionBase.h"
#include "document/ItemObjects.h"
#include "document/SceneUnit.h"
#include "editor/ui/LogoUnit.h"
#include "editor/ui/Main.h"
#include "foundation/Hints.h"
#include "foundation/MediaLibrary.h"
#include "foundation/Settings.h"
#include "foundation/Startup.h"
#include "foundation/WorkFolder.h"
#include "foundation/ui/MessageBoxes.h"
#include "media/DataLibrary.h"
#include "media/SoundLibrary.h"
#include "media/ui/MainView.h"
#include "platform/SystemSound.h"
#include "wizard/ui/StartupUnit.h"

#include <QApplication>
#include <QBuffer>
#include <QDBusConnection>
#include <QFontDatabase>
#include <QImageReader>
#include <QScopeGuard>
#include <QScreen>
#include <QTimer>

#include <future>

namespace {

/// Brings the program up to its main window. Another instance that starts meanwhile waits for its turn.
std::unique_ptr<TMainForm> Start(std::unique_ptr<TLogoForm>& splash)
{
    const QString programDir = QApplication::applicationDirPath();
    const TStartupMutex mutex(programDir);

    LoadSettings(programDir);
    InitData(QApplication::primaryScreen()->depth());
    CheckDiskSpaceForRun(programDir);
    CheckDataFiles();
    LoadMediaIndexes();
    LoadSoundLibraryList();

    ItemObjectsInit();
    RegisterActionClasses();
    RegisterSceneClasses();

    splash = std::make_unique<TLogoForm>();
    LogoForm = splash.get();
    splash->show();
    splash->repaint();
    auto mainForm = std::make_unique<TMainForm>();
    mainForm->Card.StartUp = [&card = mainForm->Card] { TStartUp(card).Execute(); };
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
    // The system's font list and Qt's picture readers take milliseconds to load; they load beside the settings and
    // the data, before the first window with text or a style's icon needs them.
    const std::future<void> fontList = std::async(std::launch::async, [] { QFontDatabase::families(); });
    // So does the session bus, which the accessibility support asks for when the first window is made: where there
    // is none, D-Bus first tries to launch one.
    const std::future<void> sessionBus = std::async(std::launch::async, [] { QDBusConnection::sessionBus(); });
    const std::future<void> pictureReaders = std::async(std::launch::async, [] {
        // Guessing the format of what is no picture asks every reader, which loads them all.
        QByteArray nothing(16, '\0');
        QBuffer bytes(&nothing);
        QImageReader(&bytes).format();
    });
    QApplication::setOrganizationName(CompanyName);
    QApplication::setApplicationName(ProductName);
    TMessageBoxes messageBoxes;
    TSystemSoundPlayer soundPlayer(QApplication::applicationDirPath());
    soundPlayer.OnNoDevice = [] {
        if (MainForm)
            MainForm->ShowNotice("No audio output was found: sounds are not heard.");
    };
    InitializeGlobals();

    try {
        const auto unloadItems = qScopeGuard(ItemObjectsDone);
        std::unique_ptr<TLogoForm> splash;
        const std::unique_ptr<TMainForm> mainForm = Start(splash);
        // The first thing the message loop does, so that a window closed meanwhile still ends the run.
        QTimer::singleShot(0, mainForm.get(), [&mainForm] {
            RunGuarded([&] { mainForm->Card.AutoOpen(QApplication::arguments().mid(1)); });
        });
        const int status = QApplication::exec();
        FreeSEMainForm();
        FinalizeGlobals();
        return status;
    } catch (const EStartCheckFailed& failure) {
        ShowStartFailure(failure.Status, QString::fromUtf8(failure.what()));
        return failure.Status;
    } catch (const std::exception& failure) {
        ShowStartFailure(esStartFailed, QString::fromUtf8(failure.what()));
        return esStartFailed;
    }
}
