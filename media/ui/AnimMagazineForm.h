#pragma once

#include "media/ui/ImageMagazineForm.h"

#include <QTimer>

/// The animation magazine's window: previews cycle through the frames; there is no paste.
class TAnimMagazineForm : public TImageMagazineForm {
    Q_OBJECT

public:
    TAnimMagazineForm(TCardMagazines& media, QWidget* parent = nullptr);

    /// The frame count of `LastChosenName` after Insert.
    int ChosenFrames = 0;
    /// The frame counts of `ChosenNames`, in their order.
    std::vector<int> ChosenFrameCounts;

protected:
    void BtnOkClick() override;
    void PaintBackground() override;
    void ShowItemInfo(const TImageDB& entry) override;

private:
    void Timer1Timer();

    TAnimMagazine& Anims;
    QTimer* const Timer1;
    int CurrentFrame = 0;
};
