/*
 * Drives a real main window whose modal magazine dialogs are answered by a scripted user, and
 * checks what the card commands make of the answers. The fixture fills the card's magazines before
 * a test starts. A test sets the script first and calls the command second, because the dialog
 * opens and closes inside that call. Afterwards the items on the stage and the magazines' use
 * counts have to agree.
 */
#include "editor/ui/Main.h"

#include "foundation/WorkFolder.h"
#include "tests/support/Cards.h"
#include "tests/support/Dialogs.h"

namespace {

/// The main window with the fixture's pictures in its magazines.
class MagazineCommands : public TCardTest {
protected:
    MagazineCommands()
    {
        Form.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Form));
        WriteMedia();
        // The entries point at the picture files in the work folder, so the media are written
        // before this.
        Media.Images.AddItem(WorkDir + "Image/box.bmp", "box");
        Media.Images.AddItem(WorkDir + "Image/ring.bmp", "ring");
        // AddItem returns the index that AnimAt takes. The 4 set here is the frame count that the
        // inserted animation has to show later.
        Media.Anims.AnimAt(Media.Anims.AddItem(WorkDir + "Animation/walk.bmp", "walk")).FrameCount = 4;
    }

    /// Selects the named entries of the shown magazine and presses Insert.
    void Choose(const QStringList& names)
    {
        // The names are captured by value, since the script runs after Choose has returned.
        User.Script = [names](QDialog& dialog) {
            auto& form = dynamic_cast<TMagazineForm&>(dialog);
            form.ObjectListBox->clearSelection();
            for (const QString& name : names)
                form.ObjectListBox->findItems(name, Qt::MatchExactly).front()->setSelected(true);
            // Select adds the entry to the selection; without that flag an extended-selection list
            // would drop the other names.
            form.ObjectListBox->setCurrentItem(form.ObjectListBox->findItems(names.back(), Qt::MatchExactly).front(),
                                               QItemSelectionModel::Select);
            Click(form.BtnOk);
        };
    }

    // Card and Media refer into Form, so Form has to be declared before them.
    TMainForm Form;
    TOpenCard& Card = Form.Card;
    TCardMagazines& Media = Form.Card.Media;
    TModalUser User;
};

} // namespace

TEST_F(MagazineCommands, InsertingReplacingAndTheBackgroundGoThroughTheMagazines)
{
    Choose({"box", "ring"});
    Card.InsertImageItems();
    ASSERT_EQ(Card.GetItemCount(), 2);
    EXPECT_EQ(Media.Images.TimesUsed("box"), 1);
    EXPECT_EQ(Media.Images.TimesUsed("ring"), 1);

    Choose({"walk"});
    Card.InsertAnimItems();
    ASSERT_EQ(Card.GetItemCount(), 3);
    EXPECT_EQ(AnimOf(Card.GetItem(2)).Image->FrameCount(), 4);

    // Replacing preselects the picture the item shows.
    Card.SelectItem(Card.GetItem(0));
    Card.SelPart = spPicture;
    QString preselected;
    User.Script = [&](QDialog& dialog) {
        auto& form = dynamic_cast<TImageMagazineForm&>(dialog);
        preselected = form.ObjectListBox->currentItem()->text();
        EXPECT_EQ(form.windowTitle(), "Image Magazine");
        form.SelectOnly(form.ObjectListBox->row(form.ObjectListBox->findItems("ring", Qt::MatchExactly).front()));
        Click(form.BtnOk);
    };
    Card.ReplaceSelection();
    EXPECT_EQ(preselected, "box");
    EXPECT_EQ(Card.GetItem(0)->GetMediaName(), "ring");
    EXPECT_EQ(Media.Images.TimesUsed("box"), 0);
    // One use comes from the insert and one from item 0, which gave up "box"; hence 1 to 0 there
    // and 1 to 2 here.
    EXPECT_EQ(Media.Images.TimesUsed("ring"), 2);

    User.Script = [&](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Background Magazine");
        auto& form = dynamic_cast<TImageMagazineForm&>(dialog);
        form.SelectOnly(form.ObjectListBox->row(form.ObjectListBox->findItems("box", Qt::MatchExactly).front()));
        Click(form.BtnOk);
    };
    Card.Deselect();
    Card.InsertBackground();
    EXPECT_EQ(Card.CurStage->ImageName, "box");
    // The one use is the background's, as no item shows "box" any more.
    EXPECT_EQ(Media.Images.TimesUsed("box"), 1);
}

TEST_F(MagazineCommands, FlipShowsTheMirroredTwinAndCountsItsUse)
{
    Choose({"box"});
    Card.InsertImageItems();
    Card.SelectItem(Card.GetItem(0));
    Card.SelPart = spPicture;

    Card.FlipSelectedItem();

    EXPECT_EQ(Card.GetItem(0)->GetMediaName(), "box_flip");
    EXPECT_EQ(Media.Images.TimesUsed("box_flip"), 1);
    // The use moves to the twin, while the entry "box" stays in the magazine and names its twin.
    EXPECT_EQ(Media.Images.TimesUsed("box"), 0);
    EXPECT_EQ(Media.Images.FindImage("box")->FlipTwin, "box_flip");
}
