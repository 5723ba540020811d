#pragma once

#include "document/ItemImage.h"
#include "document/ItemText.h"

#include <optional>

class TOpenCard;

/// A box's text read as its value: the default when it is no number, else clamped to the limits.
int TypedValue(const QString& text, int fallback, int low, int high);
/// The leading number of a trimmed text, 0 when there is none.
int LeadingNumber(const QString& text);

/// A named stage size of the stage-size list.
struct TStageSizePreset {
    QString Name;
    int Width = 0;
    int Height = 0;
};
/// The line of the stage-size list with that whole name; none when it has no valid numbers.
std::optional<TStageSizePreset> FindStageSize(const QString& name);
/// The position in the stage-size list that names that size: the first line of that size, else "Custom Banner",
/// else the last line.
int MatchStageSize(int width, int height);

/// The bits of the five text effects, in the order in which the panel and the Item menu offer them.
inline constexpr std::array TextEffectBits = {teBlink, TeTolaat, teElastic, teTypeWriter, teShrink};

/// What the property panel and the Item menu's property entries do to the selection or the stage. Each command does
/// nothing unless it applies to what is selected; a change takes its undo entry first and ends with the stage drawn.
/// What a change sets also becomes the default of new items.
class TPropertyCommands {
public:
    /// Starts Constrain Proportions from the preference.
    explicit TPropertyCommands(TOpenCard& card);

    TItemText* SelectedText() const;
    /// An image that is no animation.
    TItemImage* SelectedImage() const;
    TItemAnim* SelectedAnim() const;
    bool BackgroundSelected() const;

    // Items. Tempos run from 1 (slowest) to 20 and are stored as 21 - n.

    void SetSpeed(int speed, bool onlyWhenChanged);
    void SetAnimTempo(int tempo, bool onlyWhenChanged);
    void SetAnimLoop(bool endless);
    void SetEffectTempo(int tempo, bool onlyWhenChanged);
    /// By position in the font list.
    void SetFont(int index);
    void SetFontSize(int points);
    void SetSpacing(int pixels);
    /// fsBold and fsItalic.
    void SetTextStyle(int style);
    void SetTextAlign(TAlignment alignment);
    /// Left, then right, then centre, then left again.
    void AdvanceTextAlign();
    void ChangeTextColor();
    /// The panel's switches, which take no undo entry.
    void SetEffectsEnabled(bool enabled);
    void SetEffect(int position, bool on);
    /// The Item menu's switch: it takes an undo entry, and the effects are on while any effect is.
    void ToggleEffect(int position);

    // The stage.

    void ChangeBackgroundColor();
    void ChangeBorderColor();
    void SetBorderVisible(bool visible);
    void SetBorderWidth(int width);
    void SetTileStyle(bool tile);
    /// The colour of the selected text, or of the selected background.
    void ChangeSelectionColor();

    /// Applies a typed stage width or height, and gives both sides as they are afterwards. With `Proportional` the
    /// other side follows.
    QSize ApplyStageWidth(int typedWidth, int shownHeight);
    QSize ApplyStageHeight(int typedHeight, int shownWidth);
    /// Takes the size of the named preset; nothing for a name without valid numbers.
    void ChooseStageSize(const QString& name);
    void SetProportional(bool proportional);

    /// Constrain Proportions.
    bool Proportional;

private:
    /// False when the card is not being edited or no text is selected.
    TItemText* EditedText() const;
    QSize ApplyStageSize(QSize typed, bool widthTyped, bool proportional);

    TOpenCard& Card;
};
