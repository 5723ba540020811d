/*
 * Animates and draws the text. Tick turns the tick count into the effects' state, and
 * PlaceCharacters turns that state into a position, font and width for each character. Draw and
 * DrawnRect both use this placement, so the reported rectangle follows what is drawn; Tick must
 * therefore run before either for a new moment. The preview takes a separate way, without effects
 * or spacing.
 */
#include "document/ItemText.h"

#include "document/Characters.h"

#include <QPainter>
#include <QRandomGenerator>

#include <limits>

std::function<int()> RandomChannel = [] { return QRandomGenerator::global()->bounded(256); };

namespace {

constexpr int BungeeSteps = 60;
constexpr int ZoomSteps = 10;
constexpr int PreviewLength = 5;

TColor RandomColor()
{
    TColor color = 0;
    for (int channel = 0; channel < 3; ++channel)
        color = color << 8 | RandomChannel();
    return color;
}

/// Rises from 0 to half the period and falls again.
qint64 UpAndDown(qint64 position, qint64 period)
{
    // With a period of 60, position 20 gives 20, 30 gives 30 and 45 gives 15.
    return std::min(position % period, period - position % period);
}

} // namespace

// Updates only the state of the active effects; the rest keeps its last value.
void TItemText::Tick(int ticks)
{
    const TTextEffects effects = ActiveEffects();
    const int delay = std::max(EffectDelay, 1);
    if (effects & teElastic)
        BungeeStep = static_cast<int>(UpAndDown(ticks / delay, BungeeSteps)) + 1;
    if (effects & (teTypeWriter | TeTolaat))
        TypePos = ticks / delay + 1;
    if (effects & teShrink) {
        const qint64 period = qint64{ZoomSteps} * delay;
        // The size reaches the full font size at half the period. For 24 points and a delay of 2
        // the period is 20 ticks: tick 5 gives 12 and tick 10 gives 24. Tick 0 would give 0, which
        // the line below raises to 1.
        const double size = static_cast<double>(2 * UpAndDown(ticks, period) * Font.Size) / static_cast<double>(period);
        ZoomSize = std::max(static_cast<int>(std::lrint(size)), 1);
    }
}

void TItemText::Draw(QPainter& canvas, TDrawingStyle style) const
{
    if (Lines.isEmpty())
        return;
    canvas.save();
    for (const TPlacedLine& line : PlaceCharacters())
        DrawLine(canvas, line, style);
    canvas.restore();
}

TRect TItemText::DrawnRect() const
{
    TRect drawn = TGfxItemBase::DrawnRect();
    for (const TPlacedLine& line : PlaceCharacters()) {
        for (const TPlacedGlyph& glyph : line)
            drawn = drawn.United(TRect::At(glyph.At, glyph.Width, TextMeasurer().TextHeight(glyph.Font)));
    }
    return drawn;
}

std::vector<TItemText::TPlacedLine> TItemText::PlaceCharacters() const
{
    std::vector<TPlacedLine> placed;
    if (Lines.isEmpty())
        return placed;
    const bool zooming = ActiveEffects() & teShrink;
    TTextFont font = ApplyFont();
    if (zooming)
        font.Points = ZoomSize;
    const int lineHeight = TextMeasurer().TextHeight(font);
    // Zooming text shrinks toward the middle of its block, so it is centred although effects
    // otherwise align left.
    const TAlignment alignment = zooming ? taCenter : ActiveAlignment();

    QPoint pen = Origin();
    if (zooming)
        pen.ry() += static_cast<int>(std::lrint((TotalHeight - lineHeight * static_cast<int>(Lines.size())) * 0.5));
    // Runs on across the lines, so that typing and the wave pass from the end of one line to the
    // start of the next.
    int typed = 0;
    for (const QString& line : Lines) {
        const int slack = alignment == taLeftJustify ? 0 : MaxWidth - LineWidth(font, line);
        placed.push_back(PlaceLine(line, font, pen + QPoint(alignment == taCenter ? slack / 2 : slack, 0), typed));
        pen.ry() += lineHeight;
    }
    return placed;
}

