/*
 * Begins, opens and saves projects, where a project file is a package of the working folder.
 * Opening unpacks into a staging folder and checks the content there; only then does ReplaceCard
 * exchange the card and the files, with a way back if reading fails. Saving goes the other way:
 * SaveTo writes the lists and the card file into the working folder and packs it. The commands for
 * the user first pass CanCloseCard where unsaved changes could be lost.
 */
#include "editor/OpenCard.h"

#include "document/ItemText.h"
#include "editor/CardFile.h"
#include "foundation/DiskSpace.h"
#include "foundation/LangStrings.h"
#include "foundation/ProjectPackage.h"
#include "foundation/Settings.h"
#include "foundation/WorkFolder.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString ProjectExtension = QStringLiteral(".tvk");

class TBusy {
public:
    // The destructor ends the busy state on every way out of the scope, early returns and
    // exceptions included. A copy would end it twice, hence the deleted copy operations.
    explicit TBusy(TProjectDialogs& dialogs) : Dialogs(dialogs) { Dialogs.ShowBusy(true); }
    ~TBusy() { Dialogs.ShowBusy(false); }
    TBusy(const TBusy&) = delete;
    TBusy& operator=(const TBusy&) = delete;

private:
    TProjectDialogs& Dialogs;
};

QString FolderOf(const QString& file)
{
    return QFileInfo(file).absolutePath();
}

QString NameOf(const QString& file)
{
    return QFileInfo(file).fileName();
}

bool IsProjectName(const QString& name)
{
    return name.endsWith(ProjectExtension, Qt::CaseInsensitive);
}

/// Names the project under the message: it may have come from the command line or a list, not from a dialog just seen.
void ShowRefusal(const QString& text, const QString& project, TMsgButtons buttons = mbOK)
{
    ShowMessageForm("Error", NamingFile(text, project), buttons);
}

} // namespace

void TOpenCard::NewProject()
{
    ProjectName = "Untitled";
    ProjectFile.clear();
    // The folder is reset before the lists are loaded, since LoadLists takes them from there.
    ResetWorkFolder();
    MagazineLists->LoadLists();
    ClearCard();
    Modified = false;
    SetCaption();
}

bool TOpenCard::OpenProject(QString& folder, bool showDialog)
{
    // The parameter works both ways: without the dialog it holds the project file itself, with the
    // dialog the folder to start in. After success it holds the project's folder with a trailing
    // slash; after a refusal or a cancel it is unchanged.
    QString name = folder;
    if (showDialog) {
        const auto chosen = ProjectDialogs->ChooseProjectToOpen(folder, ProjectFile);
        if (!chosen)
            return false;
        name = *chosen;
        Settings::CardOpenDir = FolderOf(name);
    }
    if (name.isEmpty())
        return false;
    if (EditMode == emPath)
        SetEditMode(emEditing);

    const TBusy busy(*ProjectDialogs);
    // Refused before anything changes, so that the open card and its working folder stay as they are.
    if (!IsProjectPackage(name)) {
        ShowRefusal(LangStrings.GetTextFmt("Error.NotProject", ProductName), name);
        return false;
    }
    const TScratchFolder staging;
    // Made beforehand, so that these folders exist even when the package brings none of them.
    for (const char* media : {"Animation", "Sound", "Image", "Preview"})
        QDir().mkpath(staging.Path + media);
    std::unique_ptr<TTextStrFile> stream;
    try {
        if (!UnpackFolder(name, staging.Path)) {
            ShowRefusal(LangStrings.GetTextFmt("Error.NotProject", ProductName), name);
            return false;
        }
        stream = OpenCardFile(staging.Path + CardFileName);
        // The lists are checked while still in staging, where damage can be refused without
        // touching the open card.
        MagazineLists->CheckLists(staging.Path);
    } catch (const ECardFileRefused& refusal) {
        ShowRefusal(QString::fromUtf8(refusal.what()), name, mbCancel);
        return false;
    } catch (const EDamagedData& damage) {
        ShowRefusal(QString::fromUtf8(damage.what()), name);
        return false;
    }

    if (!ReplaceCard(*stream, staging.Path, name))
        return false;
    // Set only after ReplaceCard has succeeded, so that a failed opening leaves the old project's
    // name and file in force for the next save.
    ProjectFile = name;
    ProjectName = NameOf(name);
    folder = FolderOf(name) + '/';
    SetCaption();
    if (const QStringList kept = MagazineLists->TakenInFiles(); !kept.isEmpty())
        ShowMessageForm("Warning", LangStrings.GetTextFmt("Warning.DamagedMagazineList", ProjectName,
                                                          QString::number(kept.size()), kept.join(", ")));
    return true;
}

