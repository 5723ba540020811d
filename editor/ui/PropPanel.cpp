/*
 * Builds the property panels under the stage and keeps them in step with the selection. A user's
 * change goes from a control through Apply to the commands or the card, and UpdatePropPanels then
 * writes the resulting state back into the controls. While it does so, Filling is set, so signals
 * raised by the refresh don't count as new changes. Panels are made on demand by Ensure, which
 * must run before any of their controls is touched. BindPropertyEntries gives the menu's entries
 * the same commands and ends each one with the same refresh.
 */
#include "editor/ui/PropPanel.h"

#include "editor/OpenCard.h"
#include "editor/PropertyTables.h"
#include "editor/ui/MainMenu.h"
#include "foundation/LangStrings.h"
#include "foundation/Messages.h"
#include "foundation/Settings.h"
#include "foundation/ui/FormTexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QScopedValueRollback>

namespace {

constexpr TColor PropPanelColor = 0x909090;
constexpr TColor LabelColor = TextOnBoxColor;
constexpr TColor EffectLabelColor = TextOnBoxColor;
constexpr TColor DimmedEffectLabelColor = 0xCDCDCD;
// SetHint stores the help number under this property and eventFilter looks it up. The picture
// buttons don't use it; they carry their number in HelpContext.
constexpr char HintProperty[] = "HelpContext";
const QString Faces = QStringLiteral("LowerToolPanel\\");

constexpr QSize PanelSize(353, 60);
/// The text's controls need a little more room than the others.
constexpr QSize TextPanelSize(400, 60);
constexpr QSize PathPanelSize(218, 26);
// The right edge of the text panel within the lower area: PropPanel starts at x = 10 and is 400
// wide for a text, which gives 410. Change it together with either of those.
constexpr int TextPanelRight = 410;

// The typed boxes' defaults and limits.
struct TLimits {
    // The initialisers below follow this order, so SizeLimits means 18 by default within 1 to 200.
    int Default, Low, High;
};
constexpr TLimits SizeLimits{18, 1, 200};
constexpr TLimits SpacingLimits{0, 0, 30};
constexpr TLimits TempoLimits{DefaultTempo, 1, TempoCount};
constexpr TLimits SpeedLimits{5, 1, 99};
constexpr TLimits BorderLimits{0, 1, 99};

/// A caption of the menus as a label: without its accelerator.
QString MenuCaption(const char* entry, const char* fallback)
{
    // The menu's own text is preferred, so panel and menu use the same word in every language; the
    // fallback serves when the entry has no text. "&Speed..." would come out as "Speed".
    const TLangStringItem* item = LangStrings.Find(QString("MainForm.") + entry);
    return (item ? ToDisplayText(item->Text) : QString(fallback)).remove('&').remove("...");
}

// Tells whether a key may reach a number box. Keys that produce no text, such as the arrows, pass,
// and so do the editing keys listed here, a single digit and a point; "a" does not.
bool IsTypedKeyAllowed(const QKeyEvent& key)
{
    const QString text = key.text();
    if (text.isEmpty() || key.key() == Qt::Key_Backspace || key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter ||
        key.key() == Qt::Key_Escape)
        return true;
    return text == "." || (text.size() == 1 && text[0].isDigit());
}

} // namespace

// Being a child of the lower area, the object is deleted along with it. Card, commands and menu
// are held by reference and must live at least as long.
TPropPanel::TPropPanel(TOpenCard& card, TPropertyCommands& commands, TMainMenu& menu, QWidget* lower)
    : QObject(lower), Card(card), Commands(commands), Menu(menu), Lower(lower)
{
    PropPanel = NewPanel(lower, "PropPanel", PanelSize);
    PropPanel->move(10, 5);
    // The stage's panel is the one a new card shows. The others are made when first shown, which keeps them out of
    // the program's start; a language being learnt needs them all at once, when the window is learnt.
    Ensure(BkgdPropPanel, &TPropPanel::BuildBackgroundPanel);
    if (Settings::LanguageLearn) {
        Ensure(ImgPropPanel, &TPropPanel::BuildImagePanel);
        Ensure(AnimPropPanel, &TPropPanel::BuildAnimPanel);
        Ensure(TextPropPanel, &TPropPanel::BuildTextPanel);
        Ensure(PathPropPanel, &TPropPanel::BuildPathPanel);
    }
    // Qt shows a child together with its parent unless the child was hidden explicitly, so without
    // this every panel built above would appear at once.
    HideAll();
}

// Makes a panel the first time it is needed and does nothing afterwards. The build method must set
// the very field passed as `panel`, because the calls after it use that field. The boxes are
// filled only here, so a build method must not count on their lists having entries.
void TPropPanel::Ensure(QWidget*& panel, void (TPropPanel::*build)())
{
    if (panel)
        return;
    (this->*build)();
    FillPropertyBoxes(panel);
    SuppressContextMenus(panel);
    // Made after the window took its texts, or before: it takes them itself either way.
    LocalizePart(Lower->window(), panel);
}

