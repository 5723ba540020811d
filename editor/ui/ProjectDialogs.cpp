#include "editor/ui/ProjectDialogs.h"

#include "editor/ui/LoadingBarUnit.h"
#include "foundation/LangStrings.h"
#include "foundation/ui/Modal.h"
#include "foundation/ui/MsgFormUnit.h"

#include <QFileDialog>
#include <QGuiApplication>

namespace {

std::optional<QString> RunFileDialog(QFileDialog& dialog, const QString& name)
{
    dialog.setObjectName(name);
    dialog.setOption(QFileDialog::DontUseNativeDialog); // One that the tests can work, on every desktop.
    dialog.setWindowTitle(LangStrings.GetText(name + ".Title"));
    dialog.setNameFilters(ToNameFilters(LangStrings.GetText(name + ".Filter")));
    if (RunModal(dialog, poActiveWindowCenter) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

} // namespace

QStringList ToNameFilters(const QString& filter)
{
    const QStringList parts = filter.split('|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString patterns = QString(parts[i + 1]).replace(';', ' ');
        filters.append(parts[i].contains('(') ? parts[i] : parts[i] + " (" + patterns + ")");
    }
    return filters;
}

std::optional<QString> TEditorProjectDialogs::ChooseProjectToOpen(const QString& folder, const QString& current)
{
    QFileDialog dialog(Window, {}, folder);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix("crd");
    if (!current.isEmpty())
        dialog.selectFile(current);
    return RunFileDialog(dialog, "OpenDialog");
}

std::optional<QString> TEditorProjectDialogs::ChooseProjectToSave(const QString& folder, const QString& name)
{
    QFileDialog dialog(Window, {}, folder);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix("tvk");
    dialog.selectFile(name);
    return RunFileDialog(dialog, "SaveDialog");
}

int TEditorProjectDialogs::AskSaveChanges()
{
    TSaveMsgForm question;
    return question.Execute();
}

void TEditorProjectDialogs::ShowLoading(const QString& projectName, TTextStr& stream, const std::function<void()>& load)
{
    TLoadingBarForm loading(Window);
    loading.setWindowTitle(LangStrings.GetTextFmt("LoadingBarForm", projectName));
    loading.Execute(stream, load);
}

void TEditorProjectDialogs::ShowBusy(bool busy)
{
    if (busy)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QGuiApplication::restoreOverrideCursor();
}
