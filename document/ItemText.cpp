/*
 * Holds a text's content, font and measurements, and reads and writes its records. Load and Save
 * must handle the same values in the same order, while an export takes the separate player record.
 * Changes made through the font setters go to Settings and from there to TextDefaults, which the
 * next new text copies. RecalcSize turns lines, font and spacing into the sizes that drawing and
 * alignment rely on, so it must follow a change to any of these.
 */
#include "document/ItemText.h"

#include "document/Characters.h"
#include "document/ItemBase.h"
#include "foundation/DataLists.h"
#include "foundation/Fonts.h"
#include "foundation/PlayerFonts.h"
#include "foundation/Settings.h"
#include "foundation/Strings.h"

namespace {

/// The order in which both records hold them.
constexpr TTextEffect StoredEffects[] = {teBlink, TeTolaat, teElastic, teTypeWriter, teShrink};
constexpr int FontNameLength = 31;
/// Far beyond any real size or spacing; keeps a damaged record from overflowing the measurements.
constexpr int MeasureLimit = 1000;

TAlignment ToAlignment(int stored)
{
    // Any number other than those of right and centre falls back to left, so a damaged record
    // cannot yield an invalid alignment.
    return stored == taRightJustify || stored == taCenter ? static_cast<TAlignment>(stored) : taLeftJustify;
}

const TFontNames* FindFont(const QString& name)
{
    // The result points into FontList and is null for a face that is not listed.
    const auto found = std::ranges::find(FontList, name, &TFontNames::FontName);
    return found == FontList.end() ? nullptr : &*found;
}

} // namespace

void LoadTextDefaults()
{
    // The display and player names stay empty here; UseDefaults looks them up by the font's name.
    TextDefaults = {{Settings::FontColor, Settings::FontName, {}, {}, Settings::FontSize, Settings::FontStyle},
                    Settings::FontSpacing,
                    ToAlignment(Settings::FontAlign)};
}

TItemText::TItemText(TItemBase* owner) : TGfxItemBase(owner)
{
    // With no lines yet, the item is called "NoName" until it is loaded or edited.
    TItemText::SetName({});
    UseDefaults();
}

void TItemText::Load(TTextStr& stream)
{
    TGfxItemBase::Load(stream);
    for (int count = stream.ReadCount(); count > 0; --count)
        Lines.append(stream.ReadStringValue());
    Font.Color = StrToInt(stream.ReadStringValue());
    // The face and the item's name share one string, as in "Arial;Title". The split is at the
    // first semicolon, so the item's name may itself contain one.
    const auto [face, itemName] = SplitAtFirst(stream.ReadStringValue(), ';');
    SetFontName(face);
    // A size of 0 becomes 1 and one of 5000 becomes 1000. Spacing below may be negative, which
    // draws the characters closer together.
    Font.Size = std::clamp(stream.ReadInteger(), 1, MeasureLimit);
    Font.Style = stream.ReadInteger();
    TextAlign = ToAlignment(stream.ReadInteger());
    Spacing = std::clamp(stream.ReadInteger(), -MeasureLimit, MeasureLimit);

    if (stream.OldFormat) {
        LoadClass(stream, Owner); // Older cards kept the effects in an object that nothing uses any more.
    } else {
        for (const TTextEffect effect : StoredEffects)
            Effects.setFlag(effect, stream.ReadBoolean());
        EffectsEnabled = stream.ReadBoolean();
        // Tick divides by the delay, so it must be at least 1.
        EffectDelay = std::max(stream.ReadInteger(), 1);
    }
    // Measuring has to wait for the lines, size, style and spacing. The name comes after the lines
    // because an empty one is made from the first line.
    RecalcSize();
    SetName(itemName);
}

void TItemText::Save(TTextStr& stream, const QString& indent)
{
    if (stream.Mode == smExport)
        return SavePlayerRecord(stream);
    TGfxItemBase::Save(stream, indent);
    const QString inner = Deeper(indent);
    stream.WriteValue(inner, static_cast<int>(Lines.size()));
    for (const QString& line : std::as_const(Lines))
        stream.WriteValue(inner, '\'' + line + '\'');
    stream.WriteValue(inner, Font.Color);
    stream.WriteStringValue(inner, Font.Name + ';' + OwnerItem()->Name);
    for (const int value : {Font.Size, Font.Style, static_cast<int>(TextAlign), Spacing})
        stream.WriteValue(inner, value);
    for (const TTextEffect effect : StoredEffects)
        stream.WriteValue(inner, Effects.testFlag(effect));
    stream.WriteValue(inner, EffectsEnabled);
    stream.WriteValue(inner, EffectDelay);
}

// Writes what the player needs ready-made: each line with its left offset, sizes in pixels and
// colours as Java RGB.
void TItemText::SavePlayerRecord(TTextStr& stream) const
{
    stream.WriteValue({}, static_cast<int>(Lines.size()));
    for (const QString& line : Lines) {
        stream.WriteValue({}, line.isEmpty() ? " " : '\'' + line + '\'');
        // The share of the free width that goes to the left of the line. In a block 200 wide, a
        // line of 120 starts at 40 when centred, at 80 when right-aligned and at 0 otherwise.
        const double share = ActiveAlignment() == taCenter ? 0.5 : ActiveAlignment() == taRightJustify ? 1 : 0;
        stream.WriteValue({}, static_cast<int>(std::lrint((MaxWidth - LineWidth(ApplyFont(), line)) * share)));
    }
    const QString family = KnownPlayerFont(Font.JavaName);
    const int pixels = PointsToPixels(Font.Size);
    stream.WriteValue({}, ColorToJavaRGB(Font.Color));
    stream.WriteValue({}, family);
    for (const int value : {pixels, Font.Style, Spacing})
        stream.WriteValue({}, value);
    // Disabled effects are written as false here, whereas Save keeps the chosen effects and stores
    // the switch separately.
    for (const TTextEffect effect : StoredEffects)
        stream.WriteValue({}, ActiveEffects().testFlag(effect));
    stream.WriteValue({}, JavaFontSizes.value(family)[pixels] - 1);
}