TItemText::TPlacedLine TItemText::PlaceLine(const QString& line, const TTextFont& font, QPoint pen, int& typed) const
{
    const TTextEffects effects = ActiveEffects();
    TPlacedLine placed;
    int column = 0;
    for (const QString& character : CharactersOf(line)) {
        ++typed;
        ++column;
        // The refused character has been counted already, so later lines stop at once too when
        // typing. The other limit ends a line whose pen has passed 32767.
        if (((effects & teTypeWriter) && typed > TypePos) || pen.x() > std::numeric_limits<qint16>::max())
            break;

        TTextFont shown = font;
        // The character at TypePos is tripled and its direct neighbours are doubled: 10 points
        // become 30 and 20.
        if (const int fromCrest = std::abs(typed - TypePos); (effects & TeTolaat) && fromCrest <= 1)
            shown.Points *= 3 - fromCrest;
        // Lifts an enlarged character above the line's top: from 10 points, a size of 30 is raised
        // by 20 and one of 20 by 10.
        const int raise = 2 * (shown.Points / 2 - font.Points / 2);
        if (effects & teElastic)
            pen.rx() += column * BungeeStep;
        const int width = TextMeasurer().TextWidth(shown, character);
        placed.push_back({character, shown, pen - QPoint(0, raise), width});
        pen.rx() += width + Spacing;
    }
    return placed;
}

void TItemText::DrawLine(QPainter& canvas, const TPlacedLine& line, TDrawingStyle style) const
{
    // Characters of one font, colour and height are drawn in one go.
    struct TRun {
        TTextFont Font;
        TColor Color = clBlack;
        QPoint Start;
        std::vector<TPlacedCharacter> Characters;
    } run;
    const auto drawRun = [&] {
        if (!run.Characters.empty())
            TextMeasurer().TextOutPlaced(canvas, run.Font, run.Color, run.Start, run.Characters);
        run.Characters.clear();
    };

    const TTextEffects effects = ActiveEffects();
    for (const TPlacedGlyph& glyph : line) {
        // The focus colour wins over blinking. Blinking picks a colour for each character, which
        // usually ends the run.
        const TColor color = style == dsFocus ? clSilver : (effects & teBlink) ? RandomColor() : Font.Color;
        if (!run.Characters.empty() && (glyph.Font != run.Font || color != run.Color || glyph.At.y() != run.Start.y()))
            drawRun();
        if (run.Characters.empty())
            run = {glyph.Font, color, glyph.At, {}};
        // Offsets count from the start of the run, not of the line.
        run.Characters.push_back({glyph.Character, glyph.At.x() - run.Start.x()});
    }
    // The loop draws a run only when the next one begins, so the last is still pending here.
    drawRun();
}

QStringList TItemText::PreviewLines() const
{
    QStringList shown;
    // The limit covers all lines together: "Hi" and "there" are shown as "Hi" and "the". An empty
    // line uses up none of it but still takes a row.
    int left = PreviewLength;
    for (auto line = Lines.begin(); line != Lines.end() && left > 0; ++line) {
        shown.append(FirstChars(*line, left));
        left -= CharCount(shown.last());
    }
    return shown;
}

TRect TItemText::GetPreviewRect() const
{
    if (Lines.isEmpty())
        return {0, 0, 1, 1};
    TRect rect;
    int overhang = 0;
    for (const QString& line : PreviewLines()) {
        rect.Right = std::max(rect.Right, TextMeasurer().TextWidth(ApplyFont(), line));
        rect.Bottom += TextMeasurer().TextHeight(ApplyFont());
        overhang = std::max(overhang, OverhangOf(line));
    }
    // Adding the largest overhang to the widest line leaves room for each line, which DrawPreview
    // shifts right by its own overhang.
    rect.Right += overhang;
    return rect;
}

void TItemText::DrawPreview(QPainter& canvas, const TRect& rect) const
{
    canvas.save();
    int y = rect.Top;
    for (const QString& line : PreviewLines()) {
        TextMeasurer().TextOut(canvas, ApplyFont(), Font.Color, {rect.Left + OverhangOf(line), y}, line);
        y += TextMeasurer().TextHeight(ApplyFont());
    }
    canvas.restore();
}
