#pragma once

#include "editor/PropertyCommands.h"
#include "foundation/ui/Gadgets.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class TMainMenu;
class TOpenCard;

/// The lower tool panel's property area: the panels of an image, an animation, a text, the background and a path,
/// of which it shows those that fit the selection.
class TPropPanel final : public QObject {
public:
    /// Makes the panels on `lower`; the path panel lies beside the others.
    TPropPanel(TOpenCard& card, TPropertyCommands& commands, TMainMenu& menu, QWidget* lower);

    /// Shows and fills the panels for the selection.
    void UpdatePropPanels();
    /// Places the path panel at the right end of the lower panel.
    void PlacePathPanel();
    /// Hides every panel, as path editing wants.
    void HideAll();

    QWidget* PropPanel;
    /// Null until first shown.
    QWidget* ImgPropPanel = nullptr;
    QWidget* AnimPropPanel = nullptr;
    QWidget* TextPropPanel = nullptr;
    QWidget* BkgdPropPanel = nullptr;
    QWidget* PathPropPanel = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// Makes the panel unless it exists, with its lists filled and its texts taken.
    void Ensure(QWidget*& panel, void (TPropPanel::*build)());
    void BuildImagePanel();
    void BuildAnimPanel();
    void BuildTextPanel();
    void BuildEffects(QWidget* panel, int top);
    void BuildBackgroundPanel();
    void BuildPathPanel();

    QWidget* NewPanel(QWidget* parent, const char* name, QSize size);
    TBmpButton* AddButton(QWidget* panel, const char* name, const QString& face, int helpContext, QRect place);
    TBmpButton* AddToggle(QWidget* panel, const char* name, const QString& face, int helpContext, QRect place);
    QLabel* AddLabel(QWidget* panel, const char* name, const QString& text, QRect place);
    /// An editable box of numbers that applies each typed value at once, and each choice from its list.
    QComboBox* AddNumberBox(QWidget* panel, const char* name, int helpContext, QRect place,
                            const std::function<void(int)>& apply);
    QComboBox* AddListBox(QWidget* panel, const char* name, int helpContext, QRect place);
    QLineEdit* AddSizeEdit(QWidget* panel, const char* name, int helpContext, QRect place);
    void SetHint(QWidget* control, int helpContext);
    /// Runs a change made through the panel, then shows the panel anew.
    void Apply(const std::function<void()>& change);

    void ShowText(const TItemText& text);
    void ShowBackground();
    void ShowPath(const TItemBase& item);
    void ShowEffectsEnabled(bool enabled);
    void ShowBoxValue(QComboBox* box, int value);
    void ApplyStageEdit(QLineEdit* edit);
    bool StageEditKey(QLineEdit* edit, const QKeyEvent& key);

    TOpenCard& Card;
    TPropertyCommands& Commands;
    TMainMenu& Menu;
    QWidget* Lower;

    TBmpButton* BtnAnimLoops = nullptr;
    QComboBox* AnimTempoCmb = nullptr;
    QComboBox* FontNameCmb = nullptr;
    QComboBox* FontSizeCmb = nullptr;
    TBmpButton* FontBold = nullptr;
    TBmpButton* FontItalic = nullptr;
    /// Left, right, centre, as the alignments count.
    std::array<TBmpButton*, 3> AlignButtons{};
    QComboBox* FontSpacingCmb = nullptr;
    TBmpButton* FontEffect = nullptr;
    std::array<QCheckBox*, 5> EffectBoxes{};
    std::array<QLabel*, 5> EffectLabels{};
    QComboBox* FontEffectTempoCmb = nullptr;
    QComboBox* StageSizeCmb = nullptr;
    QLineEdit* BannerWidth = nullptr;
    QLineEdit* BannerHeight = nullptr;
    QCheckBox* Proportions = nullptr;
    TBmpButton* StageTile = nullptr;
    TBmpButton* BorderVisible = nullptr;
    QComboBox* BorderWidthCmb = nullptr;
    TBmpButton* BorderColor = nullptr;
    std::array<TBmpButton*, 4> PathTypes{};
    QComboBox* PathSpeedCmb = nullptr;
    /// While the panel fills its controls, their changes are not the user's.
    bool Filling = false;
};

/// Binds the Item menu's property entries and the background pop-up's colour entry.
void BindPropertyEntries(TMainMenu& menu, TOpenCard& card, TPropertyCommands& commands);
