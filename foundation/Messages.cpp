/*
 * Routes messages, errors and questions to the installed presenter, or to Qt's warning log when
 * there is none. ShowError and Confirm look up a language text and go through ShowMessageForm,
 * while QueueError stores a text that ShowQueuedErrors later shows from the event loop.
 */
#include "foundation/Messages.h"

#include "foundation/LangStrings.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>

namespace {

TMessagePresenter* Presenter = nullptr;
QStringList QueuedErrors;

void ShowQueuedErrors()
{
    // Each stays in the queue while it is shown, so that one arriving meanwhile waits for its turn.
    for (; !QueuedErrors.isEmpty(); QueuedErrors.removeFirst())
        ShowMessageForm("Error", QString(QueuedErrors.first()));
}

} // namespace

void SetMessagePresenter(TMessagePresenter* presenter)
{
    Presenter = presenter;
}

int ShowMessageForm(const QString& caption, const QString& text, TMsgButtons buttons)
{
    if (Presenter)
        return Presenter->ShowMessage(caption.isEmpty() ? "Error" : caption, text, buttons);
    ShowPlainMessage(text);
    // Without a presenter nobody can agree, so Confirm answers false.
    return mrCancel;
}

void ShowPlainMessage(const QString& text)
{
    if (Presenter)
        Presenter->ShowPlainMessage(text);
    else
        qWarning("%s", qUtf8Printable(text));
}

QString NamingFile(const QString& text, const QString& file)
{
    return text + '\n' + QDir::toNativeSeparators(file);
}

void ShowError(const QString& key, const QString& arg1, const QString& arg2)
{
    ShowMessageForm("Error", LangStrings.GetTextFmt(key, arg1, arg2));
}

bool Confirm(const QString& key, const QString& arg1)
{
    return ShowMessageForm("Confirm", LangStrings.GetTextFmt(key, arg1), mbOK | mbCancel) == mrOk;
}

void QueueError(const QString& text)
{
    QueuedErrors.append(text);
    // Only a text that finds the queue empty posts the call. A later one is picked up by the loop
    // that is pending or already showing, which keeps a second loop from starting inside an open
    // message box.
    if (QueuedErrors.size() == 1)
        QMetaObject::invokeMethod(QCoreApplication::instance(), ShowQueuedErrors, Qt::QueuedConnection);
}
