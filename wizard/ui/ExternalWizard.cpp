/*
 * Finds an entry point of the external wizard library by name and calls it with the caller's path,
 * keeping the library object in a static map for later calls.
 */
#include "wizard/ui/ExternalWizard.h"

#include "foundation/LangStrings.h"
#include "foundation/Messages.h"
#include "foundation/Settings.h"

#include <QLibrary>

#include <map>
#include <memory>

QString ExternalWizardLibrary()
{
    return Settings::ApplicationDir + "Wizard";
}

bool RunExternalWizard(const char* entry, QString& path)
{
    path.clear();
    // Kept loaded for the rest of the run, as its windows are.
    static std::map<QString, std::unique_ptr<QLibrary>> loaded;
    std::unique_ptr<QLibrary>& found = loaded[ExternalWizardLibrary()];
    if (!found)
        found = std::make_unique<QLibrary>(ExternalWizardLibrary());
    QLibrary& library = *found;
    // `resolve` loads the library first if need be, so a library that fails to load and an entry
    // it lacks both give null.
    const auto run = reinterpret_cast<TExternalWizardEntry>(library.resolve(entry));
    if (!run) {
        ShowMessageForm("Error", LangStrings.GetTextFmt("Error.WizardLibrary", library.fileName(),
                                                        library.errorString(), ProductName));
        return false;
    }
    run(&path);
    // True means that the entry ran, even if it left the path empty.
    return true;
}
