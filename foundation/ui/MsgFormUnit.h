#pragma once

#include "foundation/ui/StdForm.h"

#include <QCheckBox>

/// The program's message box. ShowMessageForm is the usual way to it; callers that need the check box make their own.
class TMsgForm : public TStdTavikForm {
    Q_OBJECT

public:
    TMsgForm();

    /// Gives mrOk or mrCancel. The title also names the picture. A check caption adds `MsgCheck`, unchecked.
    int Execute(const QString& title, const QString& text, TMsgButtons buttons, const QString& checkCaption = {});

    /// Also fits the window to the text.
    void PaintBackground() override;

    QCheckBox* const MsgCheck;

protected:
    /// Leaves taking the language texts to the subclass.
    explicit TMsgForm(const QString& name);

    /// Enter answers with the only button also when that is Cancel.
    bool FormKeyDown(const QKeyEvent& key) override;
    void DrawBottomCurve(QPainter& canvas) override;
    /// Draws the named curve into the bottom-right corner.
    void DrawMessageCurve(QPainter& canvas, const QString& name, int bandTop);
    /// Lines the buttons up on a curve for more than one, with Cancel before them.
    void DrawButtonRow(QPainter& canvas, const QString& curveName, std::initializer_list<TBmpButton*> answers);

private:
    void FitToText();

    int ButtonCount = 1;
};

/// The question whether to save the changes.
class TSaveMsgForm : public TMsgForm {
    Q_OBJECT

public:
    TSaveMsgForm();

    /// Asks about the card of that name; gives mrYes, mrNo or mrCancel.
    int Execute(const QString& cardName);

    TBmpButton* const BtnNo;

protected:
    void BtnOkClick() override { done(mrYes); }
    void DrawBottomCurve(QPainter& canvas) override;
};
