/*
 * Drives a picture button with simulated mouse input in a real window and checks which face it
 * shows and which signals it sends. The fixture writes one plain-coloured picture for each state,
 * so a single pixel of the grabbed button tells its state. The signals are noted as words in a
 * list, which the tests take and empty as they go. The later tests cover handlers that interfere
 * with a click, missing faces, reloading and the place of the caption.
 */
#include "foundation/ui/Gadgets.h"

#include "foundation/Errors.h"
#include "foundation/Fonts.h"
#include "foundation/Settings.h"
#include "tests/support/Dialogs.h"
#include "tests/support/Fixtures.h"

#include <QPainter>

namespace {

// Both points are in the button's own coordinates. With a face of 60 by 40, the first is its
// centre; the second is beyond its edge but, with the button at (20, 20), still in the window of
// 200 by 200.
constexpr QPoint Inside(30, 20);
constexpr QPoint Outside(100, 80);
// Serves both ways: the constructor writes a file for each pair, and Face() turns a colour back
// into the name.
const std::pair<QString, QColor> FaceColors[] = {
    {"Face", Qt::white}, {"FaceR", Qt::yellow}, {"FaceC", Qt::cyan}, {"FaceD", Qt::gray}};

class BmpButton : public TProgramTest {
protected:
    BmpButton()
    {
        // Has to be set before SetFaces, which looks for the pictures written here.
        Settings::InterfaceDir = Root;
        for (const auto& [name, color] : FaceColors)
            WriteFile(name + ".bmp", EncodeBmp(SolidPicture(60, 40, color)));
        Button->SetFaces("Face");
        Button->move(20, 20);
        Window.resize(200, 200);
        Window.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Window));
        // The pointer is put outside before any signal is recorded, so that wherever it was
        // earlier adds no word to the list.
        MoveMouse(Button, Outside);

        Record(&TBmpButton::OnEnter, "enter");
        Record(&TBmpButton::OnLeave, "leave");
        Record(&TBmpButton::OnMouseDown, "down");
        Record(&TBmpButton::OnMouseUp, "up");
        Record(&TBmpButton::OnClick, "click");
        Record(&TBmpButton::OnDblClick, "double");
    }

    // A template because the signals differ in type. The lambda takes no arguments, and Qt lets a
    // slot ignore those that a signal carries.
    template <class TSignal>
    void Record(TSignal signal, const char* word)
    {
        QObject::connect(Button, signal, [this, word] { Events.append(word); });
    }

    // Empties the list as it returns it, so each check sees only what happened since the last one.
    QString TakeEvents() { return std::exchange(Events, {}).join(' '); }

    /// The name of the picture that the button shows.
    QString Face() const
    {
        // The corner pixel stays clear of a centred caption. A colour that is not in the table
        // comes back as text such as #ff00ff.
        const QColor shown = Button->grab().toImage().pixelColor(0, 0);
        for (const auto& [name, color] : FaceColors) {
            if (shown == color)
                return name;
        }
        return shown.name();
    }

    /// Where the button shows exactly that colour.
    QRect AreaOf(TColor color) const
    {
        const QImage picture = Button->grab().toImage();
        // Starts as a null rectangle and grows by each matching pixel, so a colour that does not
        // occur gives a null result.
        QRect area;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                if (picture.pixelColor(x, y) == ToQColor(color))
                    area |= QRect(x, y, 1, 1);
            }
        }
        return area;
    }

    QStringList Events;
    QWidget Window;
    // The window owns the button and deletes it. The window has to be declared first, as it is the
    // parent given here.
    TBmpButton* Button = new TBmpButton(&Window);
};

TEST_F(BmpButton, FollowsThePointerThroughAClick)
{
    EXPECT_EQ(Face(), "Face");
    MoveMouse(Button, Inside);
    EXPECT_EQ(Face(), "FaceR");
    PressMouse(Button, Inside);
    EXPECT_EQ(Face(), "FaceC");
    ReleaseMouse(Button, Inside);
    EXPECT_EQ(Face(), "FaceR");
    // The right button adds no word to the events checked below.
    Click(Button, Qt::RightButton);
    MoveMouse(Button, Outside);
    EXPECT_EQ(Face(), "Face");
    EXPECT_EQ(TakeEvents(), "enter down click up leave");
    EXPECT_FALSE(Button->hasFocus());
}

