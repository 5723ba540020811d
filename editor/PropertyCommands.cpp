/*
 * Carries out the changes made in the property controls on the selected item, the text or the
 * stage. Most commands follow one pattern: find the target, give up if there is none or the card
 * is not being edited, save an undo step, change the target and update the stage. The undo step
 * has to come before the change, as it must hold the old state. Several commands also store the
 * value in Settings. The free functions turn typed text and the lines of the stage size list into
 * numbers.
 */
#include "editor/PropertyCommands.h"

#include "editor/OpenCard.h"
#include "editor/PropertyTables.h"
#include "foundation/DataLists.h"
#include "foundation/Settings.h"

#include <QRegularExpression>

using enum TUndoAction;

namespace {

constexpr int MinStageSide = 10;
constexpr int MaxStageWidth = 800;
constexpr int MaxStageHeight = 600;
const QString CustomStageSize = QStringLiteral("Custom Banner");

std::optional<TStageSizePreset> ParseStageSize(const QString& line)
{
    // A line has the form name;width;height. "Wide;400;50" gives 400 by 50, while "Wide;400" has
    // no third field, so its height fails to convert and the line yields nothing.
    const QStringList fields = line.split(';');
    bool wide = false;
    bool high = false;
    TStageSizePreset preset{fields.value(0), fields.value(1).trimmed().toInt(&wide),
                            fields.value(2).trimmed().toInt(&high)};
    if (!wide || !high || preset.Width <= 0 || preset.Height <= 0)
        return std::nullopt;
    return preset;
}

/// Stored ticks per step for a tempo that the user sees.
int StoredTempo(int tempo)
{
    // Turns the scale round: if TempoCount were 10, a tempo of 3 would be stored as 8, and 8 as 3.
    // A higher tempo thus means fewer ticks per step.
    return TempoCount + 1 - tempo;
}

} // namespace

int TypedValue(const QString& text, int fallback, int low, int high)
{
    bool valid = false;
    const int value = text.toInt(&valid);
    // Only a valid number is clamped. With limits 1 to 100, "250" gives 100, but "12a", an empty
    // text or a number too large for int gives the fallback as it is.
    return valid ? std::clamp(value, low, high) : fallback;
}

int LeadingNumber(const QString& text)
{
    // Unlike TypedValue this accepts trailing text: " 12 pt" gives 12 and "-3x" gives -3. Text
    // without a number at its start gives 0.
    static const QRegularExpression number("^[+-]?\\d+");
    const QRegularExpressionMatch match = number.match(text.trimmed());
    return match.hasMatch() ? match.captured().toInt() : 0;
}

std::optional<TStageSizePreset> FindStageSize(const QString& name)
{
    for (const QString& line : StageSizes) {
        // The first line with this name decides; if its sizes cannot be parsed, the search does
        // not go on.
        if (line.section(';', 0, 0) == name)
            return ParseStageSize(line);
    }
    return std::nullopt;
}

int MatchStageSize(int width, int height)
{
    for (int position = 0; position < StageSizes.size(); ++position) {
        const auto preset = ParseStageSize(StageSizes[position]);
        // Lines that cannot be parsed are passed over but still counted, so the result remains a
        // position in StageSizes.
        if (preset && preset->Width == width && preset->Height == height)
            return position;
    }
    // No preset has this size, so the custom entry stands for it. Without such an entry the last
    // line is taken, which gives -1 for an empty list.
    const int custom = StageSizeNames().indexOf(CustomStageSize);
    return custom >= 0 ? custom : static_cast<int>(StageSizes.size()) - 1;
}

TPropertyCommands::TPropertyCommands(TOpenCard& card) : Proportional(Settings::StageProportions), Card(card) {}

TItemText* TPropertyCommands::SelectedText() const
{
    return Card.SelItem ? dynamic_cast<TItemText*>(Card.SelItem->CurGraphic) : nullptr;
}

TItemImage* TPropertyCommands::SelectedImage() const
{
    auto* image = Card.SelItem ? dynamic_cast<TItemImage*>(Card.SelItem->CurGraphic) : nullptr;
    // The first cast may let an animation through as an image, so it is turned away here and left
    // to SelectedAnim.
    return image && !dynamic_cast<TItemAnim*>(image) ? image : nullptr;
}

TItemAnim* TPropertyCommands::SelectedAnim() const
{
    return Card.SelItem ? dynamic_cast<TItemAnim*>(Card.SelItem->CurGraphic) : nullptr;
}

bool TPropertyCommands::BackgroundSelected() const
{
    return !Card.SelItem && Card.SelPart == spBackground;
}

TItemText* TPropertyCommands::EditedText() const
{
    // Null stands both for no selected text and for a card not being edited, so the text commands
    // need just one check.
    return Card.IsEditing() ? SelectedText() : nullptr;
}

