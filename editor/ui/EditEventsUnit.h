#pragma once

#include "editor/EventsEditor.h"
#include "foundation/ui/StdForm.h"

#include <QTimer>

class QCheckBox;
class QLineEdit;
class QListWidget;
class TNewActionForm;
class TOpenCard;

/// Lists the actions of an item's click, of one of its timed events or of every timed event of the scene, and lets
/// the user add, edit and delete them, and move a timed event in time. Cancel puts the card back as it was.
class TEditEventsForm final : public TStdTavikForm {
public:
    TEditEventsForm(TOpenCard& card, TNewActionForm& newActionForm, QWidget* parent = nullptr);

    /// `eventIndex` chooses the owner's timed event; -1 takes the one nearest to the edited frame.
    /// True when the dialog was cancelled.
    bool Execute(TEventsMode mode, TItemBase* owner, int eventIndex);

    void reject() override { BtnCancelClick(); }
    void PaintBackground() override;

    TEventsEditor Editor;

    QListWidget* const ListBox;
    QLabel* const ImagePreview;
    TBmpButton* const BtnSpeaker;
    QCheckBox* const CBoxLoop;
    QLabel* const LoopLabel;
    TBmpButton* const BtnEdit;
    TBmpButton* const BtnRemove;
    TBmpButton* const BtnAdd;
    QWidget* const PointPanel;
    TBmpButton* const BtnPointArrowLeft;
    TClearPaintBox* const PBoxPoints;
    TBmpButton* const BtnPointArrowRight;
    QWidget* const PanelTimeLine;
    TBmpButton* const BtnArrowLeft;
    QLineEdit* const EditTimeLine;
    TBmpButton* const BtnArrowRight;
    QTimer TimerTimeLine;
    /// The step of the next move of the held arrow.
    int TimerStep = 1;
    /// The speaker is playing a sound as a loop.
    bool LoopPlaying = false;

protected:
    void DrawBottomCurve(QPainter& canvas) override;
    void BtnOkClick() override;
    void BtnCancelClick() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TBmpButton* AddFaceButton(QWidget* parent, const char* name, const QString& faces, QRect place, int helpContext);
    void BuildPointPanel();
    void BuildTimeLine();
    void FillActionList();
    void UpdateControls();
    void SelectPoint(int index);
    void ShowEventTime();
    void DrawPreviewFrame(bool on);
    void ClearPreview();
    const TActionBase* CurrentAction() const;
    void StopSound();
    void PlayCurrentSound(bool loop) const;

    void BtnAddClick();
    void BtnEditClick();
    void BtnRemoveClick();
    void ListBoxClick();
    void BtnSpeakerClick();
    void CBoxLoopClick();
    void PBoxPointsPaint(QPainter& canvas) const;
    void BtnArrowMouseDown();
    void BtnArrowMouseUp();
    void TimerTimeLineTimer();

    TOpenCard& Card;
    TNewActionForm& NewActionForm;
    bool PreviewFrameOn = true;
    QColor PreviewFrameColor;
};

class TMainMenu;

/// Gives the Events menu and the stage's event pop-up menus their commands.
void BindEventCommands(TMainMenu& menu, TOpenCard& card);