QWidget* TPropPanel::NewPanel(QWidget* parent, const char* name, QSize size)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(name);
    panel->resize(size);
    panel->setMouseTracking(true);
    // A child widget doesn't paint its own background by default; without this the lower area
    // would show through and the palette's grey would have no effect.
    panel->setAutoFillBackground(true);
    QPalette palette(ToQColor(PropPanelColor));
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::WindowText, ToQColor(LabelColor));
    panel->setPalette(palette);
    return panel;
}

// Makes a control show its help text under the mouse. Its child widgets are watched too, since the
// line edit inside a combo box receives the mouse events itself. Only the control gets the number;
// eventFilter climbs from the child to find it. Children added later are not covered, so call it
// again after adding some.
void TPropPanel::SetHint(QWidget* control, int helpContext)
{
    control->setProperty(HintProperty, helpContext);
    control->setMouseTracking(true);
    control->installEventFilter(this);
    for (QWidget* part : control->findChildren<QWidget*>()) {
        part->setMouseTracking(true);
        part->installEventFilter(this);
    }
}

// Only the corner of `place` is used, which is why callers leave its width and height at 0.
TBmpButton* TPropPanel::AddButton(QWidget* panel, const char* name, const QString& face, int helpContext, QRect place)
{
    auto* button = new TBmpButton(panel);
    button->setObjectName(name);
    button->SetFaces(Faces + face);
    button->move(place.topLeft());
    button->HelpContext = helpContext;
    SetGreyFaceCaptionColors(button);
    button->TextPressedDX = button->TextPressedDY = 1;
    connect(button, &TBmpButton::OnHint, this, [this, button] { Card.View.ShowHint(button->HintId()); });
    // Pressing a button takes the focus out of a box or edit. A size edit that loses the focus
    // reports editingFinished, so a typed stage size is applied without Enter.
    connect(button, &TBmpButton::OnMouseDown, this, [this] { Lower->window()->setFocus(); });
    return button;
}

// A button that stays down. Its users connect to OnMouseDown rather than OnClick and read
// Pressed() there as the state the user has just chosen.
TBmpButton* TPropPanel::AddToggle(QWidget* panel, const char* name, const QString& face, int helpContext, QRect place)
{
    TBmpButton* button = AddButton(panel, name, face, helpContext, place);
    button->SetStayDown(true);
    button->ClickBackUp = true;
    return button;
}

QLabel* TPropPanel::AddLabel(QWidget* panel, const char* name, const QString& text, QRect place)
{
    auto* label = new QLabel(text, panel);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setMouseTracking(true);
    return label;
}

QComboBox* TPropPanel::AddListBox(QWidget* panel, const char* name, int helpContext, QRect place)
{
    auto* box = new QComboBox(panel);
    box->setObjectName(name);
    box->setGeometry(place);
    box->setFocusPolicy(Qt::ClickFocus);
    box->setMaxVisibleItems(20);
    SetHint(box, helpContext);
    return box;
}

// A list box that also takes typed numbers. `apply` runs on every edited character and on every
// choice from the list. Its argument is always 0 and carries nothing: the callers read the number
// from the box with TakeTypedValue. Neither signal fires when the program sets the text, so
// showing a value doesn't apply it.
QComboBox* TPropPanel::AddNumberBox(QWidget* panel, const char* name, int helpContext, QRect place,
                                    const std::function<void(int)>& apply)
{
    QComboBox* box = AddListBox(panel, name, helpContext, place);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->lineEdit()->setMaxLength(5);
    // AddListBox has called this already, but the line edit exists only since setEditable, and it
    // needs the filter as well for hints and for key checks.
    SetHint(box, helpContext);
    connect(box->lineEdit(), &QLineEdit::textEdited, this, [apply] { apply(0); });
    connect(box, &QComboBox::activated, this, [apply] { apply(0); });
    return box;
}

QLineEdit* TPropPanel::AddSizeEdit(QWidget* panel, const char* name, int helpContext, QRect place)
{
    auto* edit = new QLineEdit(panel);
    edit->setObjectName(name);
    edit->setGeometry(place);
    edit->setMaxLength(5);
    edit->setAlignment(Qt::AlignCenter);
    edit->setFocusPolicy(Qt::ClickFocus);
    edit->installEventFilter(this);
    SetHint(edit, helpContext);
    // Unlike the number boxes, a stage size is applied when editing ends and not on each
    // character; otherwise typing 468 would resize the stage to 4 and 46 on the way.
    connect(edit, &QLineEdit::editingFinished, this, [this, edit] { ApplyStageEdit(edit); });
    return edit;
}

// The single way from a control to a change. Calls made while the panels are being filled are
// dropped, which keeps a refresh from feeding its own values back. The panels are refreshed
// afterwards so that the controls show what the command really left, not what was clicked.
void TPropPanel::Apply(const std::function<void()>& change)
{
    if (Filling)
        return;
    RunGuarded(change);
    UpdatePropPanels();
}

