/*
 * Checks that undo and redo give back the whole state of the editor and not just the card. State
 * takes a comparable copy of it; the tests copy it before and after commands, go back and forth
 * through Card.UndoList and Card.RedoList, and compare. BuildCard supplies a card with several
 * kinds of item for the tests that need one. Further tests cover the depth of the list, its
 * captions, the pictures kept in memory and a damaged entry.
 */
#include "tests/editor/EditorTest.h"

#include "foundation/ImagePool.h"
#include "foundation/LangStrings.h"
#include "foundation/WorkFolder.h"

namespace {

/// What an undo must give back: the card, what is selected and shown, and who uses which medium.
struct TCardState {
    QString Card;
    int Scene = 0;
    // -1 means that nothing is selected.
    int Item = -1;
    int Part = 0;
    int Index = 0;
    int Frame = 0;
    // How often the card uses each test medium. A count that went wrong during a restore would
    // show up here even if the card's text were right.
    QString Uses;

    bool operator==(const TCardState&) const = default;
    friend void PrintTo(const TCardState& state, std::ostream* out)
    {
        *out << qPrintable(QString("%1 scene %2 item %3 part %4 index %5 frame %6 uses %7")
                               .arg(state.Card)
                               .arg(state.Scene)
                               .arg(state.Item)
                               .arg(state.Part)
                               .arg(state.Index)
                               .arg(state.Frame)
                               .arg(state.Uses));
    }
};

class Undo : public TEditorTest {
protected:
    Undo() { Settings::UndoMaxCount = 10; }

    TCardState State() const
    {
        QStringList uses;
        for (const auto& [kind, name] : {std::pair(mkImage, "box"), {mkImage, "ring"}, {mkAnimation, "walk"}})
            uses.append(QString("%1=%2").arg(name).arg(Card.Magazine(kind).TimesUsed(name)));
        return {SaveCard(),    Card.CurSceneIndex(), Card.SelItem ? Card.CurScene->IndexOf(Card.SelItem) : -1,
                Card.SelPart,  Card.SelIndex,        Card.CurFrame,
                uses.join(' ')};
    }

