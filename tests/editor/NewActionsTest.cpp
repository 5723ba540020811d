#include "editor/NewActions.h"
#include "tests/editor/EditorTest.h"

#include <functional>

namespace {

/// A scene with a tiled background, the owner "box", an animation and a sound that an action plays already.
class NewActions : public TEditorTest {
protected:
    NewActions()
    {
        Card.CurStage->SetImage(Card.Magazine(mkImage).MagazineFolder, "ring");
        Card.CurStage->TileStyle = tsTile;
        Owner = Select(Place(MakeImage("box", {{100, 60}})));
        Walker = Place(MakeAnim("walk"));
        Play(At(Walker, 3), "drum.wav");
    }

    TActionList& Clicks() { return OnClick(Owner); }
    TNewActions Make(TActionList& list, bool userEvent = true) { return {Card, list, *Owner, userEvent}; }
    QStringList Descriptions(const TActionList& list) const
    {
        QStringList texts;
        for (const auto& action : list)
            texts.append(action->UserDesc());
        return texts;
    }

    TItemBase* Owner;
    TItemBase* Walker;
};

TEST_F(NewActions, EachKindIsAppendedWithItsDescriptionAndTheEventsItemAsOwner)
{
    using TWork = std::function<int(TNewActions&)>;
    struct TCase {
        const char* Class;
        TWork Work;
        const char* Description;
    };
    const std::vector<TCase> cases = {
        {"TActionAddItem", [](TNewActions& a) { return a.AddItemAction(agText); }, "Add: Text : "},
        {"TActionAddItem", [](TNewActions& a) { return a.AddItemAction(agImage); }, "Add: Image : "},
        {"TActionAddItem", [](TNewActions& a) { return a.AddItemAction(agAnimation); }, "Add: Animation : "},
        {"TActionReplaceItem", [](TNewActions& a) { return a.AddReplaceAction(); }, "Replace with: "},
        {"TActionHideItem", [](TNewActions& a) { return a.AddShowHideActions({1}, false); }, "Hide: walk"},
        {"TActionHideItem", [](TNewActions& a) { return a.AddShowHideActions({-1}, false); }, "Hide Background"},
        {"TActionShowItem", [](TNewActions& a) { return a.AddShowHideActions({-1}, true); }, "Show Background"},
        {"TActionStopAnim", [](TNewActions& a) { return a.AddAnimationActions({1}, true); }, "Freeze Animation: walk"},
        {"TActionContAnim", [](TNewActions& a) { return a.AddAnimationActions({1}, false); }, "Resume Animation: walk"},
        {"TActionPlaySound", [](TNewActions& a) { return a.AddPlaySound(); }, "Play Sound: beep.wav"},
        {"TActionStopSound", [](TNewActions& a) { return a.AddStopSounds({"drum.wav"}); }, "Stop Sound: drum.wav"},
        {"TActionGotoScene", [](TNewActions& a) { return a.AddGotoScene(scExistingScene, 0); }, "Goto: Scene 1"},
        {"TActionGotoURL", [](TNewActions& a) { return a.AddGotoURL(); }, "Goto URL: http://www.example.com"},
        {"TActionChangeColor", [](TNewActions& a) { return a.AddChangeColor(); }, "Change bkd. Color to:"},
    };
    for (const bool userEvent : {true, false}) {
        TActionList& list = userEvent ? Clicks() : At(Owner, 5);
        for (const TCase& c : cases) {
            TNewActions actions = Make(list, userEvent);
            ASSERT_EQ(c.Work(actions), 1) << c.Class;
            const TActionBase* made = list.Last();
            EXPECT_EQ(made->ClassName(), c.Class);
            EXPECT_TRUE(made->UserDesc().startsWith(c.Description)) << made->UserDesc().toStdString();
            EXPECT_EQ(made->Owner, Owner);
            EXPECT_EQ(made->Container, &list);
            if (const auto* add = dynamic_cast<const TActionAddItem*>(made)) {
                EXPECT_EQ(add->Item->AddAction, add);
                EXPECT_EQ(add->Item->UserAdded, userEvent);
                EXPECT_EQ(Card.CurItems().back(), add->Item.get());
            }
        }
        EXPECT_EQ(list.Count(), std::ssize(cases));
    }
    // What the lists show is what the card keeps: it reads back the same.
    const QString saved = SaveCard();
    LoadCard(saved);
    EXPECT_EQ(SaveCard(), saved);
}

TEST_F(NewActions, ThePartsThatTheUserAnswersAreTakenFromTheDialogs)
{
    Dialogs->SoundLooped = true;
    TNewActions actions = Make(Clicks());
    actions.AddPlaySound();
    actions.AddGotoURL();
    actions.AddChangeColor();
    const auto* play = dynamic_cast<const TActionPlaySound*>(Clicks()[0]);
    EXPECT_TRUE(play->Loop);
    EXPECT_EQ(SoundNameList.count("beep.wav"), 1);
    const auto* url = dynamic_cast<const TActionGotoURL*>(Clicks()[1]);
    EXPECT_EQ(url->Frame, "_top");
    EXPECT_TRUE(url->RelativeURL);
    EXPECT_EQ(dynamic_cast<const TActionChangeColor*>(Clicks()[2])->Color, clBlue);
    EXPECT_EQ(Dialogs->Opened, QStringList({"sound", "url", "color"}));
}

TEST_F(NewActions, CancellingADialogMakesNothingAndFreesTheNewItem)
{
    Dialogs->Accept = false;
    const int items = Card.GetItemCount();
    TNewActions actions = Make(Clicks());
    EXPECT_EQ(actions.AddItemAction(agText), 0);
    EXPECT_EQ(actions.AddItemAction(agImage), 0);
    EXPECT_EQ(actions.AddReplaceAction(), 0);
    EXPECT_EQ(actions.AddPlaySound(), 0);
    EXPECT_EQ(actions.AddGotoURL(), 0);
    EXPECT_EQ(actions.AddChangeColor(), 0);
    EXPECT_EQ(actions.AddShowHideActions({}, true), 0);
    EXPECT_TRUE(Clicks().IsEmpty());
    EXPECT_EQ(Card.GetItemCount(), items);
}

TEST_F(NewActions, TheChooserListsTheBackgroundFirstAndAimsAtItemsInListOrder)
{
    TItemBase* third = Place(MakeText({"Hi"}));
    TNewActions actions = Make(Clicks());
    EXPECT_THAT(actions.ShowHideEntries(),
                ElementsAre(TChoiceEntry{"Background tile", -1}, TChoiceEntry{"Image: " + Owner->Name, 0},
                            TChoiceEntry{"Animation: walk", 1}, TChoiceEntry{"Text: " + third->Name, 2}));
    EXPECT_THAT(actions.AnimationEntries(), ElementsAre(TChoiceEntry{"walk", 1}));

    EXPECT_EQ(actions.AddShowHideActions({0, 1, 2}, true), 3);
    EXPECT_EQ(Descriptions(Clicks()), QStringList({"Show: " + Owner->Name, "Show: walk", "Show: " + third->Name}));
    EXPECT_THAT(third->BackLinks, ElementsAre(Clicks().Last()));

    Card.CurStage->TileStyle = tsBackground;
    EXPECT_EQ(Make(Clicks()).ShowHideEntries().front().Text, "Background image");
    Card.CurStage->SetImage({}, {});
    EXPECT_EQ(Make(Clicks()).ShowHideEntries().front().Text, "Image: " + Owner->Name);
}

TEST_F(NewActions, GoingToANewSceneAppendsItAndIgnoresTheChosenScene)
{
    TNewActions actions = Make(Clicks());
    actions.AddGotoScene(scCopyScene, 0);
    actions.AddGotoScene(scBlankScene, 0);
    actions.AddGotoScene(scExistingScene, 1);
    ASSERT_EQ(Card.Scenes.Count(), 3);
    EXPECT_EQ(actions.SceneNames(), QStringList({"Scene 1", "Scene 2", "Scene 3"}));
    EXPECT_EQ(Card.Scenes[1]->Items.size(), Card.Scenes[0]->Items.size()); // The copy.
    EXPECT_TRUE(Card.Scenes[2]->Items.empty());
    EXPECT_EQ(Descriptions(Clicks()), QStringList({"Goto: Scene 2", "Goto: Scene 3", "Goto: Scene 2"}));
    EXPECT_EQ(Card.Scenes[1]->GotoLinks.size(), 2u);
    EXPECT_EQ(Card.CurScene, Card.Scenes[0]);
}

TEST_F(NewActions, StopSoundOffersEachPlayedSoundOnce)
{
    EXPECT_EQ(TNewActions::StopSoundNames(), QStringList({"drum.wav"}));
    Play(At(Walker, 6), "Drum.wav");
    Play(At(Owner, 9), "drum.wav");
    Play(OnClick(Walker), "bell.wav");
    EXPECT_EQ(TNewActions::StopSoundNames(), QStringList({"bell.wav", "drum.wav"}));
    EXPECT_EQ(Make(Clicks()).AddStopSounds({"bell.wav", "drum.wav"}), 2);
    EXPECT_EQ(Descriptions(Clicks()), QStringList({"Stop Sound: bell.wav", "Stop Sound: drum.wav"}));
}

TEST_F(NewActions, AReplacementIsOfTheOwnersKindAndStartsWhereTheOwnerIs)
{
    Owner->Position = {140, 70};
    TNewActions actions = Make(Clicks());
    EXPECT_EQ(actions.OwnerKind(), "Image");
    EXPECT_TRUE(actions.HasAnimations());
    actions.AddReplaceAction();
    const auto* replace = dynamic_cast<const TActionReplaceItem*>(Clicks().Last());
    ASSERT_TRUE(replace);
    EXPECT_EQ(replace->Item->CurGraphic->ClassName(), "TItemImage");
    EXPECT_EQ(QPoint(replace->Item->ControlPoints.front()), QPoint(140, 70));

    TItemBase* text = Select(Place(MakeText({"Hi"})));
    TNewActions forText(Card, OnClick(text), *text, true);
    EXPECT_EQ(forText.OwnerKind(), "Text");
    Dialogs->TextOnOpening = {"not opened"};
    forText.AddReplaceAction();
    EXPECT_EQ(Dialogs->Opened.last(), "media");
    EXPECT_THAT(Dialogs->TextOnOpening, IsEmpty()); // A new text, not the owner's.
    EXPECT_EQ(dynamic_cast<const TActionAddItem*>(OnClick(text).Last())->Item->CurGraphic->ClassName(), "TItemText");
}

} // namespace