TEST_F(BmpButton, ClicksOnlyWhenReleasedInside)
{
    // While the button is held down, moves are reported even from outside, in the button's
    // coordinates.
    QPoint lastMove;
    QObject::connect(Button, &TBmpButton::OnMouseMove, [&](QPoint point) { lastMove = point; });
    PressMouse(Button, Inside);
    MoveMouse(Button, Outside);
    EXPECT_EQ(lastMove, Outside);
    MoveMouse(Button, Inside);
    ReleaseMouse(Button, Inside);
    // Going out and back with the mouse button held gives neither a leave nor a second enter.
    EXPECT_EQ(TakeEvents(), "enter down click up");

    PressMouse(Button, Inside);
    MoveMouse(Button, Outside);
    ReleaseMouse(Button, Outside);
    // Released outside, the press ends without a click, and the leave that was held back comes
    // after the up.
    EXPECT_EQ(TakeEvents(), "down up leave");
    EXPECT_EQ(Face(), "Face");
}

TEST_F(BmpButton, CountsAQuickSecondPress)
{
    MoveMouse(Button, Inside);
    // The event goes to the window, so the button's position is added: (20, 20) + (30, 20) = (50,
    // 40). The second press counts as a full click besides the double.
    QTest::mouseDClick(Window.windowHandle(), Qt::LeftButton, {}, Button->pos() + Inside);
    EXPECT_EQ(TakeEvents(), "enter down click up double down click up");
}

TEST_F(BmpButton, StaysDownOrTogglesByItsKind)
{
    // Each row gives the two settings and whether the button is down after the first and the
    // second click. With both set, the first click leaves it down and the second brings it up.
    const struct {
        bool StayDown, ClickBackUp, AfterFirst, AfterSecond;
    } kinds[] = {{false, false, false, false}, {true, false, true, true}, {true, true, true, false}};
    for (const auto& kind : kinds) {
        Button->SetStayDown(kind.StayDown);
        Button->ClickBackUp = kind.ClickBackUp;
        for (const bool expected : {kind.AfterFirst, kind.AfterSecond}) {
            Click(Button);
            // Without the move outside, the roll-over face would show instead of the plain one.
            MoveMouse(Button, Outside);
            EXPECT_EQ(Face(), expected ? "FaceC" : "Face") << kind.StayDown << kind.ClickBackUp;
        }
        // Ending the stay-down mode also lets the button up, so the next row starts afresh.
        Button->SetStayDown(false);
        EXPECT_FALSE(Button->Pressed());
    }
}

TEST_F(BmpButton, DimmedGivesOnlyItsHint)
{
    Button->HelpContext = 100;
    Button->SetDimmed(true);
    Record(&TBmpButton::OnHint, "hint");
    Click(Button);
    EXPECT_EQ(TakeEvents(), "hint");
    EXPECT_EQ(Face(), "FaceD");
    // A dimmed button answers with the number after its HelpContext, 100 + 1.
    EXPECT_EQ(Button->HintId(), 101);
}

TEST_F(BmpButton, RollsOverOnlyInItsRollRectangle)
{
    Button->RollLeft = 10;
    Button->RollRight = 20;
    Button->RollBottom = 40;
    // The right edge is exclusive: x = 20 is outside the rectangle and 19 inside. The enter signal
    // comes for the whole button, only the face waits for the rectangle.
    MoveMouse(Button, {20, 5});
    EXPECT_EQ(TakeEvents(), "enter");
    EXPECT_EQ(Face(), "Face");
    MoveMouse(Button, {19, 5});
    EXPECT_EQ(Face(), "FaceR");
}

TEST_F(BmpButton, PopUpHidesWhenLeft)
{
    Button->HideOnLeave = true;
    Click(Button);
    EXPECT_TRUE(Button->isVisible());
    MoveMouse(Button, Outside);
    EXPECT_FALSE(Button->isVisible());
}

TEST_F(BmpButton, IsNotLeftPressedByWhatItsHandlersDo)
{
    QDialog modal;
    modal.setModal(true);
    // Four things a handler may do in the middle of a click: hide the button, dim it, open a modal
    // window or throw. Each is tried on the press and on the click, which makes eight rounds.
    const std::function<void()> actions[] = {[&] { Button->hide(); }, [&] { Button->SetDimmed(true); },
                                             [&] { modal.show(); }, [] { throw EVorlanesError("failed"); }};
    for (const auto& action : actions) {
        for (const bool onPress : {true, false}) {
            // The connection belongs to this object and ends with it, so no action carries over to
            // the next round.
            QObject handler;
            if (onPress)
                QObject::connect(Button, &TBmpButton::OnMouseDown, &handler, action);
            else
                QObject::connect(Button, &TBmpButton::OnClick, &handler, action);
            Click(Button);
            EXPECT_FALSE(Button->Pressed());
            EXPECT_EQ(TakeEvents().count("down"), 1);

            // Takes back whatever the action did, so that the next round starts from a visible,
            // undimmed button.
            modal.hide();
            MoveMouse(Button, Outside);
            Button->show();
            Button->SetDimmed(false);
            EXPECT_EQ(Face(), "Face");
        }
    }
    // The throwing action runs once on the press and once on the click. Each exception ends as a
    // message and does not escape from the event.
    EXPECT_EQ(Messages.Shown, QStringList({"failed", "failed"}));
}

