#pragma once

#include "editor/NewActions.h"
#include "foundation/ui/StdForm.h"

#include <array>

class QListWidget;
class TOpenCard;

/// What the chooser lists.
enum TListKind { lkShow = 0, lkHide = 1, lkFreeze = 2, lkResume = 3, lkGotoScene = 4, lkStopSound = 5 };
/// What the chooser shows beside the list.
enum TPreviewKind { pkItem = 1, pkSpeaker = 2, pkSceneChoice = 3 };

/// Chooses the targets of new actions: items to show, hide, freeze or resume, sounds to stop, or a scene to go to.
class TListForm final : public TStdTavikForm {
public:
    explicit TListForm(TOpenCard& card, QWidget* parent = nullptr);

    /// Lists these entries; each stands for an item, or for the background.
    void SetEntries(const std::vector<TChoiceEntry>& entries);
    void SetNames(const QStringList& names);
    /// True when the user chose OK.
    bool Execute(TListKind kind, const QString& caption, const QString& title, TPreviewKind previewKind,
                 bool multiSelect);

    /// The rows chosen, in list order.
    std::vector<int> SelectedRows() const;
    int CurrentRow() const;
    /// The item of each chosen row.
    std::vector<int> SelectedItems() const;
    /// Which of the three scene buttons is down.
    TSceneChoice SceneChoice() const;

    void PaintBackground() override;

    /// The sounds listed in stop-sound mode; the caller fills it.
    QStringList SoundNames;

    QListWidget* const ListBox;
    QLabel* const ImagePreview;
    TBmpButton* const BtnSpeaker;
    TBmpButton* const BtnBlankScene;
    TBmpButton* const BtnCopyScene;
    TBmpButton* const BtnGotoScene;
    QLabel* const LabelBlankScene;
    QLabel* const LabelCopyScene;
    QLabel* const LabelGotoScene;

    TListKind ListKind = lkShow;
    TPreviewKind PreviewKind = pkItem;

protected:
    void BtnOkClick() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TBmpButton* AddSceneButton(const char* name, int tag, int top, int helpContext);
    QLabel* AddSceneLabel(const char* name, const QString& text, int tag, QPoint place, int helpContext);
    void ListBoxClick();
    void BtnSceneClick(TBmpButton* button);
    void PressSceneButton(TBmpButton* button);
    /// One row chosen in a list that allows several.
    bool HasSingleChoice() const;
    void ShowPreview();
    void ClearPreview();
    void PlayCurrentSound() const;
    std::array<TBmpButton*, 3> SceneButtons() const { return {BtnBlankScene, BtnGotoScene, BtnCopyScene}; }
    std::array<QLabel*, 3> SceneLabels() const { return {LabelBlankScene, LabelGotoScene, LabelCopyScene}; }

    TOpenCard& Card;
};
