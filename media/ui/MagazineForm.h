#pragma once

#include "foundation/ui/StdForm.h"
#include "media/Magazines.h"

#include <QListWidget>

/// The window of a magazine: its entries in a list, the picture of the selected one, and the buttons that insert,
/// import and delete. The plain window is never shown: its import dialog serves File/Import Media.
///
/// A command that lets the user pick media sets `SingleChoice` and `LastChosenName`, shows the window with
/// ShowModal and, on mrOk, reads `ChosenNames` or `LastChosenName`.
class TMagazineForm : public TStdTavikForm {
    Q_OBJECT

public:
    /// `magazine` is null for the plain window.
    TMagazineForm(const QString& name, TCardMagazines& media, TMagazine* magazine);

    /// The open dialog with the filter of all media; the chosen files go to the three magazines and the user is
    /// told what came in.
    void ImportMediaFiles();

    /// Deselects all; selects and focuses the row when it is one. Then UpdateControls.
    void SelectOnly(int row);
    bool HasSelection() const { return !ObjectListBox->selectedItems().isEmpty(); }
    bool IsSingleSelection() const { return ObjectListBox->selectedItems().size() == 1; }
    /// The list shows the entries that are not removed.
    void FillList();

    /// Exactly one entry may be chosen.
    bool SingleChoice = true;
    /// The focused entry when Insert closed the window; set before showing to preselect one.
    QString LastChosenName;
    /// All selected entries after Insert, top to bottom.
    QStringList ChosenNames;

    QListWidget* const ObjectListBox;
    QLabel* const preview;
    QLabel* const info;
    TBmpButton* const ImportBtn;
    TBmpButton* const FlipBtn;
    TBmpButton* const RemoveBtn;
    TBmpButton* const pasteBtn;
    TBmpButton* const BSearch;

protected:
    void BtnOkClick() override;
    bool FormKeyDown(const QKeyEvent& key) override;
    void PaintBackground() override;

    virtual void UpdateControls();
    virtual void ImportFiles(const QStringList& files);
    /// After the library window sent its choice to the magazine.
    virtual void UpdateLibraryButton();

    virtual void ImportBtnClick();
    virtual void RemoveBtnClick();
    virtual void BSearchClick();
    /// The selected entries' names, top to bottom.
    QStringList SelectedNames() const;
    QString FocusedName() const;
    void DrawPreviewFrame(QPainter& canvas) const;
    static void SetButtonFaces(TBmpButton* button, const QString& name, bool ownDimmedFace);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    TCardMagazines& Media;
    TMagazine* const Magazine;
    /// The square that previews are fitted into.
    QRect PreviewBox{246, 57, 80, 80};
    QString FileFilter;
    int FilterIndex = 1;

private:
    QString& LastImportDir() const;
};
