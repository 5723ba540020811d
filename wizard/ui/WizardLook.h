#pragma once

#include "foundation/ui/StdForm.h"

// The purple look that the start-up window and the wizard's pages share.

/// The window's own pictures; all of them lie under "StdWin".
struct TWizardLook {
    QString PagePicture; ///< Empty for none.
    QPoint PagePlace;
    QString TopCurve;
    QString BottomCurve;
    QPoint CurvePlace;
};

/// A read-only text that is as high as its lines, and that the focus passes by.
class TTipMemo final : public QLabel {
public:
    TTipMemo(QWidget* parent, const char* name, QRect place, TColor color);

    /// The text, with the memo as high as it wraps; empty clears it.
    void ShowTip(const QString& text);
};

/// A dialog on the wizard's background, with its buttons at the places of the wizard's curve.
class TWizardForm : public TStdTavikForm {
    Q_OBJECT

public:
    /// Back: only on the pages after the welcome page.
    TBmpButton* const BtnNo;

protected:
    /// The background's colour, as the window's own.
    static constexpr TColor FormColor = 0x885258;
    static constexpr TColor LabelColor = 0x00BFFE;
    static constexpr TColor SelectedLabelColor = 0x04FDAE;
    static constexpr TColor TitleColor = 0x4D000C;
    static constexpr TColor MemoColor = 0xAC757B;

    TWizardForm(const QString& name, TWizardLook look, bool withBack, QWidget* parent = nullptr);

    void PaintBackground() override;
    void DrawTopCurve(QPainter& canvas) override;
    void DrawBottomCurve(QPainter& canvas) override;
    virtual void BtnNoClick() { done(7); }
    /// The text of the info line, which also stands there whenever the window shows.
    void SetInfoLine(const QString& text);
    void showEvent(QShowEvent* event) override;

    /// A transparent label in the wizard's colours.
    QLabel* AddLabel(const char* name, const QString& text, QPoint place, TColor color = LabelColor);
    /// A picture button that only shows its picture.
    TBmpButton* AddPicture(const char* name, const QString& picture, QPoint place);
    /// A radio button of the wizard: pressed stays down.
    TBmpButton* AddRadioButton(const QString& pressedFace, QPoint place);

private:
    TWizardLook Look;
    QString InfoLine;
};
