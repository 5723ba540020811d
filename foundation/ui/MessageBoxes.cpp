#include "foundation/ui/MessageBoxes.h"

#include "foundation/Errors.h"
#include "foundation/Settings.h"
#include "foundation/ui/FormTexts.h"
#include "foundation/ui/MsgFormUnit.h"

#include <QMessageBox>

int TMessageBoxes::ShowMessage(const QString& caption, const QString& text, TMsgButtons buttons)
{
    try {
        return TMsgForm().Execute(caption, text, buttons);
    } catch (const EInOutError& failure) {
        // The box could not note its captions for translators; callers are often reporting a failure already.
        ShowPlainMessage(text + "\n\n" + failure.what());
        return mrCancel;
    }
}

void TMessageBoxes::ShowPlainMessage(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, ProductName, {}, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.setText(ToDisplayText(text));
    // The box settles its size only when it is shown, and it has to be known for centring.
    box.setAttribute(Qt::WA_DontShowOnScreen);
    box.show();
    box.hide();
    box.setAttribute(Qt::WA_DontShowOnScreen, false);
    RunModal(box, poActiveWindowCenter);
}