/// Reads the box's text as its value, puts the corrected value back, and hands it on.
static int TakeTypedValue(QComboBox* box, TLimits limits)
{
    const int value = TypedValue(box->currentText(), limits.Default, limits.Low, limits.High);
    // The text is replaced only when it differs, as setting it would move the cursor to the end
    // while the user types. Setting it doesn't raise textEdited, so this can't call itself again.
    if (box->currentText() != QString::number(value))
        box->setEditText(QString::number(value));
    return value;
}

void TPropPanel::BuildImagePanel()
{
    ImgPropPanel = NewPanel(PropPanel, "ImgPropPanel", PanelSize);
    TBmpButton* flip = AddButton(ImgPropPanel, "ImageFlip", "Caption", 3012, {10, 18, 0, 0});
    flip->DrawCaption = true;
    flip->SetCaption("Flip");
    connect(flip, &TBmpButton::OnClick, this, [this] { Apply([this] { Card.FlipSelectedItem(); }); });
}

void TPropPanel::BuildAnimPanel()
{
    AnimPropPanel = NewPanel(PropPanel, "AnimPropPanel", PanelSize);
    TBmpButton* flip = AddButton(AnimPropPanel, "AnimFlip", "Caption", 3994, {10, 18, 0, 0});
    flip->DrawCaption = true;
    flip->SetCaption(MenuCaption("MenuItem_Flip", "Flip"));
    connect(flip, &TBmpButton::OnClick, this, [this] { Apply([this] { Card.FlipSelectedItem(); }); });

    BtnAnimLoops = AddToggle(AnimPropPanel, "BtnAnimLoops", "Caption", 3992, {80, 18, 0, 0});
    BtnAnimLoops->DrawCaption = true;
    BtnAnimLoops->SetCaption("Loop");
    connect(BtnAnimLoops, &TBmpButton::OnMouseDown, this,
            [this] { Apply([this] { Commands.SetAnimLoop(BtnAnimLoops->Pressed()); }); });

    AddLabel(AnimPropPanel, "LabelAnimTempo", MenuCaption("MenuItem_Tempo", "Tempo"), {160, 21, 48, 18});
    AnimTempoCmb = AddNumberBox(AnimPropPanel, "AnimTempoCmb", 3996, {210, 18, 56, 24}, [this](int) {
        // The true marks a value taken from the panel's box; the menu's entries pass false to the
        // same command.
        Apply([this] { Commands.SetAnimTempo(TakeTypedValue(AnimTempoCmb, TempoLimits), true); });
    });
}

void TPropPanel::BuildTextPanel()
{
    TextPropPanel = NewPanel(PropPanel, "TextPropPanel", TextPanelSize);
    FontNameCmb = AddListBox(TextPropPanel, "FontNameCmb", 3060, {4, 4, 132, 24});
    connect(FontNameCmb, &QComboBox::activated, this,
            [this](int index) { Apply([this, index] { Commands.SetFont(index); }); });
    FontSizeCmb = AddNumberBox(TextPropPanel, "FontSizeCmb", 3080, {140, 4, 56, 24}, [this](int) {
        Apply([this] {
            if (Commands.SelectedText())
                Commands.SetFontSize(TakeTypedValue(FontSizeCmb, SizeLimits));
        });
    });

    // The style is put together from both buttons each time, so pressing one keeps the other: with
    // Bold already down, pressing Italic gives fsBold | fsItalic.
    const auto styleChanged = [this] {
        Apply([this] {
            Commands.SetTextStyle((FontBold->Pressed() ? fsBold : 0) | (FontItalic->Pressed() ? fsItalic : 0));
        });
    };
    FontBold = AddToggle(TextPropPanel, "FontBold", "Bold", 3066, {202, 4, 0, 0});
    FontItalic = AddToggle(TextPropPanel, "FontItalic", "Italic", 3068, {228, 4, 0, 0});
    connect(FontBold, &TBmpButton::OnMouseDown, this, styleChanged);
    connect(FontItalic, &TBmpButton::OnMouseDown, this, styleChanged);

    // The position in this list is the alignment's number, which ShowText compares with TextAlign:
    // 0 left, 1 right, 2 centre. The three buttons lie on the same spot and only the current one
    // is visible, so a click on it moves on to the next alignment instead of choosing its own.
    const std::array<std::pair<const char*, const char*>, 3> aligns = {
        {{"FontAlign_Left", "AlignLeft"}, {"FontAlign_Right", "AlignRight"}, {"FontAlign_Center", "AlignCenter"}}};
    for (int tag = 0; tag < 3; ++tag) {
        AlignButtons[tag] = AddButton(TextPropPanel, aligns[tag].first, aligns[tag].second, 3064, {254, 4, 0, 0});
        AlignButtons[tag]->Tag = tag;
        connect(AlignButtons[tag], &TBmpButton::OnClick, this,
                [this] { Apply([this] { Commands.AdvanceTextAlign(); }); });
    }
    TBmpButton* color = AddButton(TextPropPanel, "FontColor", "Color", 3074, {280, 4, 0, 0});
    connect(color, &TBmpButton::OnClick, this, [this] { Apply([this] { Commands.ChangeTextColor(); }); });
    QLabel* spacing =
        AddLabel(TextPropPanel, "LabelFontSpacing", MenuCaption("MenuItem_Spacing", "Spacing"), {310, 7, 42, 18});
    FontSpacingCmb = AddNumberBox(TextPropPanel, "FontSpacingCmb", 3070, {352, 4, 44, 24}, [this](int) {
        Apply([this] {
            if (Commands.SelectedText())
                Commands.SetSpacing(TakeTypedValue(FontSpacingCmb, SpacingLimits));
        });
    });
    // As wide as its text, which the language gives, in the middle of the room between the colour button and its box.
    spacing->adjustSize();
    // Centres the label between the two controls. With the button's right edge at 300, the box at
    // 352 and a label 40 wide, (300 + 352 - 40) / 2 + 1 = 307, which leaves 6 pixels on the left
    // and 5 on the right.
    spacing->move((color->geometry().right() + FontSpacingCmb->x() - spacing->width()) / 2 + 1, spacing->y());
    BuildEffects(TextPropPanel, 32);
}