    /// A background picture, a box, a walking animation on a path and a text, with the animation selected.
    TItemBase* BuildCard()
    {
        Card.CurStage->SetImage(Card.Magazine(mkImage).MagazineFolder, "ring");
        Place(MakeImage());
        TItemBase* walker = Place(MakeAnim("walk", 4, StraightPath));
        Place(MakeText({"Hello"}));
        // Any frame but 0 will do: an undo that merely went back to the start would then be
        // noticed.
        Card.SetCurTimeLine(6);
        return Select(walker);
    }
};

TEST_F(Undo, KeepsTheNewestEntriesAndTakesTheCardBackStepByStep)
{
    Select(Place(MakeImage()));
    // states[n] is the card after n commands. Twelve commands with room for ten drop the two
    // oldest entries, so undo n must give states[12 - n], from 11 down to 2, and the first two
    // states are out of reach.
    std::vector<TCardState> states = {State()};
    for (int command = 1; command <= 12; ++command) {
        if (command % 3 == 0)
            Card.CenterSelectedItem();
        else
            Card.DuplicateSelectedItem();
        states.push_back(State());
    }
    EXPECT_EQ(Card.UndoList.Count(), 10);

    for (int undo = 1; undo <= 10; ++undo) {
        Card.Undo();
        EXPECT_EQ(State(), states.at(12 - undo)) << undo;
    }
    EXPECT_FALSE(Card.CanUndo());
    EXPECT_EQ(Card.RedoList.Count(), 10);
    Card.Undo(); // Nothing left: nothing happens.
    EXPECT_EQ(State(), states.at(2));

    for (int redo = 1; redo <= 10; ++redo)
        Card.Redo();
    EXPECT_EQ(State(), states.back());
}

TEST_F(Undo, ADepthBelowOneKeepsOneEntry)
{
    for (const int depth : {0, -3}) {
        Settings::UndoMaxCount = depth;
        Select(Place(MakeImage()));
        const TCardState before = State();
        Card.DuplicateSelectedItem();
        Card.DuplicateSelectedItem();
        EXPECT_EQ(Card.UndoList.Count(), 1) << depth;
        Card.Undo();
        // The single entry is used up by the undo before, so this one does nothing. The first
        // duplicate therefore stays, which is why the card differs from before and has one item
        // more.
        Card.Undo();
        EXPECT_NE(State(), before) << depth;
        EXPECT_EQ(Card.GetItemCount(), before.Card.count("TItemBase") + 1) << depth;
        Card.ClearCard();
    }
}

TEST_F(Undo, UndoThenRedoGivesBackCardSelectionAndUsesForEveryKindOfCommand)
{
    // The selection that a command sets up before its undo entry is what the undo gives back.
    const auto none = [] {};
    // SetUp runs after BuildCard and before the first state is taken, so what it selects or copies
    // belongs to the state that undo must restore. Where it is none, the walking animation stays
    // selected.
    const struct {
        const char* What;
        std::function<void()> SetUp;
        std::function<void()> Command;
    } cases[] = {
        {"cut", none, [&] { Card.CutSelectedItem(); }},
        {"paste", [&] { Card.CopySelectedItem(); }, [&] { Card.PasteItem(); }},
        {"delete an item", none, [&] { Card.RemoveSelectedItem(); }},
        {"delete the background", [&] { Card.Deselect(), Card.SelPart = spBackground; },
         [&] { Card.RemoveSelectedItem(); }},
        {"duplicate", none, [&] { Card.DuplicateSelectedItem(); }},
        {"insert", none,
         [&] {
             Dialogs->Media = {{"box"}, {"ring"}}, Card.InsertImageItems();
         }},
        {"add a scene", none, [&] { Card.NewScene(false); }},
        {"duplicate the scene", none, [&] { Card.NewScene(true); }},
        {"bring to front", none, [&] { Card.TopLayer(); }},
        {"centre", none, [&] { Card.CenterSelectedItem(); }},
        {"drag", [&] { Select(Card.GetItem(2)); },
         [&] {
             Gesture({{60, 50}, {70, 60}, {100, 80}});
         }},
    };
    for (const auto& c : cases) {
        BuildCard();
        c.SetUp();
        const TCardState before = State();
        c.Command();
        const TCardState after = State();
        // A command that did nothing would make the comparisons below pass without proving
        // anything.
        ASSERT_NE(after, before) << c.What;

        Card.Undo();
        EXPECT_EQ(State(), before) << c.What;
        Card.Redo();
        EXPECT_EQ(State(), after) << c.What;
        // The second undo uses the entry that the redo put back, which must be as complete as the
        // first one.
        Card.Undo();
        EXPECT_EQ(State(), before) << c.What;
        Card.ClearCard();
    }
}

TEST_F(Undo, CaptionsNameTheActionAndANewCommandEmptiesTheRedoList)
{
    EXPECT_EQ(UndoCaption(Card.UndoList), "Nothing to Undo");
    EXPECT_EQ(RedoCaption(Card.RedoList), "Nothing to Redo");
    Dialogs->Media = {{"box"}};
    Card.InsertImageItems();
    EXPECT_EQ(UndoCaption(Card.UndoList), "&Undo Add Item");

    Card.Undo();
    EXPECT_EQ(UndoCaption(Card.UndoList), "Nothing to Undo");
    EXPECT_EQ(RedoCaption(Card.RedoList), "Redo Add Item");
    Card.Redo();
    EXPECT_EQ(UndoCaption(Card.UndoList), "&Undo Add Item");
    // Leaves one entry to redo, so that the new scene has something to empty.
    Card.Undo();

    Card.NewScene(false);
    EXPECT_EQ(UndoCaption(Card.UndoList), "&Undo New Scene");
    EXPECT_FALSE(Card.CanRedo());
    EXPECT_EQ(RedoCaption(Card.RedoList), "Nothing to Redo");

    // Every action has a text of its own.
    QStringList texts;
    // The loop includes the last action. An action added to the enumeration without a text makes
    // the final check of this test fail.
    for (int action = 0; action <= static_cast<int>(LastUndoAction); ++action)
        texts.append(LangStrings.GetText(UndoActionKey(static_cast<TUndoAction>(action))));
    EXPECT_EQ(texts.first(), "First Action");
    EXPECT_EQ(texts.at(static_cast<int>(TrimPath)), "Trim Path");
    EXPECT_EQ(texts.last(), "Last Action");
    EXPECT_FALSE(texts.contains("String not found!"));
}

TEST_F(Undo, UndoingDeleteSceneBringsBackTheSceneWhereItWasAndTheFrame)
{
    Place(MakeImage());
    Card.NewScene(false);
    Select(Place(MakeAnim()));
    Card.NewScene(false);
    // Scenes count from 0, so this is the middle one of three, "Scene 2". Deleting the last one
    // would not show whether undo puts a scene back in its old place.
    Card.GotoScene(1);
    Card.SetCurTimeLine(7);
    Card.Deselect(); // As the command does first.
    const TCardState before = State();

    Card.RemoveScene();
    EXPECT_EQ(Card.Scenes.Count(), 2);
    Card.Undo();
    EXPECT_EQ(State(), before);
    EXPECT_EQ(Card.CurScene->Name, "Scene 2");
    // The window has to hear of the restored scene and frame too, not only the card.
    EXPECT_EQ(View.Caption, "Vorlanes - Untitled: Scene 2 (unlinked)");
    EXPECT_EQ(View.Frame, 7);
}

TEST_F(Undo, UndoingAStageSizeChangeResizesTheStageBack)
{
    BuildCard();
    // The entry holds the card as it is at this moment, so it must be taken before the size
    // changes.
    Card.SaveUndo(CardSize);
    Card.StageRect = {0, 0, 300, 80};
    Card.ResizeStage();
    ASSERT_EQ(Card.Painter.StageCanvas.size(), QSize(300, 80));

    Card.Undo();
    EXPECT_EQ(Card.GetStageWidth(), 468);
    EXPECT_EQ(Card.GetStageHeight(), 120);
    EXPECT_EQ(Card.Painter.StageCanvas.size(), QSize(468, 120));
    Card.Redo();
    EXPECT_EQ(Card.Painter.StageCanvas.size(), QSize(300, 80));
}

TEST_F(Undo, RestoringKeepsThePicturesThatTheCardStillUsesAndFreesTheOthers)
{
    BuildCard();
    Dialogs->Media = {{"box"}};
    Card.InsertImageItems();
    Select(Card.GetItem(0));
    Card.CutSelectedItem();
    // Pictures that were read again would now be missing.
    for (const char* file : {"Image/box.bmp", "Image/ring.bmp", "Animation/walk.bmp"})
        ASSERT_TRUE(QFile::remove(WorkDir + file));

    const QImage shown = Card.Painter.StageCanvas;
    Card.Undo();
    Card.Redo();
    EXPECT_EQ(Card.Painter.StageCanvas, shown);
    Card.Undo();
    EXPECT_NE(ImagePool.GetObject(PoolKey(Card.Magazine(mkAnimation).MagazineFolder, "walk")), nullptr);
    Card.Undo();
    EXPECT_EQ(Card.GetItemCount(), 3);
    EXPECT_NE(ImagePool.GetObject(PoolKey(Card.Magazine(mkImage).MagazineFolder, "box")), nullptr);
    // Nothing uses the walking animation after this, so the pool must have let it go.
    Card.ClearCard();
    EXPECT_EQ(ImagePool.GetObject(PoolKey(Card.Magazine(mkAnimation).MagazineFolder, "walk")), nullptr);
}

TEST_F(Undo, ASnapshotThatCannotBeReadLeavesTheCardAndTheListsAsTheyWere)
{
    BuildCard();
    Card.DuplicateSelectedItem();
    Card.NewScene(false);
    const TCardState before = State();
    QStringList& lines = Card.UndoList.Last().Snapshot.Lines;
    // Cuts the newest entry, that of the new scene, down to ten lines, so that reading it fails
    // partway.
    lines = lines.mid(0, 10);

    EXPECT_ANY_THROW(Card.Undo());
    EXPECT_EQ(State(), before);
    // The failed entry keeps its place and does not move to the redo list.
    EXPECT_EQ(Card.UndoList.Actions(), std::vector({DuplicateItem, NewScene}));
    EXPECT_TRUE(Card.RedoList.IsEmpty());
}

} // namespace
