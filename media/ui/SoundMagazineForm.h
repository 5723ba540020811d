#pragma once

#include "media/ui/MagazineForm.h"

#include <QCheckBox>

#include <functional>

class TLibItemsCont;

/// The sound magazine's window: plays the selected sound once or in a loop, and offers to make the next inserted
/// play-sound action loop.
class TSoundMagazineForm : public TMagazineForm {
    Q_OBJECT

public:
    /// `openLibrary` shows the sound library and gives its result with the chosen sounds.
    using TOpenLibrary = std::function<int(const TLibItemsCont*&)>;
    TSoundMagazineForm(TCardMagazines& media, TOpenLibrary openLibrary, QWidget* parent = nullptr);

    /// The state of "Insert as loop", which the next play-sound action takes.
    bool IsLooped() const { return Looped->isChecked(); }
    /// Imports every library sound into the magazine and selects the last one that came in.
    void ImportFromSearch(const TLibItemsCont& items);

    TBmpButton* const playBtn;
    TBmpButton* const BtnSpeaker;
    QCheckBox* const Looped;
    QLabel* const Label1;

protected:
    void BtnOkClick() override;
    void BtnCancelClick() override;
    void PaintBackground() override;
    void UpdateControls() override;
    void UpdateLibraryButton() override;
    void ImportBtnClick() override;
    void RemoveBtnClick() override;
    void BSearchClick() override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void ObjectListBoxClick();
    void playBtnClick();
    void previewClick();
    void ShowSoundInfo(const TSoundDB& entry);
    void PlayOnce(const TSoundDB& entry);
    void StartLoop(const QString& file);
    void StopLoop();
    void StopPreview();
    const TSoundDB* FocusedSound() const;

    TSoundMagazine& Sounds;
    TOpenLibrary OpenLibrary;
    /// The window plays a sound in a loop; playBtn reads "Stop".
    bool Looping = false;
    /// Set by a click in the list: the next update with one selected sound plays it once.
    bool PlayOnSelect = false;
};
