/*
 * Shows the wizard's four modal pages and moves the user's choices between them through one
 * TWizardProcess. Execute stores the process, lets FormShow fill the page from it and then blocks
 * until the page closes with a modal result. While a page is open, its handlers write back to the
 * process: the question page sets Current, the template page sets Selected, which the details page
 * then reads. TWizardWindows turns a page index into a form that is built on first use and kept,
 * so FormShow has to refresh whatever depends on the run. The two Run functions at the end hand
 * these windows to RunWizard with different modes.
 */
#include "wizard/ui/WizardPages.h"

#include "foundation/Files.h"
#include "foundation/Messages.h"
#include "foundation/WorkFolder.h"

#include <QCoreApplication>
#include <QMouseEvent>

namespace {

constexpr TColor ListTextColor = 0x4D000C;
constexpr TColor AnswerButtonColor = 0x0C9CFF;
constexpr TColor AnswerButtonDimmed = 0x882744;
constexpr TColor AnswerButtonActive = 0x000078;
// Answer rows start at 70 + 50 * i, so the four slots lie at 70, 120, 170 and 220.
constexpr int FirstAnswerTop = 70;
constexpr int AnswerSpacing = 50;
constexpr int WizardListHeight = 148;
// With the list's top at 65, the short list ends at 213, above the box at 223; the full one ends
// at 238 and runs over that row.
constexpr int FullListHeight = 173;
// Holds the entry's TWizardTemplate pointer as a void pointer. ShowTemplates writes it and
// PickTemplate casts it back, so both must name the same type.
constexpr int TemplateRole = Qt::UserRole;

const TWizardLook QuestionLook = {
    "Wizard\\WizardInfoArea", {249, 50}, "Wizard\\WizardTopCurve", "Wizard\\WizardBottomCurve", {262, 322}};

// The type test has to come first: it keeps the cast to QMouseEvent from touching other events.
// The second press of a double-click arrives as MouseButtonDblClick and does not count.
bool IsLeftPress(const QEvent* event)
{
    return event->type() == QEvent::MouseButtonPress &&
           static_cast<const QMouseEvent*>(event)->button() == Qt::LeftButton;
}

// The parent owns the label. Scaled contents stretch a picture to 468 by 60 whatever its own
// proportions.
QLabel* NewTemplateImage(QWidget* parent, QPoint place)
{
    auto* image = new QLabel(parent);
    image->setObjectName("TemplateImage");
    image->setGeometry(QRect(place, QSize(468, 60)));
    image->setAlignment(Qt::AlignCenter);
    image->setScaledContents(true);
    return image;
}

/// The template's picture, when it is there.
QString TemplatePicturePath(const TWizardTemplate& chosen)
{
    // No separator is put between the two parts, so one of them must bring it. Callers test
    // whether the file exists.
    return MatchPathCase(Settings::WizardLibrary + ToNativePath(chosen.PictureFile));
}

} // namespace

// The page only borrows the process, which must outlive the modal loop. FormShow needs Process
// set, hence the order.
int TWizardPage::Execute(TWizardProcess& process)
{
    Process = &process;
    FormShow();
    return ShowModal();
}

TWizardStartForm::TWizardStartForm(QWidget* parent)
    : TWizardPage(
          "WizardStartForm",
          {"Wizard\\WizardStartup", {0, 50}, "Wizard\\WizardTopCurve", "Wizard\\StartupBottomCurve", {319, 322}}, false,
          parent)
{
    setWindowTitle("Welcome");
    StdLabelTitle->setText("Welcome to the Vorlane Wizard!");
    InfoBar->setText("Click OK to proceed or CANCEL to start from scratch");
    FormCreate();
    SetInfoLine(InfoBar->text());
}

TWizardMainForm::TWizardMainForm(QWidget* parent)
    : TWizardPage("WizardMainForm", QuestionLook, true, parent),
      TipMemo(new TTipMemo(this, "TipMemo", {274, 67, 206, 58}, MemoColor)),
      WizardQuestionImage(AddPicture("WizardQuestionImage", "StdWin\\Wizard\\WizardQuestionImage", {245, 143}))
{
    setWindowTitle("Question");
    StdLabelTitle->setText("Question");
    BtnOk->SetCaption("Next");
    FormCreate();
}

void TWizardMainForm::FormShow()
{
    // Without a current question the run is just starting, and a null answer asks for the first
    // one. Otherwise the controls stay as they are, so returning to this page keeps its question
    // and selection.
    if (!Process->Current)
        ShowQuestion(Process->NextQuestion(nullptr));
}