TEST_F(BmpButton, FallsBackOnTheFacesItHas)
{
    // The first two columns are the faces given, the rest those expected. With no pressed face,
    // the button takes the roll-over face, then the dimmed one, then the plain one.
    const struct {
        QString On, Dimmed, RollFace, PressedFace, DimmedFace;
    } cases[] = {
        {"", "", "Face", "Face", "Face"},
        {"FaceR", "FaceD", "FaceR", "FaceR", "FaceD"},
        {"", "FaceD", "Face", "FaceD", "FaceD"},
    };
    for (const auto& c : cases) {
        Button->BmpsOn = c.On;
        Button->BmpsDimmed = c.Dimmed;
        Button->BmpsPressed.clear();
        Button->LoadBitmaps();
        MoveMouse(Button, Inside);
        EXPECT_EQ(Face(), c.RollFace);
        Button->SetPressed(true);
        EXPECT_EQ(Face(), c.PressedFace);
        Button->SetDimmed(true);
        EXPECT_EQ(Face(), c.DimmedFace);
        // Dimming has also ended the press; otherwise the last row would begin with FaceD instead
        // of Face.
        Button->SetDimmed(false);
        MoveMouse(Button, Outside);
    }
}

TEST_F(BmpButton, TakesNewFacesAndTheirSizeOnlyWhenLoading)
{
    WriteFile("Other.bmp", EncodeBmp(SolidPicture(25, 15, Qt::magenta)));
    // A weak pointer only watches the picture. A shared one would keep it alive, and the last
    // check could not tell whether the button had let go of it.
    const std::weak_ptr<const QImage> oldFace = GetBitmapStream(Root, "Face", {});
    Button->BmpsOff = "Other";
    EXPECT_EQ(Face(), "Face");
    Button->LoadBitmaps();
    EXPECT_EQ(Face(), "#ff00ff");
    EXPECT_EQ(Button->size(), QSize(25, 15));
    EXPECT_TRUE(oldFace.expired());
}

TEST_F(BmpButton, DrawsItsCaptionInTheColourAndPlaceOfItsState)
{
    QFont font = InterfaceFont(20);
    // AreaOf counts only exact matches of a colour, and smoothed edges would blend it with the
    // face.
    font.setStyleStrategy(QFont::NoAntialias);
    Button->setFont(font);
    Button->SetCaption("H");
    Button->ColorPressed = clGreen;
    EXPECT_TRUE(AreaOf(Button->Color).isNull());

    Button->DrawCaption = true;
    const QRect centred = AreaOf(Button->Color);
    EXPECT_LE((centred.center() - Button->rect().center()).manhattanLength(), 2);

    Button->TextDX = -5;
    Button->TextDY = 2;
    Button->TextPressedDX = 1;
    Button->TextPressedDY = 3;
    MoveMouse(Button, Inside);
    EXPECT_EQ(AreaOf(Button->ColorRoll), centred.translated(-5, 2));
    Button->SetPressed(true);
    // The pressed offsets add to the normal ones: -5 + 1 = -4 and 2 + 3 = 5. The dimmed caption
    // below goes back to the normal offsets alone.
    EXPECT_EQ(AreaOf(Button->ColorPressed), centred.translated(-4, 5));
    Button->SetDimmed(true);
    EXPECT_EQ(AreaOf(Button->ColorDimmed), centred.translated(-5, 2));
}

TEST_F(BmpButton, KeepsItsCaptionInsideTheFaceOnAnotherCanvas)
{
    Button->DrawCaption = true;
    Button->SetCaption(QString(40, 'W'));
    QImage picture = SolidPicture(200, 100, Qt::black);
    QPainter canvas(&picture);
    Button->DrawTo(canvas, 70, 30);
    // Shows that the face was drawn at the given place, so the comparison below cannot pass on an
    // untouched picture.
    EXPECT_EQ(picture.pixelColor(70, 30), Qt::white);
    // Blackens just the 60 by 40 pixels of the face. Any part of the 40 letters drawn beyond it
    // would remain and make the pictures differ.
    canvas.fillRect(70, 30, 60, 40, Qt::black);
    canvas.end();
    EXPECT_TRUE(picture == SolidPicture(200, 100, Qt::black));
}

} // namespace
