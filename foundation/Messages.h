#pragma once

#include <QFlags>
#include <QString>

#include <exception>

/// What a dialog answers.
enum TModalResult { mrNone = 0, mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7 };

enum TMsgButton { mbOK = 1, mbCancel = 2 };
Q_DECLARE_FLAGS(TMsgButtons, TMsgButton)
Q_DECLARE_OPERATORS_FOR_FLAGS(TMsgButtons)

/// Puts messages before the user: the program installs its message boxes, tests a recorder.
/// Without a presenter, messages go to the standard error stream and count as cancelled.
class TMessagePresenter {
public:
    virtual ~TMessagePresenter() = default;
    virtual int ShowMessage(const QString& caption, const QString& text, TMsgButtons buttons) = 0;
    virtual void ShowPlainMessage(const QString& text) = 0;
};

/// The presenter stays the caller's.
void SetMessagePresenter(TMessagePresenter* presenter);

/// The program's message box. The caption is "Error" (also when empty), "Warning", "Information" or "Confirm".
int ShowMessageForm(const QString& caption, const QString& text, TMsgButtons buttons = mbOK);
/// The platform's own message box, for the few fixed texts and for failures that nothing else handles.
void ShowPlainMessage(const QString& text);

/// The message with the file it speaks of on a line of its own, for a file that the user may not have in mind.
QString NamingFile(const QString& text, const QString& file);
/// The language text of that key as an error.
void ShowError(const QString& key, const QString& arg1 = {}, const QString& arg2 = {});
/// The language text of that key as a question; true for OK.
bool Confirm(const QString& key, const QString& arg1 = {});
/// Shows the error once control is back in the event loop; for code that may run while painting or reading.
void QueueError(const QString& text);

/// Runs the body of an event handler: a failure is shown instead of unwinding into the event loop.
template <class TBody>
void RunGuarded(TBody&& body)
{
    try {
        body();
    } catch (const std::exception& failure) {
        ShowPlainMessage(QString::fromUtf8(failure.what()));
    }
}
