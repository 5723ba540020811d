/*
 * Converts colours that keep red in the lowest byte, and finds a contrasting one.
 */
#include "foundation/Colors.h"

QColor ToQColor(TColor color)
{
    return {color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF};
}

TColor FromQColor(const QColor& color)
{
    return color.red() | color.green() << 8 | color.blue() << 16;
}

int ColorToJavaRGB(TColor color)
{
    return static_cast<int>(ToQColor(color).rgb() & 0xFFFFFF);
}

TColor ContrastColor(TColor color)
{
    const TColor inverse = ColorToRGB(~color);
    // Grey 0x808080 inverts to 0x7F7F7F; all three channels are 127, within 115 to 140, so black
    // is returned.
    const auto isMiddle = [&](int shift) {
        const int channel = (inverse >> shift) & 0xFF;
        return channel >= 115 && channel <= 140;
    };
    return isMiddle(0) && isMiddle(8) && isMiddle(16) ? clBlack : inverse;
}
