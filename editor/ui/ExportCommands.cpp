/*
 * Exports the open card as HTML under a name the user picks, or only measures such an export, and
 * then shows the statistics window. In an export the chosen name passes the check for illegal
 * characters and then the check against the work folders before anything is written, and an empty
 * name at any stage ends the command. The wait cursor covers the work alone and is gone before the
 * statistics window opens.
 */
#include "editor/ui/ExportCommands.h"

#include "editor/Export.h"
#include "editor/OpenCard.h"
#include "editor/ui/StatFormUnit.h"
#include "foundation/LangStrings.h"
#include "foundation/Messages.h"
#include "foundation/Settings.h"
#include "foundation/WorkFolder.h"
#include "foundation/ui/FileDialog.h"

#include <QApplication>
#include <QFileInfo>
#include <QScopeGuard>

#include <optional>

namespace {

QString AskForExportFile(QWidget* parent, const QString& title, const QString& folder, const QString& name)
{
    TFileDialog dialog(parent, title, folder, name);
    dialog.setObjectName("SaveExportDialog");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter("HTML files (*.html)");
    // A cancelled dialog leaves the list empty, and value(0) then gives an empty string instead of
    // failing.
    return dialog.Run().value(0);
}

/// The name with the characters that web servers dislike replaced, once the user agrees; empty when not.
QString AgreedFileName(const QString& path)
{
    const QFileInfo file(path);
    const QString illegal = IllegalHtmlCharacters(file.fileName());
    if (illegal.isEmpty())
        return path;
    QString name = file.fileName();
    // Only the file name changes, not its folder. If '#' and '+' are reported, "a#b+c.html"
    // becomes "a_b_c.html".
    for (const QChar c : illegal)
        name.replace(c, '_');
    const QString question = LangStrings.GetTextFmt("Confirm.IllegalCharacters", illegal, name);
    return ShowMessageForm("Confirm", question, mbOK | mbCancel) == mrOk ? file.dir().filePath(name) : QString();
}

// The cursor lasts as long as the returned guard, so the caller must keep it in a variable.
// Override cursors stack, and each one set needs its own restore.
auto WaitCursor()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    return qScopeGuard(QApplication::restoreOverrideCursor);
}

} // namespace

TExportFileChooser& ExportFileChooser()
{
    static TExportFileChooser chooser = AskForExportFile;
    return chooser;
}

void ExportAsHtml(TOpenCard& card, QWidget* parent)
{
    if (!card.IsEditing())
        return;
    // A saved card offers its own name for the page.
    const QString name =
        card.ProjectFile.isEmpty() ? QString() : QFileInfo(card.ProjectFile).completeBaseName() + ".html";
    QString base = ExportFileChooser()(parent, LangStrings.GetText("SaveExportDialog.Title"), Settings::HtmlDir, name);
    if (!base.isEmpty())
        base = AgreedFileName(base);
    if (base.isEmpty() || !CheckOutsideWorkFolders(base))
        return;
    // Stored before the export runs, so the next dialog starts in this folder even if the export
    // fails.
    Settings::HtmlDir = QFileInfo(base).path() + '/';

    bool exported = false;
    {
        const auto wait = WaitCursor();
        exported = TExport(card).ExportProject(base);
    }
    // Nothing was written when the drive was too full, and the window would say otherwise.
    if (exported)
        ShowStatistics(base, card.Scenes.Count(), true, parent);
}

void ShowEstimatedPerformance(TOpenCard& card, QWidget* parent)
{
    if (!card.IsEditing())
        return;
    // Held in an optional so that the callback can end the wait before its window opens. If the
    // callback never runs, leaving the function restores the cursor.
    std::optional wait{WaitCursor()};
    EstimatePerformance(card, [&](const QString& base) {
        wait.reset();
        ShowStatistics(base, card.Scenes.Count(), false, parent);
    });
}
