/*
 * Runs the commands of TOpenCard directly and checks what they leave behind: the items and their
 * order, the saved text of the card, the caption, the painted stage and the kinds of undo entry.
 * TakeUndo empties the undo list, so a second call in a test sees only what was added since the
 * first. The helpers that build items and actions add no undo entries, which is why the expected
 * lists name commands alone.
 */
#include "tests/editor/EditorTest.h"

namespace {

class Commands : public TEditorTest {
protected:
    // Lists the items of the current scene from the bottom layer to the top, with a star after the
    // selected one, as in "box2 box1* box3".
    QString ItemNames() const
    {
        QStringList names;
        for (const TItemBase* item : Card.CurItems())
            names.append(item->Name + QString::number(item->DisplayNumber) + (item == Card.SelItem ? "*" : ""));
        return names.join(' ');
    }

    // Describes a cleared card. It is called before and after the only scene is removed, so that
    // the removal has to bring back the very same state.
    void ExpectNewCard() const
    {
        EXPECT_EQ(SaveCard(), "1|TScene|Scene 1|TStage|65280|16777215||0|8388608|3|0|0");
        EXPECT_EQ(View.Caption, "Vorlanes - Untitled: Scene 1");
        EXPECT_EQ(Card.SelPart, spBackground);
        EXPECT_EQ(Card.CurFrame, 0);
        EXPECT_THAT(Card.UndoList, IsEmpty());
        EXPECT_FALSE(Card.CanPaste());
        EXPECT_EQ(Shown({0, 0}), Qt::black); // The frame of the selected background.
    }
};

TEST_F(Commands, DeletingTheOnlySceneGivesANewCard)
{
    ExpectNewCard();
    // The selected event, the copied item, the undo entry and frame 9 are all things that the new
    // card must no longer have. The Owner of the actions that At returns is the timed event
    // itself.
    Card.SelTimedEvent = static_cast<TTimeActions*>(At(Select(Place(MakeImage())), 1).Owner);
    Card.CopySelectedItem();
    Card.TopLayer();
    Card.SetCurTimeLine(9);

    Messages.Answer = mrCancel;
    Card.RemoveScene();
    EXPECT_EQ(ItemNames(), "box1*");
    Messages.Answer = mrOk;
    Card.RemoveScene();
    EXPECT_EQ(Messages.Shown.last(), "Confirm: Are you sure you want to remove scene Scene 1?");
    ExpectNewCard();
    // The event went with its item, so a pointer kept here would dangle.
    EXPECT_EQ(Card.SelTimedEvent, nullptr);
}

TEST_F(Commands, NewScenesGetNamesOfTheirOwnAndAreUnlinkedUntilAnActionLeadsThere)
{
    TItemBase* item = Place(MakeImage());
    Card.NewScene(false);
    Card.NewScene(false);
    EXPECT_EQ(View.Caption, "Vorlanes - Untitled: Scene 3 (unlinked)");
    GoTo(At(item, 1), "Scene 2");
    GoTo(At(item, 2), "Scene 3");
    Card.GotoScene(1);
    EXPECT_EQ(View.Caption, "Vorlanes - Untitled: Scene 2");

    // Removing Scene 2 also takes the action at tick 1 that leads there, together with its event,
    // so of the item's two timed events one is left.
    Card.RemoveScene();
    EXPECT_EQ(Card.CurSceneIndex(), 0);
    EXPECT_EQ(item->TimedEvents.Count(), 1);
    Card.NewScene(false);
    // Scene 1 and Scene 3 remain at this point. The new scene does not fill the gap at 2 but
    // counts on to 4.
    EXPECT_EQ(Card.CurScene->Name, "Scene 4");
    EXPECT_THAT(TakeUndo(), ElementsAre(NewScene, NewScene, RemoveScene, NewScene));
}

TEST_F(Commands, ADuplicatedSceneHasItemsAndActionsOfItsOwn)
{
    // The ring is the target of both timed actions of the box, one bringing it and one hiding it.
    // A copied scene must aim these at its own ring.
    TItemBase* item = Place(MakeImage());
    Aim<TActionHideItem>(At(item, 2), Bring(At(item, 1), MakeImage("ring")));
    GoTo(OnClick(item), "Scene 1");
    const QString original = Record(*Card.CurScene);

    Card.NewScene(true);
    // Only the scene's own name differs, so the copied click action still leads to the first
    // scene. The replacement works on a copy because replace changes the string in place.
    EXPECT_EQ(Record(*Card.CurScene), QString(original).replace("TScene|Scene 1", "TScene|Scene 2"));
    EXPECT_THAT(TakeUndo(), ElementsAre(DuplicateScene));
    Select(Card.GetItem(1));
    Card.RemoveSelectedItem();
    // Removing the copied ring empties the timed events of the copied box, while the first scene
    // still records as before. Actions still aimed at the original ring would have stayed.
    EXPECT_TRUE(Card.GetItem(0)->TimedEvents.IsEmpty());
    EXPECT_EQ(Record(*Card.Scenes.First()), original);
}

TEST_F(Commands, InsertingAddsWhatWasChosenUnderOneUndoEntry)
{
    // Three pictures chosen in one go make a single AddItem entry, and the second box gets the
    // number 2.
    Dialogs->Media = {{"box"}, {"ring"}, {"box"}};
    Card.InsertImageItems();
    EXPECT_EQ(ItemNames(), "box1 ring1 box2*");
    // This is the middle of the 468 by 120 stage.
    EXPECT_EQ(Shown({234, 60}), Qt::red);
    Dialogs->Media = {{"walk", 4}};
    Card.InsertAnimItems();
    EXPECT_EQ(Card.SelItem->GetWidth(), 10);
    Card.InsertTextItem();
    EXPECT_GT(Card.SelItem->GetWidth(), 0);
    Card.InsertBackground();
    EXPECT_EQ(Shown({1, 1}), Qt::blue);
    EXPECT_THAT(TakeUndo(), ElementsAre(AddItem, AddItem, AddItem, ChangeBackgrd));

    // The dialogs still open but are refused. ChooseBackground fills in a name even then, so the
    // command has to go by the returned value.
    Dialogs->Accept = false;
    Card.InsertImageItems();
    Card.InsertTextItem();
    Card.InsertBackground();
    EXPECT_EQ(ItemNames(), "box1 ring1 box2 walk1 Typed1*");
    EXPECT_THAT(TakeUndo(), IsEmpty());
}

TEST_F(Commands, DeleteTakesTheSelectedItemOrTheBackgroundsPicture)
{
    Card.InsertBackground();
    Card.RemoveSelectedItem();
    // The point is taken away from the edge, where the frame of the selected background is
    // painted.
    EXPECT_EQ(Shown({2, 2}), Qt::white);

    TItemBase* other = Place(MakeImage());
    TItemBase* walk = Select(Bring(At(other, 1), MakeAnim()));
    // Four actions now aim at the walk, counting the one that brings it. The tint shares tick 3
    // with the stop action but has no target, so it alone must outlive the walk.
    Aim<TActionShowItem>(At(other, 2), walk);
    Aim<TActionHideItem>(OnClick(other), walk);
    Aim<TActionStopAnim>(At(other, 3), walk);
    Tint(At(other, 3), clRed);
    Card.SelTimedEvent = static_cast<TTimeActions*>(At(walk, 1).Owner);
    // With a path marker selected, the command must not take the whole item.
    Card.SelPart = spPathMarker;
    Card.RemoveSelectedItem();
    EXPECT_EQ(ItemNames(), "box1 walk1*");

    Card.SelPart = spPicture;
    Card.RemoveSelectedItem();
    EXPECT_EQ(Record(*other), "TItemBase|0|1|50|50|1|TTimeActions|196608|1|TActionChangeColor|0|255|-1|0|5|0|1|"
                              "TItemImage|0|deflib/cursors/00|box;box");
    EXPECT_EQ(Card.SelTimedEvent, nullptr);
    EXPECT_THAT(TakeUndo(), ElementsAre(ChangeBackgrd, ClearBackgrd, RemoveItem));
}

TEST_F(Commands, CopiesKeepThePathAndGetNewNumbersButNoEvents)
{
    TItemBase* item = Select(Place(MakeImage("box", StraightPath)));
    Tint(At(item, 1), clRed);
    item->LoopClosed = true;
    item->LoopEnd = {7, 8};
    Card.CutSelectedItem();
    EXPECT_EQ(ItemNames(), "");
    // The cut sets number 1 free, so the two pasted items become 1 and 2 and the duplicate 3.
    Card.PasteItem();
    Card.PasteItem();
    EXPECT_EQ(Card.SelItem->ControlPoints, StraightPath);
    Card.DuplicateSelectedItem();

    EXPECT_EQ(ItemNames(), "box1 box2 box3*");
    EXPECT_EQ(Card.SelItem->ControlPoints, TPointList({{20, 20}, {80, 20}, {140, 20}}));
    for (const TItemBase* copy : Card.CurItems()) {
        EXPECT_TRUE(copy->TimedEvents.IsEmpty());
        EXPECT_TRUE(copy->LoopClosed);
        EXPECT_EQ(copy->LoopEnd, QPoint(7, 8));
    }
    EXPECT_THAT(TakeUndo(), ElementsAre(CutItem, PasteItem, PasteItem, DuplicateItem));
}

TEST_F(Commands, TheOrderCommandsMoveTheSelectedItemThroughTheLayers)
{
    Select(Place(MakeImage()));
    Place(MakeImage());
    Place(MakeImage());
    // The bare names are undo actions, the qualified ones commands. TopLayer on the top item and
    // LayerDown on the bottom one leave the order alone but still add an undo entry.
    const std::tuple<void (TOpenCard::*)(), TUndoAction, const char*> steps[] = {
        {&TOpenCard::LayerUp, LayerUp, "box2 box1* box3"},
        {&TOpenCard::TopLayer, LayerTop, "box2 box3 box1*"},
        {&TOpenCard::TopLayer, LayerTop, "box2 box3 box1*"},
        {&TOpenCard::LayerDown, LayerDown, "box2 box1* box3"},
        {&TOpenCard::BottomLayer, LayerBottom, "box1* box2 box3"},
        {&TOpenCard::LayerDown, LayerDown, "box1* box2 box3"},
    };
    for (const auto& [command, undo, order] : steps) {
        (Card.*command)();
        EXPECT_EQ(ItemNames(), order);
        EXPECT_THAT(TakeUndo(), ElementsAre(undo));
    }
}

TEST_F(Commands, ACommandThatCannotRunDoesNothing)
{
    TItemBase* item = Place(MakeImage());
    const QString before = SaveCard();
    const auto runItemCommands = [&] {
        for (const auto command : {&TOpenCard::PasteItem, &TOpenCard::CutSelectedItem, &TOpenCard::CopySelectedItem,
                                   &TOpenCard::DuplicateSelectedItem, &TOpenCard::RemoveSelectedItem,
                                   &TOpenCard::TopLayer, &TOpenCard::LayerDown})
            (Card.*command)();
    };
    // No item is selected and nothing has been copied yet, so even pasting has nothing to work
    // with.
    runItemCommands();

    // From here on there is a selected item and a copy to paste, so it is the mode alone that
    // stops the commands.
    Select(item);
    Card.CopySelectedItem();
    for (const TEditMode mode : {emPlaying, emPath}) {
        Card.SetEditMode(mode);
        runItemCommands();
        Card.InsertTextItem();
        Card.NewScene(true);
        Card.RemoveScene();
        Playback.BannerPlay();
        EXPECT_EQ(Card.EditMode, mode);
    }
    EXPECT_EQ(SaveCard(), before);
    EXPECT_THAT(TakeUndo(), IsEmpty());
}

} // namespace
