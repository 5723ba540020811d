/*
 * Checks how items on the stage look and how they answer the mouse. Most cases set item fields by
 * hand and compare draw styles, rectangles and hits with tables of expected values. Buttons and
 * markers follow the item's position, the stage border and the timed events, so these are set
 * before LayoutTimeActions runs and the results are read. The last case paints a whole stage into
 * an image and reads pixels back.
 */
#include "document/ItemObjects.h"
#include "document/PlayLoop.h"
#include "foundation/Settings.h"
#include "tests/support/Cards.h"

#include <QPainter>

using ItemDrawing = TDocumentTest;

TEST_F(ItemDrawing, TheModeAndThePlayStateDecideHowAnItemIsDrawn)
{
    TItemBase* adder = Place(MakeImage());
    TItemBase* timed = Bring(At(adder, 5), MakeImage());
    TItemBase* clicked = Bring(OnClick(adder), MakeImage());
    // Selecting the adder brings a clicked item into the editor but not a timed one: compare "n-n"
    // with "--n" where the adder is selected. Being hidden on the stage gives "b-n", so the item
    // can still be seen while editing but not in play.
    const struct {
        TItemBase *Item, *Selected;
        bool OnStage, Visible, ShownAtFrame;
        const char* Looks; ///< Normal, blended or not at all: in the editor, in play, in the path editor.
    } cases[] = {
        {adder, nullptr, true, true, false, "nnn"},    {adder, nullptr, true, false, false, "b-n"},
        {timed, adder, false, false, false, "--n"},    {timed, timed, false, false, false, "b-n"},
        {timed, nullptr, false, false, true, "n-n"},   {clicked, nullptr, true, true, false, "-nn"},
        {clicked, adder, false, false, false, "n-n"},  {clicked, clicked, false, false, false, "n-n"},
        {clicked, nullptr, false, false, true, "n-n"},
    };
    for (const auto& c : cases) {
        // Each row sets the selection and all three flags afresh, so nothing carries over from the
        // row before.
        Card.SelItem = c.Selected;
        std::tie(c.Item->OnStage, c.Item->Visible, c.Item->ShownAtFrame) =
            std::tie(c.OnStage, c.Visible, c.ShownAtFrame);
        std::string looks;
        // One letter per mode, in the order of this list: a dash for no style at all, b for
        // dsFocus, n for any other style.
        for (const TDrawMode mode : {dmEditor, dmPlay, dmAlways})
            looks += !c.Item->DrawingStyle(mode) ? '-' : c.Item->DrawingStyle(mode) == dsFocus ? 'b' : 'n';
        EXPECT_EQ(looks, c.Looks) << "case " << &c - cases;
    }
}

TEST_F(ItemDrawing, TheSideButtonsStayOnTheStageAndOffPathMarkersFollowThem)
{
    // Item position and expected top left corner of its button column. The picture reaches 10
    // pixels each way, so at (100, 100) the column starts at x 111, just past the right edge 110,
    // and at the picture's top, 90. At x 385 it changes to the left side. At y 170 it moves up to
    // 140, so that its 60 pixels end at 200. The top is held back only by a visible border: y 5
    // gives -5, but y 16 gives 10 instead of 6.
    const std::pair<QPoint, QPoint> buttonsByPosition[] = {{{100, 100}, {111, 90}},
                                                           {{385, 100}, {356, 90}},
                                                           {{100, 5}, {111, -5}},
                                                           {{100, 170}, {111, 140}},
                                                           {{100, 16}, {111, 10}}};
    for (const auto& [position, buttons] : buttonsByPosition) {
        Card.CurStage->BorderVisible = position.y() == 16;
        Card.CurStage->BorderWidth = 10;
        // A single point and a path of only 12 pixels: in both, the events at 50 and 60 have no
        // place on the path and must line up under the buttons.
        for (const TPointList& path :
             {TPointList{position}, TPointList{position, position, position + QPoint(0, 12)}}) {
            TItemBase* item = SetEnds(Place(MakeImage("ring", path)), adtPath, 0);
            At(item, 50);
            At(item, 60);
            item->LayoutTimeActions();
            EXPECT_EQ(item->GetButtonsRect(), TRect::At(buttons, 20, 60));
            // The markers are centred on the 20 pixel wide column, the first 4 pixels below its 60
            // pixel height and the next 11 further down.
            EXPECT_EQ(item->TimedEvents[0]->Marker, buttons + QPoint(10, 64));
            EXPECT_EQ(item->TimedEvents[1]->Marker, buttons + QPoint(10, 75));
            EXPECT_EQ(item->OffPathCount, 2);
        }
    }
}

