#pragma once

#include "foundation/Messages.h"

/// Shows the program's messages in windows while it lives. Needs the application object, but no main window.
class TMessageBoxes : public TMessagePresenter {
public:
    TMessageBoxes() { SetMessagePresenter(this); }
    ~TMessageBoxes() override { SetMessagePresenter(nullptr); }
    Q_DISABLE_COPY_MOVE(TMessageBoxes)

    int ShowMessage(const QString& caption, const QString& text, TMsgButtons buttons) override;
    void ShowPlainMessage(const QString& text) override;
};
