#include "foundation/ui/ColorDialog.h"

#include "foundation/DataLists.h"
#include "foundation/ui/Modal.h"

#include <QColorDialog>

bool ExecuteColorDialog(QWidget* parent, TColor& color)
{
    for (int index = 0; index < CustomColorCount; ++index)
        QColorDialog::setCustomColor(index, ToQColor(GetCustomColor(index)));

    QColorDialog dialog(parent);
    dialog.setOption(QColorDialog::DontUseNativeDialog); // A desktop's own would not show our custom colours.
    dialog.setCurrentColor(ToQColor(color));
    const bool accepted = RunModal(dialog, poActiveWindowCenter) == QDialog::Accepted;

    for (int index = 0; index < CustomColorCount; ++index)
        SetCustomColor(index, FromQColor(QColorDialog::customColor(index)));
    if (accepted)
        color = FromQColor(dialog.currentColor());
    return accepted;
}
