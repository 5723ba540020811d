/*
 * Checks the commands behind the property panel and menus, the stage size, the cast strip and the
 * main window's keys, all against one card. A command acts on the selected item or the current
 * stage, may leave an undo entry and may write the value to the settings that new items and scenes
 * start from. The tests therefore select, empty the undo list, run the command, and compare both
 * the entries and the resulting value. Many tables run in order on the same items, so a row often
 * builds on the state left by the one before; moving or removing a row can break later ones.
 */
#include "editor/PropertyCommands.h"
#include "document/ItemObjects.h"
#include "editor/CastTiles.h"
#include "editor/Keyboard.h"
#include "foundation/DataLists.h"
#include "foundation/Files.h"
#include "foundation/WorkFolder.h"
#include "tests/editor/EditorTest.h"

#include <QPainter>

namespace {

const TPointList Bend = {{0, 0}, {60, 0}, {120, 30}};

class PropertyCommands : public TEditorTest {
protected:
    // The base class is constructed before this member, so the card exists when the commands take
    // it.
    TPropertyCommands Commands{Card};
};

// Text that is not a whole number gives the default, so "2.5" becomes 18 and not 2, while a number
// out of range goes to the nearer limit: 250 becomes 200 and -7 becomes 1. Spaces around the
// number are ignored. The second function is more lenient and reads the digits up to the first
// other character, giving 0 when there are none.
TEST_F(PropertyCommands, TypedTextIsReadWithItsDefaultAndLimits)
{
    const struct {
        const char* Text;
        int Expected;
    } cases[] = {{"250", 200}, {"25", 25}, {"", 18}, {"2.5", 18}, {"abc", 18}, {"0", 1}, {"-7", 1}, {" 40 ", 40}};
    for (const auto& c : cases)
        EXPECT_EQ(TypedValue(c.Text, 18, 1, 200), c.Expected) << c.Text;
    EXPECT_EQ(LeadingNumber(" 234px"), 234);
    EXPECT_EQ(LeadingNumber("px"), 0);
}

// The flag true stands for the panel, where setting a value again leaves no entry; false stands
// for the menu, where even the same value leaves one. Font size and alignment have no flag and
// leave an entry per call. The expected delays fit 21 minus the given tempo: 7 is stored as 14,
// and an effect tempo of 18 as 3.
TEST_F(PropertyCommands, EachChangeTakesItsUndoEntryOrNoneAsItsControlWants)
{
    // Both items live through the whole table. The last row relies on this: the text must still
    // have size 30 from an earlier row, because a font size set while the animation is selected
    // changes nothing.
    TItemBase* anim = Place(MakeAnim("walk", 4, Bend));
    TItemBase* text = Place(MakeText({"Hi"}, Bend));
    const struct {
        const char* What;
        TItemBase* Selected;
        std::function<void()> Change;
        std::vector<TUndoAction> Undo;
        // A function and not a value, since it has to look at the item after the change has run.
        std::function<bool()> Applied;
    } cases[] = {
        {"a new tempo",
         anim,
         [&] { Commands.SetAnimTempo(7, true); },
         {ChangeTempo},
         [&] { return AnimOf(anim).Tempo == 14; }},
        {"the same tempo from the panel",
         anim,
         [&] { Commands.SetAnimTempo(7, true); },
         {},
         [&] { return AnimOf(anim).Tempo == 14; }},
        {"the same tempo from the menu",
         anim,
         [&] { Commands.SetAnimTempo(7, false); },
         {ChangeTempo},
         [&] { return AnimOf(anim).Tempo == 14; }},
        {"endless loops",
         anim,
         [&] { Commands.SetAnimLoop(true); },
         {ChangeAnimLoop},
         [&] { return AnimOf(anim).AnimTempoLoop == 0 && Settings::AnimLoop == 0; }},
        {"a speed, twice from the panel",
         anim,
         [&] { Commands.SetSpeed(20, true), Commands.SetSpeed(20, true); },
         {ChangeSpeed},
         [&] { return anim->Speed == 20 && Settings::PathSpeed == 20; }},
        {"the same size twice",
         text,
         [&] { Commands.SetFontSize(30), Commands.SetFontSize(30); },
         {ChangeSize, ChangeSize},
         [&] { return TextOf(text).Font.Size == 30; }},
        {"a spacing",
         text,
         [&] { Commands.SetSpacing(4); },
         {ChangeSpacing},
         [&] { return TextOf(text).Spacing == 4; }},
        {"bold italic",
         text,
         [&] { Commands.SetTextStyle(fsBold | fsItalic); },
         {ChangeFontStyle},
         [&] { return TextOf(text).Font.Style == (fsBold | fsItalic); }},
        {"the alignment, round once",
         text,
         [&] { Commands.AdvanceTextAlign(), Commands.AdvanceTextAlign(); },
         {ChangeAlign, ChangeAlign},
         [&] { return TextOf(text).TextAlign == taCenter; }},
        {"the last font of the list",
         text,
         [&] { Commands.SetFont(static_cast<int>(FontList.size()) - 1); },
         {ChangeFont},
         [&] { return TextOf(text).Font.Name == FontList.back().FontName; }},
        {"a colour",
         text,
         [&] { Commands.ChangeSelectionColor(); },
         {ChangeColor},
         [&] { return TextOf(text).Font.Color == clBlue; }},
        {"an effect tempo",
         text,
         [&] { Commands.SetEffectTempo(18, true), Commands.SetEffectTempo(18, true); },
         {ChangeEffectTempo},
         [&] { return TextOf(text).EffectDelay == 3; }},
        {"the effects from the panel",
         text,
         [&] { Commands.SetEffectsEnabled(true), Commands.SetEffect(1, true); },
         {},
         [&] { return TextOf(text).EffectsEnabled && TextOf(text).Effects == TeTolaat; }},
        {"the last effect off from the menu",
         text,
         [&] { Commands.ToggleEffect(1); },
         {ChangeEffect},
         [&] { return !TextOf(text).EffectsEnabled && !TextOf(text).Effects; }},
        {"an effect on from the menu",
         text,
         [&] { Commands.ToggleEffect(4); },
         {ChangeEffect},
         [&] { return TextOf(text).EffectsEnabled && TextOf(text).Effects == teShrink; }},
        {"a text's size while an animation is selected",
         anim,
         [&] { Commands.SetFontSize(40); },
         {},
         [&] { return TextOf(text).Font.Size == 30; }},
    };
    for (const auto& c : cases) {
        Select(c.Selected);
        // Drops what is in the list so far, so the next call returns only the entries of this
        // row's change.
        TakeUndo();
        c.Change();
        EXPECT_EQ(TakeUndo(), c.Undo) << c.What;
        EXPECT_TRUE(c.Applied()) << c.What;
    }
}

TEST_F(PropertyCommands, TheStageTakesItsChangesAndTheirUndoEntries)
{
    TStage& stage = *Card.CurStage;
    Commands.ChangeBorderColor(); // Not while the border is hidden.
    Commands.SetBorderVisible(true);
    EXPECT_THAT(TakeUndo(), IsEmpty());
    Commands.ChangeBorderColor();
    // Sets the width the stage already has, which leaves no entry: the five calls from the border
    // colour on give four entries. Showing the border left none either.
    Commands.SetBorderWidth(stage.BorderWidth);
    Commands.SetBorderWidth(7);
    Commands.ChangeBackgroundColor();
    Commands.SetTileStyle(false);
    EXPECT_THAT(TakeUndo(), ElementsAre(ChangeBorder, ChangeBorder, ChangeColor, ChangeBackgrdStyle));
    EXPECT_EQ(stage.BorderColor, clBlue);
    EXPECT_EQ(stage.BorderWidth, 7);
    EXPECT_EQ(stage.Color, clBlue);
    EXPECT_EQ(stage.TileStyle, tsBackground);

    // What was set is what the next scene starts with.
    Card.NewScene(false);
    // The new scene is now the current one, so its stage must be fetched again; the reference
    // above still means the first scene's.
    const TStage& next = *Card.CurStage;
    EXPECT_TRUE(next.BorderVisible);
    EXPECT_EQ(next.BorderColor, clBlue);
    EXPECT_EQ(next.BorderWidth, 7);
    EXPECT_EQ(next.Color, clBlue);
    EXPECT_EQ(next.TileStyle, tsBackground);
}

// Changes are made to placed items, then fresh items are created and looked at. Tempo 3 is stored
// as 18, and loops switched off as a loop count of 1, where endless is 0.
TEST_F(PropertyCommands, ItemChangesBecomeTheDefaultsOfNewItems)
{
    Select(Place(MakeAnim("walk", 4, Bend)));
    Commands.SetAnimTempo(3, false);
    Commands.SetAnimLoop(false);
    Select(Place(MakeText({"Hi"})));
    Commands.SetFontSize(36);
    Commands.SetSpacing(5);
    Commands.SetTextAlign(taRightJustify);

    // Created directly and not through the Make helpers, so its values can only be the defaults.
    const auto anim = NewItem<TItemAnim>(Card.CurScene);
    EXPECT_EQ(AnimOf(anim.get()).Tempo, 18);
    EXPECT_EQ(AnimOf(anim.get()).AnimTempoLoop, 1);
    const auto text = NewItem<TItemText>(Card.CurScene);
    EXPECT_EQ(TextOf(text.get()).Font.Size, 36);
    EXPECT_EQ(TextOf(text.get()).Spacing, 5);
    EXPECT_EQ(TextOf(text.get()).TextAlign, taRightJustify);
}

// Each row starts from the size the previous one left. From 10 by 60, a proportional width of 800
// would need a height of 4800, which is cut to 600; from 800 by 600, a height of 300 halves the
// width to 400. Typing 900 for a height that is already 600 changes nothing after clamping, so it
// leaves no entry. Neither side goes below 10.
TEST_F(PropertyCommands, TheStageSizeIsClampedAndKeepsItsProportionsWhenAsked)
{
    const struct {
        bool Proportional;
        // True when the typed number is the width, false when it is the height.
        bool Width;
        int Typed;
        QSize Expected;
        std::vector<TUndoAction> Undo;
    } cases[] = {
        {true, true, 234, {234, 60}, {CardSize}}, {true, true, 234, {234, 60}, {}},
        {false, true, 5, {10, 60}, {CardSize}},   {true, true, 800, {800, 600}, {CardSize}},
        {false, false, 900, {800, 600}, {}},      {true, false, 300, {400, 300}, {CardSize}},
        {false, false, 3, {400, 10}, {CardSize}},
    };
    for (const auto& c : cases) {
        Commands.Proportional = c.Proportional;
        // The other side is passed in as currently shown; it stays as it is unless proportions are
        // kept or a limit applies.
        const QSize shown(Card.GetStageWidth(), Card.GetStageHeight());
        const QSize applied = c.Width ? Commands.ApplyStageWidth(c.Typed, shown.height())
                                      : Commands.ApplyStageHeight(c.Typed, shown.width());
        EXPECT_EQ(applied, c.Expected) << c.Typed;
        EXPECT_EQ(QSize(Card.GetStageWidth(), Card.GetStageHeight()), c.Expected) << c.Typed;
        // The settings must follow the clamped size, not the typed one.
        EXPECT_EQ(QSize(Settings::StageWidth, Settings::StageHeight), c.Expected) << c.Typed;
        EXPECT_EQ(TakeUndo(), c.Undo) << c.Typed;
    }
}

TEST_F(PropertyCommands, APresetIsChosenAndMatchedByItsWholeName)
{
    // Entries hold a name, a width and a height. "Banner" is also the end of three other names,
    // two of them earlier in the list, so a search by part of the name would pick the wrong size.
    StageSizes = {"Full Banner;468;60", "Half Banner;234;60", "Banner;300;50", "Custom Banner;;", "Button;120;90"};
    Commands.Proportional = true; // A preset gives both sides.
    Commands.ChooseStageSize("Banner");
    EXPECT_EQ(QSize(Card.GetStageWidth(), Card.GetStageHeight()), QSize(300, 50));
    // Neither call may change the stage: the custom entry has no sides to apply, and "Full" is
    // only the beginning of a name.
    Commands.ChooseStageSize("Custom Banner");
    Commands.ChooseStageSize("Full");
    EXPECT_EQ(QSize(Card.GetStageWidth(), Card.GetStageHeight()), QSize(300, 50));

    EXPECT_EQ(MatchStageSize(234, 60), 1);
    EXPECT_EQ(MatchStageSize(301, 50), 3) << "a size of no preset is a custom one";
    // Four entries remain, so index 3 is now "Button", the last one, and no longer the custom
    // entry.
    StageSizes.removeAt(3);
    EXPECT_EQ(MatchStageSize(301, 50), 3) << "without a custom entry, the last one";
}

// The cast strip's pages and tiles.

TEST_F(PropertyCommands, TheCastPagesByItsTileCount)
{
    // Tile 0 is the background and the items follow from 1, so a page of seven tiles starts with
    // the background and six items. Fit has to come first, since it sets the tile count that the
    // steps move by.
    TCastPaging paging;
    EXPECT_EQ(paging.Fit(660, 24, 48), 7);
    EXPECT_TRUE(paging.LeftDimmed());
    EXPECT_TRUE(paging.RightDimmed(6)) << "items 1 to 6 fit on the first page";
    EXPECT_FALSE(paging.RightDimmed(7));
    paging.Step(1, 20);
    EXPECT_EQ(paging.First(), 7);
    paging.Step(1, 20);
    paging.Step(1, 20);
    EXPECT_EQ(paging.First(), 21);
    paging.Step(1, 20);
    EXPECT_EQ(paging.First(), 21) << "past the last item it stays";
    // Three steps lead from 21 back to 0, and the fourth stays there.
    paging.Step(-1, 20);
    paging.Step(-1, 20);
    paging.Step(-1, 20);
    paging.Step(-1, 20);
    EXPECT_EQ(paging.First(), 0);

    // Selecting an item of another page shows that page, which starts at a multiple of the tile count.
    std::vector<TItemBase*> items;
    for (int i = 0; i < 20; ++i)
        items.push_back(Place(MakeImage()));
    // This is the sixteenth item, tile 16, on the page of tiles 14 to 20. The item selected next
    // is tile 19 on the same page, so nothing scrolls and the result is false.
    Select(items[15]);
    EXPECT_TRUE(paging.ScrollCast(Card, true, 0));
    EXPECT_EQ(paging.First(), 14);
    Select(items[18]);
    EXPECT_FALSE(paging.ScrollCast(Card, true, 0)) << "already shown";
    Card.Deselect();
    // With no item selected, the background part stands for tile 0, which brings back the first
    // page.
    Card.SelPart = spBackground;
    EXPECT_TRUE(paging.ScrollCast(Card, false, 0));
    EXPECT_EQ(paging.First(), 0);
}

TEST_F(PropertyCommands, ATileShowsTheThumbnailUnscaledWhenItFitsAndScaledOtherwise)
{
    const TCastPictures pictures{SolidPicture(80, 76, Qt::white), SolidPicture(80, 60, Qt::lightGray),
                                 SolidPicture(80, 60, Qt::yellow)};
    const struct {
        // The picture's own size. At 40 by 20 it is drawn as it is, centred; at 81 by 60, one
        // pixel too wide, it is shrunk to 75 by 55.
        QSize Size;
        QRect Drawn; ///< In the tile.
    } cases[] = {
        {{80, 60}, {2, 2, 76, 56}}, // The tile's cell keeps 76 by 56 of it.
        {{40, 20}, {21, 21, 40, 20}},
        {{81, 60}, {3, 3, 75, 55}},
        {{30, 120}, {35, 3, 12, 55}},
    };
    for (const auto& c : cases) {
        // A name of its own for every size keeps one row's picture apart from another's.
        const QString name = QString("red%1x%2").arg(c.Size.width()).arg(c.Size.height());
        WriteFileBytes(WorkDir + "Image/" + name + ".bmp",
                       EncodeBmp(SolidPicture(c.Size.width(), c.Size.height(), Qt::red)));
        TItemBase* item = Place(MakeImage(name));
        // The item just placed is the last, and as tile 0 is the background, its tile number
        // equals the item count.
        const QImage tile = PaintCastTile(Card, Card.GetItemCount(), pictures);
        // Grows from an empty rectangle to the bounds of all red pixels. Only the upper 60 rows
        // are searched, because the label lies below them.
        QRect red;
        for (int y = 0; y < 60; ++y) {
            for (int x = 0; x < 80; ++x) {
                if (tile.pixelColor(x, y) == Qt::red)
                    red |= QRect(x, y, 1, 1);
            }
        }
        EXPECT_EQ(red, c.Drawn) << c.Size.width() << "x" << c.Size.height();
        EXPECT_EQ(tile.pixelColor(0, 0), QColor(Qt::lightGray)) << "the tile's own background";
        // Removed so that the next row's item is again the last one and alone in the card.
        Card.DeleteItem(item);
    }
}

TEST_F(PropertyCommands, ALabelTooLongForItsTileEndsInAnEllipsisAndTheNameStays)
{
    const TCastPictures pictures{SolidPicture(80, 76, Qt::white), SolidPicture(80, 60, Qt::lightGray),
                                 SolidPicture(80, 60, Qt::yellow)};
    const struct {
        QString Name;
        bool Elided;
    } cases[] = {{"Ball", false}, {"Bouncing Ball", true}, {"BouncingBallBouncingBall", true}};
    for (const auto& c : cases) {
        TItemBase* item = Place(MakeImage());
        // Only the name differs between the rows, and it is what the label shows. It is compared
        // again at the end, because shortening the label must not shorten the name.
        item->Name = c.Name;
        const QImage tile = PaintCastTile(Card, Card.GetItemCount(), pictures);
        // The label's ink: the columns it covers, and the rows it covers in each.
        std::map<int, std::set<int>> ink;
        for (int y = 60; y < tile.height(); ++y) {
            for (int x = 0; x < tile.width(); ++x) {
                // Ink is whatever differs from a pixel at the label's left edge, which is taken as
                // its background.
                if (tile.pixelColor(x, y) != tile.pixelColor(1, 61))
                    ink[x].insert(y);
            }
        }
        ASSERT_FALSE(ink.empty()) << c.Name.toStdString();
        EXPECT_LT(ink.rbegin()->first, 78) << c.Name.toStdString() << " stays in its tile";
        // An ellipsis is a row of dots: its last columns hold ink in a row or two, where a letter has strokes.
        std::set<int> lastRows;
        // Looks at the last three columns that hold ink. The final letter of "Ball" is a tall
        // stroke and covers many rows, while the dots of an ellipsis cover no more than two.
        for (auto column = ink.rbegin(); column != std::next(ink.rbegin(), 3); ++column)
            lastRows.insert(column->second.begin(), column->second.end());
        EXPECT_EQ(lastRows.size() <= 2, c.Elided) << c.Name.toStdString();
        EXPECT_EQ(item->Name, c.Name);
        SaveScreenshot(tile, "cast-tile");
        Card.DeleteItem(item);
    }
}

// The main window's keys.

TEST_F(PropertyCommands, EachKeyRunsItsCommand)
{
    // The rows form one session: each key finds the selection, frame, scene and items left by the
    // keys before it. The arrows show the step sizes on the first item: 1 plain, 5 with Ctrl, 10
    // with Shift and 20 with both, so its x goes from 100 to 101, 106 and then 86. Tab goes from
    // the first item to the last, then to the background with no item selected, and Shift+Tab goes
    // back.
    TKeyboard keyboard(Card, Playback);
    TItemBase* first = Place(MakeImage("box", {{100, 50}}));
    TItemBase* last = Place(MakeImage("box", {{200, 50}}));
    // The first scene stays current when scenes are added this way, so PageDown later leads to
    // scene 1 and End to scene 2.
    Card.AddScene(false);
    Card.AddScene(false);
    const auto sceneIs = [this](int index) { return [this, index] { return Card.CurSceneIndex() == index; }; };
    // Returns a check to be run after the key, so it reads the item's first control point at that
    // time.
    const auto at = [](TItemBase* item, QPoint point) {
        return [item, point] { return QPoint(item->ControlPoints.front()) == point; };
    };

    const struct {
        const char* What;
        // Selects the handler: true sends the key to KeyDown, false to KeyUp.
        bool Down;
        int Key;
        Qt::KeyboardModifiers Modifiers;
        std::function<void()> SetUp;
        std::function<bool()> Done;
        // Rows that list nothing here expect the key to add no entry, such as changing frames,
        // copying or playing.
        std::vector<TUndoAction> Undo = {};
    } cases[] = {
        {"Right", true, Qt::Key_Right, {}, [&] { Select(first); }, at(first, {101, 50}), {MoveItem}},
        {"Ctrl+Right", true, Qt::Key_Right, Qt::ControlModifier, {}, at(first, {106, 50}), {MoveItem}},
        {"Shift+Up", true, Qt::Key_Up, Qt::ShiftModifier, {}, at(first, {106, 40}), {MoveItem}},
        {"Ctrl+Shift+Left",
         true,
         Qt::Key_Left,
         Qt::ControlModifier | Qt::ShiftModifier,
         {},
         at(first, {86, 40}),
         {MoveItem}},
        {"Enter", true, Qt::Key_Return, {}, {}, [&] { return Dialogs->Opened == QStringList("media"); }, {ChangeItem}},
        {"pad plus", true, Qt::Key_Plus, Qt::KeypadModifier, {}, [&] { return Card.CurFrame == 1; }},
        {"Ctrl+=", true, Qt::Key_Equal, Qt::ControlModifier, {}, [&] { return Card.CurFrame == 2; }},
        {"Ctrl+minus", true, Qt::Key_Minus, Qt::ControlModifier, {}, [&] { return Card.CurFrame == 1; }},
        {"pad minus", true, Qt::Key_Minus, Qt::KeypadModifier, {}, [&] { return Card.CurFrame == 0; }},
        {"pad minus at frame 0", true, Qt::Key_Minus, Qt::KeypadModifier, {}, [&] { return Card.CurFrame == 0; }},
        {"Tab", false, Qt::Key_Tab, {}, {}, [&] { return Card.SelItem == last; }},
        {"Tab after the last",
         false,
         Qt::Key_Tab,
         {},
         {},
         [&] { return !Card.SelItem && Card.SelPart == spBackground; }},
        {"Shift+Tab", false, Qt::Key_Backtab, Qt::ShiftModifier, {}, [&] { return Card.SelItem == last; }},
        {"Ctrl+Insert", false, Qt::Key_Insert, Qt::ControlModifier, {}, [&] { return Card.CanPaste(); }},
        {"Shift+Insert",
         false,
         Qt::Key_Insert,
         Qt::ShiftModifier,
         {},
         [&] { return Card.GetItemCount() == 3; },
         {PasteItem}},
        {"Shift+Delete",
         false,
         Qt::Key_Delete,
         Qt::ShiftModifier,
         {},
         [&] { return Card.GetItemCount() == 2; },
         {CutItem}},
        {"Alt+Backspace", false, Qt::Key_Backspace, Qt::AltModifier, {}, [&] { return Card.GetItemCount() == 3; }},
        {"PageDown", false, Qt::Key_PageDown, {}, {}, sceneIs(1)},
        {"End", false, Qt::Key_End, {}, {}, sceneIs(2)},
        {"End on the last scene", false, Qt::Key_End, {}, {}, sceneIs(2)},
        {"PageDown on the last scene", false, Qt::Key_PageDown, {}, {}, sceneIs(2)},
        {"PageUp", false, Qt::Key_PageUp, {}, {}, sceneIs(1)},
        {"Tab with nothing selected",
         false,
         Qt::Key_Tab,
         {},
         [&] { Card.SelPart = spPicture; },
         [&] { return !Card.SelItem; }},
        {"Space", true, Qt::Key_Space, {}, {}, [&] { return Playback.Playing == TPlayback::Banner; }},
        {"an arrow while playing", true, Qt::Key_Down, {}, [&] { Card.SelectItem(nullptr); }, [] { return true; }},
        {"Space while playing", true, Qt::Key_Space, {}, {}, [&] { return Card.EditMode == emEditing; }},
    };
    // Clears the list once before the table; within it entries pile up, because Alt+Backspace
    // needs the cut's entry to undo.
    TakeUndo();
    for (const auto& c : cases) {
        if (c.SetUp)
            c.SetUp();
        Dialogs->Opened.clear();
        const size_t before = Card.UndoList.Actions().size();
        c.Down ? keyboard.KeyDown(c.Key, c.Modifiers) : keyboard.KeyUp(c.Key, c.Modifiers);
        EXPECT_TRUE(c.Done()) << c.What;
        const std::vector<TUndoAction> after = Card.UndoList.Actions();
        // Undoing makes the list shorter than it was before the key, and without the minimum the
        // range would start past its end. The row then counts as having added nothing.
        const std::vector<TUndoAction> added(after.begin() + std::min(before, after.size()), after.end());
        EXPECT_EQ(added, c.Undo) << c.What;
    }
}

// A false result means the key was not used. The first two keys fail for lack of anything to undo
// or paste, the others because of the edit mode.
TEST_F(PropertyCommands, KeysDoNothingWhileAPathIsDrawnAndUndoNothingWithoutEntries)
{
    TKeyboard keyboard(Card, Playback);
    EXPECT_FALSE(keyboard.KeyUp(Qt::Key_Backspace, Qt::AltModifier));
    EXPECT_FALSE(keyboard.KeyUp(Qt::Key_Insert, Qt::ShiftModifier)) << "the clipboard is empty";
    // With an item selected, Right and Tab would have something to act on, so it is the path mode
    // that holds them back.
    Select(Place(MakeImage()));
    Card.SetEditMode(emPath);
    EXPECT_FALSE(keyboard.KeyDown(Qt::Key_Space, {}));
    EXPECT_FALSE(keyboard.KeyDown(Qt::Key_Right, {}));
    EXPECT_FALSE(keyboard.KeyUp(Qt::Key_Tab, {}));
    EXPECT_EQ(Playback.Playing, TPlayback::Nothing);
    EXPECT_THAT(TakeUndo(), IsEmpty());
}

} // namespace
