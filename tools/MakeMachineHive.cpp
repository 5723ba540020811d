#include "foundation/Errors.h"
#include "foundation/Settings.h"
#include "platform/Registry.h"
#include "tools/Generator.h"
#include "tools/LibraryFolders.h"
#include "tools/templates/WizardTree.h"

namespace {

/// Every folder is relative and ApplicationDir is not stored, so that the installation can be moved.
void WriteMachineHive(const QString& path)
{
    TRegistry hive(TRegistry::LocalMachine);
    hive.WriteString(ProductKey + "EDITOR", "SearchEnabled", "1");
    hive.WriteString(ProductKey + "EDITOR", "helpFileName", "Help.html");
    // A switch is read as a number only.
    hive.WriteInteger(ProductKey + "EDITOR", "ContextSensitiveHelp", 1);
    hive.WriteString(ProductKey + "DIRECTORY", "searchLibrary", MediaFolder);
    hive.WriteString(ProductKey + "DIRECTORY", "searchPreview", PreviewFolder);
    hive.WriteString(ProductKey + "DIRECTORY", "searchJava", GifFolder);
    hive.WriteString(ProductKey + "JAVA", "HtmlTemplate", "htmlTemp.htm");
    // Every start shows the ways to begin; the wizard runs from its own library.
    hive.WriteInteger(ProductKey + "EDITOR", "ShowStartup", 1);
    hive.WriteInteger(ProductKey + "EDITOR", "WizardInDLL", 1);
    hive.WriteString(ProductKey + "DIRECTORY", "WizardLibrary", "Templates");
    // The performance estimate's 33.6 modem: the built-in rate is the 14.4 modem's, which showed it slower than 28.8.
    hive.WriteInteger(ProductKey + "EDITOR", "ByteRateM33", 2400);
    WriteWizardKeys(hive);
    // The library search window's pace: hover delay, animation preview step, click separation, the fading of the
    // results and the depth of the history.
    for (const auto& [name, value] :
         {std::pair("ActivateSlideShow", 600), std::pair("SlideShowTimer", 120), std::pair("ClickTimer", 300),
          std::pair("FadeOutGrad", 3), std::pair("HistoryLimit", 20)})
        hive.WriteInteger(ProductKey + "SEARCHENGINE", name, value);
    if (!hive.SaveToFile(path))
        throw EInOutError("Cannot write " + path);
}

} // namespace

int main(int argc, char** argv)
{
    return RunGenerator(argc, argv, [](const QString& installation) {
        WriteMachineHive(installation + "machine.reg");
        return TNamedPictures();
    });
}
