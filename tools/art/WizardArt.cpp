/*
 * Draws the pictures of the start-up window and the wizard in code and adds them to an art set by
 * name. The functions that return an image pass a size, a fill colour and a drawing lambda to
 * PaintPicture, while the well and the banner card draw into a picture already begun, so that
 * several images can share them. Control enters through the lambda given to Area, which calls the
 * painters and ties each result to its name.
 */
#include "tools/art/DialogArt.h"

// The start-up window and the wizard's pages: the frame's shapes in the purple of the accents.

namespace {

// Also the fill of the pictures that lie directly on a window, so that their unpainted parts merge
// with it. The buttons are filled with Band instead, because they sit on the band.
constexpr QColor Body(0x58, 0x52, 0x88); ///< The windows' own colour.
constexpr QColor Band(0x7B, 0x75, 0xAC);
constexpr QColor Deep(0x3E, 0x2A, 0x66);
constexpr QColor Amber(0xFE, 0xBF, 0x00);
// Shared with BandTop by both bottom curves, which differ in width alone; changing one value for
// one picture would make the two bands disagree.
constexpr int CurveHeight = 36;
constexpr int BandTop = 20;

QImage PaintWizardTopCurve()
{
    // The ellipse is centred on (8, 0) with radii 34 and 28, so its lower right quarter runs from
    // (8, 28) to (42, 0) and exactly fills the picture beside the flat part.
    constexpr int Height = 28;
    constexpr int Flat = 8;
    constexpr int Fall = 34;
    return PaintPicture({Flat + Fall, Height}, Body, [](QPainter& painter) {
        painter.fillPath(Ellipse({Flat, 0}, Fall, Height), Palette::White);
        painter.fillRect(0, 0, Flat, Height, Palette::White);
        // Stroked last, since the white fills would otherwise cover the inner half of the line.
        painter.strokePath(Ellipse({Flat, 0}, Fall, Height), QPen(Palette::AccentLight, 1.5));
    });
}

/// A wizard button on the band: a purple plate for the amber caption.
QImage PaintWizardFace(QSize size, TButtonState state)
{
    return PaintPicture(size, Band, [&](QPainter& painter) {
        const bool pressed = state == bsPressed;
        // A pressed plate moves one pixel right and down; as an offset, the bool counts as 0 or 1.
        // The margins of 2 and 4 pixels leave room for this: a 67 by 33 button has a 63 by 25
        // plate, which ends at x 65, or 66 when pressed.
        const QRectF plate = QRectF(2, 4, size.width() - 4, size.height() - 8).translated(pressed ? 1 : 0, pressed);
        PaintBevel(painter, plate, pressed ? Deep : Palette::Accent, pressed);
        if (state == bsRollOver || pressed)
            PaintOutline(painter, plate, Amber);
    });
}

void AddWizardButton(TArtSet& art, const QString& name, QSize size)
{
    // The size is captured by value because the parameter is gone once this function returns,
    // whenever the callback is run.
    art.AddButton(name, [size](TButtonState state) { return PaintWizardFace(size, state); });
}

/// A round radio button; `on` lights its middle.
QImage PaintRadio(const QColor& middle, bool on)
{
    return PaintPicture({22, 22}, Body, [&](QPainter& painter) {
        // Three discs make the rim. The dark one lies half a pixel to the lower right and the
        // light one half a pixel to the upper left, so the smaller disc on top leaves a dark edge
        // below and a light one above. The order matters, as each disc covers most of the one
        // before.
        painter.fillPath(Circle({11.5, 11.5}, 9), Mix(Palette::Accent, Qt::black, 0.35));
        painter.fillPath(Circle({10.5, 10.5}, 9), Palette::AccentLight);
        painter.fillPath(Circle({11, 11}, 8.2), Palette::Accent);
        if (on) {
            painter.fillPath(Circle({11, 11}, 4.5), middle);
            painter.fillPath(Circle({10, 10}, 1.5), Mix(middle, Qt::white, 0.6));
        }
    });
}

/// A sunken panel in the band's colour, the place of a tip or a list.
void PaintWell(QPainter& painter, const QRectF& rect)
{
    PaintBevel(painter, rect, Band, true);
}

/// A small banner with a star and lines of text, as the wizard makes them.
void PaintBannerCard(QPainter& painter, const QRectF& rect, const QColor& fill)
{
    // The layout scales with the height: the star takes a square at the left and the bars the
    // rest, up to 0.3 heights from the right edge. The second bar is 3 units shorter, so the card
    // must be wider than 1.8 heights or that bar has no width left. A card of 110 by 34 gets bars
    // of about 66 and 49.
    PaintBevel(painter, rect, fill);
    const double unit = rect.height() / 6;
    QPainterPath star;
    const QPointF centre = rect.topLeft() + QPointF(rect.height() / 2, rect.height() / 2);
    QList<QPointF> corners;
    // Ten corners, 36 degrees apart, alternate between the outer and the inner radius. The first
    // is at 90 degrees, which fromPolar places straight up.
    for (int i = 0; i < 10; ++i)
        corners.append(centre + QLineF::fromPolar(i % 2 == 0 ? 2.2 * unit : unit, 90 + 36.0 * i).p2());
    painter.fillPath(Polygon(corners), Amber);
    for (int line = 0; line < 2; ++line)
        painter.fillPath(RoundedRect(QRectF(rect.left() + rect.height(), rect.top() + (1.6 + 1.8 * line) * unit,
                                            rect.width() - rect.height() * 1.3 - line * unit * 3, unit),
                                     unit / 2),
                         Palette::White);
}

QImage PaintStartupImage()
{
    return PaintPicture({123, 174}, Body, [](QPainter& painter) {
        PaintBannerCard(painter, {6, 14, 110, 34}, Palette::Accent);
        PaintBannerCard(painter, {14, 62, 100, 30}, Mix(Palette::Accent, Band, 0.5));
        // The cards step inwards, get lower and fade towards the band's colour from top to bottom.
        PaintBannerCard(painter, {22, 106, 90, 26}, Band);
        painter.strokePath(Polyline({{60, 146}, {60, 168}}), RoundPen(Amber, 3));
        painter.strokePath(Polyline({{49, 157}, {71, 157}}), RoundPen(Amber, 3));
    });
}

QImage PaintQuestionImage()
{
    return PaintPicture({241, 174}, Body, [](QPainter& painter) {
        PaintBannerCard(painter, {20, 110, 200, 50}, Palette::Accent);
        QPainterPath hook({96, 40});
        hook.cubicTo({96, 10}, {146, 10}, {146, 40});
        hook.cubicTo({146, 60}, {121, 60}, {121, 80});
        // The same path is stroked twice: 14 wide in the dark colour, then 10 wide in amber, which
        // leaves a dark border of 2 on both sides.
        painter.strokePath(hook, RoundPen(Deep, 14));
        painter.strokePath(hook, RoundPen(Amber, 10));
        painter.fillPath(Circle({121, 97}, 7), Amber);
    });
}

QImage PaintWelcomePicture()
{
    return PaintPicture({499, 265}, Body, [](QPainter& painter) {
        PaintWell(painter, {24, 16, 451, 236});
        // A wand that conjures banners.
        painter.strokePath(Polyline({{70, 220}, {170, 120}}), RoundPen(Deep, 8));
        // The narrower white stroke leaves 2 pixels of the dark one on each side as an outline.
        painter.strokePath(Polyline({{70, 220}, {170, 120}}), RoundPen(Palette::White, 4));
        for (int ray = 0; ray < 8; ++ray) {
            // A line of length 1, so its end point is a direction; the ray runs from 10 to 22
            // pixels out. The centre (178, 112) continues the wand's diagonal 8 pixels beyond its
            // tip.
            const QLineF line = QLineF::fromPolar(1, 45.0 * ray);
            painter.strokePath(Polyline({QPointF(178, 112) + line.p2() * 10, QPointF(178, 112) + line.p2() * 22}),
                               RoundPen(Amber, 3));
        }
        PaintBannerCard(painter, {220, 46, 220, 46}, Palette::Accent);
        PaintBannerCard(painter, {250, 112, 190, 40}, Mix(Palette::Accent, Band, 0.4));
        PaintBannerCard(painter, {280, 172, 160, 34}, Mix(Palette::Accent, Band, 0.7));
    });
}

QImage PaintInfoArea()
{
    return PaintPicture({240, 86}, Body, [](QPainter& painter) { PaintWell(painter, {0, 0, 240, 86}); });
}

QImage PaintChooseTemplate()
{
    return PaintPicture({499, 280}, Body, [](QPainter& painter) {
        PaintWell(painter, {31, 19, 182, 185});  // the list
        PaintWell(painter, {263, 18, 226, 166}); // the description
        PaintWell(painter, {15, 203, 480, 72});  // the picture
    });
}

// Nothing else here refers to this object, yet it is needed: its constructor receives the lambda
// through which the pictures leave this file. The names are keys with single backslashes once the
// escapes are read.
const TArtArea Area([](TArtSet& art) {
    art.Add("StdWin\\BackWizard", PaintPicture({8, 8}, Body, [](QPainter&) {}));
    art.Add("StdWin\\Wizard\\WizardTopCurve", PaintWizardTopCurve());
    art.Add("StdWin\\Startup\\WizardTopCurve", PaintWizardTopCurve());
    art.Add("StdWin\\Wizard\\StartupBottomCurve", PaintBottomCurve({180, CurveHeight}, BandTop, Body, Band));
    art.Add("StdWin\\Wizard\\WizardBottomCurve", PaintBottomCurve({237, CurveHeight}, BandTop, Body, Band));
    AddWizardButton(art, "StdWin\\Wizard\\WizardCancel", {67, 33});
    AddWizardButton(art, "StdWin\\Wizard\\WizardNext", {70, 33});
    AddWizardButton(art, "StdWin\\Wizard\\WizardPrevious", {58, 33});
    // An unlit button never uses the middle's colour, so the amber has no effect here.
    art.Add("StdWin\\StartUp\\PurpleRadioOff", PaintRadio(Amber, false));
    art.Add("StdWin\\StartUp\\PurpleRadioOn", PaintRadio(Amber, true));
    art.Add("StdWin\\Wizard\\NewRadioButtC", PaintRadio(QColor(0xAE, 0xFD, 0x04), true));
    art.Add("StdWin\\StartUp\\StartupImage", PaintStartupImage());
    art.Add("StdWin\\Wizard\\WizardQuestionImage", PaintQuestionImage());
    art.Add("StdWin\\Wizard\\WizardTextBullet", PaintPicture({18, 14}, Body, [](QPainter& painter) {
                painter.fillPath(Polygon({{5, 2}, {14, 7}, {5, 12}}), Amber);
            }));
    art.Add("StdWin\\Wizard\\WizardInfoArea", PaintInfoArea());
    art.Add("StdWin\\Wizard\\WizardStartup", PaintWelcomePicture());
    art.Add("StdWin\\Wizard\\WizardChooseTemplate", PaintChooseTemplate());
});

} // namespace
