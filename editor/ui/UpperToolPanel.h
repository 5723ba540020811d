#pragma once

#include "editor/Playback.h"
#include "foundation/ui/Gadgets.h"

class QBoxLayout;
class QComboBox;
class QKeyEvent;
class QLineEdit;

/// The main window's row of insert buttons, scene box and play controls.
class TUpperToolPanel final : public TClearPanel {
public:
    TUpperToolPanel(TOpenCard& card, TPlayback& playback, QWidget* parent);

    /// Shows and dims the controls as the edit mode asks.
    void FollowEditMode();
    void FillSceneCmb();
    void ShowFrame(int frame);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QBoxLayout* AddGroup(const char* name, int stretch);
    TBmpButton* AddButton(QBoxLayout* group, const char* name, const QString& face, int helpContext);
    void AddInsertButtons(QBoxLayout* group);
    void AddSceneBox(QBoxLayout* group);
    void AddPlayButtons(QBoxLayout* group);
    void AddFrameButton(QBoxLayout* group, TPlayback::TFrameButton which);
    void AddFrameField(QBoxLayout* group);
    void FrameNoMemoExit();
    bool SceneCmbKeyDown(const QKeyEvent& key);
    /// Renames the scene after the user typed in the box.
    void SceneCmbExit();

    TOpenCard& Card;
    TPlayback& Playback;

    /// Dimmed during play and path editing.
    std::vector<TBmpButton*> EditingButtons;
    TBmpButton* BtnPlayBanner = nullptr;
    TBmpButton* BtnStopBanner = nullptr;
    TBmpButton* BtnPlayScene = nullptr;
    TBmpButton* BtnStopScene = nullptr;
    QComboBox* SceneCmb = nullptr;
    QLineEdit* FrameNoMemo = nullptr;
};
