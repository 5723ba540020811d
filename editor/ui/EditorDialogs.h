#pragma once

#include "document/CardDialogs.h"

#include <QPointer>

class QWidget;
class TEditEventsForm;
class TListForm;
class TNewActionForm;
class TOpenCard;

/// The card's dialogs in the main window. Those that are kept are made on first use and go with the window.
class TEditorDialogs final : public TCardDialogs {
public:
    explicit TEditorDialogs(QWidget* window) : Window(window) {}

    bool ChooseColor(TColor& color) override;
    bool ChoosePathFile(bool forSaving, QString& file) override;

    bool AddActions(TTimeActions& event) override;
    bool EditEvents(TItemBase& item, TTimeActions* event) override;
    bool AddUserActions(TItemBase& item) override;
    bool EditUserEvents(TItemBase& item) override;
    bool EditSceneEvents() override;

    TListForm& ListForm();
    TNewActionForm& NewActionForm();
    TEditEventsForm& EditEventsForm();

private:
    static TOpenCard& Card();

    QWidget* Window;
    QPointer<TListForm> ListFormWindow;
    QPointer<TNewActionForm> NewActionFormWindow;
    QPointer<TEditEventsForm> EditEventsFormWindow;
};