void TPropertyCommands::SetSpeed(int speed, bool onlyWhenChanged)
{
    if (!Card.CanEditItem() || !Card.SelItem->HasPath())
        return;
    TGfxItemBase& graphic = *Card.SelItem->CurGraphic;
    // With onlyWhenChanged, a control that reports the value already in force adds no undo step.
    if (onlyWhenChanged && graphic.GetPropertySpeed() == speed)
        return;
    Card.SaveUndo(ChangeSpeed);
    graphic.SetPropertySpeed(speed);
    Card.UpdateStage();
}

void TPropertyCommands::SetAnimTempo(int tempo, bool onlyWhenChanged)
{
    TItemAnim* anim = Card.IsEditing() ? SelectedAnim() : nullptr;
    // The comparison uses the stored form, since Tempo holds the reversed value and not the one
    // the user sees.
    if (!anim || (onlyWhenChanged && anim->Tempo == StoredTempo(tempo)))
        return;
    Card.SaveUndo(ChangeTempo);
    anim->SetTempo(StoredTempo(tempo));
    Card.UpdateStage();
}

void TPropertyCommands::SetAnimLoop(bool endless)
{
    TItemAnim* anim = Card.IsEditing() ? SelectedAnim() : nullptr;
    if (!anim)
        return;
    Card.SaveUndo(ChangeAnimLoop);
    // In AnimTempoLoop 0 means endless and 1 is the other case; Settings gets the same value.
    Settings::AnimLoop = anim->AnimTempoLoop = endless ? 0 : 1;
    Card.UpdateStage();
}

void TPropertyCommands::SetEffectTempo(int tempo, bool onlyWhenChanged)
{
    TItemText* text = EditedText();
    if (!text || (onlyWhenChanged && text->EffectDelay == StoredTempo(tempo)))
        return;
    Card.SaveUndo(ChangeEffectTempo);
    text->EffectDelay = StoredTempo(tempo);
    Card.UpdateStage();
}

void TPropertyCommands::SetFont(int index)
{
    TItemText* text = EditedText();
    // An index outside the list, such as the -1 of a list with nothing chosen, changes nothing.
    if (!text || index < 0 || index >= static_cast<int>(FontList.size()))
        return;
    Card.SaveUndo(ChangeFont);
    text->SetFontName(FontList[index].FontName);
    Card.UpdateStage();
}

void TPropertyCommands::SetFontSize(int points)
{
    if (TItemText* text = EditedText()) {
        Card.SaveUndo(ChangeSize);
        text->SetSize(points);
        Card.UpdateStage();
    }
}

void TPropertyCommands::SetSpacing(int pixels)
{
    if (TItemText* text = EditedText()) {
        Card.SaveUndo(ChangeSpacing);
        text->SetSpacing(pixels);
        Card.UpdateStage();
    }
}

void TPropertyCommands::SetTextStyle(int style)
{
    if (TItemText* text = EditedText()) {
        Card.SaveUndo(ChangeFontStyle);
        text->SetTextStyle(style);
        Card.UpdateStage();
    }
}

void TPropertyCommands::SetTextAlign(TAlignment alignment)
{
    if (TItemText* text = EditedText()) {
        Card.SaveUndo(ChangeAlign);
        text->TextAlign = alignment;
        // TextAlign is assigned directly, so the new value is passed on to the defaults by a call
        // of its own.
        text->RememberDefaults();
        Card.UpdateStage();
    }
}

void TPropertyCommands::AdvanceTextAlign()
{
    // The buttons show the alignment in the order left, right, centre.
    if (const TItemText* text = SelectedText())
        SetTextAlign(static_cast<TAlignment>((text->TextAlign + 1) % 3));
}

void TPropertyCommands::ChangeTextColor()
{
    TItemText* text = EditedText();
    TColor color = text ? text->Font.Color : clBlack;
    // ChooseColor starts from the current colour and puts the choice into the same variable. The
    // undo step comes after it, so cancelling leaves no trace in the undo list.
    if (!text || !Card.Dialogs->ChooseColor(color))
        return;
    Card.SaveUndo(ChangeColor);
    text->SetTextColor(color);
    Card.UpdateStage();
}

void TPropertyCommands::SetEffectsEnabled(bool enabled)
{
    if (TItemText* text = EditedText()) {
        text->EffectsEnabled = enabled;
        Card.UpdateStage();
    }
}

void TPropertyCommands::SetEffect(int position, bool on)
{
    if (TItemText* text = EditedText()) {
        text->Effects.setFlag(TextEffectBits.at(position), on);
        Card.UpdateStage();
    }
}

void TPropertyCommands::ToggleEffect(int position)
{
    TItemText* text = EditedText();
    if (!text)
        return;
    Card.SaveUndo(ChangeEffect);
    const TTextEffect effect = TextEffectBits.at(position);
    text->Effects.setFlag(effect, !text->Effects.testFlag(effect));
    // The main switch follows the single effects: turning off the last one disables effects, and
    // turning one on enables them.
    text->EffectsEnabled = std::ranges::any_of(TextEffectBits, [&](TTextEffect bit) { return text->Effects & bit; });
    Card.UpdateStage();
}

