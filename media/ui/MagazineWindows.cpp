/*
 * Creates the magazine windows on demand and connects the library search window and the reduction
 * notice to the rest of the program. The constructor registers the addresses of its own members
 * Notice and Search, and the destructor withdraws them, so the object must live as long as either
 * may be called. A library search goes through TSearchWindow, which remembers the kind, points the
 * shared search window at its two importers and then runs it.
 */
#include "media/ui/MagazineWindows.h"

#include "foundation/Settings.h"
#include "foundation/ui/MsgFormUnit.h"

namespace {

/// The plain window takes its texts, but is never shown.
class TPlainMagazineForm final : public TMagazineForm {
public:
    // FormCreate is called from this constructor, after the base is complete, because virtual
    // calls made while the base is being built would not reach this class.
    explicit TPlainMagazineForm(TCardMagazines& media) : TMagazineForm("MagazineForm", media, nullptr) { FormCreate(); }
};

} // namespace

TMagazineWindows::TMagazineWindows(TCardMagazines& media) : Media(media)
{
    SetReduceNotice(&Notice);
    SetLibraryBrowser(&Search);
}

TMagazineWindows::~TMagazineWindows()
{
    // Both registered pointers lead to members of this object, so they are withdrawn before those
    // members are destroyed.
    SetLibraryBrowser(nullptr);
    SetReduceNotice(nullptr);
}

TMagazineWindows::TSearchWindow::TSearchWindow(TCardMagazines& media) : Images(media.Images), Anims(media.Anims) {}

TSEMainForm& TMagazineWindows::TSearchWindow::Window()
{
    // SEMainForm may have just built the window, so the importer pointers are set at each use
    // instead of once.
    TSEMainForm& window = SEMainForm();
    window.ImageMagazineForm = &Images;
    window.AnimMagazineForm = &Anims;
    return window;
}

void TMagazineWindows::TSearchWindow::Init(TSearchKind kind)
{
    Kind = kind;
}

void TMagazineWindows::TSearchWindow::DoInit() {}

TBrowserResult TMagazineWindows::TSearchWindow::ShowLibraryBrowser()
{
    TSEMainForm& window = Window();
    // Init comes first because it fills the window with the data of Kind; ShowLibraryBrowser then
    // runs it modally.
    window.Init(Kind, clBlack);
    return static_cast<TBrowserResult>(window.ShowLibraryBrowser());
}

QString TMagazineWindows::TSearchWindow::KindName() const
{
    switch (Kind) {
    case skAnimation:
        return "Animation";
    case skBackground:
        return "Background";
    default:
        return "Image";
    }
}

int TMagazineWindows::TNoticeBox::Ask(const QString& text, bool& noMoreNotices)
{
    TMsgForm box;
    const int answer = box.Execute("Notification Message", text, mbOK | mbCancel, "Do not notify again");
    // The check box is read whatever button was pressed, so the wish for no more notices also
    // counts after Cancel.
    noMoreNotices = box.MsgCheck->isChecked();
    return answer;
}

void TMagazineWindows::ProgramActivated()
{
    if (ImageForm)
        ImageForm->UpdatePasteButton();
}

TMagazineForm& TMagazineWindows::Plain()
{
    if (!PlainForm)
        PlainForm = std::make_unique<TPlainMagazineForm>(Media);
    return *PlainForm;
}

TImageMagazineForm& TMagazineWindows::Images()
{
    if (!ImageForm)
        ImageForm = std::make_unique<TImageMagazineForm>(Media);
    return *ImageForm;
}

TAnimMagazineForm& TMagazineWindows::Anims()
{
    if (!AnimForm)
        AnimForm = std::make_unique<TAnimMagazineForm>(Media);
    return *AnimForm;
}

TSoundMagazineForm& TMagazineWindows::Sounds()
{
    if (!SoundForm) {
        // The window keeps a callback that captures this object. SoundLibrary is declared before
        // SoundForm in the class and so is destroyed after it.
        SoundForm = std::make_unique<TSoundMagazineForm>(
            Media, [this](const TLibItemsCont*& items) { return SoundLibrary.OpenSoundLibrary(items); });
    }
    return *SoundForm;
}

void TMagazineWindows::ImportLibrarySounds()
{
    if (!Settings::SearchEnabled)
        return;
    const TLibItemsCont* chosen = nullptr;
    // Nothing is shown unless the library was left with mrOk and also handed over a list.
    if (SoundLibrary.OpenSoundLibrary(chosen) != mrOk || !chosen)
        return;
    TSoundMagazineForm& magazine = Sounds();
    magazine.LastChosenName.clear();
    magazine.ImportFromSearch(*chosen);
    // The sounds are already imported, so there is nothing to insert. The button is hidden for
    // this showing and brought back afterwards, because Sounds() returns the same window later.
    magazine.BtnOk->hide();
    magazine.ShowModal();
    magazine.BtnOk->show();
}
