/*
 * Pins down the records that cards, items and actions are written to, and what reading them back
 * gives. The tests build a small card in the fixture's Card, save it to Card.dat or to one string
 * whose values are joined by bars, and compare exact text. Several edit that string and load it
 * again, to see how equal layers, an older layout or damaged values are taken. Export records are
 * compared but not read back; the file names they give to pictures and sounds are shared state
 * that lasts until ClearExportNames.
 */
#include "document/ExportNames.h"
#include "document/PlayLoop.h"
#include "foundation/Errors.h"
#include "foundation/Files.h"
#include "foundation/MediaLibrary.h"
#include "foundation/Settings.h"
#include "foundation/Strings.h"
#include "foundation/WorkFolder.h"
#include "tests/support/Cards.h"

#include <QDir>
#include <QPainter>
#include <QScopeGuard>

namespace {

class Records : public TDocumentTest {
protected:
    // Closes the file before its bytes are read back, so the result is what reached the disk, line
    // ends included.
    QByteArray SaveToFile()
    {
        TTextStrFile file(Root + "Card.dat");
        file.OpenWrite();
        Card.Scenes.Save(file, {});
        file.Close();
        return ReadFileBytes(Root + "Card.dat");
    }

    // Reads the Card.dat that the last SaveToFile left under Root, so a test has to save first.
    // The scenes read take the place of the current ones.
    void LoadFromFile()
    {
        TTextStrFile file(Root + "Card.dat");
        file.OpenRead();
        Card.LoadScenes(file);
    }

