#include "editor/ui/EditorDialogs.h"

#include "editor/OpenCard.h"
#include "editor/ui/ActionFormUnit.h"
#include "editor/ui/EditEventsUnit.h"
#include "editor/ui/ListFormUnit.h"
#include "foundation/LangStrings.h"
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

TOpenCard& TEditorDialogs::Card()
{
    return dynamic_cast<TOpenCard&>(CardHost());
}

bool TEditorDialogs::AddActions(TTimeActions& event)
{
    const int before = event.FActions.Count();
    NewActionForm().Execute(LangStrings.GetText("NewActionForm.TitleSelectActionPoint"), event.FActions,
                            *event.OwnerItem(), false);
    return event.FActions.Count() > before;
}

bool TEditorDialogs::EditEvents(TItemBase& item, TTimeActions* event)
{
    return !EditEventsForm().Execute(evItemTimedEvents, &item, event ? item.TimedEvents.IndexOf(event) : -1);
}

bool TEditorDialogs::AddUserActions(TItemBase& item)
{
    TActionList& actions = item.GetUserEvents();
    const int before = actions.Count();
    NewActionForm().Execute(LangStrings.GetText("NewActionForm.TitleSelectActionInteraction"), actions, item, true);
    return actions.Count() > before;
}

bool TEditorDialogs::EditUserEvents(TItemBase& item)
{
    return !EditEventsForm().Execute(evUserEvents, &item, 0);
}

bool TEditorDialogs::EditSceneEvents()
{
    return !EditEventsForm().Execute(evSceneTimedEvents, nullptr, 0);
}

TListForm& TEditorDialogs::ListForm()
{
    if (!ListFormWindow)
        ListFormWindow = new TListForm(Card(), Window);
    return *ListFormWindow;
}

TNewActionForm& TEditorDialogs::NewActionForm()
{
    if (!NewActionFormWindow)
        NewActionFormWindow = new TNewActionForm(Card(), ListForm(), Window);
    return *NewActionFormWindow;
}

TEditEventsForm& TEditorDialogs::EditEventsForm()
{
    if (!EditEventsFormWindow)
        EditEventsFormWindow = new TEditEventsForm(Card(), NewActionForm(), Window);
    return *EditEventsFormWindow;
}