int TItemText::PlayerBaseline() const
{
    return JavaFontMetrics.value(KnownPlayerFont(Font.JavaName))[PointsToPixels(Font.Size)];
}

QString TItemText::GetMediaName() const
{
    return Lines.isEmpty() ? "None" : FirstChars(TrimBlanks(Lines.first()), 25);
}

void TItemText::SetName(const QString& name)
{
    // An empty name asks for one made from the first line: "Welcome to the show" gives "Welcome
    // to".
    OwnerItem()->Name = !name.isEmpty() ? name : Lines.isEmpty() ? "NoName" : FirstChars(TrimBlanks(Lines.first()), 10);
}

bool TItemText::EditMedia()
{
    if (!TGfxItemBase::EditMedia())
        return false;
    // The first line may have changed, so the name is derived again and replaces the earlier one.
    SetName({});
    RecalcSize();
    return true;
}

void TItemText::SetFontName(const QString& name)
{
    QString face = FirstChars(name, FontNameLength);
    if (!FindFont(face))
        face = "Times New Roman";
    // The fallback face may be missing from the list too; its own name then serves for display and
    // player.
    const TFontNames* listed = FindFont(face);
    Font.DisplayName = listed ? listed->DisplayName : face;
    Font.JavaName = listed ? listed->PlayerFont : face;
    // The exchange stores the new face and compares the old one, so setting the same face again
    // neither measures nor touches the defaults.
    if (std::exchange(Font.Name, face) != face) {
        RecalcSize();
        RememberDefaults();
    }
}

void TItemText::SetSize(int points)
{
    SetMeasure(Font.Size, points);
}

void TItemText::SetTextStyle(int style)
{
    SetMeasure(Font.Style, style);
}

void TItemText::SetSpacing(int pixels)
{
    SetMeasure(Spacing, pixels);
}

// `field` is one of this object's own members, so the new value is already in place when
// RecalcSize reads it.
void TItemText::SetMeasure(int& field, int value)
{
    if (std::exchange(field, value) != value) {
        RecalcSize();
        RememberDefaults();
    }
}

void TItemText::SetTextColor(TColor color)
{
    // Colour does not affect the measurements, so nothing is measured again.
    Font.Color = color;
    RememberDefaults();
}

void TItemText::RememberDefaults() const
{
    Settings::FontName = Font.Name;
    Settings::FontSize = Font.Size;
    Settings::FontStyle = Font.Style;
    Settings::FontColor = Font.Color;
    Settings::FontSpacing = Spacing;
    Settings::FontAlign = TextAlign;
    // Reloading from Settings keeps TextDefaults and the preferences in step.
    LoadTextDefaults();
}

void TItemText::UseDefaults()
{
    Font = TextDefaults.Font;
    if (const TFontNames* listed = FindFont(Font.Name)) {
        Font.DisplayName = listed->DisplayName;
        Font.JavaName = listed->PlayerFont;
    }
    Spacing = TextDefaults.Spacing;
    TextAlign = TextDefaults.TextAlign;
    RecalcSize();
}

// Measures each line both as a whole and character by character, because drawing places single
// characters, whose widths can add up to more than the whole line. The difference goes to the item
// as ExtraWidth. Without lines the earlier measurements stay.
void TItemText::RecalcSize()
{
    if (Lines.isEmpty())
        return;
    const TTextFont font = ApplyFont();
    int overhang = 0;
    int widestCharByChar = 0;
    MaxWidth = 0;
    for (const QString& line : std::as_const(Lines)) {
        // An empty line has no gaps, and counting -1 of them would distort the width. It still
        // adds its height below.
        if (line.isEmpty())
            continue;
        // Starting at -Spacing leaves one gap fewer than characters: three characters of 10 pixels
        // with spacing 2 give -2 + 3 * 12 = 34.
        int charByChar = -Spacing;
        for (const QString& character : CharactersOf(line))
            charByChar += TextMeasurer().TextWidth(font, character) + Spacing;
        widestCharByChar = std::max(widestCharByChar, charByChar);
        MaxWidth = std::max(MaxWidth, LineWidth(font, line));
        overhang = std::max(overhang, OverhangOf(line));
    }
    TotalHeight = static_cast<int>(Lines.size()) * TextMeasurer().TextHeight(font);
    OwnerItem()->LeftOverhang = overhang;
    OwnerItem()->ExtraWidth = std::max(widestCharByChar - MaxWidth, 0);
}

int TItemText::LineWidth(const TTextFont& font, const QString& line) const
{
    return TextMeasurer().TextWidth(font, line) + (CharCount(line) - 1) * Spacing;
}

int TItemText::OverhangOf(const QString& line) const
{
    // A negative left bearing means that the glyph reaches left of its origin: -3 gives an
    // overhang of 3, while 2 gives 0.
    return line.isEmpty() ? 0 : std::max(-TextMeasurer().LeftBearing(ApplyFont(), CharAt(line, 1)), 0);
}
