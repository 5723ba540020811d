/*
 * Lets the user pick one colour in three ways: number boxes, a list of entries, or the colour
 * dialog behind the sample. Each way ends in ShowColor, which stores SelectedColor and rewrites
 * the sample and the boxes from it. Showing the dialog starts from the TransparentColor setting.
 * OK reads the boxes once more, gives the colour a list entry and leaves the result in
 * SelectedColor for the caller, as this code does not write the setting.
 */
#include "editor/ui/TransColorUnit.h"

#include "foundation/Settings.h"
#include "foundation/Strings.h"
#include "foundation/ui/ColorDialog.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>

namespace {

constexpr TColor LabelColor = 0xFFFFFF;
const QString DefaultKey = QStringLiteral("0,255,0");
// The list shows this text for DefaultKey. It has to be turned back into the key before it is
// split at the commas.
const QString DefaultEntry = QStringLiteral("Default (0,255,0)");

QLabel* AddLabel(QWidget* parent, const char* name, const QString& text, QPoint place)
{
    return AddTextLabel(parent, name, text, place, LabelColor);
}

QLineEdit* AddBox(QWidget* parent, const char* name, int left)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setGeometry(left, 100, 40, 21);
    box->setMaxLength(3);
    SetFieldColors(box);
    return box;
}

// Decimal red, green and blue without blanks, so pure green gives "0,255,0" and matches
// DefaultKey.
QString ColorKey(TColor color)
{
    const QColor rgb = ToQColor(color);
    return QString("%1,%2,%3").arg(rgb.red()).arg(rgb.green()).arg(rgb.blue());
}

// Keeps green from getting a second, plain entry beside the default one.
QString EntryOfKey(const QString& key)
{
    return key == DefaultKey ? DefaultEntry : key;
}

/// A value that is no number counts as 0.
int BoxValue(const QLineEdit* box)
{
    return ParseInteger(box->text()).value_or(0);
}

} // namespace

TTransColorForm::TTransColorForm(QWidget* parent)
    : TStdTavikForm("TransColorForm", parent), Rbox(AddBox(this, "Rbox", 35)), Gbox(AddBox(this, "Gbox", 105)),
      Bbox(AddBox(this, "Bbox", 177)), sample(new QFrame(this)), ColorsComboBox(new QComboBox(this))
{
    setWindowTitle("Transparent Color:");
    setFixedSize(336, 244);
    AddLabel(this, "Label1", "Enter New RGB Values:", {16, 70});
    AddLabel(this, "Label3", "R", {23, 103});
    AddLabel(this, "Label4", "G", {93, 103});
    AddLabel(this, "Label5", "B", {165, 103});

    sample->setObjectName("sample");
    sample->setGeometry(264, 76, 48, 48);
    sample->setFrameStyle(QFrame::Panel | QFrame::Raised);
    sample->setLineWidth(4);
    sample->setAutoFillBackground(true);
    sample->setCursor(Qt::PointingHandCursor);

    ColorsComboBox->setObjectName("ColorsComboBox");
    ColorsComboBox->setGeometry(196, 12, 124, 21);
    ColorsComboBox->addItem(DefaultEntry);
    connect(ColorsComboBox, &QComboBox::activated, this, &TTransColorForm::ColorsComboBoxChange);

    auto* note = new QLabel("NOTE: Vorlanes media library uses the following \n"
                            "transparent color values: 0, 255, 0.\n"
                            "Use this values when using any of the library items.",
                            this);
    note->setObjectName("RichEdit1");
    note->setTextFormat(Qt::PlainText);
    note->setGeometry(16, 136, 300, 44);
    note->setEnabled(false);
    note->setAutoFillBackground(true);
    note->setPalette(QPalette(Qt::white));
    note->setContentsMargins(4, 2, 4, 2);
    SetTextColor(note, 0x6D6D6D);
    FormCreate();
}

void TTransColorForm::showEvent(QShowEvent* event)
{
    TStdTavikForm::showEvent(event);
    ShowColor(Settings::TransparentColor);
    SelectListEntry(SelectedColor);
    setFocus(); // The dialog itself, so that no box has it.
}

// The list is not touched here, so it can show another entry than the boxes until SelectListEntry
// runs.
void TTransColorForm::ShowColor(TColor color)
{
    SelectedColor = ColorToRGB(color);
    const QColor rgb = ToQColor(SelectedColor);
    sample->setPalette(QPalette(rgb));
    Rbox->setText(QString::number(rgb.red()));
    Gbox->setText(QString::number(rgb.green()));
    Bbox->setText(QString::number(rgb.blue()));
}

