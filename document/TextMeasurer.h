#pragma once

#include "foundation/Colors.h"

#include <QPoint>

#include <memory>
#include <vector>

class QPainter;

/// The bits of a text style.
enum TFontStyleBit { fsBold = 1, fsItalic = 2 };

struct TTextFont {
    QString Face;
    int Points = 0;
    int Style = 0;
    bool operator==(const TTextFont&) const = default;
};

/// A character of a run, and how far right of the run's start it is drawn.
struct TPlacedCharacter {
    QString Character;
    int X = 0;
};

/// Measures and draws the card's texts, at 96 dots per inch on any screen.
class TTextMeasurer {
public:
    virtual ~TTextMeasurer() = default;
    virtual int TextWidth(const TTextFont& font, const QString& text) = 0;
    virtual int TextHeight(const TTextFont& font) = 0;
    /// Negative for a character that reaches out to the left of its place.
    virtual int LeftBearing(const TTextFont& font, const QString& character) = 0;
    virtual void TextOut(QPainter& canvas, const TTextFont& font, TColor color, QPoint topLeft,
                         const QString& text) = 0;
    /// Draws each character as TextOut would at its place; a measurer may draw them all in one go.
    virtual void TextOutPlaced(QPainter& canvas, const TTextFont& font, TColor color, QPoint topLeft,
                               const std::vector<TPlacedCharacter>& characters);
};

/// Uses the installed fonts, unless a test has set another.
TTextMeasurer& TextMeasurer();
/// Null goes back to the installed fonts.
void SetTextMeasurer(std::unique_ptr<TTextMeasurer> measurer);
