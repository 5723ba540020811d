#pragma once

#include <QMap>
#include <QString>

#include <array>

/// One value for each text size from 1 to 270 pixels.
class TIntArray {
public:
    static constexpr int Size = 270;

    TIntArray() = default;
    /// The measured values for the sizes 1 to 16, 100, 200 and 270; the sizes between lie on straight lines.
    TIntArray(const std::array<int, 16>& first, int at100, int at200, int at270);

    /// 0 for a size outside the table.
    int operator[](int pixelSize) const;

private:
    std::array<int, Size + 1> Values{};
};

/// By family: the font size that the browser-side player needs for a text of a pixel size, and its baseline offset.
inline QMap<QString, TIntArray> JavaFontSizes;
inline QMap<QString, TIntArray> JavaFontMetrics;

void LoadJavaFontTables();

/// The family itself when the player has it, else "TimesRoman".
QString KnownPlayerFont(const QString& family);
