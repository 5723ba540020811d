#include "document/TextMeasurer.h"

#include "foundation/Fonts.h"

#include <QPainter>

#include <map>
#include <tuple>

namespace {

class TInstalledFontMeasurer final : public TTextMeasurer {
public:
    int TextWidth(const TTextFont& font, const QString& text) override
    {
        return Find(font).Metrics.horizontalAdvance(text);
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

private:
    struct TLoadedFont {
        explicit TLoadedFont(const QFont& font) : Font(font), Metrics(font) {}
        QFont Font;
        QFontMetrics Metrics;
    };

    const TLoadedFont& Find(const TTextFont& wanted)
    {
        const std::tuple key(PointsToPixels(wanted.Points), wanted.Style, wanted.Face);
        if (const auto found = Loaded.find(key); found != Loaded.end())
            return found->second;

        QFont font(InstalledFace(wanted.Face));
        font.setPixelSize(PointsToPixels(wanted.Points));
        font.setBold(wanted.Style & fsBold);
        font.setItalic(wanted.Style & fsItalic);
        // Texts are drawn character by character, on whole pixels; a line must measure as the sum of those.
        font.setKerning(false);
        font.setHintingPreference(QFont::PreferFullHinting);
        font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferNoShaping | QFont::NoSubpixelAntialias));
        return Loaded.try_emplace(key, font).first->second;
    }

    std::map<std::tuple<int, int, QString>, TLoadedFont> Loaded;
};

std::unique_ptr<TTextMeasurer> Current;

} // namespace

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