TEST_F(ItemDrawing, HitsGoToButtonsMarkersNodesThePictureAndTheCurveInThatOrder)
{
    TItemBase* item = SetEnds(Place(MakeImage("ring", {{0, 0}, {0, 120}, {0, 240}})), adtPath, 0);
    // Puts the nodes at (100, 20), (100, 140) and (100, 260). At 5 pixels a tick, the event at 24
    // falls on the middle node, while the one at 100 comes after the path's 48 ticks and gets an
    // off-path marker.
    item->MovePath({100, 20});
    At(item, 24);
    At(item, 100);
    item->Rewind(false);
    item->MoveToTime(8); // At (100, 60): the bounds are (90, 50, 110, 70).
    item->LayoutTimeActions();

    // The order of precedence shows where areas overlap: (104, 144) belongs to both the marker and
    // node 1, and the marker wins. Right edges are exclusive, as (110, 60) shows for the picture.
    // The number of a curve hit tells the place along it: samples lie 20 pixels apart, so y 100 is
    // sample 4. Five pixels beside the curve still hit, six do not.
    const std::pair<QPoint, std::optional<TItemHit>> cases[] = {
        {{111, 51}, TItemHit{spPathButton, 0}},
        {{129, 89}, TItemHit{spUserEventsButton, 0}},
        {{120, 109}, TItemHit{spTimedEventsButton, 0}},
        {{120, 70}, std::nullopt},
        {{130, 60}, std::nullopt},
        {{104, 144}, TItemHit{spPathMarker, 0}},
        {{121, 114}, TItemHit{spOffPathMarker, 1}},
        {{107, 140}, TItemHit{spPathNode, 1}},
        {{100, 13}, TItemHit{spPathNode, 0}},
        {{91, 60}, TItemHit{spPicture, 0}},
        {{100, 60}, std::nullopt}, // Transparent, although the curve runs here.
        {{110, 60}, std::nullopt},
        {{105, 100}, TItemHit{spPathCurve, 4}},
        {{106, 100}, std::nullopt},
    };
    for (const auto& [point, hit] : cases) {
        SCOPED_TRACE(testing::PrintToString(point));
        EXPECT_EQ(item->HitTest(true, point), hit);
        // With false as first argument only the picture can be hit; buttons, markers, nodes and
        // curve are ignored.
        EXPECT_EQ(item->HitTest(false, point), hit && hit->Part == spPicture ? hit : std::nullopt);
    }

    EXPECT_EQ(item->GetPathEndRect(), TRect::At({100, 260}, 16, 16));
    // An endless path has no time after its end, so the off-path marker must vanish. There is no
    // new LayoutTimeActions call in between, so HitTest itself has to reflect the change.
    item->RepeatCount = TItemBase::Endless;
    EXPECT_EQ(item->HitTest(true, {121, 114}), std::nullopt);
    Card.ShowTimedEvents = false;
    // With the timed events hidden, the node beneath the marker gets the hit.
    EXPECT_EQ(item->HitTest(true, {104, 144}), TItemHit({spPathNode, 1}));
}

TEST_F(ItemDrawing, AStageShowsItsItemsAndTheMarksOfTheSelectedOne)
{
    WriteLibraryMedia();
    Card.StageRect = {0, 0, 468, 120};
    Card.CurStage->SetImage(Card.Magazine(mkImage).MagazineFolder, "meadow");
    Place(MakeImage("apple", {{420, 80}}));
    Place(MakeAnim("bird", 6, {{340, 40}}));
    TItemBase* text = Place(MakeText({"Fresh apples"}, {{80, 40}, {160, 170}, {240, 70}, {260, 40}, {300, 100}}));
    Tint(At(text, 30), clBlack);
    RebuildFrame(Card, 0);

    QImage stage = SolidPicture(468, 120, Qt::white);
    QPainter canvas(&stage);
    Card.CurStage->Draw(canvas);
    // A deep copy taken before the items are painted, so that a change inside an item's bounds can
    // be put down to the item.
    const QImage background = stage.copy();
    for (const TItemBase* item : Card.CurItems())
        item->Draw(canvas, dmEditor);
    for (const TItemBase* item : Card.CurItems()) {
        const QRect bounds = item->GetBoundsRect().ToQRect();
        EXPECT_NE(stage.copy(bounds), background.copy(bounds)) << item->Name.toStdString();
    }
    text->DrawSelection(canvas);
    SaveScreenshot(stage, "stage-with-selection");

    const QPoint corner = text->GetBoundsRect().TopLeft();
    // The selection is drawn after the items, so its marks lie on top: a white corner with black
    // one pixel further in, and white at the middle node (240, 70).
    EXPECT_EQ(stage.pixelColor(corner), Qt::white);
    EXPECT_EQ(stage.pixelColor(corner + QPoint(1, 1)), Qt::black);
    EXPECT_EQ(stage.pixelColor(240, 70), Qt::white);
    EXPECT_EQ(stage.pixelColor(text->TimedEvents[0]->Marker), ToQColor(Settings::HighlightColor));

    // The item has a path and timed events, but no user events.
    QImage buttons = stage.copy();
    QPainter expected(&buttons);
    const TRect column = text->GetButtonsRect();
    // Paints the expected button pictures onto the copy again, 20 pixels per row. If the stage
    // already shows them in these places, this changes nothing and both images stay equal.
    for (const auto& [row, picture] : {std::pair(0, 2), {1, 4}, {2, 10}})
        ButtonImages->DrawFrame(expected, picture, column.Left, column.Top + 20 * row);
    EXPECT_EQ(stage, buttons);
}
