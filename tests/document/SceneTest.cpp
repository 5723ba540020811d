/*
 * Tests how a scene is drawn and how its items, actions and media hold together when parts are
 * deleted. The drawing tests paint onto tiny images and compare them as strings of letters. The
 * others build items whose actions add, hide or start one another, delete some, and check that
 * links, selections and use counts follow. Items go into the card's current scene, so a test that
 * fills another scene must switch to it first.
 */
#include "foundation/Settings.h"
#include "tests/support/Cards.h"

#include <QPainter>

#include <span>

namespace {

using Scene = TDocumentTest;

/// A letter per pixel, rows apart: red, blue or white.
QString Letters(const QImage& picture)
{
    QStringList rows;
    for (int y = 0; y < picture.height(); ++y) {
        rows.append(QString());
        // Only pure red and pure blue get a letter; the green in the tile below shows as a dot,
        // just like white.
        for (int x = 0; x < picture.width(); ++x)
            rows.last() += picture.pixelColor(x, y) == Qt::red ? 'r' : picture.pixelColor(x, y) == Qt::blue ? 'b' : '.';
    }
    return rows.join(' ');
}

TEST_F(Scene, ThePictureIsTiledFromTheCornerOrCentred)
{
    // Red, blue and green in the upper row and green below. On a 7 by 3 stage the tile starts
    // again at x 3 and 6 and at y 2. Centred on 6 by 5 it starts at 1, 1, since halves are rounded
    // down.
    QImage tile = SolidPicture(3, 2, Qt::green);
    tile.setPixelColor(0, 0, Qt::red);
    tile.setPixelColor(1, 0, Qt::blue);
    TMaskedBitmap picture;
    picture.AddFrames(tile, 3, 2);
    const TMaskedBitmap empty;

    const struct {
        const TMaskedBitmap& Picture;
        TTileStyle Style;
        QSize Stage;
        bool Hidden;
        const char* Pixels;
    } cases[] = {
        {picture, tsTile, {7, 3}, false, "rb.rb.r ....... rb.rb.r"},
        {picture, tsBackground, {6, 5}, false, "...... .rb... ...... ...... ......"},
        {picture, tsBackground, {2, 1}, false, "rb"}, // The odd pixel is cut on the right and at the bottom.
        {picture, tsBackground, {1, 1}, false, "b"},
        {picture, tsTile, {2, 1}, true, ".."},
        {empty, tsTile, {2, 1}, false, ".."},
    };
    for (const auto& c : cases) {
        // The stage starts out red, so a pixel that the background fails to cover shows as an
        // unexpected "r".
        QImage stage = SolidPicture(c.Stage.width(), c.Stage.height(), Qt::red);
        QPainter canvas(&stage);
        DrawBackground(canvas, &c.Picture, c.Style, clWhite, stage.width(), stage.height(), c.Hidden);
        EXPECT_EQ(Letters(stage), c.Pixels);
    }
}

TEST_F(Scene, TheBorderIgnoresClippingAndCanSwallowTheStage)
{
    // Width 3 would need 6 of the 5 rows. The inside then shrinks to an empty rectangle at the
    // middle, 3, 2, instead of turning inside out. Widths of 0 and below draw nothing and leave
    // the stage whole.
    const struct {
        int Width;
        const char* Pixels;
        TRect Inside;
    } cases[] = {
        {1, "bbbbbb b....b b....b b....b bbbbbb", {1, 1, 5, 4}},
        {2, "bbbbbb bbbbbb bb..bb bbbbbb bbbbbb", {2, 2, 4, 3}},
        {3, "bbbbbb bbbbbb bbbbbb bbbbbb bbbbbb", {3, 2, 3, 2}},
        {0, "...... ...... ...... ...... ......", {0, 0, 6, 5}},
        {-1, "...... ...... ...... ...... ......", {0, 0, 6, 5}},
    };
    Card.StageRect = {0, 0, 6, 5};
    Card.CurStage->SetBorderVisible(true);
    Card.CurStage->SetBorderColor(clBlue);
    for (const auto& c : cases) {
        Card.CurStage->SetBorderWidth(c.Width);
        QImage stage = SolidPicture(6, 5, Qt::white);
        QPainter canvas(&stage);
        // Leaves a single pixel open to drawing. The border must come out complete all the same.
        canvas.setClipRect(2, 2, 1, 1);
        Card.CurStage->DrawBorder(canvas);
        EXPECT_EQ(Letters(stage), c.Pixels);
        EXPECT_EQ(Card.GetStageRect(), c.Inside);
    }
}

// Numbers are counted by picture name and kind, so a text "box" starts at 1 beside three images of
// that name. Deleting the second frees 2, which goes to the next image before 4 would.
TEST_F(Scene, ItemNumbersArePerMediumAndFreedOnesAreReused)
{
    Place(MakeImage());
    TItemBase* second = Place(MakeImage());
    EXPECT_EQ(Place(MakeImage())->DisplayNumber, 3);
    EXPECT_EQ(Place(MakeImage("ring"))->DisplayNumber, 1);
    EXPECT_EQ(Place(MakeText({"box"}))->DisplayNumber, 1);
    Card.DeleteItem(second);
    EXPECT_EQ(Place(MakeImage())->DisplayNumber, 2);
}

TEST_F(Scene, ASceneIsLinkedWhenGoToActionsLeadThereFromTheFirst)
{
    // A and B lead to each other, so the search must cope with a circle. Self is reached only from
    // itself, and X and Y only from each other; that X leads on to the linked scene B does not
    // link X.
    const std::pair<const char*, QStringList> exits[] = {{"One", {"A"}},     {"A", {"B"}},      {"B", {"A"}},
                                                         {"Self", {"Self"}}, {"X", {"Y", "B"}}, {"Y", {"X"}}};
    // The scene One is in the card from the start. The rest are added before any action is made,
    // because GoTo looks its target up by name.
    for (const auto& [name, targets] : std::span(exits).subspan(1))
        AddScene(name);
    for (int i = 0; i < Card.Scenes.Count(); ++i) {
        Card.LogicalSetScene(Card.Scenes[i]);
        for (const QString& target : exits[i].second)
            GoTo(OnClick(Place(MakeImage())), target);
    }
    QStringList linked;
    for (const auto& scene : Card.Scenes) {
        if (scene->IsLinked(Card.Scenes.First()))
            linked.append(scene->Name);
    }
    EXPECT_EQ(linked, QStringList({"One", "A", "B"}));
}

/// Items that add, show and hide each other in every direction.
std::vector<TItemBase*> BuildTangle()
{
    // Being a free function it reaches the card through CardHost. The tests rely on the order
    // returned: first, second, child, grandchild. First brings child at tick 1, and a click on
    // child brings grandchild, so deleting child takes grandchild along.
    CardHost().CurStage->SetImage(CardHost().Magazine(mkImage).MagazineFolder, "box");
    TItemBase* first = Place(MakeImage());
    TItemBase* second = Place(MakeAnim());
    TItemBase* child = Bring(At(first, 1), MakeImage("ring"));
    TItemBase* grandchild = Bring<TActionReplaceItem>(OnClick(child), MakeAnim());
    Aim<TActionHideItem>(At(first, 1), child);
    Aim<TActionHideItem>(At(first, 2), first);
    Aim<TActionStopAnim>(At(second, 1), grandchild);
    Aim<TActionShowItem>(At(grandchild, 1), first);
    Aim<TActionContAnim>(OnClick(grandchild), second);
    Play(At(child, 3), "ping");
    GoTo(At(grandchild, 2), CardHost().CurScene->Name);
    return {first, second, child, grandchild};
}

TEST_F(Scene, ATangledSceneComesApartInAnyOrderAndGivesEverythingBack)
{
    // Has to start sorted, since next_permutation runs upwards and reports the end once it wraps
    // around. Of the 24 orders only the first two places are used, so each ordered pair of victims
    // turns up twice.
    std::array order = {0, 1, 2, 3};
    do {
        Card.LogicalSetScene(AddScene("Tangle"));
        const std::vector<TItemBase*> items = BuildTangle();
        // Two items one by one, when they are still there; the rest with the scene.
        for (const int victim : {order[0], order[1]}) {
            // The second victim may have gone together with the first, as grandchild does with
            // child.
            if (Card.CurScene->IndexOf(items[victim]) >= 0)
                Card.DeleteItem(items[victim]);
        }
        Card.DeleteScene(Card.CurScene);

        for (const auto& [kind, name] : {std::pair(mkImage, "box"), {mkImage, "ring"}, {mkAnimation, "walk"}}) {
            // A use left over from one round would also spoil the rounds after it, so the loop
            // stops at the first.
            ASSERT_EQ(Card.Magazine(kind).TimesUsed(name), 0) << name;
            ASSERT_EQ(ImagePool.GetObject(PoolKey(Card.Magazine(kind).MagazineFolder, name)), nullptr) << name;
        }
        ASSERT_EQ(Card.Magazine(mkSound).TimesUsed("ping"), 0);
        ASSERT_EQ(SoundNameList, QStringList());
    } while (std::ranges::next_permutation(order).found);
}

TEST_F(Scene, DeletingAnItemTakesTheActionsAimedAtItAndTheEventsTheyLeaveEmpty)
{
    const std::vector<TItemBase*> items = BuildTangle();
    // The two uses of box are the stage and first, those of walk are second and grandchild.
    EXPECT_EQ(Card.Magazine(mkImage).TimesUsed("box"), 2);
    EXPECT_EQ(Card.Magazine(mkAnimation).TimesUsed("walk"), 2);
    Card.SelItem = items[3];
    Card.SelTimedEvent = items[3]->TimedEvents[0];

    Card.DeleteItem(items[2]);

    EXPECT_EQ(Card.CurItems(), std::vector({items[0], items[1]}));
    // At tick 1 first held just the actions that bring and hide child, so that event disappears;
    // the one at tick 2, which hides first itself, remains. Second loses its only event, which was
    // aimed at grandchild, and the link back from grandchild's click.
    ASSERT_EQ(items[0]->TimedEvents.Count(), 1);
    EXPECT_EQ(items[0]->TimedEvents[0]->Tick(), 2);
    EXPECT_TRUE(items[1]->TimedEvents.IsEmpty());
    EXPECT_TRUE(items[1]->BackLinks.empty());
    // Grandchild was selected but not deleted directly, and the selection has to be cleared for it
    // as well.
    EXPECT_EQ(Card.SelItem, nullptr);
    EXPECT_EQ(Card.SelTimedEvent, nullptr);
}

TEST_F(Scene, DeletingASceneTakesTheActionsThatLeadThere)
{
    TScene* two = AddScene("Two");
    TItemBase* item = Place(MakeImage());
    const TActionGotoScene* jump = GoTo(At(item, 1), "Two");
    GoTo(OnClick(item), "Two");
    Tint(OnClick(item), clRed);
    two->SetName("Finale");
    // The action follows the scene and not the name it was made with, so renaming shows in its
    // description.
    EXPECT_EQ(jump->UserDesc(), "Goto: Finale");

    Card.DeleteScene(two);
    // The event at tick 1 held nothing but the jump and goes with it. The click list keeps its
    // tint.
    EXPECT_TRUE(item->TimedEvents.IsEmpty());
    EXPECT_EQ(OnClick(item).Count(), 1);
}

} // namespace