void TPropertyCommands::ChangeBackgroundColor()
{
    TColor color = Card.CurStage->Color;
    if (!Card.IsEditing() || !Card.Dialogs->ChooseColor(color))
        return;
    Card.SaveUndo(ChangeColor);
    Card.CurStage->SetColor(color);
    Settings::StageColor = color;
    Card.UpdateStage();
}

void TPropertyCommands::ChangeBorderColor()
{
    TColor color = Card.CurStage->BorderColor;
    // The colour can be changed only while a border is visible; otherwise the dialog does not
    // open.
    if (!Card.IsEditing() || !Card.CurStage->BorderVisible || !Card.Dialogs->ChooseColor(color))
        return;
    Card.SaveUndo(ChangeBorder);
    Card.CurStage->SetBorderColor(color);
    Settings::BorderColor = color;
    Card.UpdateStage();
}

void TPropertyCommands::ChangeSelectionColor()
{
    // A selected text takes the colour only when its picture part is selected. The background is
    // the target only when no item is selected, so for a selected image nothing happens.
    if (SelectedText() && Card.SelPart == spPicture)
        ChangeTextColor();
    else if (BackgroundSelected())
        ChangeBackgroundColor();
}

void TPropertyCommands::SetBorderVisible(bool visible)
{
    if (!Card.IsEditing())
        return;
    Card.CurStage->SetBorderVisible(visible);
    Settings::BorderVisible = visible;
    Card.UpdateStage();
}

void TPropertyCommands::SetBorderWidth(int width)
{
    if (!Card.IsEditing() || Card.CurStage->BorderWidth == width)
        return;
    Card.SaveUndo(ChangeBorder);
    Card.CurStage->SetBorderWidth(width);
    Settings::BorderWidth = width;
    Card.UpdateStage();
}

void TPropertyCommands::SetTileStyle(bool tile)
{
    if (!Card.IsEditing() || !BackgroundSelected())
        return;
    Card.SaveUndo(ChangeBackgrdStyle);
    Card.CurStage->SetTileStyle(tile ? tsTile : tsBackground);
    Card.UpdateStage();
}

QSize TPropertyCommands::ApplyStageWidth(int typedWidth, int shownHeight)
{
    // The height shown beside the typed width goes along as the base for the proportional height.
    // The returned size is the one really in force, after limits and proportion.
    return ApplyStageSize({typedWidth, shownHeight}, true, Proportional);
}

QSize TPropertyCommands::ApplyStageHeight(int typedHeight, int shownWidth)
{
    return ApplyStageSize({shownWidth, typedHeight}, false, Proportional);
}

QSize TPropertyCommands::ApplyStageSize(QSize typed, bool widthTyped, bool proportional)
{
    const QSize old(Card.GetStageWidth(), Card.GetStageHeight());
    if (!Card.IsEditing())
        return old;
    QSize size(std::clamp(typed.width(), MinStageSide, MaxStageWidth),
               std::clamp(typed.height(), MinStageSide, MaxStageHeight));
    // Compared after clamping: typing 5000 on a stage already 800 wide comes back to 800 and saves
    // no undo step.
    if (size == old) {
        Card.UpdateStage();
        return size;
    }
    Card.SaveUndo(CardSize);
    // The side that was not typed follows the clamped one. On a stage of 400 by 100, a typed width
    // of 200 gives 100 * 200 / 400 = 50 for the height. The limits win over the proportion: at 400
    // by 50, a width of 40 would give 5, which is raised to 10.
    if (proportional && widthTyped)
        size.setHeight(
            std::clamp(qRound(double(typed.height()) * size.width() / old.width()), MinStageSide, MaxStageHeight));
    else if (proportional)
        size.setWidth(
            std::clamp(qRound(double(typed.width()) * size.height() / old.height()), MinStageSide, MaxStageWidth));
    Settings::StageWidth = size.width();
    Settings::StageHeight = size.height();
    // The rectangle is set before ResizeStage is called, so that the call finds the new size.
    Card.StageRect = {0, 0, size.width(), size.height()};
    Card.ResizeStage();
    return size;
}

void TPropertyCommands::ChooseStageSize(const QString& name)
{
    // A preset names both sides, so the proportion is switched off for this call and the flag for
    // the typed side has no effect. An unknown name changes nothing.
    if (const auto preset = FindStageSize(name))
        ApplyStageSize({preset->Width, preset->Height}, true, false);
}

void TPropertyCommands::SetProportional(bool proportional)
{
    // Takes effect with the next typed width or height; the present stage size stays.
    Settings::StageProportions = Proportional = proportional;
}
