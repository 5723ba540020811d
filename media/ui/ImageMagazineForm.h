#pragma once

#include "media/ui/MagazineForm.h"

/// The image magazine's window, also the background magazine's: previews, flips and pastes pictures.
class TImageMagazineForm : public TMagazineForm {
    Q_OBJECT

public:
    TImageMagazineForm(TCardMagazines& media, QWidget* parent = nullptr);

    /// "BG" for backgrounds, "Image" for pictures; other words leave the titles.
    void SetImageMagazineKind(const QString& kind);
    /// Paste is dimmed unless the clipboard holds a picture.
    void UpdatePasteButton();

protected:
    TImageMagazineForm(const QString& name, TCardMagazines& media, TImageMagazine& magazine);

    void PaintBackground() override;
    void UpdateControls() override;
    /// The entry's info lines and its picture, cut into frames of the given size.
    virtual void ShowItemInfo(const TImageDB& entry);
    void ShowFrame(int index);
    void ClearPreview();
    /// Centred at its own size when it fits the preview box, else scaled down to it.
    void FitPreview(int width, int height);
    /// The frames of the entry's picture, masked against the window's colour.
    void LoadPreviewImages(const TImageDB& entry, int frameWidth, int frameHeight);
    /// The info line that tells of an entry whose file is gone from the folder; empty when it is there.
    QString MissingNote(const TImageDB& entry) const;
    void FlipBtnClick();
    void pasteBtnClick();
    bool event(QEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

    TImageMagazine& Pictures;
    std::vector<QPixmap> PreviewImages;
    QString PreviewEntry;
};
