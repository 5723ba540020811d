/*
 * Implements the project dialogs with Qt widgets, all on behalf of one main window.
 */
#pragma once

#include "editor/ProjectFiles.h"

class QWidget;

/// The file dialogs, the question about unsaved changes and the loading window.
class TEditorProjectDialogs final : public TProjectDialogs {
public:
    explicit TEditorProjectDialogs(QWidget* window) : Window(window) {}

    std::optional<QString> ChooseProjectToOpen(const QString& folder, const QString& current) override;
    std::optional<QString> ChooseProjectToSave(const QString& folder, const QString& name) override;
    int AskSaveChanges(const QString& projectName) override;
    void ShowLoading(const QString& projectName, TTextStr& stream, const std::function<void()>& load) override;
    void ShowBusy(bool busy) override;

private:
    // Handed to the file dialogs and the loading window; kept as a plain pointer and not deleted
    // here, so it must outlive this object.
    QWidget* Window;
};
