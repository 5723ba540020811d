/*
 * Chooses installed faces for classic font names and turns point sizes into pixels.
 */
#include "foundation/Fonts.h"

#include <algorithm>
#include <cmath>

QString InstalledFace(const QString& face)
{
    // The Liberation faces have the metrics of the classic ones, so that texts keep their size.
    static const std::pair<const char*, const char*> twins[] = {
        {"Times New Roman", "Liberation Serif"},
        {"Arial", "Liberation Sans"},
        {"Courier New", "Liberation Mono"},
        {"MS Sans Serif", "Liberation Sans"},
    };
    for (const auto& [classic, installed] : twins) {
        if (face.compare(QLatin1String(classic), Qt::CaseInsensitive) == 0)
            return installed;
    }
    return face;
}

int PointsToPixels(int points)
{
    constexpr long LargestPixelSize = 4096;
    // 9 points give 12 pixels, and 8 points give 10.67, rounded to 11. Zero or negative sizes
    // become 1, because Qt rejects pixel sizes that are not positive.
    return static_cast<int>(std::clamp(std::lround(points * 96.0 / 72.0), 1L, LargestPixelSize));
}

QFont InterfaceFont(int pixelSize)
{
    QFont font(InstalledFace("MS Sans Serif"));
    font.setPixelSize(pixelSize);
    return font;
}
