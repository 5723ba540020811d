#pragma once

#include "foundation/ui/StdForm.h"

class QComboBox;
class QPlainTextEdit;
class TItemText;

/// The dialog in which the user types a text item's lines and chooses its font, size, style and alignment.
class TTextForm final : public TStdTavikForm {
public:
    explicit TTextForm(QWidget* parent = nullptr);

    /// Fills the controls from the text and shows the dialog; mrOk or mrCancel. The text itself is left alone.
    int Execute(const TItemText& text);
    /// Writes the dialog's font, size, style, alignment and lines into the text, in that order.
    void ApplyTo(TItemText& text) const;

    /// The lines as the memo holds them; a last line that is still empty does not count.
    QStringList MemoLines() const;
    /// The number in the size box, at most 200; 18 when it holds none.
    int ChosenSize() const;

    QComboBox* const CBoxFont;
    QComboBox* const CBoxSize;
    QLabel* const Image_FontNameSize;
    TBmpButton* const BtnBold;
    TBmpButton* const BtnItalic;
    TBmpButton* const BtnAlignLeft;
    TBmpButton* const BtnAlignCenter;
    TBmpButton* const BtnAlignRight;
    QPlainTextEdit* const MemoText;

protected:
    /// Enter makes a new line in the memo instead of pressing OK; Esc still cancels.
    bool FormKeyDown(const QKeyEvent& key) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    TBmpButton* AddStyleButton(const char* name, const QString& faces, QRect place, int helpContext);
    void SetMemoAlignment(int alignment);
    int ChosenAlignment() const;
    void UpdateMemoFont();
    void MemoTextChange(int position, int added);
    void CBoxFontChange();
    void CBoxSizeChange();
    void BitmapFontAlert(const QWidget* sender);

    /// While Execute fills the memo, the limits are not applied: they are for what the user types.
    bool Filling = false;
};
