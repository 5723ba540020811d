/*
 * Calls the menu commands on the card directly, without a window, and checks both their effect and
 * the undo entries they leave. The selected item and the selected part together decide whether a
 * command acts, on what, and whether it opens a dialog. TakeUndo hands over the entries made since
 * its last call, so each check sees only the latest commands.
 */
#include "tests/editor/EditorTest.h"

namespace {

using MenuCommands = TEditorTest;

TEST_F(MenuCommands, CenterMovesThePathToTheStagesCentreAndAlwaysTakesItsEntry)
{
    TItemBase* item = Select(Place(MakeImage("box", StraightPath)));
    Card.CenterSelectedItem();
    // The first point goes to (234, 60), the middle of the 468 by 120 stage, and the others keep
    // their steps of 60.
    EXPECT_EQ(item->ControlPoints, TPointList({{234, 60}, {294, 60}, {354, 60}}));
    Card.CenterSelectedItem();
    EXPECT_EQ(item->ControlPoints.front(), PackedPoint(234, 60));
    EXPECT_THAT(TakeUndo(), ElementsAre(MoveItem, MoveItem));

    // Only the item's picture can be centred.
    Card.SelPart = spPathNode;
    Card.CenterSelectedItem();
    EXPECT_THAT(TakeUndo(), IsEmpty());
}

TEST_F(MenuCommands, ReplaceEditsTheItemOrTheBackgroundButNotAPathNode)
{
    TItemBase* item = Select(Place(MakeImage()));
    Card.SelPart = spPathNode;
    Card.ReplaceSelection();
    EXPECT_THAT(Dialogs->Opened, IsEmpty());

    Card.SelPart = spPathButton;
    Card.ReplaceSelection();
    // A path button stands for its item, so the command falls back to the item's picture.
    EXPECT_EQ(Card.SelPart, spPicture);
    EXPECT_EQ(Card.SelItem, item);
    Card.Deselect();
    Card.SelPart = spBackground;
    Card.ReplaceSelection();
    EXPECT_THAT(Dialogs->Opened, ElementsAre("media", "background"));
    EXPECT_EQ(Card.CurStage->ImageName, "ring");
    EXPECT_THAT(TakeUndo(), ElementsAre(ChangeItem, ChangeBackgrd));
}

TEST_F(MenuCommands, FlipLeavesTextsAlone)
{
    Select(Place(MakeText({"Hi"})));
    Card.FlipSelectedItem();
    EXPECT_THAT(TakeUndo(), IsEmpty());
    Select(Place(MakeAnim()));
    Card.FlipSelectedItem();
    Select(Place(MakeImage()));
    Card.FlipSelectedItem();
    EXPECT_THAT(TakeUndo(), ElementsAre(FlipAnim, FlipImage));
}

TEST_F(MenuCommands, TheTransparentColorChangesOnlyOnACardWithoutPictures)
{
    const TColor before = Settings::TransparentColor;
    int asked = 0;
    const auto choose = [&](TColor& color) {
        ++asked;
        color = 0x123456;
        return true;
    };
    // Counts the question and answers like a cancelled dialog.
    const auto keep = [&](TColor&) { return ++asked, false; };
    EXPECT_FALSE(Card.ChangeTransparentColor(keep));
    EXPECT_EQ(Settings::TransparentColor, before);
    EXPECT_TRUE(Card.ChangeTransparentColor(choose));
    EXPECT_EQ(Settings::TransparentColor, 0x123456u);
    EXPECT_THAT(Messages.Shown, IsEmpty());

    // The picture is put in the first scene and the command called from the empty second one, so a
    // look at the shown scene alone would not be enough.
    Card.NewScene(false);
    Card.GotoScene(0);
    Place(MakeImage());
    Card.GotoScene(1);
    EXPECT_FALSE(Card.ChangeTransparentColor(choose));
    // Still two: the refusal comes before the user is asked for a colour.
    EXPECT_EQ(asked, 2);
    EXPECT_THAT(Messages.Shown,
                ElementsAre("Warning: Transparent color can be modified only when there are no items on the stage"));
    // The setting is shared by the whole program, so later tests need the old value back.
    Settings::TransparentColor = before;
}

} // namespace