    // Logs before it ticks: the first state is the one right after Start, the last is taken after
    // 199 ticks. Sounds.Heard is emptied at the start and again whenever it is read, so a sound
    // shows up just once, beside the state of its tick, and two logs of the same card can be
    // compared.
    QStringList PlayLog()
    {
        TPlayLoop loop(Card);
        QStringList log;
        Sounds.Heard.clear();
        loop.Start();
        for (int tick = 0; tick < 200; ++tick, loop.Tick())
            log << VisibleState() << std::exchange(Sounds.Heard, {});
        return log;
    }
};

TEST_F(Records, TheProjectLayoutIsStable)
{
    Card.CurStage->SetImage(Card.Magazine(mkImage).MagazineFolder, "ring");
    Card.CurStage->SetTileStyle(tsBackground);
    TItemBase* box = SetEnds(Place(MakeImage("box", {{-1, 2}, {3, 4}, {5, -6}})), adtReturn, 2);
    // The semicolon is there because the record joins the medium's name and the item's name with
    // one, giving "box;My; box".
    box->SetName("My; box");
    const TItemBase* walk = Bring(At(box, 2), MakeAnim());
    Aim<TActionHideItem>(OnClick(box), walk);

    // One value a line, indented by nesting, with CR LF line ends because bytes are compared. A
    // list is its count and then its members: 3, then the points -1 2, 3 4 and 5 -6. The item walk
    // is written inside the TActionAddItem that brings it, while the TActionHideItem further down
    // refers to it by its number 1 alone.
    const QByteArray expected = QByteArray(R"(1
TScene
  One
  TStage
    65280
    16777215
    ring
    1
    8388608
    3
    0
  1
  TItemBase
    0
    3
    -1
    2
    3
    4
    5
    -6
    1
    TTimeActions
      131072
      1
      TActionAddItem
        0
        TItemBase
          1
          1
          50
          50
          0
          -1
          0
          5
          0
          1
          TItemAnim
            0
            deflib/cursors/00
            3
            0
            4
            walk;walk
    2
    2
    5
    0
    1
    TItemImage
      1
      TActionHideItem
        0
        1
      deflib/cursors/00
      box;My; box
)")
                                    .replace("\n", "\r\n");
    EXPECT_EQ(SaveToFile(), expected);
    // Saving once more after the load shows that reading restores all that the layout holds, the
    // nested item and the link to it included.
    LoadFromFile();
    EXPECT_EQ(SaveToFile(), expected);
}

TEST_F(Records, AnItemBroughtByAnActionIsReadAfterItsCarrier)
{
    TItemBase* box = Place(MakeImage("box"));
    const TItemBase* walk = Bring(At(box, 2), MakeAnim());
    Aim<TActionHideItem>(OnClick(box), walk);
    Place(MakeText({"Hi"}));
    QString saved = SaveCard();
    // Without this check a changed layout would make the replacement below do nothing, and the
    // test would pass on an unedited card.
    ASSERT_TRUE(saved.contains("TActionAddItem|0|TItemBase|1|"));
    // Lowers the layer of walk from 1 to 0, the layer of box, which carries it. With a tie the
    // layer no longer decides the order, yet box must still come first and walk directly after it,
    // before "Hi".
    LoadCard(saved.replace("TActionAddItem|0|TItemBase|1|", "TActionAddItem|0|TItemBase|0|")); // Equal layers.

    QStringList names;
    for (const TItemBase* item : Card.CurScene->Items)
        names.append(item->Name);
    EXPECT_EQ(names, QStringList({"box", "walk", "Hi"}));
    // The hide action was saved with the number 1 as its target, so it finds walk only if the
    // items end up in the expected order.
    const auto* hide = static_cast<const TActionHideItem*>(OnClick(Card.GetItem(0))[0]);
    EXPECT_EQ(hide->Target, Card.GetItem(1));
}

TEST_F(Records, ACopyKeepsThePathAndTheCursorButNoEvents)
{
    TItemBase* box = Place(MakeImage("box", StraightPath));
    box->CurGraphic->SetCursorName("deflib/cursors/02");
    Tint(At(box, 1), clRed);
    Tint(OnClick(box), clRed);
    // The single gap is the item's place in the scene: 0 for the original, 1 for its copy. The
    // path follows as 3 points. Compared with the project layout, the counts of timed and click
    // events are left out altogether rather than written as 0, although box has one of each.
    const QString expected = "TItemBase|%1|3|0|0|60|0|120|0|-1|0|5|0|1|TItemImage|deflib/cursors/02|box;box";
    EXPECT_EQ(Record(*box, smCopy), expected.arg(0));

    // The same stream is written and then read, and it has to be in copy mode for both, since a
    // reader of the project layout would expect the event counts.
    TTextStrMem stream(smCopy);
    box->Save(stream, {});
    TItemBase* copy = Place(TBaseObject::LoadClass<TItemBase>(stream, Card.CurScene));
    EXPECT_EQ(Record(*copy, smCopy), expected.arg(1));
    EXPECT_EQ(copy->CurGraphic->CursorNumber, 2);
    EXPECT_EQ(copy->Samples, box->Samples);
}

/// The frame as the stage would show it.
QImage Drawn(const TMaskedBitmap& picture)
{
    QImage canvas(picture.Width(), picture.Height(), QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so without the fill two drawings of the same masked
    // picture could differ wherever nothing is painted.
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    picture.Draw(painter, 0, 0);
    return canvas;
}

// Takes the expected picture through the same masking and drawing as the cursor under test, as a
// single frame of full size, so that the two differ only if their sources do.
QImage DrawnMasked(const QImage& source)
{
    TMaskedBitmap picture;
    picture.AddFrames(source, source.width(), source.height());
    return Drawn(picture);
}

TEST_F(Records, ACardsCursorIsOneOfTheArchiveOrOfItsOwnFolderAndAnyOtherNameTheDefault)
{
    // The card's own cursor is 5 by 6 and blue, the decoys are 9 by 9 and red, so a decoy picked
    // up by mistake cannot match any expected picture.
    const QImage own = SolidPicture(5, 6, Qt::blue);
    WriteFileBytes(WorkDir + "hand.bmp", EncodeBmp(own));
    // Pictures under those names in the current folder, where a name of neither the archive nor the card led.
    for (const char* file :
         {"current/evil.bmp", "current/deflib/image/apple/o1s1c1.bmp", "current/deflib/cursors/99.bmp", "evil.bmp"})
        WriteFile(file, EncodeBmp(SolidPicture(9, 9, Qt::red)));
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(Root + "current"));
    // The current folder belongs to the whole process. The guard puts it back even when a failed
    // ASSERT leaves the test early, or later tests would run in the wrong place.
    const auto restore = qScopeGuard([&] { QDir::setCurrent(before); });

    const QImage archived = DrawnMasked(LoadMediaBitmap("deflib/cursors/02"));
    const QImage standard = DrawnMasked(LoadMediaBitmap(DefaultCursorName));
    // If the two archive pictures were equal or empty, the cases below could not tell a found
    // cursor from the default one.
    ASSERT_FALSE(archived.isNull() || standard.isNull() || archived == standard);
    // Case and the direction of the slashes make no difference to an archive name. From the
    // current folder, both "../evil" and "current/../../evil" would lead to the decoy in Root, and
    // must give the default instead.
    const std::pair<QString, QImage> cases[] = {
        {"deflib/cursors/02", archived},
        {"DefLib\\Cursors\\02", archived},
        {"hand", DrawnMasked(own)},
        {"evil", standard},
        {"deflib/image/apple/o1s1c1", standard},
        {"deflib/cursors/99", standard},
        {Root + "evil", standard},
        {"../evil", standard},
        {"current/../../evil", standard},
    };
    for (const auto& [name, expected] : cases) {
        TItemBase* item = Place(MakeImage());
        item->CurGraphic->SetCursorName(name);
        // The name stays as it was set even where the default picture stands in for it, so saving
        // does not alter the card.
        EXPECT_EQ(item->CurGraphic->CursorName, name);
        ASSERT_NE(item->CurGraphic->CursorBitmap, nullptr);
        EXPECT_EQ(Drawn(*item->CurGraphic->CursorBitmap), expected) << name.toStdString();
    }
}

TEST_F(Records, AFullCardIsTheSameAndPlaysTheSameAfterAReload)
{
    BuildFullCard();
    const QByteArray saved = SaveToFile();
    const QStringList played = PlayLog();
    // Two empty logs would be equal as well, so the log must first be seen to hold the sounds, the
    // second scene's tint and the animation.
    for (const char* seen : {"loop tune", "stop", "Two #ff0000", "bare", "walk@"})
        EXPECT_FALSE(played.filter(seen).isEmpty()) << seen;

    LoadFromFile();
    EXPECT_EQ(SaveToFile(), saved);
    EXPECT_EQ(PlayLog(), played);
    // The replaced card has to give its media back. If its uses were kept, the count of ring would
    // rise above 2 with the reload.
    EXPECT_EQ(Card.Magazine(mkImage).TimesUsed("ring"), 2);
    EXPECT_EQ(SoundNameList, QStringList("tune"));
}

// Quotes, blanks and tabs at the start of a string, or as the whole of it, are the characters a
// text format may take for its own or trim away. Both routes are tried, first the file and then
// the string in memory.
TEST_F(Records, StringsSurviveWhateverTheyBeginWith)
{
    TItemBase* item = Place(MakeImage("'box"));
    Card.CurScene->SetName(" Intro");
    Card.CurStage->SetImage(Root, " sky");
    item->CurGraphic->SetCursorName("'deflib/cursors/00");
    GoTo(OnClick(item), " Intro");
    Play(OnClick(item), "'tis.wav");
    Silence(OnClick(item), "\tab");
    Append<TActionGotoURL>(OnClick(item),
                           [](auto& action) { std::tie(action.URL, action.Frame) = std::pair("'", " "); });
    const QString before = SaveCard();

    SaveToFile();
    LoadFromFile();
    EXPECT_EQ(SaveCard(), before);
    LoadCard(before);
    EXPECT_EQ(SaveCard(), before);
    EXPECT_EQ(Card.CurScene->Name, " Intro");
    // The go-to action leads to its own scene, and the scene must know of that one link again, not
    // of none and not of two.
    EXPECT_EQ(Card.CurScene->GotoLinks.size(), 1U);
}

TEST_F(Records, OnlyTheCurrentLayoutCarriesTheTransparentColorAndTheFrameOfAnAddress)
{
    // In the older layout, chosen by the second argument, the stage starts with its color 255
    // alone and the address has no frame. The transparent color then falls to clLime, and saving
    // the action writes an empty frame: "page.html|1" becomes "page.html||1".
    LoadCard("1|TScene|Old|TStage|255||0|0|3|1|1|TItemBase|0|1|5|5|0|-1|0|5|0|1|"
             "TItemText|1|TActionGotoURL|0|page.html|1|deflib/cursors/00|1|'Hi'|0|Arial|12|0|0|0|TTextEffects",
             true);
    EXPECT_EQ(Settings::TransparentColor, clLime);
    EXPECT_EQ(Card.CurStage->Color, clRed);
    EXPECT_EQ(Card.GetItem(0)->Name, "Hi");
    EXPECT_EQ(Record(*OnClick(Card.GetItem(0))[0]), "TActionGotoURL|0|page.html||1");

    // The current layout has the transparent color in front, so 123 goes to the settings and 255
    // is the stage's color.
    LoadCard("1|TScene|New|TStage|123|255||0|0|3|1|0");
    EXPECT_EQ(Settings::TransparentColor, 123);
}

TEST_F(Records, AnAnimationWithImpossibleNumbersStillPlays)
{
    Place(MakeAnim());
    // The numbers 0 and -2 are both raised to 1 on reading. The name "gone" has no semicolon, so
    // it serves as the medium's and as the item's name and is saved as "gone;gone".
    LoadCard(SaveCard().replace("|3|0|4|walk;walk", "|0|0|-2|gone"));
    RebuildFrame(Card, 7);
    EXPECT_TRUE(SaveCard().endsWith("|1|0|1|gone;gone"));
}

TEST_F(Records, ADamagedCardIsRefusedAndTheOpenOneStays)
{
    BuildFullCard();
    const QString good = SaveCard();
    const TScene* open = Card.CurScene;
    const struct {
        // Text to look for, text to put in its place wherever it occurs, and the exact message
        // expected. A path count of 2000000000 has to end as a reading error, because the points
        // run out.
        const char *From, *To, *Message;
    } cases[] = {
        {"TStage", "TPodium", "Unrecognizable item"},
        {"TStage", "TItemImage", "Unrecognizable item"},
        {"TItemAnim", "TItemMovie", "Unrecognizable item"},
        {"|1|TItemText", "|0|TItemText", "Unrecognizable item"},
        {"TActionAddItem|0|TItemBase", "TActionAddItem|0|TScene", "Unrecognizable item"},
        {"TActionPlaySound", "TActionExplode", "Unknown action"},
        {"TActionStopAnim|0|1", "TActionStopAnim|0|9", "Unknown action"},
        {"TItemBase|0|3", "TItemBase|0|2000000000", "Error reading file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.To);
        ASSERT_TRUE(good.contains(c.From));
        // The transparent color is changed along with the damage. Were it stored before the rest
        // of the card is accepted, the failed load would leave 1 in the settings and the saved
        // text below would no longer equal the good one.
        EXPECT_THAT([&] { LoadCard(QString(good).replace(c.From, c.To).replace("|65280|", "|1|")); },
                    testing::ThrowsMessage<EDamagedData>(testing::StrEq(c.Message)));
        EXPECT_EQ(Card.CurScene, open);
        EXPECT_EQ(SaveCard(), good);
        // The half-read scenes may have claimed the picture before the error, so the count shows
        // that they released it.
        EXPECT_EQ(Card.Magazine(mkImage).TimesUsed("ring"), 2);
    }
}

// A target of -1 stands for no item. It is accepted, written back as -1 and exported as -1, unlike
// the 9 in the damaged cards above, which is refused.
TEST_F(Records, FreezeAndResumeWithoutATargetAreReadAndDoNothing)
{
    BuildFullCard();
    QString saved = SaveCard();
    for (const QString action : {"TActionStopAnim|0|", "TActionContAnim|0|"}) {
        ASSERT_TRUE(saved.contains(action + "1|")) << action.toStdString();
        saved.replace(action + "1|", action + "-1|");
    }
    LoadCard(saved);
    EXPECT_EQ(SaveCard(), saved);
    const TActionList& events = At(Card.GetItem(0), 8);
    EXPECT_EQ(events[0]->UserDesc(), "Freeze Animation: ");
    EXPECT_EQ(Record(*events[0], smExport), "A|4|0|-1|0");
    EXPECT_FALSE(PlayLog().filter("walk@").isEmpty());
}

// Replaces one value at a time, going through all positions with each poison value. A card may be
// refused with an EVorlanesError or accepted, but an accepted one must then survive a rebuilt
// frame, fired events, drawing and export. Results are not compared; another exception or a crash
// is the failure.
TEST_F(Records, NoDamageToACardCrashesReadingPlayingDrawingOrExporting)
{
    BuildFullCard();
    const QStringList good = SaveCard().split('|');
    const QStringList poison = {"-1", "0", "2", "2147483647", "-2147483648", "", "TItemBase", "TScene"};
    QImage stage = SolidPicture(40, 20, Qt::white);
    QPainter canvas(&stage);
    for (int line = 0; line < good.size(); ++line) {
        for (const QString& value : poison) {
            QStringList damaged = good;
            damaged[line] = value;
            try {
                LoadCard(damaged.join('|'));
            } catch (const EVorlanesError&) {
                // A refusal is a valid outcome, and the card that stays open has nothing new to
                // show.
                continue;
            }
            for (const auto& scene : Card.Scenes) {
                // RebuildFrame is handed the card rather than a scene, so the scene has to be made
                // current first.
                Card.LogicalSetScene(scene.get());
                RebuildFrame(Card, 90);
                for (TItemBase* item : scene->Items) {
                    item->FireTimeActions(91, true);
                    item->Draw(canvas, dmAlways);
                    item->DrawSelection(canvas);
                }
                Record(*scene, smExport);
            }
        }
    }
}

TEST_F(Records, ASceneIsExportedWithItsStageAndADummyItem)
{
    // The first gap is the dummy's place after the real items, the second its picture's export
    // name.
    const QString dummy = "G|Dummy|%1|5|0|176|76|0|1|0|%2.gif|0|0|48|48|1";
    Card.CurStage->SetColor(0x112233);
    // The color's bytes are swapped for the export: 0x112233 becomes 0x332211, which is 3351057.
    EXPECT_EQ(Record(*Card.CurScene, smExport), "S|One|3351057|0|1|128|0|1|1|" + dummy.arg(0).arg("Item-1"));
    // The dummy exists only while the scene is being exported.
    EXPECT_TRUE(Card.CurItems().empty());

    // The dummy took Item-1 in the first export. Clearing starts the numbering again, so the
    // stage's picture gets that name now.
    ClearExportNames();
    Card.CurStage->SetImage(Card.Magazine(mkImage).MagazineFolder, "box");
    Card.CurStage->SetTileStyle(tsBackground);
    Card.CurStage->SetBorderVisible(true);
    TItemBase* box = SetEnds(Place(MakeImage("BOX", StraightPath)), adtPath, 0);
    box->Name = " ";
    Play(At(box, 2), "ping");
    TItemBase* walk = SetEnds(Bring(OnClick(box), MakeAnim()), adtReturn, TItemBase::Endless);
    AnimOf(walk).AnimTempoLoop = 1;
    // The path 0, 60, 120 is written less half of the 20 by 10 picture, as -10, 50, 110. Stage and
    // item share Item-1.gif although one says "box" and the other "BOX". The blank name turns into
    // NoName, and the tempo loop of 1 makes 4.1 of the final 4.
    EXPECT_EQ(Record(*Card.CurScene, smExport), "S|One|3351057|Item-1.gif|0|128|3|3|2|"
                                                "G|NoName|0|5|1|-10|-5|50|-5|110|-5|-1|1|"
                                                "2|2|1|A|6|1|0|Item0.au|"
                                                "-1|1|A|2|0|0|0|G|walk|1|5|0|45|45|1|3|0|Item1.gif|0|0|10|10|4.1|"
                                                "Item-1.gif|0|0|20|10|1|" +
                                                    dummy.arg(2).arg("Item2"));
    // Pictures and sounds draw on one counter in order of first use: Item-1, then Item0 for the
    // sound, Item1 and Item2.
    EXPECT_EQ(ExportImageNames,
              TExportNames({{"Image\\box", "Item-1"}, {"Animation\\walk", "Item1"}, {"Image\\Dummy", "Item2"}}));
    EXPECT_EQ(ExportSoundNames, TExportNames({{"ping", "Item0"}}));
}

TEST_F(Records, AnExportedPathHoldsThePointsThatTheEditorPlays)
{
    // The player reads two points a segment and one more; of an even number the editor leaves the last unused.
    const struct {
        TPointList Path;
        const char* Exported; // Segments, then each point less half the picture's size.
    } cases[] = {
        {{{10, 5}}, "0|0|0|"},
        {{{10, 5}, {30, 5}}, "0|0|0|"},
        {{{10, 5}, {30, 5}, {50, 5}}, "1|0|0|20|0|40|0|"},
        {{{10, 5}, {30, 5}, {50, 5}, {70, 5}}, "1|0|0|20|0|40|0|"},
    };
    // The segments are the points less one, halved and rounded down: 3 and 4 points both give 1,
    // and the point at 70 is dropped. The picture's half size is 10 by 5, so 30, 5 is written as
    // 20, 0.
    for (const auto& c : cases) {
        TItemBase* item = Place(MakeImage("box", c.Path));
        const QString record = Record(*item, smExport);
        const QString start = QString("G|box|%1|5|").arg(Card.CurScene->IndexOf(item));
        EXPECT_EQ(record.mid(start.size(), qstrlen(c.Exported)), c.Exported) << record.toStdString();
        EXPECT_TRUE(record.startsWith(start)) << record.toStdString();
    }
}

TEST_F(Records, AnExportThatFailsLeavesNoDummyBehind)
{
    // An add action that brings no item cannot be exported. The error arises while the dummy is in
    // the scene, so the dummy has to be removed on that way out too.
    Append<TActionAddItem>(OnClick(Place(MakeImage())), [](auto&) {});
    EXPECT_THROW(Record(*Card.CurScene, smExport), EDamagedData);
    EXPECT_EQ(Card.GetItemCount(), 1);
}

TEST_F(Records, EveryActionIsExportedAsACodeAndThreeValues)
{
    AddScene("Two");
    TActionList& list = OnClick(Place(MakeImage()));
    const TItemBase* walk = Bring<TActionReplaceItem>(list, MakeAnim());
    const auto address = [](TActionGotoURL& action) {
        action.URL = "a.html";
        action.Frame = "_top";
        action.RelativeURL = true;
    };
    // The records are made in this order, which settles the names: the animation is Item-1, the
    // sound Item0. "Tune" and "tune" are one sound. A scene that does not exist is -1. For an
    // address the third value is the length of the URL, 6 for "a.html", because the frame follows
    // without a separator.
    const std::pair<TActionBase*, const char*> cases[] = {
        {list[0], "A|1|0|0|0|G|walk|1|5|0|45|45|0|3|0|Item-1.gif|0|0|10|10|4"},
        {Aim<TActionHideItem>(list, nullptr), "A|3|0|-1|0"},
        {Aim<TActionShowItem>(list, walk), "A|3|1|1|0"},
        {Aim<TActionStopAnim>(list, walk), "A|4|0|1|0"},
        {Aim<TActionContAnim>(list, walk), "A|4|1|1|0"},
        {Tint(list, clRed), "A|5|0|16711680|0"},
        {Play(list, "Tune", true), "A|6|1|1|Item0.au"},
        {Silence(list, "tune"), "A|6|0|0|Item0.au"},
        {GoTo(list, "Two"), "A|7|0|1|0"},
        {GoTo(list, "Gone"), "A|7|0|-1|0"},
        {Append<TActionGotoURL>(list, address), "A|8|1|6|a.html_top"},
    };
    for (const auto& [action, record] : cases)
        EXPECT_EQ(Record(*action, smExport), record);

    EXPECT_EQ(RegisterExportPicture(mkImage, "walk"), "Item-1");
    // Characters are replaced one for one, not run by run, so "%(" leaves two underscores.
    EXPECT_EQ(ReplaceChars("a=b;c/d#e?f:g h%(i)", "=;/#?: %()", '_'), "a_b_c_d_e_f_g_h__i_");
}

} // namespace
