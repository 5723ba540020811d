#include "document/TextMeasurer.h"

#include "foundation/Fonts.h"

#include <QGlyphRun>
#include <QHash>
#include <QPainter>
#include <QRawFont>

#include <map>
#include <optional>
#include <tuple>

namespace {

class TInstalledFontMeasurer final : public TTextMeasurer {
public:
    /// Texts measure the same characters and lines again and again.
    int TextWidth(const TTextFont& font, const QString& text) override
    {
        TLoadedFont& loaded = Find(font);
        const auto known = loaded.Widths.constFind(text);
        return known != loaded.Widths.cend() ? *known
                                             : *loaded.Widths.insert(text, loaded.Metrics.horizontalAdvance(text));
    }

    int TextHeight(const TTextFont& font) override { return Find(font).Metrics.height(); }

    int LeftBearing(const TTextFont& font, const QString& character) override
    {
        return character.size() == 1 ? Find(font).Metrics.leftBearing(character[0]) : 0;
    }

    void TextOut(QPainter& canvas, const TTextFont& font, TColor color, QPoint topLeft, const QString& text) override
    {
        const TLoadedFont& loaded = Find(font);
        canvas.setFont(loaded.Font);
        canvas.setPen(ToQColor(color));
        canvas.drawText(topLeft + QPoint(0, loaded.Metrics.ascent()), text);
    }

    /// One glyph run instead of a layout per character; the glyphs and their places are the same, and so are the
    /// pixels. A character that the font itself lacks is left to drawText, which finds another font for it.
    void TextOutPlaced(QPainter& canvas, const TTextFont& font, TColor color, QPoint topLeft,
                       const std::vector<TPlacedCharacter>& characters) override
    {
        TLoadedFont& loaded = Find(font);
        const QPoint baseline = topLeft + QPoint(0, loaded.Metrics.ascent());
        if (const QColor pen = ToQColor(color); canvas.pen().color() != pen || canvas.pen().style() != Qt::SolidLine)
            canvas.setPen(pen);
        QList<quint32>& glyphs = Glyphs;
        QList<QPointF>& positions = Positions;
        glyphs.clear();
        positions.clear();
        const auto drawGlyphs = [&] {
            if (glyphs.isEmpty())
                return;
            Run.setRawFont(loaded.Raw);
            Run.setGlyphIndexes(glyphs);
            Run.setPositions(positions);
            canvas.drawGlyphRun(baseline, Run);
            glyphs.clear();
            positions.clear();
        };
        for (const TPlacedCharacter& placed : characters) {
            if (const std::optional<quint32> glyph = loaded.Glyph(placed.Character)) {
                glyphs.append(*glyph);
                positions.append(QPointF(placed.X, 0));
                continue;
            }
            drawGlyphs();
            canvas.setFont(loaded.Font);
            canvas.drawText(baseline + QPoint(placed.X, 0), placed.Character);
        }
        drawGlyphs();
    }

private:
    struct TLoadedFont {
        explicit TLoadedFont(const QFont& font) : Font(font), Metrics(font), Raw(QRawFont::fromFont(font)) {}

        /// The font's own glyph of the character; none when another font would have to stand in.
        std::optional<quint32> Glyph(const QString& character)
        {
            if (const auto known = Glyphs.constFind(character); known != Glyphs.cend())
                return *known;
            const QList<quint32> indexes = Raw.glyphIndexesForString(character);
            const bool own = indexes.size() == 1 && indexes[0] != 0 && Raw.supportsCharacter(character.toUcs4()[0]);
            return *Glyphs.insert(character, own ? std::optional(indexes[0]) : std::nullopt);
        }

        QFont Font;
        QFontMetrics Metrics;
        QRawFont Raw;
        QHash<QString, int> Widths;
        QHash<QString, std::optional<quint32>> Glyphs;
    };

    TLoadedFont& Find(const TTextFont& wanted)
    {
        // Texts ask for one font many times in a row.
        if (LastFound && wanted == LastWanted)
            return *LastFound;
        LastWanted = wanted;
        const std::tuple key(PointsToPixels(wanted.Points), wanted.Style, wanted.Face);
        if (const auto found = Loaded.find(key); found != Loaded.end())
            return *(LastFound = &found->second);

        QFont font(InstalledFace(wanted.Face));
        font.setPixelSize(PointsToPixels(wanted.Points));
        font.setBold(wanted.Style & fsBold);
        font.setItalic(wanted.Style & fsItalic);
        // Texts are drawn character by character, on whole pixels; a line must measure as the sum of those.
        font.setKerning(false);
        font.setHintingPreference(QFont::PreferFullHinting);
        font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferNoShaping | QFont::NoSubpixelAntialias));
        return *(LastFound = &Loaded.try_emplace(key, font).first->second);
    }

    std::map<std::tuple<int, int, QString>, TLoadedFont> Loaded;
    TTextFont LastWanted;
    TLoadedFont* LastFound = nullptr;
    // Kept from run to run, for their memory.
    QGlyphRun Run;
    QList<quint32> Glyphs;
    QList<QPointF> Positions;
};

std::unique_ptr<TTextMeasurer> Current;

} // namespace

void TTextMeasurer::TextOutPlaced(QPainter& canvas, const TTextFont& font, TColor color, QPoint topLeft,
                                  const std::vector<TPlacedCharacter>& characters)
{
    for (const TPlacedCharacter& placed : characters)
        TextOut(canvas, font, color, topLeft + QPoint(placed.X, 0), placed.Character);
}

TTextMeasurer& TextMeasurer()
{
    if (!Current)
        Current = std::make_unique<TInstalledFontMeasurer>();
    return *Current;
}

void SetTextMeasurer(std::unique_ptr<TTextMeasurer> measurer)
{
    Current = std::move(measurer);
}
