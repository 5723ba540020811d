#include "tools/art/ArtKit.h"

// The sound magazine's panels and the sound library window: kind tabs over a panel of categories, the sound list,
// the loop strip and the button that adds to the magazine.

namespace {

const QString Folder = "StdWin\\Sound\\";
/// Behind the category lines.
constexpr QColor CategoryPanel = Palette::BodyLight;

/// A loudspeaker with two sound waves, centred in a box of that size.
void PaintSpeaker(QPainter& painter, QSizeF size, const QColor& ink)
{
    painter.translate(size.width() / 2 - 12, size.height() / 2 - 10);
    painter.fillPath(Polygon({{0, 7}, {6, 7}, {13, 1}, {13, 19}, {6, 13}, {0, 13}}), ink);
    const QPen wave = RoundPen(ink, 2);
    painter.strokePath(Polyline({{17, 6}, {19, 10}, {17, 14}}), wave);
    QPainterPath outer;
    outer.arcMoveTo(QRectF(12, -2, 14, 24), 60);
    outer.arcTo(QRectF(12, -2, 14, 24), 60, -120);
    painter.strokePath(outer, wave);
}

/// The speaker that plays the selected sound: an icon face, the same in every state.
QImage PaintSpeakerIcon(QSize size)
{
    return PaintPicture(size, Palette::BodyTint, [&](QPainter& painter) {
        const QRectF rect(QPointF(), size);
        PaintBevel(painter, rect.adjusted(1, 1, -1, -1), Palette::Face);
        PaintOutline(painter, rect, Palette::Body);
        PaintSpeaker(painter, size, Palette::Ink);
    });
}

/// Behind the speaker, the play and delete buttons and the info lines of the sound magazine, drawn at (204, 40).
QImage PaintSoundMagazinePanel()
{
    return PaintPicture({135, 296}, Palette::Body, [](QPainter& painter) {
        PaintBevel(painter, QRectF(2, 10, 130, 150), Palette::BodyTint);
        // The speaker lies at (239, 81).
        PaintBevel(painter, QRectF(31, 37, 71, 53), Palette::BodyLight, true);
    });
}

/// Under the sound list, around "Insert as loop"; drawn at (28, 306).
QImage PaintLoopStrip()
{
    return PaintPicture({160, 26}, Palette::Body, [](QPainter& painter) {
        PaintBevel(painter, QRectF(0, 1, 160, 24), Palette::BodyTint);
        painter.fillPath(RoundedRect(QRectF(25, 4, 17, 19), 2), Palette::Face);
    });
}

/// The sound library's body, drawn at (25, 50): the panel of categories under the tabs and the sunken sound list.
QImage PaintLibraryBack()
{
    return PaintPicture({335, 322}, Palette::Body, [](QPainter& painter) {
        PaintBevel(painter, QRectF(7, 34, 165, 216), CategoryPanel, true);
        PaintBevel(painter, QRectF(165, 62, 166, 191), Palette::BodyLight, true);
        painter.fillRect(QRectF(169, 66, 158, 183), Palette::White);
    });
}

/// A tab with rounded upper corners; the chosen one is in the selection's colour, under the light caption that the
/// window gives it.
QImage PaintTab(QSize size, bool pressed)
{
    return PaintPicture(size, Palette::Body, [&](QPainter& painter) {
        QPainterPath tab = RoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() + CornerRadius), CornerRadius);
        painter.fillPath(tab, pressed ? Palette::Highlight : Palette::Face);
        painter.strokePath(tab, QPen(pressed ? Palette::Highlight : Palette::BodyTint, 1));
        if (!pressed)
            painter.fillRect(QRectF(0, size.height() - 1, size.width(), 1), Palette::BodyTint);
    });
}

/// A triangle pointing up or down.
TGlyph Arrow(QSize size, bool up)
{
    return [=](QPainter& painter, const QColor& ink) {
        const double x = size.width() / 2.0;
        const double y = size.height() / 2.0;
        painter.fillPath(up ? Polygon({{x, y - 4}, {x + 6, y + 4}, {x - 6, y + 4}})
                            : Polygon({{x, y + 4}, {x + 6, y - 4}, {x - 6, y - 4}}),
                         ink);
    };
}

/// A plus at the left of "Add To Magazine".
void PaintPlus(QPainter& painter, const QColor& ink)
{
    const QPen pen = RoundPen(ink, 3);
    painter.strokePath(Polyline({{18, 14}, {18, 28}}), pen);
    painter.strokePath(Polyline({{11, 21}, {25, 21}}), pen);
}

void AddFaces(TArtSet& art, const QString& name, QSize size, const QColor& background, const TGlyph& glyph = {})
{
    art.AddButton(name, [&](TButtonState state) { return PaintButtonFace(size, background, state, glyph); });
}

const TArtArea Area([](TArtSet& art) {
    art.Add("StdWin\\NewSoundIcon", PaintSpeakerIcon({65, 47}));
    art.Add("StdWin\\Magazine\\SoundMagBg", PaintSoundMagazinePanel());
    art.Add("StdWin\\Magazine\\LoopBg", PaintLoopStrip());

    art.Add(Folder + "soundLibraryBack", PaintLibraryBack());
    for (const auto& [name, width] : {std::pair{"musicTab", 57}, {"voiceTab", 49}, {"effectTab", 57}}) {
        art.Add(Folder + name, PaintTab({width, 29}, false));
        art.Add(Folder + name + "Check", PaintTab({width, 29}, true));
    }
    AddFaces(art, Folder + "uarrow", {25, 23}, CategoryPanel, Arrow({25, 23}, true));
    AddFaces(art, Folder + "darrow", {25, 23}, CategoryPanel, Arrow({25, 23}, false));
    art.AddCaptionButton(Folder + "loopArea", {160, 28}, Palette::Body);
    // This strip's pressed face goes by "P".
    art.Add(Folder + "loopAreaP", PaintCaptionFace({160, 28}, Palette::Body, bsPressed));
    art.AddCaptionButton(Folder + "Search", {161, 42}, Palette::Body, PaintPlus);
});

} // namespace
