/*
 * Fills tables that give a font size and a baseline offset for each pixel size of three font
 * families, interpolating between a few measured points. KnownPlayerFont searches the keys of the
 * first table, so LoadJavaFontTables has to run before it can find a family.
 */
#include "foundation/PlayerFonts.h"

#include <algorithm>

TIntArray::TIntArray(const std::array<int, 16>& first, int at100, int at200, int at270)
{
    std::ranges::copy(first, Values.begin() + 1);
    int from = static_cast<int>(first.size());
    for (const auto& [to, value] : {std::pair(100, at100), std::pair(200, at200), std::pair(Size, at270)}) {
        const int span = to - from;
        // Adding span / 2 rounds a rising line to the nearest integer. For 20 at size 16 and 118
        // at size 100, size 19 gets 20 + (98 * 3 + 42) / 84 = 24.
        for (int step = 1; step <= span; ++step)
            Values[from + step] = Values[from] + ((value - Values[from]) * step + span / 2) / span;
        from = to;
    }
}

int TIntArray::operator[](int pixelSize) const
{
    return pixelSize >= 1 && pixelSize <= Size ? Values[pixelSize] : 0;
}

void LoadJavaFontTables()
{
    JavaFontSizes = {
        {"TimesRoman", {{1, 2, 4, 5, 5, 6, 8, 10, 12, 12, 14, 16, 16, 17, 18, 20}, 118, 233, 310}},
        {"Courier", {{1, 3, 3, 4, 6, 7, 8, 8, 12, 12, 14, 15, 16, 17, 17, 18}, 107, 215, 306}},
        {"Helvetica", {{1, 2, 4, 5, 6, 6, 7, 10, 12, 13, 14, 15, 16, 16, 17, 19}, 115, 230, 310}},
    };
    JavaFontMetrics = {
        {"TimesRoman", {{1, 2, 3, 4, 4, 5, 6, 8, 10, 10, 11, 12, 12, 13, 13, 15}, 90, 180, 241}},
        {"Courier", {{1, 2, 2, 3, 4, 5, 6, 6, 9, 9, 11, 12, 12, 13, 13, 14}, 80, 160, 225}},
        {"Helvetica", {{1, 2, 3, 4, 5, 5, 6, 8, 9, 10, 11, 12, 13, 13, 14, 15}, 90, 179, 244}},
    };
}

QString KnownPlayerFont(const QString& family)
{
    for (auto known = JavaFontSizes.keyBegin(); known != JavaFontSizes.keyEnd(); ++known) {
        if (known->compare(family, Qt::CaseInsensitive) == 0)
            return *known;
    }
    return "TimesRoman";
}
