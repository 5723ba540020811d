/*
 * Asks the user for a project file, puts the question about unsaved changes, and shows loading
 * progress or a wait cursor. Both choosers set up a dialog and leave the rest to RunFileDialog,
 * which returns an empty optional when nothing was chosen.
 */
#include "editor/ui/ProjectDialogs.h"

#include "editor/ui/LoadingBarUnit.h"
#include "foundation/LangStrings.h"
#include "foundation/ui/FileDialog.h"
#include "foundation/ui/MsgFormUnit.h"

#include <QGuiApplication>

namespace {

std::optional<QString> RunFileDialog(TFileDialog& dialog, const QString& name)
{
    // One name serves three times: "OpenDialog" is the object name, and the texts are found under
    // "OpenDialog.Title" and "OpenDialog.Filter".
    dialog.setObjectName(name);
    dialog.setWindowTitle(LangStrings.GetText(name + ".Title"));
    dialog.setNameFilters(FileDialogFilters(LangStrings.GetText(name + ".Filter")));
    const QStringList chosen = dialog.Run();
    return chosen.isEmpty() ? std::nullopt : std::optional(chosen.first());
}

} // namespace

std::optional<QString> TEditorProjectDialogs::ChooseProjectToOpen(const QString& folder, const QString& current)
{
    TFileDialog dialog(Window, {}, folder, current);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix("crd");
    return RunFileDialog(dialog, "OpenDialog");
}

std::optional<QString> TEditorProjectDialogs::ChooseProjectToSave(const QString& folder, const QString& name)
{
    TFileDialog dialog(Window, {}, folder, name);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix("tvk");
    return RunFileDialog(dialog, "SaveDialog");
}

int TEditorProjectDialogs::AskSaveChanges(const QString& projectName)
{
    TSaveMsgForm question;
    return question.Execute(projectName);
}

void TEditorProjectDialogs::ShowLoading(const QString& projectName, TTextStr& stream, const std::function<void()>& load)
{
    TLoadingBarForm loading(Window);
    loading.setWindowTitle(LangStrings.GetTextFmt("LoadingBarForm", projectName));
    loading.Execute(stream, load);
}

void TEditorProjectDialogs::ShowBusy(bool busy)
{
    // Qt keeps override cursors on a stack, so each call with true needs its own call with false
    // before the normal cursor returns.
    if (busy)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QGuiApplication::restoreOverrideCursor();
}
