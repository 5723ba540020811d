#include "media/ui/MagazineWindows.h"

namespace {

/// The plain window takes its texts, but is never shown.
class TPlainMagazineForm final : public TMagazineForm {
public:
    explicit TPlainMagazineForm(TCardMagazines& media) : TMagazineForm("MagazineForm", media, nullptr) { FormCreate(); }
};

} // namespace

TMagazineWindows::~TMagazineWindows() = default;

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
