#pragma once

#include "document/ActionBase.h"
#include "foundation/ui/StdForm.h"

#include <functional>

class TListForm;
class TNewActions;
class TOpenCard;

/// Chooses what an event does: each of its buttons makes one kind of action, asking for the targets first where it
/// needs them, and appends the actions to the event's list.
class TNewActionForm final : public TStdTavikForm {
public:
    TNewActionForm(TOpenCard& card, TListForm& listForm, QWidget* parent = nullptr);

    /// The new actions are appended to `actions`; nothing changes when the user cancels.
    void Execute(const QString& title, TActionList& actions, TItemBase& ownerItem, bool userEvent);

    TBmpButton* const BtnAddText;
    TBmpButton* const BtnAddImage;
    TBmpButton* const BtnAddAnimation;
    TBmpButton* const BtnPlaySound;
    TBmpButton* const BtnStopSound;
    TBmpButton* const BtnReplaceItem;
    TBmpButton* const BtnHideItem;
    TBmpButton* const BtnShowItem;
    TBmpButton* const BtnStopAnim;
    TBmpButton* const BtnContAnim;
    TBmpButton* const BtnGotoScene;
    TBmpButton* const BtnGotoUrl;
    TBmpButton* const BtnChangeBkdColor;

protected:
    void DrawBottomCurve(QPainter& canvas) override;
    void PaintBackground() override;

private:
    using TWork = std::function<int(TNewActions&)>;

    TBmpButton* AddActionButton(const char* name, const QString& caption, QPoint place, int helpContext, TWork work);
    /// Hides the dialog, does the work and closes it: OK when the work made an action.
    void RunAction(const TWork& work);

    int AddShowHide(TNewActions& actions, bool show);
    int AddAnimation(TNewActions& actions, bool freeze);
    int AddStopSounds(TNewActions& actions);
    int AddGotoScene(TNewActions& actions);

    TOpenCard& Card;
    TListForm& ListForm;
    TActionList* Actions = nullptr;
    TItemBase* OwnerItem = nullptr;
    bool UserEvent = false;
};
