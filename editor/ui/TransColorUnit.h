#pragma once

#include "foundation/ui/StdForm.h"

#include <array>

class QComboBox;
class QLineEdit;

/// Sets the card's transparent colour: by its red, green and blue values, from the colours used before, or in the
/// colour dialog.
class TTransColorForm final : public TStdTavikForm {
public:
    explicit TTransColorForm(QWidget* parent = nullptr);

    /// Read after OK; it starts as the `TransparentColor` setting.
    TColor SelectedColor = 0;

    QLineEdit* const Rbox;
    QLineEdit* const Gbox;
    QLineEdit* const Bbox;
    QFrame* const sample;
    QComboBox* const ColorsComboBox;

protected:
    void BtnOkClick() override;
    /// Enter in a value box only takes its value, and leaves the dialog open.
    bool FormKeyDown(const QKeyEvent& key) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    std::array<QLineEdit*, 3> Boxes() const { return {Rbox, Gbox, Bbox}; }
    QLineEdit* FocusedBox() const;
    /// The boxes and the sample follow.
    void ShowColor(TColor color);
    /// A value beyond 0 to 255 becomes 0; then the colour follows the three boxes.
    void TakeBoxValue(QLineEdit* box);
    TColor BoxesColor() const;
    void ColorsComboBoxChange();
    /// Selects the colour's entry of the list, adding one when it is missing.
    void SelectListEntry(TColor color);
    void ChooseInColorDialog();
};