// Lays out the effects row. Boxes and labels share one position from 0 to 4, which is also what
// SetEffect receives and what ShowText uses to index TextEffectBits, so all these lists must keep
// the same order. Object names and tags count from 1 instead.
void TPropPanel::BuildEffects(QWidget* panel, int top)
{
    FontEffect = AddToggle(panel, "FontEffect", "Effect", 3090, {4, top, 0, 0});
    connect(FontEffect, &TBmpButton::OnMouseDown, this,
            [this] { Apply([this] { Commands.SetEffectsEnabled(FontEffect->Pressed()); }); });

    static constexpr std::array Names = {"Blinking", "Wave", "Bungee", "Typewriter", "Zoom"};
    static constexpr std::array Hints = {3092, 3094, 3096, 3098, 3099};
    int x = 32;
    for (int position = 0; position < 5; ++position) {
        const QByteArray number = QByteArray::number(position + 1);
        auto* box = new QCheckBox(panel);
        box->setObjectName("FontEffect_Effect" + number);
        box->setGeometry(x, top + 4, 16, 16);
        box->setFocusPolicy(Qt::NoFocus);
        box->setProperty("Tag", position + 1);
        SetHint(box, Hints.at(position));
        connect(box, &QCheckBox::clicked, this,
                [this, position](bool on) { Apply([this, position, on] { Commands.SetEffect(position, on); }); });
        EffectBoxes.at(position) = box;

        QLabel* label = AddLabel(panel, "LabelEffect_Effect" + number, Names.at(position), {x + 17, top + 3, 0, 18});
        label->adjustSize();
        label->resize(label->width(), 18);
        SetHint(label, Hints.at(position));
        EffectLabels.at(position) = label;
        // Each label is as wide as its text, so the next box starts where this one ends: from x =
        // 32 a label 40 wide puts it at 32 + 17 + 40 + 5 = 94.
        x += 17 + label->width() + 5;
    }
    FontEffectTempoCmb = AddNumberBox(panel, "FontEffectTempoCmb", 3106, {352, top, 44, 24}, [this](int) {
        Apply([this] { Commands.SetEffectTempo(TakeTypedValue(FontEffectTempoCmb, TempoLimits), true); });
    });
}

