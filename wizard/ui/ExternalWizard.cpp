#include "wizard/ui/ExternalWizard.h"

#include "foundation/LangStrings.h"
#include "foundation/Messages.h"
#include "foundation/Settings.h"

#include <QLibrary>

QString ExternalWizardLibrary()
{
    return Settings::ApplicationDir + "Wizard";
}

bool RunExternalWizard(const char* entry, QString& path)
{
    path.clear();
    // Kept loaded for the rest of the run, as its windows are.
    static QLibrary library;
    if (!library.isLoaded()) {
        library.setFileName(ExternalWizardLibrary());
        library.setLoadHints(QLibrary::ResolveAllSymbolsHint);
    }
    const auto run = reinterpret_cast<TExternalWizardEntry>(library.resolve(entry));
    if (!run) {
        ShowMessageForm("Error", LangStrings.GetTextFmt("Error.WizardLibrary", library.fileName(),
                                                        library.errorString(), ProductName));
        return false;
    }
    run(&path);
    return true;
}
