#pragma once

#include "document/CardDialogs.h"
#include "media/ui/MagazineWindows.h"

#include <QPointer>

class QWidget;
class TEditEventsForm;
class TItemText;
class TListForm;
class TNewActionForm;
class TOpenCard;
class TTextForm;

/// The card's dialogs in the main window. Those that are kept are made on first use and go with the window.
class TEditorDialogs final : public TCardDialogs {
public:
    TEditorDialogs(QWidget* window, TMagazineWindows& magazines) : Window(window), Magazines(magazines) {}

    bool ChooseColor(TColor& color) override;
    /// Another picture or animation from its magazine, or a text's lines and font in the text dialog.
    bool EditMedia(TGfxItemBase& graphic) override;
    bool HasMediaEditor() const override { return true; }
    std::vector<TChosenMedium> ChooseMedia(TMediaKind kind) override;
    bool ChooseBackground(QString& imageName) override;
    bool BrowseLibrary(int searchKind) override;
    /// A sound of the sound magazine; the one given is preselected.
    bool ChooseSound(QString& soundName) override;
    /// The sound magazine's "Insert as loop".
    bool ChosenSoundLooped() const override;
    bool ChoosePathFile(bool forSaving, QString& file) override;
    bool EditURL(QString& url, QString& frame, bool& relative) override;

    bool AddActions(TTimeActions& event) override;
    bool EditEvents(TItemBase& item, TTimeActions* event) override;
    bool AddUserActions(TItemBase& item) override;
    bool EditUserEvents(TItemBase& item) override;
    bool EditSceneEvents() override;

    TTextForm& TextForm();
    TListForm& ListForm();
    TNewActionForm& NewActionForm();
    TEditEventsForm& EditEventsForm();

private:
    bool EditText(TItemText& text);
    static TOpenCard& Card();

    QWidget* Window;
    TMagazineWindows& Magazines;
    QPointer<TTextForm> TextFormWindow;
    QPointer<TListForm> ListFormWindow;
    QPointer<TNewActionForm> NewActionFormWindow;
    QPointer<TEditEventsForm> EditEventsFormWindow;
};