void TPropPanel::BuildBackgroundPanel()
{
    BkgdPropPanel = NewPanel(PropPanel, "BkgdPropPanel", PanelSize);
    StageSizeCmb = AddListBox(BkgdPropPanel, "StageSizeCmb", 3028, {4, 4, 150, 24});
    // The size is passed on by its name in the list, not by its position.
    connect(StageSizeCmb, &QComboBox::textActivated, this,
            [this](const QString& name) { Apply([this, name] { Commands.ChooseStageSize(name); }); });
    AddLabel(BkgdPropPanel, "LabelBackgroundWidth", "W", {160, 7, 14, 18});
    BannerWidth = AddSizeEdit(BkgdPropPanel, "BannerWidth", 3022, {174, 4, 40, 24});
    AddLabel(BkgdPropPanel, "LabelBackgroundHeight", "H", {220, 7, 14, 18});
    BannerHeight = AddSizeEdit(BkgdPropPanel, "BannerHeight", 3024, {234, 4, 40, 24});

    Proportions = new QCheckBox(BkgdPropPanel);
    Proportions->setObjectName("Proportions");
    Proportions->setGeometry(280, 8, 16, 16);
    Proportions->setFocusPolicy(Qt::NoFocus);
    SetHint(Proportions, 3026);
    connect(Proportions, &QCheckBox::clicked, this,
            [this](bool on) { Apply([this, on] { Commands.SetProportional(on); }); });
    QFont small = BkgdPropPanel->font();
    small.setPixelSize(10);
    // The caption is split over two small labels beside the check box; both carry the box's hint
    // number, so the pair reads as one control.
    for (const auto& [name, text, top] :
         {std::tuple{"LabelProportions1", "Constrain", 3}, std::tuple{"LabelProportions2", "Proportions", 16}}) {
        QLabel* label = AddLabel(BkgdPropPanel, name, text, {298, top, 56, 14});
        label->setFont(small);
        SetHint(label, 3026);
    }

    TBmpButton* color = AddButton(BkgdPropPanel, "BackgroundColor", "Caption", 3050, {4, 32, 0, 0});
    color->DrawCaption = true;
    color->SetCaption("Color");
    connect(color, &TBmpButton::OnClick, this, [this] { Apply([this] { Commands.ChangeBackgroundColor(); }); });
    StageTile = AddToggle(BkgdPropPanel, "StageTile", "Caption", 3038, {68, 32, 0, 0});
    StageTile->DrawCaption = true;
    StageTile->SetCaption("Tile");
    connect(StageTile, &TBmpButton::OnMouseDown, this,
            [this] { Apply([this] { Commands.SetTileStyle(StageTile->Pressed()); }); });
    BorderVisible = AddToggle(BkgdPropPanel, "BorderVisible", "Caption", 3032, {150, 32, 0, 0});
    BorderVisible->DrawCaption = true;
    BorderVisible->SetCaption("Border");
    connect(BorderVisible, &TBmpButton::OnMouseDown, this,
            [this] { Apply([this] { Commands.SetBorderVisible(BorderVisible->Pressed()); }); });
    BorderWidthCmb = AddNumberBox(BkgdPropPanel, "BorderWidthCmb", 3034, {216, 32, 50, 24}, [this](int) {
        Apply([this] { Commands.SetBorderWidth(TakeTypedValue(BorderWidthCmb, BorderLimits)); });
    });
    BorderColor = AddButton(BkgdPropPanel, "BorderColor", "Color", 3036, {272, 32, 0, 0});
    connect(BorderColor, &TBmpButton::OnClick, this, [this] { Apply([this] { Commands.ChangeBorderColor(); }); });
}

void TPropPanel::BuildPathPanel()
{
    // The parent is the lower area and not PropPanel, as with the other panels: a path can belong
    // to an item of any kind, so this panel stands beside that kind's own one.
    PathPropPanel = NewPanel(Lower, "PathPropPanel", PathPanelSize);
    TBmpButton* reverse = AddButton(PathPropPanel, "PathReverse", "PathReverse", 2510, {1, 1, 0, 0});
    connect(reverse, &TBmpButton::OnClick, this, [this] { Apply([this] { Card.ReverseSelectedItemPath(); }); });
    // By the path kinds' numbers: closed loop, repeat, once, back and forth.
    static constexpr std::array<std::tuple<const char*, const char*, int>, 4> Types = {
        {{"PathType_Loop", "PathLoop", 2900},
         {"PathType_Repeat", "PathRepeat", 2870},
         {"PathType_Once", "PathOnce", 2880},
         {"PathType_Return", "PathReturn", 2890}}};
    for (int tag = 0; tag < 4; ++tag) {
        const auto& [name, face, hint] = Types.at(tag);
        TBmpButton* button = AddToggle(PathPropPanel, name, face, hint, {31 + 25 * tag, 1, 0, 0});
        button->Tag = tag;
        // The four toggles act as a radio group, though nothing links them: the refresh after the
        // change reaches ShowPath, which presses the one that matches the item and releases the
        // others.
        connect(button, &TBmpButton::OnMouseDown, this, [this, tag] { Apply([this, tag] { Card.SetPathType(tag); }); });
        PathTypes.at(tag) = button;
    }
    AddLabel(PathPropPanel, "LabelPathSpeed", MenuCaption("MenuItem_Speed", "Speed"), {134, 4, 36, 18});
    PathSpeedCmb = AddNumberBox(PathPropPanel, "PathSpeedCmb", 3040, {170, 1, 46, 24}, [this](int) {
        Apply([this] { Commands.SetSpeed(TakeTypedValue(PathSpeedCmb, SpeedLimits), true); });
    });
}