// Each slot is null before its control is destroyed, so nothing that looks through the arrays
// finds a dying widget.
void TWizardMainForm::FreeAnswerControls()
{
    for (size_t i = 0; i < AnswerButtons.size(); ++i) {
        delete std::exchange(AnswerButtons[i], nullptr);
        delete std::exchange(AnswerLabels[i], nullptr);
    }
}

void TWizardMainForm::ShowQuestion(TWizardQuestion* question)
{
    FreeAnswerControls();
    // Must be set before SelectAnswer below, which takes the tip from Process->Current.
    Process->Current = question;
    StdLabelTitle->setText(question->GetTitle());
    PaintBackground(); // The top curve follows the title's width.
    repaint();
    SetInfoLine(question->GetInfo());
    TipMemo->ShowTip({});

    SelectedAnswer = -1;
    // With six answers, min(6, 4) gives four rows. A chosen answer past the fourth is not seen by
    // the loop, and the first one is selected instead.
    const size_t shown = std::min(question->Answers.size(), AnswerButtons.size());
    for (size_t i = 0; i < shown; ++i) {
        const TWizardAnswer& answer = *question->Answers[i];
        const int y = FirstAnswerTop + static_cast<int>(i) * AnswerSpacing;
        if (answer.Chosen)
            SelectedAnswer = static_cast<int>(i);

        TBmpButton* button = AddRadioButton("StdWin\\Wizard\\NewRadioButtC", {40, y});
        button->ColorDimmed = AnswerButtonDimmed;
        button->Color = AnswerButtonColor;
        button->ColorRoll = button->ColorPressed = AnswerButtonActive;
        button->DrawCaption = true;
        button->ClickBackUp = true;
        button->Tag = static_cast<int>(i);
        // The button is captured by value, and the connection ends when FreeAnswerControls deletes
        // it.
        connect(button, &TBmpButton::OnMouseDown, this, [this, button] { SelectAnswer(button); });
        button->show();
        AnswerButtons[i] = button;

        QLabel* label = AddLabel("", answer.GetTitle(), {80, y + 4});
        label->setFixedHeight(13 + 4); // Room for the descenders of the interface font.
        // A QLabel has no click signal, so presses on the text come in through eventFilter.
        label->installEventFilter(this);
        label->show();
        AnswerLabels[i] = label;
    }
    if (SelectedAnswer < 0)
        SelectedAnswer = 0;
    // Goes the same way as a click, so the pressed face, label colours and tip agree from the
    // start.
    SelectAnswer(AnswerButtons[SelectedAnswer]);
}

// The sender may be a row's button or its label. Every other row is released in the same pass,
// which keeps one answer selected. Empty slots are skipped: with two answers, slots 2 and 3 are
// null.
void TWizardMainForm::SelectAnswer(const QObject* sender)
{
    for (size_t i = 0; i < AnswerButtons.size(); ++i) {
        if (!AnswerButtons[i])
            continue;
        const bool selected = sender == AnswerButtons[i] || sender == AnswerLabels[i];
        AnswerButtons[i]->SetPressed(selected);
        SetTextColor(AnswerLabels[i], selected ? SelectedLabelColor : LabelColor);
        if (selected) {
            SelectedAnswer = static_cast<int>(i);
            TipMemo->ShowTip(Process->Current->Answers[i]->GetInfo());
        }
    }
}

void TWizardMainForm::BtnOkClick()
{
    if (SelectedAnswer < 0 || !Process->Current)
        return;
    // Declared outside the try block so that the handler covers only NextQuestion, not the display
    // of the result. After an EVorlanesError the page stays open on the same question.
    TWizardQuestion* next = nullptr;
    try {
        next = Process->NextQuestion(Process->Current->Answers[SelectedAnswer].get());
    } catch (const EVorlanesError& failure) {
        ShowMessageForm("Error", QString::fromUtf8(failure.what()));
        return;
    }
    // A null question means that there are no more to ask, and the page closes with mrOk.
    if (next)
        ShowQuestion(next);
    else
        done(mrOk);
}

void TWizardMainForm::BtnNoClick()
{
    // At index 0 there is no earlier question, so Back leaves the page; at index 2 it shows the
    // previous question within it.
    if (Process->Index <= 0)
        done(mrBack);
    else
        ShowQuestion(Process->PreviousQuestion());
}

