#pragma once

#include "media/ui/AnimMagazineForm.h"

#include <memory>

/// The magazine windows of the run, each made when it is first needed. The lists are read before: the windows only
/// show them.
class TMagazineWindows {
public:
    explicit TMagazineWindows(TCardMagazines& media) : Media(media) {}
    ~TMagazineWindows();

    /// Never shown; serves File/Import Media.
    TMagazineForm& Plain();
    TImageMagazineForm& Images();
    TAnimMagazineForm& Anims();
    /// The clipboard may hold something else now.
    void ProgramActivated();

    TCardMagazines& Media;

private:
    std::unique_ptr<TMagazineForm> PlainForm;
    std::unique_ptr<TImageMagazineForm> ImageForm;
    std::unique_ptr<TAnimMagazineForm> AnimForm;
};
