/*
 * Answers the card's requests for user input by showing the matching window and handing the choice
 * back through a reference or a result. Most methods follow one pattern: seed the window, show it
 * modally, and change the caller's data only after OK with a usable choice. The larger forms are
 * made on demand by the accessors at the end and kept for later calls. Methods that edit events
 * return true when the user confirmed, which is the reverse of TEditEventsForm::Execute.
 */
#include "editor/ui/EditorDialogs.h"

#include "document/ItemImage.h"
#include "document/ItemText.h"
#include "editor/OpenCard.h"
#include "editor/ui/ActionFormUnit.h"
#include "editor/ui/EditEventsUnit.h"
#include "editor/ui/ListFormUnit.h"
#include "editor/ui/TextFormUnit.h"
#include "editor/ui/URLFormUnit.h"
#include "foundation/LangStrings.h"
#include "foundation/Settings.h"
#include "foundation/ui/ColorDialog.h"
#include "foundation/ui/FileDialog.h"
#include "media/LibraryBrowser.h"

namespace {

void PrepareLibrary(TSearchKind kind)
{
    // There may be no library browser; the magazine windows are then shown without preparing it.
    if (TLibraryBrowser* browser = LibraryBrowser())
        browser->Init(kind);
}

} // namespace

bool TEditorDialogs::ChooseColor(TColor& color)
{
    return ExecuteColorDialog(Window, color);
}

// Chooses the window by the real type of the item. LastChosenName goes both ways: it is set to the
// present medium before the window opens and holds the chosen one after OK.
bool TEditorDialogs::EditMedia(TGfxItemBase& graphic)
{
    if (auto* anim = dynamic_cast<TItemAnim*>(&graphic)) {
        TAnimMagazineForm& magazine = Magazines.Anims();
        magazine.LastChosenName = anim->ImageName;
        magazine.SingleChoice = true;
        PrepareLibrary(skAnimation);
        // OK with no name chosen counts as a cancel, so the item never gets an empty medium.
        if (magazine.ShowModal() != mrOk || magazine.LastChosenName.isEmpty())
            return false;
        anim->SetMedia(Magazines.Media.Anims.MagazineFolder, magazine.LastChosenName, magazine.ChosenFrames);
        return true;
    }
    if (auto* image = dynamic_cast<TItemImage*>(&graphic)) {
        TImageMagazineForm& magazine = Magazines.Images();
        magazine.LastChosenName = image->ImageName;
        magazine.SetImageMagazineKind("Image");
        magazine.SingleChoice = true;
        PrepareLibrary(skImage);
        if (magazine.ShowModal() != mrOk || magazine.LastChosenName.isEmpty())
            return false;
        image->SetMedia(Magazines.Media.Images.MagazineFolder, magazine.LastChosenName, 0);
        return true;
    }
    if (auto* text = dynamic_cast<TItemText*>(&graphic))
        return EditText(*text);
    // Other kinds of item are left to the base class.
    return TCardDialogs::EditMedia(graphic);
}

// Lets the user pick several media. A cancel gives an empty list, and so does any kind besides
// animation and image.
std::vector<TChosenMedium> TEditorDialogs::ChooseMedia(TMediaKind kind)
{
    std::vector<TChosenMedium> chosen;
    if (kind == mkAnimation) {
        TAnimMagazineForm& magazine = Magazines.Anims();
        magazine.SingleChoice = false;
        PrepareLibrary(skAnimation);
        if (magazine.ShowModal() == mrOk) {
            // Names and frame counts are parallel lists: entry i of one belongs to entry i of the
            // other. Images have no such list and count as one frame.
            for (qsizetype i = 0; i < magazine.ChosenNames.size(); ++i)
                chosen.push_back({magazine.ChosenNames[i], magazine.ChosenFrameCounts.at(i)});
        }
    } else if (kind == mkImage) {
        TImageMagazineForm& magazine = Magazines.Images();
        magazine.SingleChoice = false;
        magazine.SetImageMagazineKind("Image");
        PrepareLibrary(skImage);
        if (magazine.ShowModal() == mrOk) {
            for (const QString& name : magazine.ChosenNames)
                chosen.push_back({name, 1});
        }
    }
    return chosen;
}

