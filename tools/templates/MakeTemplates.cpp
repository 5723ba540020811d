// Builds the installation's templates through the editor's own code: each card is put together in the working folder,
// saved as a project with its preview picture beside it, and described in "Data/Templates.txt".

#include "document/ActionBase.h"
#include "document/ItemObjects.h"
#include "document/SceneUnit.h"
#include "editor/CardFile.h"
#include "foundation/Errors.h"
#include "foundation/Files.h"
#include "foundation/MediaLibrary.h"
#include "foundation/Messages.h"
#include "foundation/ProjectPackage.h"
#include "foundation/Settings.h"
#include "foundation/Startup.h"
#include "foundation/WorkFolder.h"
#include "platform/ImagingKit.h"
#include "tools/Generator.h"
#include "tools/templates/TemplateKit.h"

#include <QDir>
#include <QScopeGuard>

namespace {

/// Goes on wherever the magazines ask, as a user who takes pictures into a card would; fails the build on errors.
class TBuildUser final : public TMessagePresenter {
public:
    TBuildUser() { SetMessagePresenter(this); }
    ~TBuildUser() override { SetMessagePresenter(nullptr); }

    int ShowMessage(const QString& caption, const QString& text, TMsgButtons) override
    {
        if (caption == "Error" || caption.isEmpty())
            throw EVorlanesError(text);
        return mrOk;
    }
    void ShowPlainMessage(const QString& text) override { throw EVorlanesError(text); }
};

TNamedPictures WriteTemplates(const QString& installation)
{
    const TBuildUser user;
    InitializeGlobals();
    LoadSettings(installation);
    const auto removeWorkFolder = qScopeGuard(FinalizeGlobals);
    SetDefaultPreferences(); // New stages, items and texts take their looks from these.
    InitData(32);
    LoadMediaIndexes();
    ItemObjectsInit();
    const auto unloadItems = qScopeGuard(ItemObjectsDone);
    RegisterActionClasses();
    RegisterSceneClasses();

    const QString library = installation + "Templates/";
    QDir().mkpath(library);
    QStringList records;
    TNamedPictures previews;
    TCardView view;
    for (const TTemplateSpec& spec : TemplateSpecs()) {
        TOpenCard card(view);
        card.ClearCard();
        BuildTemplateCard(card, spec);
        card.MagazineLists->SaveLists();
        WriteCardFile(card, WorkDir + CardFileName);
        if (!PackFolder(library + spec.File + ".tvk", WorkDir))
            throw EInOutError("Cannot write " + library + spec.File + ".tvk");
        const QImage preview = PaintTemplatePreview(card);
        WriteFileBytes(library + spec.File + ".bmp", EncodeBmp(preview));
        records << "Template: " + spec.Name << spec.Description << spec.File + ".tvk" << spec.File + ".bmp";
        previews.push_back({spec.File, preview});
    }
    WriteTextLines(installation + "Data/Templates.txt", records);
    return previews;
}

} // namespace

int main(int argc, char** argv)
{
    return RunGenerator(argc, argv, WriteTemplates);
}
