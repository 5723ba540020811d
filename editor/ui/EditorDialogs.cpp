#include "editor/ui/EditorDialogs.h"

#include "document/ItemText.h"
#include "editor/ui/TextFormUnit.h"
#include "editor/ui/URLFormUnit.h"
#include "foundation/Settings.h"
#include "foundation/ui/ColorDialog.h"

#include <QFileDialog>

bool TEditorDialogs::ChooseColor(TColor& color)
{
    return ExecuteColorDialog(Window, color);
}

bool TEditorDialogs::ChoosePathFile(bool forSaving, QString& file)
{
    QFileDialog dialog(Window, forSaving ? "Save Path As" : "Load a path", Settings::PathDir, "Path File (*.pth)");
    dialog.setAcceptMode(forSaving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(forSaving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDefaultSuffix("pth");
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    file = dialog.selectedFiles().first();
    return true;
}

bool TEditorDialogs::EditMedia(TGfxItemBase& graphic)
{
    if (auto* text = dynamic_cast<TItemText*>(&graphic))
        return EditText(*text);
    return TCardDialogs::EditMedia(graphic);
}

bool TEditorDialogs::EditText(TItemText& text)
{
    TTextForm& form = TextForm();
    if (form.Execute(text) != mrOk)
        return false;
    Window->update();
    form.ApplyTo(text);
    return true;
}

bool TEditorDialogs::EditURL(QString& url, QString& frame, bool& relative)
{
    TURLForm form(Window);
    return form.Execute(url, frame, relative);
}

TTextForm& TEditorDialogs::TextForm()
{
    if (!TextFormWindow)
        TextFormWindow = new TTextForm(Window);
    return *TextFormWindow;
}