// Sees the events of every control given to SetHint, and returns true to keep an event from its
// control. Hints come first and never stop an event. Then come clicks on effect labels, then the
// fields' claim on keys, and last the key presses themselves.
bool TPropPanel::eventFilter(QObject* watched, QEvent* event)
{
    auto* control = static_cast<QWidget*>(watched);
    if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) {
        // The part under the mouse may have no number of its own, as with a combo box's line edit;
        // the nearest parent that has one decides.
        for (QWidget* up = control; up; up = up->parentWidget()) {
            if (const QVariant hint = up->property(HintProperty); hint.isValid()) {
                Card.View.ShowHint(hint.toInt());
                break;
            }
        }
    }
    if (event->type() == QEvent::MouseButtonPress && qobject_cast<QLabel*>(control)) {
        // Other labels with a hint, such as those for the proportions, aren't in this list and
        // fall through.
        if (const auto position = std::ranges::find(EffectLabels, control); position != EffectLabels.end()) {
            // A label switches its effect only while the effects are on.
            QCheckBox* box = EffectBoxes.at(position - EffectLabels.begin());
            if (FontEffect->Pressed())
                box->click();
            return true;
        }
    }
    // This stands before the test for KeyPress because ClaimFieldKeys is to see the fields' other
    // events too. The parent is checked for the line edit inside a combo box.
    if (qobject_cast<QLineEdit*>(control) || qobject_cast<QComboBox*>(control) ||
        qobject_cast<QComboBox*>(control->parentWidget())) {
        if (ClaimFieldKeys(event))
            return true;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto& key = *static_cast<QKeyEvent*>(event);
    // The two stage edits have key rules of their own, so they leave before the rules for combo
    // boxes.
    if (auto* edit = qobject_cast<QLineEdit*>(control); edit && (edit == BannerWidth || edit == BannerHeight))
        return StageEditKey(edit, key);
    auto* box = qobject_cast<QComboBox*>(control) ? static_cast<QComboBox*>(control)
                                                  : qobject_cast<QComboBox*>(control->parentWidget());
    if (!box)
        return false;
    if (key.modifiers() & Qt::KeypadModifier && (key.key() == Qt::Key_Plus || key.key() == Qt::Key_Minus)) {
        // The pad's plus and minus step through the list like the arrows.
        QKeyEvent arrow(QEvent::KeyPress, key.key() == Qt::Key_Plus ? Qt::Key_Down : Qt::Key_Up, Qt::NoModifier);
        // The box is watched by this same filter, so the arrow passes through here again. It has
        // no keypad modifier and no text, so it is let through and the box acts on it.
        QCoreApplication::sendEvent(box, &arrow);
        return true;
    }
    // These keys only leave the box. A typed number was applied with each character, so there is
    // nothing left to apply and Escape doesn't bring the old one back.
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter || key.key() == Qt::Key_Escape) {
        Lower->window()->setFocus();
        return true;
    }
    // A box that can't be edited keeps all remaining keys; in an editable one, returning true
    // swallows characters that can't belong to a number.
    return box->isEditable() && !IsTypedKeyAllowed(key);
}

bool TPropPanel::StageEditKey(QLineEdit* edit, const QKeyEvent& key)
{
    const QString text = key.text();
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
        Lower->window()->setFocus(); // Leaving the edit applies it.
        return true;
    }
    if (key.key() == Qt::Key_Escape) {
        // The stage's present size must be back in the edit before the focus goes, since leaving
        // the edit applies whatever it holds.
        edit->setText(QString::number(edit == BannerWidth ? Card.GetStageWidth() : Card.GetStageHeight()));
        Lower->window()->setFocus();
        return true;
    }
    if (text == "+" || text == "-") {
        // The sign is never typed but changes the number: "120" becomes 121 on plus and 119 on
        // minus. The stage follows only when the edit is left.
        edit->setText(QString::number(LeadingNumber(edit->text()) + (text == "+" ? 1 : -1)));
        return true;
    }
    return !IsTypedKeyAllowed(key);
}

// Hiding a panel can take the focus from an edit and so end its editing, hence the check of
// Filling before anything is read. Both sizes are then read, and the side that was edited goes
// first in the call, with the other as its companion.
void TPropPanel::ApplyStageEdit(QLineEdit* edit)
{
    if (Filling)
        return;
    const int width = LeadingNumber(BannerWidth->text());
    const int height = LeadingNumber(BannerHeight->text());
    Apply([&] {
        edit == BannerWidth ? Commands.ApplyStageWidth(width, height) : Commands.ApplyStageHeight(height, width);
    });
}

// Showing the selection.