bool TWizardMainForm::eventFilter(QObject* watched, QEvent* event)
{
    if (IsLeftPress(event) && std::ranges::find(AnswerLabels, watched) != AnswerLabels.end()) {
        SelectAnswer(watched);
        return true;
    }
    return TWizardPage::eventFilter(watched, event);
}

// The child widgets are siblings, and later ones stack above earlier ones. The label is therefore
// over the list until FormShow raises the list.
TWizardPickerForm::TWizardPickerForm(QWidget* parent)
    : TWizardPage(
          "WizardPickerForm",
          {"Wizard\\WizardChooseTemplate", {0, 40}, "Startup\\WizardTopCurve", "Wizard\\WizardBottomCurve", {262, 322}},
          true, parent),
      Picker(new QListWidget(this)), ShowAllTemplates(new QCheckBox(this)),
      ShowAllTemplatesLabel(AddLabel("ShowAllTemplatesLabel", "Show all Templates", {61, 223})),
      TipMemo(new TTipMemo(this, "TipMemo", {269, 64, 214, 154}, 0xAD737B)),
      TemplateImage(NewTemplateImage(this, {21, 249}))
{
    setWindowTitle("Templates");
    StdLabelTitle->setText("Select a Template");
    BtnOk->SetCaption("Next");

    Picker->setObjectName("Picker");
    Picker->setGeometry(37, 65, 170, WizardListHeight);
    // Entries are sorted by name as they are added, so a row number says nothing about the
    // position in Templates or Candidates. That is why each entry carries its pointer.
    Picker->setSortingEnabled(true);
    SetFieldColors(Picker, ListTextColor);
    // A click makes an entry current before it selects it: the selection is what counts.
    connect(Picker, &QListWidget::itemSelectionChanged, this, [this] { PickTemplate(); });

    ShowAllTemplates->setObjectName("ShowAllTemplates");
    ShowAllTemplates->move(37, 223);
    ShowAllTemplates->adjustSize();
    // clicked comes from the user's action, not from setChecked. FormShow and the label's handler
    // can thus set the box without filling the list twice, but must call ShowTemplates themselves.
    connect(ShowAllTemplates, &QCheckBox::clicked, this, [this] { ShowAllTemplatesClick(); });
    ShowAllTemplatesLabel->installEventFilter(this);
    ShowAllTemplatesLabel->setCursor(Qt::PointingHandCursor);
    FormCreate();
}

void TWizardPickerForm::FormShow()
{
    const bool listOnly = Process->Mode == wmTemplateList;
    ShowAllTemplates->setVisible(!listOnly);
    // ShowTemplates reads the box even while it is hidden: checked lists all templates, unchecked
    // the candidates. A wizard run therefore starts with the candidates each time.
    ShowAllTemplates->setChecked(listOnly);
    Picker->resize(Picker->width(), listOnly ? FullListHeight : WizardListHeight);
    Picker->raise(); // The longer list covers the label of the hidden box.
    BtnNo->SetDimmed(listOnly);
    ShowTemplates();
}

void TWizardPickerForm::ShowTemplates()
{
    {
        // Clearing and selecting would otherwise run PickTemplate on a half-filled list. The
        // blocker ends with this scope, and one explicit call follows.
        const QSignalBlocker quiet(Picker);
        Picker->clear();
        const auto add = [this](TWizardTemplate* shown) {
            auto* entry = new QListWidgetItem(shown->Name);
            // The entry does not own the template, so the list must be refilled for each run
            // before its entries are used.
            entry->setData(TemplateRole, QVariant::fromValue(static_cast<void*>(shown)));
            Picker->addItem(entry);
        };
        if (ShowAllTemplates->isChecked()) {
            for (const auto& shown : Process->Templates)
                add(shown.get());
        } else {
            for (TWizardTemplate* shown : Process->Candidates)
                add(shown);
        }
        if (Picker->count() > 0)
            Picker->setCurrentRow(0);
    }
    PickTemplate();
}

void TWizardPickerForm::PickTemplate()
{
    // Everything is reset first, so an empty list or a lost selection leaves no template, tip or
    // picture behind, and Next is dimmed below.
    Process->Selected = nullptr;
    TipMemo->ShowTip({});
    TemplateImage->clear();
    if (const QListWidgetItem* entry = Picker->currentItem(); entry && entry->isSelected()) {
        Process->Selected = static_cast<TWizardTemplate*>(entry->data(TemplateRole).value<void*>());
        TipMemo->ShowTip(Process->Selected->Description);
        if (const QString picture = TemplatePicturePath(*Process->Selected); CheckPathExists(picture))
            TemplateImage->setPixmap(QPixmap(picture));
    }
    BtnOk->SetDimmed(!Process->Selected);
}

