#pragma once

#include "foundation/ui/StdForm.h"

class QCheckBox;
class QLineEdit;

/// Edits the target of a "go to web site" action: the address, the frame it opens in and whether it is relative.
class TURLForm final : public TStdTavikForm {
public:
    explicit TURLForm(QWidget* parent = nullptr);

    /// True when confirmed, and then the three values are the dialog's; an empty frame becomes "_self". Cancel leaves
    /// them as they were.
    bool Execute(QString& url, QString& frame, bool& relative);

    QLineEdit* const EdtURL;
    QLineEdit* const EdtFrame;
    QCheckBox* const RelativeURL;
    QLabel* const Label3;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void FillEmptyFrame();
};
