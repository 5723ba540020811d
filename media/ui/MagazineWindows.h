#pragma once

#include "media/LibraryBrowser.h"
#include "media/ui/AnimMagazineForm.h"
#include "media/ui/MainView.h"
#include "media/ui/SoundForm.h"
#include "media/ui/SoundMagazineForm.h"

#include <memory>

/// The magazine windows of the run, each made when it is first needed. The lists are read before: the windows only
/// show them.
class TMagazineWindows {
public:
    /// Also puts the program's reduction notice, with its check box, in place.
    explicit TMagazineWindows(TCardMagazines& media);
    ~TMagazineWindows();

    /// Never shown; serves File/Import Media.
    TMagazineForm& Plain();
    TImageMagazineForm& Images();
    TAnimMagazineForm& Anims();
    TSoundMagazineForm& Sounds();
    /// Libraries ▸ Sound: the sounds chosen in the sound library come into the sound magazine, which then shows
    /// them without Insert.
    void ImportLibrarySounds();
    /// The clipboard may hold something else now.
    void ProgramActivated();

    TCardMagazines& Media;
    TSoundLibrary SoundLibrary;

    /// The library search window as the magazines and the editor's commands use it. The window is made when it is
    /// first shown, and prepared for its kind each time.
    class TSearchWindow final : public TLibraryBrowser {
    public:
        explicit TSearchWindow(TCardMagazines& media);
        void Init(TSearchKind kind) override;
        void DoInit() override;
        TBrowserResult ShowLibraryBrowser() override;
        QString KindName() const override;

    private:
        /// Connects the window to the magazines that take what the user chooses there.
        TSEMainForm& Window();

        struct TImporter final : TLibraryImporter {
            TImageMagazine* Magazine;
            explicit TImporter(TImageMagazine& magazine) : Magazine(&magazine) {}
            void ImportFromSearch(TLibItemBase& item) override { Magazine->ImportFromSearch(item); }
        };
        TImporter Images;
        TImporter Anims;
        TSearchKind Kind = skImage;
    };

private:
    /// The message box with "Do not notify again".
    class TNoticeBox final : public TReduceNotice {
    public:
        int Ask(const QString& text, bool& noMoreNotices) override;
    };

    TNoticeBox Notice;
    TSearchWindow Search{Media};
    std::unique_ptr<TMagazineForm> PlainForm;
    std::unique_ptr<TImageMagazineForm> ImageForm;
    std::unique_ptr<TAnimMagazineForm> AnimForm;
    std::unique_ptr<TSoundMagazineForm> SoundForm;
};
