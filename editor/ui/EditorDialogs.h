#pragma once

#include "document/CardDialogs.h"

#include <QPointer>

class QWidget;
class TItemText;
class TTextForm;

/// The card's dialogs in the main window. Those that are kept are made on first use and go with the window.
class TEditorDialogs final : public TCardDialogs {
public:
    explicit TEditorDialogs(QWidget* window) : Window(window) {}

    bool ChooseColor(TColor& color) override;
    bool ChoosePathFile(bool forSaving, QString& file) override;
    /// A text's lines and font in the text dialog.
    bool EditMedia(TGfxItemBase& graphic) override;
    bool HasMediaEditor() const override { return true; }
    bool EditURL(QString& url, QString& frame, bool& relative) override;

    TTextForm& TextForm();

private:
    bool EditText(TItemText& text);

    QWidget* Window;
    QPointer<TTextForm> TextFormWindow;
};
