/*
 * Runs a modal dialog over three values that the caller passes by reference. Execute copies them
 * into the controls, and writes them back only when ShowModal returns mrOk. A blank frame is
 * replaced both when the dialog appears and when it is confirmed.
 */
#include "editor/ui/URLFormUnit.h"

#include "foundation/Strings.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMouseEvent>

namespace {

constexpr TColor LabelColor = 0xFFFFFF;
const QString SelfFrame = QStringLiteral("_self");

QLabel* AddLabel(QWidget* parent, const char* name, const QString& text, QPoint place)
{
    return AddTextLabel(parent, name, text, place, LabelColor);
}

QLineEdit* AddEdit(QWidget* parent, const char* name, QRect place)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setGeometry(place);
    SetFieldColors(edit);
    return edit;
}

} // namespace

TURLForm::TURLForm(QWidget* parent)
    : TStdTavikForm("URLForm", parent), EdtURL(AddEdit(this, "EdtURL", {80, 53, 200, 21})),
      EdtFrame(AddEdit(this, "EdtFrame", {80, 87, 121, 21})), RelativeURL(new QCheckBox(this)),
      Label3(AddLabel(this, "Label3", "Relative URL", {98, 121}))
{
    setWindowTitle("Go To Web Site");
    setFixedSize(335, 199);
    HelpContext = 14000;
    BtnCancel->HelpContext = 14020;
    BtnOk->HelpContext = 14030;
    AddLabel(this, "Label1", "URL", {40, 56});
    AddLabel(this, "Label2", "Frame", {40, 90});
    RelativeURL->setObjectName("RelativeURL");
    RelativeURL->setGeometry(79, 120, 16, 17);
    Label3->setCursor(Qt::PointingHandCursor);
    ControlOnHint(EdtURL, 14002);
    ControlOnHint(EdtFrame, 14004);
    ControlOnHint(RelativeURL, 14006);
    FormCreate();
}

bool TURLForm::Execute(QString& url, QString& frame, bool& relative)
{
    RelativeURL->setChecked(relative);
    EdtURL->setText(url);
    EdtFrame->setText(frame);
    if (ShowModal() != mrOk)
        return false;
    // Needed again although showEvent has done it: the user may have cleared the field since.
    FillEmptyFrame();
    url = EdtURL->text();
    frame = EdtFrame->text();
    relative = RelativeURL->isChecked();
    return true;
}

void TURLForm::FillEmptyFrame()
{
    // Trimming serves the test only. A frame of nothing but blanks becomes "_self", while other
    // text keeps the blanks around it.
    if (TrimBlanks(EdtFrame->text()).isEmpty())
        EdtFrame->setText(SelfFrame);
}

void TURLForm::showEvent(QShowEvent* event)
{
    TStdTavikForm::showEvent(event);
    FillEmptyFrame();
}

bool TURLForm::eventFilter(QObject* watched, QEvent* event)
{
    // The check box has no text of its own, and Label3 is a separate control beside it. A left
    // click on the label therefore has to be passed on to the box by hand.
    if (watched == Label3 && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        RelativeURL->toggle();
        return true;
    }
    return TStdTavikForm::eventFilter(watched, event);
}
