#pragma once

#include "foundation/LibraryItems.h"
#include "foundation/ui/Gadgets.h"
#include "media/DataLibrary.h"
#include "media/ui/WindowTimer.h"

#include <QDateTime>
#include <QDialog>

#include <memory>

class QComboBox;
class QLabel;
class QPlainTextEdit;

/// A magazine that takes the pictures chosen in the library.
class TLibraryImporter {
public:
    virtual ~TLibraryImporter() = default;
    /// Imports the item into the card's magazine.
    virtual void ImportFromSearch(TLibItemBase& item) = 0;
};

/// One result slot: its picture and its place in the window.
struct TNewImage {
    QImage Picture;
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;

    QRect Rect() const { return {Left, Top, Width, Height}; }
};

/// The hover preview, which lies over its slot and passes the mouse on.
class TPreviewImage : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;
    QImage Picture;

signals:
    void Clicked();
    void DoubleClicked();
    void MouseMoved(QPoint point);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    bool AfterDoubleClick = false;
};

/// The library search window: a fan of slots around the selected picture, filled by keyword search, title browsing
/// and association, from which pictures go into the image or animation magazine.
class TSEMainForm : public QDialog {
    Q_OBJECT

public:
    explicit TSEMainForm(QWidget* parent = nullptr);
    ~TSEMainForm() override;

    /// Once, after the search data are loaded.
    void Setup();
    /// Prepares the window for one kind of picture (TSearchKind) before it is shown.
    void Init(int kind, TColor backdropColor);
    void DoInit() { Init(SearchKind, BackdropColor); }
    /// 1 OK, 2 Cancel, 3 when the library folder is missing.
    int ShowLibraryBrowser();
    QString LibraryKindName() const;

    // What a magazine's library button and the editor use.
    TLibraryImporter* ImageMagazineForm = nullptr;
    TLibraryImporter* AnimMagazineForm = nullptr;

    // Slots and drawing.
    void CreateImages();
    int onItem(int x, int y) const;
    void RefreshWorkSpace(bool paint, bool drawResults);
    void DrawImage(int slot);
    void HideImages();
    void UpdateImages();
    void ReloadSelectedImage(bool fromTopic);
    void UpdateMainImageTools();
    void ClearSelectedItem();
    /// The variant text of the selected picture: "o1s1c1".
    QString VariantText() const;

    // Searching, browsing, pages and history.
    void SearchBtnClick();
    void RandomBtnClick();
    void Search();
    void SearchEssencesKeywords(const QString& topic);
    void FillWithAssociations();
    void UpdateSelectSearchCategory(int mode);
    void SearchModeCmbChange();
    void SearchEdtCmbChange();
    void NextPageBtnClick();
    void PrevPageBtnClick();
    void BackClick();
    void FwrdClick();
    void UpArrowListBtnMouseDown();
    void DownArrowListBtnMouseDown();
    void UpDownArrowListBtnMouseUp();
    void UpDownArrowTimerTimer();
    void BeforeSearch();
    void AfterSearch();
    void updatePageButtons();
    void CalcNumOfPages();
    void AddToHistory();
    QString CreateHistory() const;
    void RestoreHistory(int index);
    void FormActivate();

    // Previews and clicks.
    void FormMouseMove(int x, int y);
    void PreviewStop();
    void PreviewSet(const QString& name, const QString& variant, int index);
    void PreviewActivate(const QString& name, const QString& variant, int index);
    void SlideShowTimerTimer();
    void FormClick();
    void SetClick();
    void FormDblClick();
    void PreviewImageClick();

    // Choosing.
    int FindSelected(QString& title, QString& variant) const;
    void DoChoose();
    void AddBtnClick();
    void ChooseBtnClick();
    void CancelBtnClick();
    void EnableAddButton(bool enable);

    // Controls, named as the window's texts know them.
    QComboBox* SearchModeCmb;
    QComboBox* SearchEdtCmb;
    TBmpButton* UpArrowListBtn;
    QLabel* NearestTopic;
    TBmpButton* DownArrowListBtn;
    TBmpButton* SearchBtn;
    TBmpButton* Back;
    QLabel* HistoryLabel;
    TBmpButton* Fwrd;
    TBmpButton* RandomBtn;
    TBmpButton* PrevPageBtn;
    TBmpButton* NextPageBtn;
    QPlainTextEdit* EssenceMemo;
    QLabel* PageCount;
    QLabel* FoundCount;
    QLabel* NameBar;
    TBmpButton* AddBtn;
    TBmpButton* CancelBtn;
    TBmpButton* ChooseBtn;
    TBmpButton* SizeBtn;
    TBmpButton* ColorBtn;
    TBmpButton* FlipBtn;
    QLabel* InfoBar;
    TPreviewImage* PreviewImage;

    TWindowTimer SlideShowTimer;
    TWindowTimer ActivateSlideshow;
    TWindowTimer ClickTimer;
    TWindowTimer UpDownArrowTimer;

    // State.
    QImage BackdropBitmap;
    QImage WorkBitmap;
    int SearchKind = skImage;
    TColor BackdropColor = 0;
    std::vector<TNewImage> Slots;
    TSearchEngine* Engine = nullptr;
    QStringList ItemTitles;
    QStringList Topics;
    QString SelectedName;
    QString SelectedTitle;
    QString SelectedTopic;
    int SelectedIndex = 0;
    int FlipVariant = 1;
    int SizeVariant = 1;
    int ColorVariant = 1;
    int SearchMode = 0;
    int Page = 0;
    int PageMax = 0;
    bool KeyTyped = false;
    bool ForceModeUpdate = false;
    QString LastChosenTopic;
    std::unique_ptr<QStringList> LastChosenKeywords;
    bool Busy = false;
    bool CancelFill = false;
    bool JustShown = false;
    TLibItemsCont ChosenItems;
    int FadeOutGrad = 0;
    int HistoryLimit = 0;
    int UpDownDirection = 0;

    QString PendingName;
    QString PendingVariant;
    int PendingIndex = -1;
    QString PreviewName;
    int PreviewFrame = 0;
    std::vector<QImage> PreviewFrames;
    QImage Buffer; ///< What lies under the preview.
    int MouseX = 0;
    int MouseY = 0;
    int ClickX = 0;
    int ClickY = 0;
    QDateTime LastClickTime;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;

private:
    TBmpButton* AddButton(const QString& name, QRect place, const QString& faces, int helpContext);
    void PaintWindow();
    void ShowHint(int id);
    void SetSearchText(const QString& text);
    void SetNearestTopic(const QString& text, TColor color);
    bool NearestTopicShowsTopic() const;
    void SetSelection(const QString& name, int index);
    void StepVariant(int& digit);
    void ShowTitleOf(int index);
    void EndPreviewOnButtons();
    QImage FirstFrame(const QImage& strip, int frames) const;
    QImage RenderBackground(const QImage& picture, const QString& name, QSize box) const;
    void FillRandomly(qsizetype count);
    bool AfterDoubleClick = false;
};

/// The window, made on first use and kept for the run.
TSEMainForm& SEMainForm();
/// Prepares the window for a kind and shows it: 1 OK, 2 Cancel, 3 no library folder.
int ShowLibraryBrowser(int kind);
/// Frees the window before the application object goes.
void FreeSEMainForm();
