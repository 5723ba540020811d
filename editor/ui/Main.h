#pragma once

#include "editor/Keyboard.h"
#include "editor/OpenCard.h"
#include "editor/Playback.h"
#include "editor/PropertyCommands.h"
#include "editor/StageMouse.h"
#include "media/ui/MagazineWindows.h"

#include <QMainWindow>
#include <QTimer>

class QLabel;
class TMainMenu;
class TLowerToolPanel;
class TStageScrollBox;
class TUpperToolPanel;

/// The editor's window. It owns the open card, shows it and passes the user's input on to it.
class TMainForm final : public QMainWindow, private TCardView {
public:
    /// Starts with an empty working folder and a new card.
    TMainForm();
    /// Stores the window's place, the preferences and the custom colours.
    ~TMainForm() override;

    /// Puts a text on the info bar, also while the card plays.
    void ShowNotice(const QString& text);

    /// Asked before the window closes and before anything replaces the card; false keeps the card.
    std::function<bool()> CanCloseCard = [] { return true; };

    TOpenCard Card{*this};
    TPlayback Playback{Card};
    TStageMouse StageMouse{Card, Playback};
    TMagazineWindows Magazines{Card.Media};
    TPropertyCommands Properties{Card};
    TKeyboard Keyboard{Card, Playback};

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    /// Tab belongs to the cast's selection, not to the controls.
    bool focusNextPrevChild(bool) override { return false; }
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void BuildLayout();
    QWidget* BuildLowerToolPanel();
    QWidget* BuildInfoBar();
    void RestorePlace();
    void StartTimers();
    void CheckColorDepth();

    void ShowStage() override;
    void StageResized() override;
    void ScrollStage() override;
    std::optional<QPoint> PointerOnStage() const override;
    void ShowCaption(const QString& caption) override { setWindowTitle(caption); }
    void ShowFrame(int frame) override;
    void ShowHint(int id) override;
    void ShowPopup(const TPopupRequest& request) override;
    void EditModeChanged() override;
    void FillSceneCmb() override;
    void UpdatePropPanels() override;
    void RedrawCastList() override;
    void ScrollCast() override;

public:
    TMainMenu* MainMenu = nullptr;

private:
    TUpperToolPanel* UpperToolPanel = nullptr;
    TLowerToolPanel* LowerToolPanel = nullptr;
    TStageScrollBox* StageScrollBox = nullptr;
    QLabel* InfoText = nullptr;
    QTimer PlayTimer;
    QTimer TimerTimeLine;
};

/// The one main window, while it exists.
inline TMainForm* MainForm = nullptr;