void TPropPanel::UpdatePropPanels()
{
    // The previous value comes back on every way out, including the early return below, so a
    // nested refresh doesn't clear the flag for the outer one.
    const QScopedValueRollback filling(Filling, true);
    if (Card.EditMode == emPath)
        return HideAll();
    const QString kind = Card.SelItem ? Card.SelItem->ClassDesc() : QString();
    // Builds a panel only when it is to be shown; one that was never needed stays null and is
    // skipped. The field is taken by reference because building it sets it.
    const auto showIf = [this](QWidget*& panel, void (TPropPanel::*build)(), bool shown) {
        if (shown)
            Ensure(panel, build);
        if (panel)
            panel->setVisible(shown);
    };
    // Each kind's panel is made before its values are shown in it.
    showIf(ImgPropPanel, &TPropPanel::BuildImagePanel, kind == "Image");
    showIf(AnimPropPanel, &TPropPanel::BuildAnimPanel, kind == "Animation");
    // The animation's controls exist only after BuildAnimPanel, so this relies on SelectedAnim
    // giving an item only when the kind is "Animation". The same holds for SelectedText and "Text"
    // below.
    if (const TItemAnim* anim = Commands.SelectedAnim()) {
        BtnAnimLoops->SetPressed(anim->AnimTempoLoop == 0);
        // The box counts the opposite way from the stored delay: a Tempo of 1 shows as TempoCount,
        // and a Tempo of TempoCount shows as 1.
        ShowBoxValue(AnimTempoCmb, TempoCount + 1 - anim->Tempo);
    }
    showIf(TextPropPanel, &TPropPanel::BuildTextPanel, kind == "Text");
    if (const TItemText* text = Commands.SelectedText())
        ShowText(*text);
    if (Card.SelItem && Card.SelItem->HasPath())
        ShowPath(*Card.SelItem);
    else if (PathPropPanel)
        PathPropPanel->hide();

    const bool background = Commands.BackgroundSelected();
    if (background)
        ShowBackground();
    BkgdPropPanel->setVisible(background);
    // The kinds' panels are children of PropPanel, so it must be visible for any of them to
    // appear; with neither an item nor the background selected it goes away.
    PropPanel->setVisible(!kind.isEmpty() || background);
    PropPanel->resize(kind == "Text" ? TextPanelSize : PanelSize);
    Lower->update();
}

// Shows a value whether or not the list offers it. A listed one is selected, so that stepping with
// the arrows continues from there; any other is only written into the edit line. The text is
// compared separately because typing can change it while the selected position stays the same.
// When nothing differs nothing is set, which leaves the cursor alone during typing.
void TPropPanel::ShowBoxValue(QComboBox* box, int value)
{
    const QString text = QString::number(value);
    const int position = box->findText(text);
    if (position >= 0 && position != box->currentIndex())
        box->setCurrentIndex(position);
    if (box->currentText() != text)
        box->setEditText(text);
}

void TPropPanel::ShowText(const TItemText& text)
{
    // A font that isn't in the list gives -1, which leaves the box without a selection.
    FontNameCmb->setCurrentIndex(FontNameCmb->findText(text.Font.DisplayName));
    ShowBoxValue(FontSizeCmb, text.Font.Size);
    ShowBoxValue(FontSpacingCmb, text.Spacing);
    FontBold->SetPressed(text.Font.Style & fsBold);
    FontItalic->SetPressed(text.Font.Style & fsItalic);
    for (int alignment = 0; alignment < 3; ++alignment)
        AlignButtons.at(alignment)->setVisible(alignment == text.TextAlign);
    FontEffect->SetPressed(text.EffectsEnabled);
    for (int position = 0; position < 5; ++position)
        EffectBoxes.at(position)->setChecked(text.Effects.testFlag(TextEffectBits.at(position)));
    ShowEffectsEnabled(text.EffectsEnabled);
    ShowBoxValue(FontEffectTempoCmb, TempoCount + 1 - text.EffectDelay);
    // Showing a text's settings makes them those of the next new text.
    text.RememberDefaults();
}

// Boxes are disabled but keep their check marks. Labels only change colour and stay enabled, so
// they still show hints and receive clicks; that is why eventFilter asks FontEffect before
// switching an effect.
void TPropPanel::ShowEffectsEnabled(bool enabled)
{
    for (QCheckBox* box : EffectBoxes)
        box->setEnabled(enabled);
    for (QLabel* label : EffectLabels)
        SetTextColor(label, enabled ? EffectLabelColor : DimmedEffectLabelColor);
    FontEffectTempoCmb->setEnabled(enabled);
}

// Needs a current stage, which is used without a check.
void TPropPanel::ShowBackground()
{
    const TStage& stage = *Card.CurStage;
    BorderVisible->SetPressed(stage.BorderVisible);
    BorderWidthCmb->setEnabled(stage.BorderVisible);
    BorderColor->SetDimmed(!stage.BorderVisible);
    StageTile->SetDimmed(stage.ImageName.isEmpty());
    StageTile->SetPressed(stage.TileStyle == tsTile);
    ShowBoxValue(BorderWidthCmb, stage.BorderWidth);
    // An edit with the focus is left alone, or a refresh would overwrite a size that is still
    // being typed.
    if (!BannerWidth->hasFocus())
        BannerWidth->setText(QString::number(Card.GetStageWidth()));
    if (!BannerHeight->hasFocus())
        BannerHeight->setText(QString::number(Card.GetStageHeight()));
    StageSizeCmb->setCurrentIndex(MatchStageSize(Card.GetStageWidth(), Card.GetStageHeight()));
    Proportions->setChecked(Commands.Proportional);
}

