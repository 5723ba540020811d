#pragma once

#include "document/GfxItemBase.h"
#include "document/TextMeasurer.h"

#include <functional>
#include <vector>

enum TAlignment { taLeftJustify = 0, taRightJustify = 1, taCenter = 2 };

enum TTextEffect {
    teBlink = 1,
    teNervous = 2, ///< Not offered.
    teElastic = 4, ///< "Bungee".
    teTypeWriter = 8,
    teShrink = 16, ///< "Zoom".
    TeTolaat = 32  ///< "Wave".
};
Q_DECLARE_FLAGS(TTextEffects, TTextEffect)
Q_DECLARE_OPERATORS_FOR_FLAGS(TTextEffects)

struct TFontRec {
    TColor Color = clBlack;
    QString Name;
    QString DisplayName;
    /// The browser-side player's family.
    QString JavaName;
    /// In points.
    int Size = 0;
    /// fsBold and fsItalic.
    int Style = 0;
};

/// What a new text starts with.
struct TTextDefaults {
    TFontRec Font;
    int Spacing = 0;
    TAlignment TextAlign = taLeftJustify;
};
inline TTextDefaults TextDefaults;
/// Takes the defaults from the user's preferences.
void LoadTextDefaults();

/// Gives a number from 0 to 255 for each channel of a blinking character; tests put in their own.
extern std::function<int()> RandomChannel;

/// Lines of text in one font, optionally animated by effects.
class TItemText : public TGfxItemBase {
public:
    explicit TItemText(TItemBase* owner);

    QString ClassName() const override { return "TItemText"; }
    QString ClassDesc() const override { return "Text"; }
    void Load(TTextStr& stream) override;
    void Save(TTextStr& stream, const QString& indent) override;

    QString GetMediaName() const override;
    void SetName(const QString& name) override;
    bool EditMedia() override;

    int GetWidth() const override { return MaxWidth; }
    int GetHeight() const override { return TotalHeight; }
    void Draw(QPainter& canvas, TDrawingStyle style) const override;
    /// Takes in every character as the effects place and size it at the current tick.
    TRect DrawnRect() const override;
    /// The preview shows the first five characters.
    TRect GetPreviewRect() const override;
    void DrawPreview(QPainter& canvas, const TRect& rect) const override;
    void Tick(int ticks) override;

    int PlayerTempo() const override { return EffectDelay; }
    int PlayerBaseline() const override;

    // What these set also becomes the default of the next new text.
    /// A face that the font list does not hold becomes "Times New Roman".
    void SetFontName(const QString& name);
    void SetSize(int points);
    void SetTextStyle(int style);
    void SetSpacing(int pixels);
    void SetTextColor(TColor color);

    void RememberDefaults() const;
    void UseDefaults();
    /// Measures the text block; due after every change of the lines.
    void RecalcSize();
    /// The font to measure and draw with.
    TTextFont ApplyFont() const { return {Font.Name, Font.Size, Font.Style}; }

    QStringList Lines;
    TFontRec Font;
    /// Extra pixels between characters.
    int Spacing = 0;
    TAlignment TextAlign = taLeftJustify;
    /// Ticks per step of the effects.
    int EffectDelay = 1;
    TTextEffects Effects;
    bool EffectsEnabled = false;

    // The effects' state at the last tick.
    int ZoomSize = 0;
    int TypePos = 0;
    int BungeeStep = 0;

    int MaxWidth = 0;
    int TotalHeight = 0;

private:
    TTextEffects ActiveEffects() const { return EffectsEnabled ? Effects : TTextEffects(); }
    /// Effects draw every line from the left edge.
    TAlignment ActiveAlignment() const { return ActiveEffects() ? taLeftJustify : TextAlign; }
    int LineWidth(const TTextFont& font, const QString& line) const;
    int OverhangOf(const QString& line) const;
    void SetMeasure(int& field, int value);
    void SavePlayerRecord(TTextStr& stream) const;

    /// A character where the effects put it at the current tick.
    struct TPlacedGlyph {
        QString Character;
        TTextFont Font;
        QPoint At;
        int Width = 0;
    };
    using TPlacedLine = std::vector<TPlacedGlyph>;
    /// The characters that Draw draws, line by line.
    std::vector<TPlacedLine> PlaceCharacters() const;
    /// `typed` counts the characters across the lines.
    TPlacedLine PlaceLine(const QString& line, const TTextFont& font, QPoint pen, int& typed) const;
    void DrawLine(QPainter& canvas, const TPlacedLine& line, TDrawingStyle style) const;
    QStringList PreviewLines() const;
};
