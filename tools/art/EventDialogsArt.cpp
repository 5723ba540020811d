#include "tools/art/ArtKit.h"

// The new-action, chooser and edit-events dialogs: long action buttons on quiet group plates, round choice buttons
// and the arrows that step through event points and move an event in time. Every face has the size that
// the dialog's layout gives its button; all stand on the dialog body.

namespace {

/// The action buttons' three columns and their groups of rows, as the new-action dialog places them, less the 34
/// pixels above the picture.
constexpr int ColumnLefts[] = {10, 201, 357};
constexpr int ButtonWidth = 121;
constexpr int BackdropHeight = 225;

struct TGroup {
    int Column;
    int Top;
    int Bottom;
};
constexpr TGroup Groups[] = {{0, 51, 141}, {0, 177, 235}, {1, 51, 141}, {1, 177, 235}, {2, 51, 141}};

QImage PaintActionBackdrop()
{
    return PaintPicture({497, BackdropHeight}, Palette::Body, [](QPainter& painter) {
        for (const TGroup& group : Groups) {
            const QRectF plate(ColumnLefts[group.Column] - 6, group.Top - 34 - 6, ButtonWidth + 12,
                               group.Bottom - group.Top + 12);
            PaintBevel(painter, plate, Palette::BodyTint, true);
        }
    });
}

QImage PaintRadio(bool on)
{
    return PaintPicture({20, 20}, Palette::Body, [&](QPainter& painter) {
        painter.fillPath(Circle({10, 10}, 8), Mix(Palette::Face, Qt::black, 0.25));
        painter.fillPath(Circle({9.5, 9.5}, 7.5), Palette::White);
        painter.strokePath(Circle({10, 10}, 7.5), QPen(Palette::BodyTint, 1));
        if (on)
            painter.fillPath(Circle({10, 10}, 4), Palette::Ink);
    });
}

/// A triangle pointing left or right, centred in the face.
TGlyph Arrow(QSize size, bool right, double length, int lines = 1)
{
    return [=](QPainter& painter, const QColor& ink) {
        const double x = size.width() / 2.0;
        const double y = size.height() / 2.0;
        for (int i = 0; i < lines; ++i) {
            const double tip = (right ? x + length / 2 : x - length / 2) + (i - (lines - 1) / 2.0) * length * 0.7;
            const double base = right ? tip - length : tip + length;
            painter.fillPath(Polygon({{tip, y}, {base, y - length * 0.7}, {base, y + length * 0.7}}), ink);
        }
    };
}

void AddFace(TArtSet& art, const QString& name, QSize size, const TGlyph& glyph = {})
{
    art.AddButton("StdWin\\" + name,
                  [&](TButtonState state) { return PaintButtonFace(size, Palette::Body, state, glyph); });
}

/// The face of a time-line arrow: a round knob that reaches over the ends of the time field between them.
void AddTimeArrow(TArtSet& art, const QString& name, QSize size, bool right)
{
    art.AddButton("StdWin\\" + name, [&](TButtonState state) {
        return PaintPicture(size, Palette::BodyTint, [&](QPainter& painter) {
            const QImage knob = PaintButtonFace({size.width() - 4, size.height() - 6}, Palette::BodyTint, state,
                                                Arrow({size.width() - 4, size.height() - 6}, right, 7, 2));
            painter.drawImage(2, 3, knob);
        });
    });
}

const TArtArea Area([](TArtSet& art) {
    art.Add("StdWin\\ActionBg", PaintActionBackdrop());
    // The long action buttons are the magazines' LongButton, the speaker the sound magazine's NewSoundIcon.
    art.Add("StdWin\\RadioOff", PaintRadio(false));
    art.Add("StdWin\\RadioOn", PaintRadio(true));

    art.AddCaptionButton("StdWin\\Edit", {82, 27}, Palette::Body);
    art.AddCaptionButton("StdWin\\Remove", {82, 27}, Palette::Body);
    art.AddCaptionButton("StdWin\\AddEvent", {162, 32}, Palette::Body);
    AddFace(art, "Arrow1Left", {31, 36}, Arrow({31, 36}, false, 9));
    AddFace(art, "Arrow1Right", {31, 33}, Arrow({31, 33}, true, 9));

    // The time line: a band under its title, and a groove that holds the two arrows and the time between them.
    art.Add("StdWin\\TimeLineBack", PaintPicture({244, 36}, Palette::Body, [](QPainter& painter) {
                PaintBevel(painter, QRectF(0, 2, 244, 32), Palette::BodyTint, true);
            }));
    art.Add("StdWin\\TimeLineBox", PaintPicture({132, 35}, Palette::BodyTint, [](QPainter& painter) {
                PaintBevel(painter, QRectF(0, 1, 132, 33), Palette::BodyLight, true);
            }));
    AddTimeArrow(art, "Arrow2Left", {33, 35}, false);
    AddTimeArrow(art, "Arrow2Right", {34, 35}, true);
});

} // namespace