void TPropPanel::ShowPath(const TItemBase& item)
{
    Ensure(PathPropPanel, &TPropPanel::BuildPathPanel);
    // Turns the item's path into a button number. Loop and return are decided by the path type
    // alone; for the rest the repeat count decides, so 0 gives 2 (once) and 3 gives 1 (repeat).
    const int kind = item.PathType == adtLoop ? 0 : item.PathType == adtReturn ? 3 : item.RepeatCount == 0 ? 2 : 1;
    for (int tag = 0; tag < 4; ++tag)
        PathTypes.at(tag)->SetPressed(tag == kind);
    ShowBoxValue(PathSpeedCmb, item.CurGraphic->GetPropertySpeed());
    PlacePathPanel();
    PathPropPanel->show();
}

void TPropPanel::PlacePathPanel()
{
    if (!PathPropPanel)
        return;
    // Aligned to the right with a margin of 3, but never over a visible text panel. In an area 600
    // wide this gives 600 - 218 - 3 = 379, which the text panel pushes to 410.
    int left = Lower->width() - PathPropPanel->width() - 3;
    if (TextPropPanel && TextPropPanel->isVisible())
        left = std::max(left, TextPanelRight);
    PathPropPanel->move(left, 22);
}

void TPropPanel::HideAll()
{
    // Panels not built yet are null. The path panel has to be hidden by itself, as hiding
    // PropPanel doesn't reach it.
    for (QWidget* panel : {ImgPropPanel, AnimPropPanel, TextPropPanel, BkgdPropPanel, PathPropPanel}) {
        if (panel)
            panel->hide();
    }
    PropPanel->hide();
}

// The menu keeps these commands after the function returns. They hold the card and the property
// commands by reference, so both must exist for as long as an entry can be chosen.
void BindPropertyEntries(TMainMenu& menu, TOpenCard& card, TPropertyCommands& commands)
{
    // The menu's changes show in the panel too.
    const auto bind = [&](const QString& name, std::function<void()> change) {
        menu.Bind(name, [&card, change] {
            change();
            card.View.UpdatePropPanels();
        });
    };
    const auto bindValues = [&](const QString& name, std::function<void(int)> change) {
        menu.BindValues(name, [&card, change](int value) {
            change(value);
            card.View.UpdatePropPanels();
        });
    };
    bindValues("MenuItem_Speed", [&](int speed) { commands.SetSpeed(speed, false); });
    bind("MenuItem_Loop", [&] {
        // Looping is on when AnimTempoLoop is 0, so "not 0" passes the opposite of the present
        // state and the entry works as a switch.
        if (const TItemAnim* anim = commands.SelectedAnim(); anim && card.SelPart == spPicture)
            commands.SetAnimLoop(anim->AnimTempoLoop != 0);
    });
    // One Tempo submenu serves two kinds: a selected animation gets its own tempo, anything else
    // is treated as a text's effects.
    bindValues("MenuItem_Tempo", [&](int tempo) {
        if (commands.SelectedAnim())
            commands.SetAnimTempo(tempo, false);
        else
            commands.SetEffectTempo(tempo, false);
    });
    bindValues("MenuItem_Font", [&](int index) { commands.SetFont(index); });
    bindValues("MenuItem_Size", [&](int points) { commands.SetFontSize(points); });
    bindValues("MenuItem_Spacing", [&](int pixels) { commands.SetSpacing(pixels); });
    for (const auto& [name, bit] :
         {std::pair{"MenuItem_Style_Bold", fsBold}, std::pair{"MenuItem_Style_Italic", fsItalic}}) {
        bind(name, [&commands, bit] {
            // The exclusive or flips one style and keeps the other: Italic on a bold text gives
            // both, and choosing it again leaves bold.
            if (const TItemText* text = commands.SelectedText())
                commands.SetTextStyle(text->Font.Style ^ bit);
        });
    }
    bind("MenuItem_Alignment_Left", [&] { commands.SetTextAlign(taLeftJustify); });
    bind("MenuItem_Alignment_Center", [&] { commands.SetTextAlign(taCenter); });
    bind("MenuItem_Alignment_Rignt", [&] { commands.SetTextAlign(taRightJustify); });
    // Entry names count from 1 and positions from 0, so MenuItem_TextEffect_1 switches position 0.
    for (int position = 0; position < 5; ++position)
        bind("MenuItem_TextEffect_" + QString::number(position + 1),
             [&commands, position] { commands.ToggleEffect(position); });
    bind("MenuItem_Color", [&] { commands.ChangeSelectionColor(); });
    bind("PopupBkd_ChangeColor", [&] { commands.ChangeSelectionColor(); });
    // Chosen while the stage is tiled it passes false, otherwise true, so the entry switches
    // tiling on and off.
    bind("MenuItem_Tile", [&] { commands.SetTileStyle(card.CurStage->TileStyle != tsTile); });
}
