/*
 * Binds four menu commands to the card and to the windows they open, and carries out the snapshot.
 * BindDialogCommands makes one TKeptWindows that the transparent colour and about commands share,
 * so each of the two forms is made at its first use and then shown again. TakeSnapshot gets its
 * file name through the replaceable SnapshotFileChooser and writes only when the card is being
 * edited and a name came back.
 */
#include "editor/ui/DialogCommands.h"

#include "editor/OpenCard.h"
#include "editor/Preview.h"
#include "editor/Snapshot.h"
#include "editor/ui/AboutFormUnit.h"
#include "editor/ui/MainMenu.h"
#include "editor/ui/ProjectDialogs.h"
#include "editor/ui/TransColorUnit.h"
#include "foundation/LangStrings.h"
#include "foundation/Settings.h"
#include "foundation/ui/FileDialog.h"

#include <QApplication>
#include <QPointer>
#include <QScopeGuard>

namespace {

QString AskForSnapshotFile(QWidget* parent, const QString& folder)
{
    TFileDialog dialog(parent, LangStrings.GetText("SaveScreenShotDialog.Title"), folder,
                       LangStrings.GetText("SaveScreenShotDialog.Filename"));
    dialog.setObjectName("SaveScreenShotDialog");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(FileDialogFilters(LangStrings.GetText("SaveScreenShotDialog.Filter")));
    dialog.setDefaultSuffix("gif");
    // A cancelled dialog gives an empty list; value(0) turns that into the empty string that
    // TakeSnapshot takes as a cancel.
    return dialog.Run().value(0);
}

/// The windows that are kept once they are made; they belong to the main window, which may go first.
struct TKeptWindows {
    QWidget* Window = nullptr;
    // A QPointer becomes null when its form is destroyed along with the parent window, so Get
    // never returns a form that is gone.
    QPointer<TTransColorForm> TransColorForm;
    QPointer<TAboutForm> AboutForm;

    template <class TForm>
    TForm& Get(QPointer<TForm>& form)
    {
        if (!form)
            form = new TForm(Window);
        return *form;
    }
};

} // namespace

TSnapshotFileChooser& SnapshotFileChooser()
{
    static TSnapshotFileChooser chooser = AskForSnapshotFile;
    return chooser;
}

void TakeSnapshot(TOpenCard& card, QWidget* parent)
{
    if (!card.IsEditing())
        return;
    const QString file = SnapshotFileChooser()(parent, Settings::HtmlDir);
    if (file.isEmpty())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The guard restores the cursor on every way out, also when WriteSnapshot throws.
    const auto normalCursor = qScopeGuard(QApplication::restoreOverrideCursor);
    WriteSnapshot(card, file);
}

void BindDialogCommands(TMainMenu& menu, TOpenCard& card, QWidget* window)
{
    // The lambdas hold this shared pointer, so the struct lives as long as the commands that use
    // it.
    const auto kept = std::make_shared<TKeptWindows>();
    kept->Window = window;
    const auto editing = [&card] { return card.IsEditing(); };
    menu.Bind(
        "MenuFile_ExportStage", [&card, window] { TakeSnapshot(card, window); }, editing);
    menu.Bind(
        "MenuFile_Preview", [&card] { PreviewInBrowser(card); }, editing);
    menu.Bind(
        "MenuEdit_TransColor",
        [&card, kept] {
            card.ChangeTransparentColor([&](TColor& color) {
                TTransColorForm& form = kept->Get(kept->TransColorForm);
                // Without OK the callback returns false and leaves the colour untouched.
                if (form.ShowModal() != mrOk)
                    return false;
                color = form.SelectedColor;
                return true;
            });
        },
        editing);
    menu.Bind("MenuHelp_About", [kept] { kept->Get(kept->AboutForm).Execute(); });
}
