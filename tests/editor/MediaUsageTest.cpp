/*
 * Checks that the use counts of the magazines agree with what the card shows, through editing
 * commands, a reload of the scenes and the saving and opening of a project. The fixture enters two
 * images and an animation; the dialogs are replaced by one that returns the media a test puts into
 * it. Counts puts the three numbers into one text, so a single comparison also shows a medium that
 * changed when it should not have. The last two tests cover equal names in two magazines and a
 * package that has lost its image list.
 */
#include "tests/editor/EditorTest.h"

#include "foundation/Files.h"
#include "foundation/ProjectPackage.h"
#include "foundation/WorkFolder.h"

#include <QDir>

namespace {

/// The card's magazines hold the fixture's media, as after an import.
class MediaUsage : public TEditorTest {
protected:
    MediaUsage()
    {
        Card.Media.Images.AddItem(WorkDir + "Image/box.bmp", "box");
        Card.Media.Images.AddItem(WorkDir + "Image/ring.bmp", "ring");
        Card.Media.Anims.AnimAt(Card.Media.Anims.AddItem(WorkDir + "Animation/walk.bmp", "walk")).FrameCount = 4;
    }

    QString Counts() const
    {
        QStringList counts;
        // The first pair fixes the type of the list, and the animations are counted through their
        // base class.
        for (const auto& [magazine, name] : {std::pair(&Card.Media.Images, "box"),
                                             {&Card.Media.Images, "ring"},
                                             {static_cast<TImageMagazine*>(&Card.Media.Anims), "walk"}})
            counts.append(name + QString("=") + QString::number(magazine->TimesUsed(name)));
        return counts.join(' ');
    }

    // Writes the scenes to memory and loads them back. The counts have to be the same afterwards:
    // loading that added to the old uses would turn box=1 into box=2.
    void Reload()
    {
        TTextStrMem snapshot;
        Card.Scenes.Save(snapshot, {});
        snapshot.OpenRead();
        Card.LoadScenes(snapshot);
    }
};

} // namespace

TEST_F(MediaUsage, CountsFollowEveryCommandThatTakesUpOrLetsGoOfAMedium)
{
    // The steps share one card and each expected text builds on the step before, so their order
    // matters, and a step put in between changes the texts after it.
    struct TStep {
        const char* Command;
        std::function<void()> Run;
        const char* Counts;
    };
    const std::vector<TStep> steps = {
        {"insert",
         [this] {
             // Each inserted item counts, also for a name chosen twice, and the three become items
             // 0 to 2.
             Dialogs->Media = {{"box"}, {"box"}, {"ring"}};
             Card.InsertImageItems();
         },
         "box=2 ring=1 walk=0"},
        {"insert animation",
         [this] {
             // The new animation stays selected, and the duplicate step further down copies it.
             Dialogs->Media = {{"walk", 4}};
             Card.InsertAnimItems();
         },
         "box=2 ring=1 walk=1"},
        {"background", [this] { Card.InsertBackground(); }, "box=2 ring=2 walk=1"},
        {"duplicate", [this] { Card.DuplicateSelectedItem(); }, "box=2 ring=2 walk=2"},
        {"delete",
         [this] {
             // Item 0 is one of the two boxes, so only that count falls, from 2 to 1.
             Select(Card.GetItem(0));
             Card.RemoveSelectedItem();
         },
         "box=1 ring=2 walk=2"},
        {"snapshot", [this] { Reload(); }, "box=1 ring=2 walk=2"},
        {"duplicate scene", [this] { Card.NewScene(true); }, "box=2 ring=4 walk=4"},
        {"delete scene",
         [this] {
             // Removing a scene asks first. The scene copied in the step before had doubled the
             // counts, and its removal halves them again.
             Messages.Answer = mrOk;
             Card.RemoveScene();
         },
         "box=1 ring=2 walk=2"},
        {"clear background",
         [this] {
             // With no item selected and the background as the selected part, the same command
             // removes the background's picture, here one of the two uses of "ring".
             Card.Deselect();
             Card.SelPart = spBackground;
             Card.RemoveSelectedItem();
         },
         "box=1 ring=1 walk=2"},
        {"new card", [this] { Card.ClearCard(); }, "box=0 ring=0 walk=0"},
    };
    for (const TStep& step : steps) {
        step.Run();
        EXPECT_EQ(Counts(), step.Counts) << step.Command;
    }
}

TEST_F(MediaUsage, AnImageAndAnAnimationOfOneNameShowTheirOwnPictures)
{
    // The width tells the two pictures apart: the image is 20 wide, while 30 pixels in 3 frames
    // make an animation 10 wide.
    WriteFileBytes(WorkDir + "Animation/box.bmp", EncodeBmp(SolidPicture(30, 5, Qt::blue)));
    Card.Media.Anims.AddItem(WorkDir + "Animation/box.bmp", "box");
    Dialogs->Media = {{"box"}};
    Card.InsertImageItems();
    Dialogs->Media = {{"box", 3}};
    Card.InsertAnimItems();

    EXPECT_EQ(Card.GetItem(0)->GetWidth(), 20);
    EXPECT_EQ(Card.GetItem(1)->GetWidth(), 10);
    EXPECT_EQ(AnimOf(Card.GetItem(1)).Image->FrameCount(), 3);
}

TEST_F(MediaUsage, APackageWithoutItsImageListKeepsItsPicturesAndSaysSoOnce)
{
    Dialogs->Media = {{"box"}, {"ring"}};
    Card.InsertImageItems();
    const QString project = Root + "Shelf.tvk";
    ASSERT_TRUE(Card.SaveCopyTo(project));
    {
        const TScratchFolder unpacked;
        for (const char* media : {"Animation", "Sound", "Image"})
            QDir().mkpath(unpacked.Path + media);
        ASSERT_TRUE(UnpackFolder(project, unpacked.Path));
        // Only the list is taken out. The pictures stay in the package, so opening it can list
        // them again.
        ASSERT_TRUE(QFile::remove(unpacked.Path + "Image/ImageMagazine.ini"));
        ASSERT_TRUE(PackFolder(project, unpacked.Path));
    }
    QString folder = project;

    ASSERT_TRUE(Card.OpenProject(folder, false));
    EXPECT_EQ(Messages.Shown, QStringList("Warning: A magazine list of Shelf.tvk was missing or damaged\r\n"
                                          "Media files kept and listed again (2): Image/box.bmp, Image/ring.bmp"));
    EXPECT_EQ(Counts(), "box=1 ring=1 walk=0");
    Messages.Shown.clear();
    // Saving writes the rebuilt list into the package, which is why the second opening has nothing
    // to report.
    ASSERT_TRUE(Card.SaveProject());
    folder = project;
    ASSERT_TRUE(Card.OpenProject(folder, false));

    EXPECT_THAT(Messages.Shown, IsEmpty());
    EXPECT_EQ(Counts(), "box=1 ring=1 walk=0");
    for (const char* picture : {"Image/box.bmp", "Image/ring.bmp"})
        EXPECT_TRUE(QFile::exists(WorkDir + picture)) << picture;
}
