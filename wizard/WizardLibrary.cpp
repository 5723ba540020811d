// The wizard as a library of its own: the program loads it when the WizardInDLL setting asks for it. It shows the
// same pages as the program's own wizard, with settings, texts and pictures that it reads from the installation it
// lies in.

#include "foundation/InterfaceBitmaps.h"
#include "foundation/LangStrings.h"
#include "foundation/Settings.h"
#include "foundation/ui/MessageBoxes.h"
#include "wizard/ui/WizardPages.h"

#include <QFileInfo>

#include <dlfcn.h>

#define WIZARD_ENTRY extern "C" __attribute__((visibility("default")))

namespace {

QString InstallationDir()
{
    Dl_info info{};
    dladdr(reinterpret_cast<const void*>(&InstallationDir), &info);
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath() + '/';
}

/// Reads what the pages need once; the messages of the library go through boxes of its own.
void LoadOnce()
{
    static bool loaded = false;
    static TMessageBoxes messageBoxes;
    if (std::exchange(loaded, true))
        return;
    LoadMachineSettings(InstallationDir());
    LoadLanguage();
    OpenResourceArchive(Settings::DataDir + "Inter");
    SetMessagePresenter(&messageBoxes);
}

template <class TRun>
void Run(QString* path, TRun run)
{
    path->clear();
    try {
        LoadOnce();
        run(*path);
    } catch (const std::exception& failure) {
        path->clear();
        ShowPlainMessage(QString::fromUtf8(failure.what()));
    }
}

} // namespace

WIZARD_ENTRY void ExecuteExternalWizardStartForm(QString* path)
{
    Run(path, RunTemplateWizard);
}

WIZARD_ENTRY void ExecuteExternalWizardPickerForm(QString* path)
{
    Run(path, RunTemplatePicker);
}