void TWizardPickerForm::ShowAllTemplatesLabelClick()
{
    ShowAllTemplates->setChecked(!ShowAllTemplates->isChecked());
    ShowTemplates();
}

bool TWizardPickerForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ShowAllTemplatesLabel && IsLeftPress(event)) {
        ShowAllTemplatesLabelClick();
        return true;
    }
    return TWizardPage::eventFilter(watched, event);
}

TWizardDetailsForm::TWizardDetailsForm(QWidget* parent)
    : TWizardPage("WizardDetailsForm", {{}, {}, "Startup\\WizardTopCurve", "Wizard\\WizardBottomCurve", {262, 322}},
                  true, parent),
      TemplateImage(NewTemplateImage(this, {17, 72}))
{
    setWindowTitle("My Template");
    StdLabelTitle->setText("Enter a name for your Template");
    BtnOk->SetCaption("Finish");
    AddLabel("TipTitle", "MODIFYING YOUR TEMPLATE:", {25, 151});
    const std::array<const char*, 4> tips = {
        "Double-click the texts you wish to modify or replace.",
        "Double-click the graphics you wish to replace.",
        "Double-click the \"insert your logo here\" image to import your own logo.",
        "Right-click the items you wish to remove.",
    };
    const std::array<int, 4> tops = {179, 206, 231, 257};
    // Row i takes its text and its height from the same index, so both arrays must stay equally
    // long. For i = 0, TipMemo1 and TextBullet1 both lie at 179.
    for (size_t i = 0; i < tips.size(); ++i) {
        const QByteArray name = "TipMemo" + QByteArray::number(static_cast<int>(i + 1));
        AddLabel(name.constData(), tips[i], {56, tops[i]}, clWhite);
        const QByteArray bullet = "TextBullet" + QByteArray::number(static_cast<int>(i + 1));
        AddPicture(bullet.constData(), "StdWin\\Wizard\\WizardTextBullet", {25, tops[i]});
    }
    FormCreate();
}

void TWizardDetailsForm::FormShow()
{
    // Selected is what PickTemplate left in the process.
    if (!Process->Selected)
        return;
    if (const QString picture = TemplatePicturePath(*Process->Selected); PathExists(picture))
        TemplateImage->setPixmap(QPixmap(picture));
}

int TWizardWindows::ShowPage(TWizardPageIndex page, TWizardProcess& process)
{
    switch (page) {
    case wpWelcome:
        return StartForm()->Execute(process);
    case wpQuestions:
        return MainForm()->Execute(process);
    case wpTemplates:
        return PickerForm()->Execute(process);
    case wpDetails:
        return DetailsForm()->Execute(process);
    }
    // Reached only for a value outside the four cases, which then counts as cancelling.
    return mrCancel;
}

// The forms are made without a parent, so the unique_ptr is their sole owner and callers must not
// delete the returned pointer.
template <class TForm>
TForm* MadeOnFirstUse(std::unique_ptr<TForm>& form)
{
    if (!form)
        form = std::make_unique<TForm>();
    return form.get();
}

TWizardStartForm* TWizardWindows::StartForm()
{
    return MadeOnFirstUse(Start);
}

TWizardMainForm* TWizardWindows::MainForm()
{
    return MadeOnFirstUse(Main);
}

TWizardPickerForm* TWizardWindows::PickerForm()
{
    return MadeOnFirstUse(Picker);
}

TWizardDetailsForm* TWizardWindows::DetailsForm()
{
    return MadeOnFirstUse(Details);
}

namespace {

std::unique_ptr<TWizardWindows> Windows;

} // namespace

TWizardWindows& WizardWindows()
{
    if (!Windows) {
        // The post routine runs in the application object's destructor. Left to the static's own
        // destructor, the widgets could outlive the application.
        Windows = std::make_unique<TWizardWindows>();
        // Windows must go before the application does.
        qAddPostRoutine([] { Windows.reset(); });
    }
    return *Windows;
}

void RunTemplateWizard(QString& path)
{
    RunWizard(wmWizard, path, WizardWindows(), "Wizard Error!");
}

// Uses the same forms as the full wizard; the mode is what makes the template page hide its box
// and dim Back.
void RunTemplatePicker(QString& path)
{
    RunWizard(wmTemplateList, path, WizardWindows(), "Exception");
}