bool TEditorDialogs::ChooseBackground(QString& imageName)
{
    TImageMagazineForm& magazine = Magazines.Images();
    // Clears the name left by an earlier use of this shared window, so it cannot be taken for a
    // new choice.
    magazine.LastChosenName.clear();
    magazine.SetImageMagazineKind("BG");
    magazine.SingleChoice = true;
    PrepareLibrary(skBackground);
    if (magazine.ShowModal() != mrOk || magazine.LastChosenName.isEmpty())
        return false;
    imageName = magazine.LastChosenName;
    return true;
}

bool TEditorDialogs::BrowseLibrary(int searchKind)
{
    TLibraryBrowser* browser = LibraryBrowser();
    if (!browser)
        return false;
    browser->Init(static_cast<TSearchKind>(searchKind));
    return browser->ShowLibraryBrowser() == brOk;
}

// The sound passed in is the window's starting choice; it is replaced only after OK with a name.
bool TEditorDialogs::ChooseSound(QString& soundName)
{
    TSoundMagazineForm& magazine = Magazines.Sounds();
    magazine.LastChosenName = soundName;
    magazine.SingleChoice = true;
    if (magazine.ShowModal() != mrOk || magazine.LastChosenName.isEmpty())
        return false;
    soundName = magazine.LastChosenName;
    return true;
}

// Asks the same window that ChooseSound shows, so it tells the loop setting of the latest choice
// and is meant to be read right after it.
bool TEditorDialogs::ChosenSoundLooped() const
{
    return Magazines.Sounds().IsLooped();
}

bool TEditorDialogs::ChoosePathFile(bool forSaving, QString& file)
{
    TFileDialog dialog(Window, forSaving ? "Save Path As" : "Load a path", Settings::PathDir);
    dialog.setObjectName(forSaving ? "SavePathDialog" : "LoadPathDialog");
    dialog.setNameFilter("Path File (*.pth)");
    dialog.setAcceptMode(forSaving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving accepts a name that does not exist yet, loading only a file that does.
    dialog.setFileMode(forSaving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDefaultSuffix("pth");
    const QStringList chosen = dialog.Run();
    if (chosen.isEmpty())
        return false;
    file = chosen.first();
    return true;
}

bool TEditorDialogs::EditText(TItemText& text)
{
    TTextForm& form = TextForm();
    if (form.Execute(text) != mrOk)
        return false;
    // update only schedules the repaint, which happens after ApplyTo has changed the text.
    Window->update();
    form.ApplyTo(text);
    return true;
}

// This form is made anew for each call and keeps nothing between calls.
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

TOpenCard& TEditorDialogs::Card()
{
    // A cast to a reference throws std::bad_cast when the host is not a TOpenCard, so there is no
    // null to test for.
    return dynamic_cast<TOpenCard&>(CardHost());
}

bool TEditorDialogs::AddActions(TTimeActions& event)
{
    // Success is judged by the count: from 2 actions to 3 gives true, an unchanged count gives
    // false.
    const int before = event.FActions.Count();
    NewActionForm().Execute(LangStrings.GetText("NewActionForm.TitleSelectActionPoint"), event.FActions,
                            *event.OwnerItem(), false);
    return event.FActions.Count() > before;
}

bool TEditorDialogs::EditEvents(TItemBase& item, TTimeActions* event)
{
    // Without an event the index is -1, which makes the dialog take the event nearest to the
    // edited frame.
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
    // The scene's list has no owner item, hence the null pointer.
    return !EditEventsForm().Execute(evSceneTimedEvents, nullptr, 0);
}

TListForm& TEditorDialogs::ListForm()
{
    if (!ListFormWindow)
        ListFormWindow = new TListForm(Card(), Window);
    return *ListFormWindow;
}

// Making this form also makes the list form, to which it is given a reference.
TNewActionForm& TEditorDialogs::NewActionForm()
{
    if (!NewActionFormWindow)
        NewActionFormWindow = new TNewActionForm(Card(), ListForm(), Window);
    return *NewActionFormWindow;
}

// The dialog keeps a reference to the same TNewActionForm that AddActions uses, so that form must
// live at least as long as the dialog.
TEditEventsForm& TEditorDialogs::EditEventsForm()
{
    if (!EditEventsFormWindow)
        EditEventsFormWindow = new TEditEventsForm(Card(), NewActionForm(), Window);
    return *EditEventsFormWindow;
}
