/*
 * Routes file choosing through one replaceable object, which starts out as the Qt dialog.
 */
#include "media/ui/FileChooser.h"

#include "foundation/ui/FileDialog.h"

namespace {
TFileChooser Dialog;
TFileChooser* Chooser = &Dialog;
} // namespace

QStringList TFileChooser::ChooseFiles(QWidget* parent, const QString& folder, const QString& filter, int filterIndex)
{
    TFileDialog dialog(parent, {}, folder);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    const QStringList filters = FileDialogFilters(filter);
    dialog.setNameFilters(filters);
    // The index counts from 1, so 1 selects filters[0]. An index out of range leaves the dialog's
    // own choice.
    if (filterIndex >= 1 && filterIndex <= filters.size())
        dialog.selectNameFilter(filters[filterIndex - 1]);
    return dialog.Run();
}

TFileChooser& FileChooser()
{
    return *Chooser;
}

void SetFileChooser(TFileChooser* chooser)
{
    Chooser = chooser ? chooser : &Dialog;
}
