#pragma once

#include "wizard/WizardData.h"
#include "wizard/ui/WizardLook.h"

#include <QCheckBox>
#include <QListWidget>

#include <array>
#include <memory>

// The wizard's four pages. Each shows the process of the current run and answers mrOk, mrBack or mrCancel.

class TWizardPage : public TWizardForm {
    Q_OBJECT

public:
    /// Shows the page for the run until the user leaves it.
    int Execute(TWizardProcess& process);

protected:
    using TWizardForm::TWizardForm;
    /// Brings the page up to date with the process before it shows.
    virtual void FormShow() {}

    TWizardProcess* Process = nullptr;
};

class TWizardStartForm final : public TWizardPage {
public:
    explicit TWizardStartForm(QWidget* parent = nullptr);
};

class TWizardMainForm final : public TWizardPage {
public:
    explicit TWizardMainForm(QWidget* parent = nullptr);

    void ShowQuestion(TWizardQuestion* question);
    void FreeAnswerControls();
    /// Mouse-down on an answer's button or label.
    void SelectAnswer(const QObject* sender);

    TTipMemo* const TipMemo;
    TBmpButton* const WizardQuestionImage;
    /// The page has room for four answers; further ones are not shown.
    std::array<TBmpButton*, 4> AnswerButtons{};
    std::array<QLabel*, 4> AnswerLabels{};
    int SelectedAnswer = -1;

protected:
    void FormShow() override;
    void BtnOkClick() override;
    void BtnNoClick() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

class TWizardPickerForm final : public TWizardPage {
public:
    explicit TWizardPickerForm(QWidget* parent = nullptr);

    void ShowTemplates();
    void PickTemplate();
    void ShowAllTemplatesClick() { ShowTemplates(); }
    void ShowAllTemplatesLabelClick();

    QListWidget* const Picker;
    QCheckBox* const ShowAllTemplates;
    QLabel* const ShowAllTemplatesLabel;
    TTipMemo* const TipMemo;
    QLabel* const TemplateImage;

protected:
    void FormShow() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

class TWizardDetailsForm final : public TWizardPage {
public:
    explicit TWizardDetailsForm(QWidget* parent = nullptr);

    QLabel* const TemplateImage;

protected:
    void FormShow() override;
};

/// The four pages, made when the wizard first runs and kept for the later runs.
class TWizardWindows final : public TWizardPages {
public:
    int ShowPage(TWizardPageIndex page, TWizardProcess& process) override;

    TWizardStartForm* StartForm();
    TWizardMainForm* MainForm();
    TWizardPickerForm* PickerForm();
    TWizardDetailsForm* DetailsForm();

private:
    std::unique_ptr<TWizardStartForm> Start;
    std::unique_ptr<TWizardMainForm> Main;
    std::unique_ptr<TWizardPickerForm> Picker;
    std::unique_ptr<TWizardDetailsForm> Details;
};

/// The program's wizard pages, made on first use and freed with the application.
TWizardWindows& WizardWindows();

/// The wizard from its welcome page; `path` becomes the chosen template's project, or empty.
void RunTemplateWizard(QString& path);
/// The list of all templates.
void RunTemplatePicker(QString& path);
