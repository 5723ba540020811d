#pragma once

#include "media/ui/AnimMagazineForm.h"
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

private:
    /// The message box with "Do not notify again".
    class TNoticeBox final : public TReduceNotice {
    public:
        int Ask(const QString& text, bool& noMoreNotices) override;
    };

    TNoticeBox Notice;
    std::unique_ptr<TMagazineForm> PlainForm;
    std::unique_ptr<TImageMagazineForm> ImageForm;
    std::unique_ptr<TAnimMagazineForm> AnimForm;
    std::unique_ptr<TSoundMagazineForm> SoundForm;
};
