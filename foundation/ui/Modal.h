#pragma once

class QDialog;

enum TPosition {
    poScreenCenter,
    poActiveWindowCenter ///< The screen's centre while the program has no active window.
};

/// Shows the dialog above the active window until it is answered, and gives the answer; mrCancel when it just closed.
int RunModal(QDialog& dialog, TPosition position);

/// Takes the place of the modal loop, so that tests can work a dialog without blocking.
class TModalRunner {
public:
    virtual ~TModalRunner() = default;
    /// Gives the dialog's result.
    virtual int Run(QDialog& dialog) = 0;
};

/// The runner stays the caller's; null brings the modal loop back.
void SetModalRunner(TModalRunner* runner);