// The old card goes before the new one is read, so that the pool cannot give it pictures of the old card's names.
// When the new card cannot be read, the old one is read back from its snapshot, with its files.
bool TOpenCard::ReplaceCard(TTextStr& stream, const QString& staging, const QString& project)
{
    TTextStrMem snapshot;
    WriteCard(snapshot, *this);
    // The scene and the selection are kept as positions, because the objects themselves are gone
    // once Scenes is cleared.
    const int sceneIndex = CurSceneIndex();
    const int selected = SelItem ? CurScene->IndexOf(SelItem) : -1;
    const TTextDefaults textDefaults = TextDefaults;
    const TColor transparentColor = Settings::TransparentColor;
    // Written now, so that the files moved to the kept folder include the lists as they currently
    // stand.
    MagazineLists->SaveLists();

    const TScratchFolder kept;
    bool replacedFiles = false;
    try {
        // The loading window may let events through before and after this, but not while there is no card.
        ProjectDialogs->ShowLoading(NameOf(project), stream, [&] {
            SelectItem(nullptr);
            PathBlinking = false;
            Scenes.ClearItems();
            MoveFolderContent(WorkDir, kept.Path);
            // Set only when all old files have moved out. If that move fails halfway, the working
            // folder still holds some of them, and the handler must not delete it.
            replacedFiles = true;
            MoveFolderContent(staging, WorkDir);
            MagazineLists->LoadAndPurgeLists();
            LoadTextDefaults();
            ReadCard(stream, *this);
            TakeReadCard();
        });
    } catch (const std::exception& failure) {
        Scenes.ClearItems();
        // The new project's files have to leave before the old ones come back, or the two would
        // mix.
        if (replacedFiles)
            DeleteFolder(WorkDir);
        MoveFolderContent(kept.Path, WorkDir);
        MagazineLists->LoadLists();
        // Set before the snapshot is read, so that the reading starts from the old values, and
        // again after it, so that nothing the reading leaves in them remains.
        TextDefaults = textDefaults;
        Settings::TransparentColor = transparentColor;
        ReadCard(snapshot, *this);
        TextDefaults = textDefaults;
        Settings::TransparentColor = transparentColor;
        SetScene(Scenes[std::clamp(sceneIndex, 0, Scenes.Count() - 1)]);
        if (selected >= 0 && selected < GetItemCount())
            SelectItem(GetItem(selected));
        UpdateStage();
        // The old card is back by now in either case. The program's own errors are shown as a
        // refusal; anything else goes on to the caller.
        if (!dynamic_cast<const EVorlanesError*>(&failure))
            throw;
        ShowRefusal(QString::fromUtf8(failure.what()), project);
        return false;
    }
    return true;
}

void TOpenCard::TakeReadCard()
{
    // The scenes just read are parked in a local container while ClearCard resets the card, then
    // swapped back. The stage rectangle and the text defaults are carried across in the same way.
    TBaseObjectCont<TScene> read;
    Scenes.SwapItems(read);
    const TRect stageRect = StageRect;
    const TTextDefaults textDefaults = TextDefaults;
    ClearCard();
    Scenes.SwapItems(read);
    // After the second swap this container holds whatever ClearCard left in Scenes.
    read.ClearItems();
    StageRect = stageRect;
    TextDefaults = textDefaults;
    Modified = false;
    SetScene(Scenes.First());
    ResizeStage();
}

bool TOpenCard::SaveProject()
{
    if (ProjectFile.isEmpty())
        return SaveProjectAs();
    return SaveTo(ProjectFile);
}

bool TOpenCard::SaveProjectAs()
{
    const auto chosen = ProjectDialogs->ChooseProjectToSave(Settings::CardSaveDir, NameOf(ProjectFile));
    // A working folder is not remembered either, or the next dialog would begin beside it.
    if (!chosen || !CheckOutsideWorkFolders(*chosen))
        return false;
    Settings::CardSaveDir = FolderOf(*chosen);
    if (!SaveTo(*chosen))
        return false;
    // Changed only after a successful save, so that a failure leaves the card tied to its former
    // file.
    ProjectFile = *chosen;
    ProjectName = NameOf(*chosen);
    SetCaption();
    return true;
}

bool TOpenCard::SaveCopyTo(const QString& path)
{
    const bool modified = Modified;
    const bool saved = SaveTo(path);
    Modified = modified; // The copy is not the project.
    return saved;
}

bool TOpenCard::SaveTo(const QString& path)
{
    // A project in a working folder would go with it, unseen.
    if (!CheckOutsideWorkFolders(path))
        return false;
    const TBusy busy(*ProjectDialogs);
    if (!CheckPathExists(WorkDir))
        return false;
    try {
        // The lists and the card file must be in the working folder before PackFolder runs, since
        // it packs what lies there.
        MagazineLists->SaveLists();
        WriteCardFile(*this, WorkDir + CardFileName);
    } catch (const EInOutError&) {
        ShowOutOfRoom(path);
        return false;
    }
    DeleteFolder(WorkDir + "Preview");
    // The package replaces the old project file only once it is complete.
    if (const TPackResult packed = PackFolder(path, WorkDir); !packed) {
        if (packed.OutOfRoom)
            ShowOutOfRoom(path);
        else
            ShowMessageForm("Error", packed.Failure);
        return false;
    }
    Modified = false;
    return true;
}

bool TOpenCard::CanCloseCard()
{
    if (!Modified)
        return true;
    switch (ProjectDialogs->AskSaveChanges(ProjectName)) {
    case mrYes:
        // A failed save or a cancelled file dialog gives false here, so the card stays open and
        // its changes are not lost.
        return SaveProject();
    case mrNo:
        return true;
    default:
        return false;
    }
}

void TOpenCard::FileNew()
{
    if (!IsEditing() || !CanCloseCard())
        return;
    if (Settings::ShowStartup && StartUp)
        StartUp();
    else
        NewProject();
}

void TOpenCard::FileOpen()
{
    if (!IsEditing() || !CanCloseCard())
        return;
    QString folder = Settings::CardOpenDir;
    OpenProject(folder, true);
}

void TOpenCard::OpenDroppedFile(const QString& name)
{
    // The extension is tested first, so that dropping some other file does not bring up the
    // question about unsaved changes.
    if (IsProjectName(name) && CanCloseCard()) {
        QString path = name;
        OpenProject(path, false);
    }
}

void TOpenCard::AutoOpen(const QStringList& arguments)
{
    if (arguments.isEmpty()) {
        if (Settings::ShowStartup && StartUp)
            StartUp();
        return;
    }
    // Only the first argument counts. If it is not a project name, nothing is opened and the
    // startup step is not run either.
    if (QString path = arguments.first(); IsProjectName(path))
        OpenProject(path, false);
}
