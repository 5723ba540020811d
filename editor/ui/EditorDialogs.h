#pragma once

#include "document/CardDialogs.h"
#include "media/ui/MagazineWindows.h"

class QWidget;

/// The card's dialogs in the main window.
class TEditorDialogs final : public TCardDialogs {
public:
    TEditorDialogs(QWidget* window, TMagazineWindows& magazines) : Window(window), Magazines(magazines) {}

    bool ChooseColor(TColor& color) override;
    /// Another picture or animation for an image or animation item, from its magazine.
    bool EditMedia(TGfxItemBase& graphic) override;
    bool HasMediaEditor() const override { return true; }
    std::vector<TChosenMedium> ChooseMedia(TMediaKind kind) override;
    bool ChooseBackground(QString& imageName) override;
    bool BrowseLibrary(int searchKind) override;
    /// A sound of the sound magazine; the one given is preselected.
    bool ChooseSound(QString& soundName) override;
    bool ChoosePathFile(bool forSaving, QString& file) override;

private:
    QWidget* Window;
    TMagazineWindows& Magazines;
};
