#pragma once

#include "foundation/LibraryItems.h"
#include "foundation/ui/StdForm.h"
#include "media/SoundLibrary.h"

#include <QListWidget>

#include <array>

/// "Sound Library": the library's sounds by kind and category. The user hears them once or in a loop and collects
/// those that go to the sound magazine. Keeps its kind, category and page from one opening to the next.
class TSoundForm : public TStdTavikForm {
    Q_OBJECT

public:
    explicit TSoundForm(QWidget* parent = nullptr);

    /// Shows the window modally; on mrOk `Chosen` holds the sounds added, else it is empty.
    int ChooseSounds();

    void SelectKind(int kind);
    /// Nothing when the category is current already, unless forced.
    void SelectCategory(const QString& category, bool force);
    /// The category whose line lies at that height of the category box; -1 for none.
    int CategoryAt(int y) const;
    /// The lines of the category box, from `FirstCategory` on.
    QStringList VisibleCategories() const;
    /// The height of a line of the category box; the first starts 21 pixels down.
    int LineHeight() const;

    /// The sounds added in this opening.
    TLibItemsCont Chosen;
    int FirstCategory = 0;
    int CurrentKind = skMusic;
    QString CurrentCategory = "none";
    std::vector<const TSoundRec*> CategorySounds;
    QString CurrentSoundPath;

    /// The tabs, by kind.
    std::array<TBmpButton*, SoundKindCount> KindTabs{};
    QWidget* const PBoxCategories;
    TBmpButton* const BtnArrowUp;
    TBmpButton* const BtnArrowDown;
    QListWidget* const LBoxSounds;
    TBmpButton* const playLoopBtn;
    TBmpButton* const BtnAdd;

protected:
    void BtnOkClick() override;
    void BtnCancelClick() override;
    void PaintBackground() override;

private:
    class TCategoryBox;
    /// Categories per page of the box.
    static constexpr int PageLines = 8;

    void KindTabMouseDown(int kind);
    void PaintCategories(QPainter& canvas) const;
    void CategoryMouseDown(QPoint point);
    void BtnArrowUpClick();
    void BtnArrowDownClick();
    void LBoxSoundsClick();
    void playLoopBtnClick();
    void BtnAddClick();
    void SetSoundSelected(bool selected);
    void ResetPlayLoop(bool enabled);
    bool IsChosen(const QString& name) const { return Chosen.Exists(name); }
    QFont CategoryFont() const;

    const QStringList& Categories() const { return CategoryLists.at(CurrentKind); }
};

/// Shows the sound library: mrOk with the sounds chosen, mrCancel with none, or 3 when there is no library folder
/// (after telling the user). The list is the window's, valid until its next opening.
class TSoundLibrary {
public:
    int OpenSoundLibrary(const TLibItemsCont*& items);
    /// Null until the first opening.
    TSoundForm* Form() const { return SoundForm.get(); }

private:
    std::unique_ptr<TSoundForm> SoundForm;
};