// The entry's text is what identifies a colour, so one that is already listed is reused. Setting
// the index from code does not emit activated, so ColorsComboBoxChange does not run from here.
void TTransColorForm::SelectListEntry(TColor color)
{
    const QString entry = EntryOfKey(ColorKey(color));
    if (ColorsComboBox->findText(entry) < 0)
        ColorsComboBox->addItem(entry);
    ColorsComboBox->setCurrentIndex(ColorsComboBox->findText(entry));
}

void TTransColorForm::ColorsComboBoxChange()
{
    const QString entry = ColorsComboBox->currentText();
    const QStringList parts = (entry == DefaultEntry ? DefaultKey : entry).split(',');
    // A part that is missing or no number counts as 0.
    const auto part = [&](int index) { return index < parts.size() ? ParseInteger(parts[index]).value_or(0) : 0; };
    // The mask keeps each part within 0 to 255, as QColor is invalid with anything else.
    ShowColor(FromQColor(QColor(part(0) & 0xFF, part(1) & 0xFF, part(2) & 0xFF)));
}

TColor TTransColorForm::BoxesColor() const
{
    return FromQColor(QColor(BoxValue(Rbox), BoxValue(Gbox), BoxValue(Bbox)));
}

void TTransColorForm::TakeBoxValue(QLineEdit* box)
{
    // Out-of-range values are not clamped: 300 becomes 0, not 255. Text without a number, such as
    // a lone ".", becomes 0 too.
    if (const int value = BoxValue(box); value < 0 || value > 255 || !ParseInteger(box->text()))
        box->setText("0");
    ShowColor(BoxesColor());
}

QLineEdit* TTransColorForm::FocusedBox() const
{
    for (QLineEdit* box : Boxes()) {
        if (box->hasFocus())
            return box;
    }
    return nullptr;
}

void TTransColorForm::ChooseInColorDialog()
{
    // The dialog works on a copy, so cancelling leaves SelectedColor as it was.
    if (TColor color = SelectedColor; ExecuteColorDialog(this, color))
        ShowColor(color);
}

bool TTransColorForm::FormKeyDown(const QKeyEvent& key)
{
    QLineEdit* box = FocusedBox();
    // Without a focused box, or for another key, the base class decides.
    if (!box || (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter))
        return TStdTavikForm::FormKeyDown(key);
    TakeBoxValue(box);
    // Losing the focus runs TakeBoxValue again through eventFilter, which changes nothing now that
    // the value is in range. The next Enter then goes to the base class.
    box->clearFocus();
    return true;
}

void TTransColorForm::BtnOkClick()
{
    const TColor color = BoxesColor();
    // The entry stays in the list for as long as the form lives, so the colour can be chosen again
    // at a later showing.
    SelectListEntry(color);
    SelectedColor = color;
    TStdTavikForm::BtnOkClick();
}

bool TTransColorForm::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QLineEdit*>(watched);
    const bool isBox = box && (box == Rbox || box == Gbox || box == Bbox);
    if (isBox && event->type() == QEvent::FocusOut)
        TakeBoxValue(box);
    if (isBox && event->type() == QEvent::KeyPress) {
        const auto& key = *static_cast<QKeyEvent*>(event);
        const QString typed = key.text();
        if (typed == "+" || typed == "-") {
            // Steps the value by one instead of typing the sign. Past either end it becomes 0: "+"
            // on 255 gives 256, which TakeBoxValue resets.
            box->setText(QString::number(BoxValue(box) + (typed == "+" ? 1 : -1)));
            TakeBoxValue(box);
            return true;
        }
        // Keys without text, such as the arrows, pass; letters are swallowed before the box sees
        // them.
        const bool taken = typed.isEmpty() || (typed.size() == 1 && typed[0] >= u'0' && typed[0] <= u'9') ||
                           typed == "." || typed == "\b" || key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter ||
                           key.key() == Qt::Key_Escape;
        if (!taken)
            return true;
    }
    // Entering the list applies the entry it shows, even when the user makes no new choice and
    // activated is not emitted.
    if (watched == ColorsComboBox && event->type() == QEvent::FocusIn)
        ColorsComboBoxChange();
    if (watched == sample && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        ChooseInColorDialog();
        return true;
    }
    return TStdTavikForm::eventFilter(watched, event);
}
