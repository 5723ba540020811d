#pragma once

#include "wizard/ui/WizardLook.h"

#include <array>

class TOpenCard;

/// The ways to begin, numbered as the start-up window's choices.
enum TStartMode { smFromScratch = 1, smWizard = 2, smTemplates = 3, smOwn = 4, smWeb = 5 };

/// "Select work mode:": the five ways to begin, each a radio button and a label with a tip beside them.
class TStartupForm final : public TWizardForm {
public:
    explicit TStartupForm(QWidget* parent = nullptr);

    /// Presses the choice's button, lights its label and shows its tip.
    void SelectMode(int mode);
    /// The tip of the choice, as high as it wraps.
    void ShowTip(int mode);
    /// "StartupTips.txt" of the data folder, or the built-in tips.
    void LoadTips();

    QStringList Tips;
    int SelectedMode = smFromScratch;
    /// By choice, from "Start from Scratch" on.
    std::array<TBmpButton*, 5> Buttons{};
    std::array<QLabel*, 5> Labels{};
    TTipMemo* const TipMemo;
    TBmpButton* const StartupImage;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

/// The program's start-up window, made on first use and freed with the application.
TStartupForm& StartupForm();

/// Shows the start-up window and begins the card as the user chooses.
class TStartUp {
public:
    explicit TStartUp(TOpenCard& card) : Card(card) {}

    /// Shows the window; OK performs the chosen way.
    void Execute();
    void Perform();
    void OpenWebSitePage();

    int Mode = smFromScratch;

private:
    /// Runs the wizard, its template list, or the external library's in their place; empty when nothing was chosen.
    QString ChooseTemplate() const;

    TOpenCard& Card;
};
