/*
 * Shows the start-up window and begins a card in the way the user picks. Clicks on the radio
 * buttons and on their labels both end in SelectMode, which keeps the buttons, label colours, tip
 * and SelectedMode in step. After OK, TStartUp takes over the form's mode and performs it, asking
 * either the external library or the built-in wizard for a template. The window is one shared
 * object, so what it holds lasts from one showing to the next unless it is reset.
 */
#include "wizard/ui/StartupUnit.h"

#include "editor/OpenCard.h"
#include "foundation/Files.h"
#include "foundation/Settings.h"
#include "foundation/ui/Help.h"
#include "wizard/ui/ExternalWizard.h"
#include "wizard/ui/WizardPages.h"

#include <QCoreApplication>
#include <QMouseEvent>

#include <memory>

namespace {

// In the order of Choices, since ShowTip looks up the tip at `mode - 1`. A tips file needs the
// same order, one line for each choice.
const QStringList BuiltInTips = {
    "Make your own Vorlane",
    "Select a Vorlanes Template to modify",
    "Browse Template list",
    "Open an existing Vorlanes file",
    "Go to the Vorlanes Web site for Template updates and other news",
};

struct TChoice {
    const char* Button;
    const char* Label;
    const char* Caption;
};

// The position fixes the mode: index 2, the template list, is smTemplates = 3. Reordering these
// entries means renumbering TStartMode and moving the tips as well.
constexpr std::array<TChoice, 5> Choices = {{
    {"BtnFromScratch", "LabelFromScratch", "Start from Scratch"},
    {"BtnWizard", "LabelWizard", "Vorlane Wizard"},
    {"BtnTemplates", "LabelTemplates", "Template List"},
    {"BtnOwn", "LabelOwn", "My Vorlanes"},
    {"BtnWeb", "LabelWeb", "Vorlanes Web Updates"},
}};

std::unique_ptr<TStartupForm> Form;

} // namespace

TStartupForm::TStartupForm(QWidget* parent)
    : TWizardForm(
          "StartupForm",
          {"Wizard\\WizardInfoArea", {249, 50}, "Wizard\\WizardTopCurve", "Wizard\\StartupBottomCurve", {319, 322}},
          false, parent),
      TipMemo(new TTipMemo(this, "TipMemo", {274, 67, 206, 58}, MemoColor)),
      StartupImage(AddPicture("StartupImage", "StdWin\\StartUp\\StartupImage", {248, 141}))
{
    setWindowTitle("Start up Window");
    StdLabelTitle->setText("Select work mode:");
    for (size_t i = 0; i < Choices.size(); ++i) {
        const int mode = static_cast<int>(i) + 1;
        // The rows lie 50 pixels apart, from y = 70 for the first choice to y = 270 for the fifth.
        const int y = 70 + static_cast<int>(i) * 50;
        TBmpButton* button = AddRadioButton("StdWin\\StartUp\\PurpleRadioOn", {40, y});
        button->setObjectName(Choices[i].Button);
        button->Tag = mode;
        connect(button, &TBmpButton::OnMouseDown, this, [this, button] {
            if (button->Pressed())
                SelectMode(button->Tag);
        });
        Buttons[i] = button;
        Labels[i] = AddLabel(Choices[i].Label, Choices[i].Caption, {80, y + 4});
        // Presses on the label then pass through eventFilter, which makes the caption as clickable
        // as its button.
        Labels[i]->installEventFilter(this);
    }
    FormCreate();
    for (QLabel* label : Labels)
        label->adjustSize(); // To the captions of the language.
    LoadTips();
}

void TStartupForm::LoadTips()
{
    const QString file = Settings::DataDir + "StartupTips.txt";
    // The file replaces the built-in tips as a whole; they do not fill in for lines it lacks.
    Tips = PathExists(file) ? ReadTextLines(file) : BuiltInTips;
}

void TStartupForm::SelectMode(int mode)
{
    for (size_t i = 0; i < Buttons.size(); ++i) {
        const bool chosen = static_cast<int>(i) + 1 == mode;
        Buttons[i]->SetPressed(chosen);
        SetTextColor(Labels[i], chosen ? SelectedLabelColor : LabelColor);
    }
    SelectedMode = mode;
    ShowTip(mode);
}

void TStartupForm::ShowTip(int mode)
{
    // `value` returns an empty text beyond the end of the list, and the memo hides itself for an
    // empty tip.
    TipMemo->ShowTip(Tips.value(mode - 1));
}

void TStartupForm::showEvent(QShowEvent* event)
{
    TWizardForm::showEvent(event);
    // The form is reused, so without this it would reopen with the choice made last time.
    SelectMode(smFromScratch);
}

bool TStartupForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress &&
        static_cast<const QMouseEvent*>(event)->button() == Qt::LeftButton) {
        for (const QLabel* label : Labels) {
            if (label == watched) {
                // The label's position in Labels plus 1 is its mode, as with the buttons' Tag.
                SelectMode(static_cast<int>(std::ranges::find(Labels, label) - Labels.begin()) + 1);
                return true;
            }
        }
    }
    return TWizardForm::eventFilter(watched, event);
}

TStartupForm& StartupForm()
{
    if (!Form) {
        Form = std::make_unique<TStartupForm>();
        // Frees the window while the application object is being torn down. Left to static
        // destruction, the widget would outlive the application, which Qt does not allow.
        qAddPostRoutine([] { Form.reset(); });
    }
    return *Form;
}

void TStartUp::Execute()
{
    TStartupForm& form = StartupForm();
    if (form.ShowModal() != mrOk)
        return;
    Mode = form.SelectedMode;
    Perform();
}

void TStartUp::Perform()
{
    switch (Mode) {
    case smFromScratch:
        Card.NewProject();
        break;
    case smWizard:
    case smTemplates:
        // The template becomes a new card, which Save asks a name for. When none was chosen, the card stays as it is.
        if (QString path = ChooseTemplate(); !path.isEmpty() && Card.OpenProject(path, false)) {
            Card.ProjectName = "Untitled";
            Card.ProjectFile.clear();
            Card.SetCaption();
        }
        break;
    case smOwn: {
        QString folder = Settings::CardOpenDir;
        Card.OpenProject(folder, true);
        break;
    }
    case smWeb:
        OpenWebSitePage();
        break;
    }
}

QString TStartUp::ChooseTemplate() const
{
    QString path;
    const bool wizard = Mode == smWizard;
    // The built-in wizard runs only if the setting is off or the library could not be used. If the
    // library ran and nothing was chosen, its empty path is returned, so the user does not meet a
    // second wizard.
    if (Settings::WizardInDLL && RunExternalWizard(wizard ? ExternalWizardStartEntry : ExternalWizardPickerEntry, path))
        return path;
    if (wizard)
        RunTemplateWizard(path);
    else
        RunTemplatePicker(path);
    return path;
}

// The `::` in the body picks the free function of the same name; without it the method would call
// itself endlessly.
void TStartUp::OpenWebSitePage()
{
    ::OpenWebSitePage();
}
