/*
 * Drives the sound magazine window and the sound library window as a user would, with real mouse
 * events on their widgets. Each test stores a script that works on the dialog while ShowModal or
 * OpenSoundLibrary is running; the result and the magazine are checked after the call returns.
 * Sounds are not heard but noted as strings, and the file dialog is replaced by a fixed list of
 * files. The library's lines are loaded by the fixture, so the expected categories, pages and
 * orders follow from its constructor.
 */
#include "foundation/Hints.h"
#include "foundation/InterfaceBitmaps.h"
#include "foundation/MediaLibrary.h"
#include "foundation/Settings.h"
#include "foundation/ui/MessageBoxes.h"
#include "media/ui/FileChooser.h"
#include "media/ui/MagazineWindows.h"
#include "tests/support/Cards.h"
#include "tests/support/Dialogs.h"
#include "tests/support/Looks.h"

namespace {

// Answers each request for files with the list in Files, whatever the parent, title or filter. It
// is installed globally for its lifetime, so a test only has to fill Files before clicking an
// import button.
struct TChosenWaves final : TFileChooser {
    TChosenWaves() { SetFileChooser(this); }
    ~TChosenWaves() override { SetFileChooser(nullptr); }
    QStringList ChooseFiles(QWidget*, const QString&, const QString&, int) override { return Files; }
    QStringList Files;
};

QStringList Rows(const QListWidget* list)
{
    QStringList rows;
    for (int row = 0; row < list->count(); ++row)
        rows.append(list->item(row)->text());
    return rows;
}

void ClickRow(QListWidget* list, const QString& text)
{
    const auto found = list->findItems(text, Qt::MatchExactly);
    // The text must belong to exactly one row, so a list with equal names can't be clicked this
    // way. A failed assertion leaves this helper but not the script that called it.
    ASSERT_EQ(found.size(), 1) << text.toStdString();
    // Item rectangles are in the viewport's coordinates, which is why the click goes to the
    // viewport and not to the list.
    const QPoint point = list->visualItemRect(found.front()).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, point);
}

class SoundWindows : public TCardTest {
protected:
    /// Effects have ten categories, voices nine, music two; the sounds are the installed library's.
    SoundWindows()
    {
        OpenResourceArchive(INSTALLATION_DIR "Data/Inter");
        Settings::SearchEnabled = true;
        Settings::searchLibrary = INSTALLATION_DIR "Library/Media/";
        AddDefaultLibrary();
        LoadMediaIndexes();
        QStringList lines;
        // Eleven lines but ten categories: "Alarms" comes twice, which shows that a repeated
        // category is listed once and still holds both sounds.
        for (const char* category : {"Water", "Alarms", "Nature", "Bells", "Cartoon", "Doors", "Engines", "Footsteps",
                                     "Household", "Animals", "Alarms"})
            lines.append(QString("deflib/sound/click\t%1 click\teffects\t%1\t").arg(category));
        for (char category = 'A'; category <= 'I'; ++category)
            lines.append(QString("deflib/sound/pop\tSay %1\tvoice\t%1\t").arg(category));
        lines << "deflib/sound/chime\tSwing\tmusic\tJazz\t1"
              << "deflib/sound/pop\tBlues\tmusic\tJazz\t2"
              << "deflib/sound/fanfare\tAnthem\tmusic\tRock\t3";
        LoadSoundLibraryList(lines);
        Media.LoadMagazines();
    }
    // The sound lists are global and would otherwise carry these lines into the next test.
    ~SoundWindows() override { LoadSoundLibraryList(QStringList()); }

    QString Wave(const QString& name) const { return WriteFile("In/" + name, PcmWave(1, 16, 11025, 2205)); }
    /// What was started since the last call; stops left out.
    QStringList Started()
    {
        // Taking the notes also empties them, so a test that cares about stops has to look at
        // Sounds.Heard before calling this.
        QStringList started = std::exchange(Sounds.Heard, {});
        started.removeAll("stop");
        return started;
    }
    void PressLine(TSoundForm& form, int line)
    {
        PressMouse(form.PBoxCategories, {20, 21 + line * form.LineHeight() + form.LineHeight() / 2});
        ReleaseMouse(form.PBoxCategories, {20, 21 + line * form.LineHeight() + form.LineHeight() / 2});
    }

    // Card, Media and Windows are each built from the one before, so their order of declaration
    // matters.
    TBareCard Card;
    TCardMagazines Media{Card};
    TMagazineWindows Windows{Media};
    TModalUser User;
    TChosenWaves Chooser;
};

TEST_F(SoundWindows, TheMagazinePlaysTheClickedSoundOnceOrInALoopUntilAnotherIsClicked)
{
    Media.Sounds.ImportFiles({Wave("bell.wav"), Wave("ding.wav")});
    TSoundMagazineForm& form = Windows.Sounds();
    // The window selects this sound when it opens, which lets the script check that selecting by
    // program stays silent.
    form.LastChosenName = "ding";
    User.Script = [&](QDialog& dialog) {
        EXPECT_TRUE(Started().isEmpty()); // showing selects without playing
        EXPECT_TRUE(form.BtnSpeaker->isVisible());
        ClickRow(form.ObjectListBox, "bell");
        EXPECT_EQ(Started(), QStringList("play bell.wav"));
        // The wave has 2205 frames of one 16-bit channel: 4410 bytes and a 44-byte header make
        // 4454, and 2205 / 11025 makes 0.2 seconds.
        EXPECT_EQ(form.info->text(), "Times Used: 0\n\nOrigin: Import\nSize: 4454 bytes\nLength: 0.2 sec\nChannels: 1\n"
                                     "16 bits, 11025 Hz");

        Click(form.playBtn);
        EXPECT_EQ(Started(), QStringList("loop bell.wav"));
        EXPECT_EQ(form.playBtn->Caption(), "Stop");
        SaveScreenshot(dialog.grab().toImage(), "sound-magazine");
        ClickRow(form.ObjectListBox, "ding");
        // Read before Started(), which would take the notes away. The running loop must be stopped
        // before the next sound starts.
        EXPECT_EQ(Sounds.Heard.first(), "stop");
        EXPECT_EQ(Started(), QStringList("play ding.wav"));
        EXPECT_EQ(form.playBtn->Caption(), "Play Loop");

        Click(form.BtnSpeaker);
        // The speaker button plays the selected sound once more; the notes are compared whole here
        // to include the stop before it.
        EXPECT_EQ(Sounds.Heard, QStringList({"stop", "play ding.wav"}));

        // With several sounds selected there is no single one to insert, play or describe, but
        // deleting still makes sense.
        form.ObjectListBox->selectAll();
        EXPECT_TRUE(form.BtnOk->Dimmed());
        EXPECT_TRUE(form.playBtn->Dimmed());
        EXPECT_FALSE(form.BtnSpeaker->isVisible());
        EXPECT_TRUE(form.info->text().isEmpty());
        EXPECT_FALSE(form.RemoveBtn->Dimmed());

        ClickRow(form.ObjectListBox, "bell");
        Click(form.BtnOk);
    };
    EXPECT_EQ(form.ShowModal(), mrOk);
    // OK is what stores the choice: the name moves from "ding" to the sound selected at that
    // moment.
    EXPECT_EQ(form.LastChosenName, "bell");
}

TEST_F(SoundWindows, InsertAsLoopFollowsItsLabelAndOutlivesTheWindow)
{
    TSoundMagazineForm& form = Windows.Sounds();
    User.Script = [&](QDialog&) {
        EXPECT_FALSE(form.IsLooped());
        Click(form.Label1);
        EXPECT_TRUE(form.IsLooped());
        Click(form.BtnCancel);
    };
    EXPECT_EQ(form.ShowModal(), mrCancel);
    User.Script = [&](QDialog&) {
        // The setting was changed in a window that was then cancelled, and it must still hold at
        // the next opening.
        EXPECT_TRUE(form.IsLooped());
        Click(form.Label1);
    };
    form.ShowModal();
    EXPECT_FALSE(form.IsLooped());
}

TEST_F(SoundWindows, ImportAndDeleteWorkFromTheButtonsAndASoundInUseStays)
{
    TSoundMagazineForm& form = Windows.Sounds();
    Chooser.Files = {Wave("ding.wav")};
    User.Script = [&](QDialog&) {
        // The same file is imported twice on purpose: the second time the user is asked, agrees,
        // and "ding_2" appears.
        Click(form.ImportBtn);
        Click(form.ImportBtn);
        EXPECT_EQ(Rows(form.ObjectListBox), QStringList({"ding", "ding_2"}));
        EXPECT_EQ(form.ObjectListBox->selectedItems().size(), 1);

        // Marks "ding" as used by the card. Alone it can't be deleted; in a mixed selection the
        // button works and takes just the unused sounds.
        Media.Sounds.IncMediaUsage("ding");
        form.SelectOnly(0);
        EXPECT_TRUE(form.RemoveBtn->Dimmed());
        form.ObjectListBox->selectAll();
        Click(form.RemoveBtn);
        EXPECT_EQ(Rows(form.ObjectListBox), QStringList("ding"));
    };
    form.ShowModal();
    // Deleting sets a flag and hides the row, so the entry can still be found by name.
    EXPECT_TRUE(Media.Sounds.FindSound("ding_2")->Removed);
    // The one message is the question about the second import; the deletion adds none.
    EXPECT_EQ(Messages.Shown.size(), 1);
}

TEST_F(SoundWindows, TheLibraryShowsEachCategoryOnceSortedAndPagesByEight)
{
    // Passed by reference and set by OpenSoundLibrary to point at the chosen items.
    const TLibItemsCont* chosen = nullptr;
    User.Script = [&](QDialog& dialog) {
        TSoundForm& form = *Windows.SoundLibrary.Form();
        EXPECT_EQ(form.CurrentKind, skEffects);
        EXPECT_TRUE(form.KindTabs[skEffects]->Pressed());
        // The ten effect categories sorted and cut at eight; "Nature" and "Water" are left for the
        // second page.
        EXPECT_EQ(form.VisibleCategories(),
                  QStringList({"Alarms", "Animals", "Bells", "Cartoon", "Doors", "Engines", "Footsteps", "Household"}));
        EXPECT_EQ(form.CurrentCategory, "Alarms");
        EXPECT_EQ(Rows(form.LBoxSounds), QStringList({"Alarms click", "Alarms click"}));
        EXPECT_TRUE(form.BtnArrowDown->isVisible() && form.BtnArrowUp->isVisible());
        PressLine(form, 2);
        EXPECT_EQ(form.CurrentCategory, "Bells");
        SaveScreenshot(dialog.grab().toImage(), "sound-library");

        // Turning the page also moves the current category to the first one of the new page.
        Click(form.BtnArrowDown);
        EXPECT_EQ(form.VisibleCategories(), QStringList({"Nature", "Water"}));
        EXPECT_EQ(form.CurrentCategory, "Nature");
        PressLine(form, 1);
        EXPECT_EQ(form.CurrentCategory, "Water");
        PressLine(form, 2); // below the last category
        EXPECT_EQ(form.CurrentCategory, "Water");
        // There is no third page, so the view stays where it is, with index 8 as its first
        // category.
        Click(form.BtnArrowDown);
        EXPECT_EQ(form.FirstCategory, 8);
        Click(form.BtnArrowUp);
        EXPECT_EQ(form.CurrentCategory, "Alarms");

        PressMouse(form.KindTabs[skMusic], {5, 5});
        EXPECT_FALSE(form.KindTabs[skEffects]->Pressed());
        // Two categories fit on one page, so the arrows are not needed.
        EXPECT_FALSE(form.BtnArrowDown->isVisible());
        EXPECT_EQ(form.VisibleCategories(), QStringList({"Jazz", "Rock"}));
        // Sorted by name: "Swing" was loaded before "Blues".
        EXPECT_EQ(Rows(form.LBoxSounds), QStringList({"Blues", "Swing"}));

        PressMouse(form.KindTabs[skVoice], {5, 5});
        EXPECT_TRUE(form.BtnArrowDown->isVisible() && form.BtnArrowUp->isVisible())
            << "the ninth is on a page of its own";
        Click(form.BtnArrowDown);
        EXPECT_EQ(form.VisibleCategories(), QStringList("I"));
        EXPECT_EQ(Rows(form.LBoxSounds), QStringList("Say I"));
        Click(form.BtnCancel);
    };
    EXPECT_EQ(Windows.SoundLibrary.OpenSoundLibrary(chosen), mrCancel);
}

TEST_F(SoundWindows, LibrarySoundsAreHeardFromTheArchiveAndAddedOnceAndOkTakesTheOneInView)
{
    const TLibItemsCont* chosen = nullptr;
    User.Script = [&](QDialog&) {
        TSoundForm& form = *Windows.SoundLibrary.Form();
        PressMouse(form.KindTabs[skMusic], {5, 5});
        // A fresh kind shows its sounds with none selected, so there is nothing to play, add or
        // accept.
        EXPECT_TRUE(form.playLoopBtn->Dimmed() && form.BtnAdd->Dimmed() && form.BtnOk->Dimmed());
        // Drops what was noted while the window opened and the kind changed, so that the next
        // check sees the click alone.
        Sounds.Heard.clear();
        ClickRow(form.LBoxSounds, "Swing");
        ASSERT_EQ(Started().size(), 1);
        Click(form.playLoopBtn);
        EXPECT_EQ(form.playLoopBtn->Caption(), "Stop");
        EXPECT_TRUE(Started().front().startsWith("loop "));
        Click(form.BtnAdd);
        EXPECT_TRUE(form.BtnAdd->Dimmed());
        ClickRow(form.LBoxSounds, "Blues");
        EXPECT_FALSE(form.BtnAdd->Dimmed());
        EXPECT_EQ(form.playLoopBtn->Caption(), "Play Loop");
        ClickRow(form.LBoxSounds, "Swing");
        // The button follows the selected sound: it dims for one already among the chosen and
        // lights up again for another.
        EXPECT_TRUE(form.BtnAdd->Dimmed()); // added already
        ClickRow(form.LBoxSounds, "Blues");
        // "Blues" was never added by the button; OK adds the selected sound to those gathered
        // before, which gives two items in the order of choosing.
        Click(form.BtnOk);
    };
    ASSERT_EQ(Windows.SoundLibrary.OpenSoundLibrary(chosen), mrOk);
    ASSERT_EQ(chosen->size(), 2u);
    EXPECT_EQ(chosen->at(0)->Name, "Swing");
    // The chosen item's path has ".wav" added to the path given in the library's line.
    EXPECT_EQ(chosen->at(0)->Path, "deflib\\sound\\chime.wav");
    EXPECT_EQ(chosen->at(1)->Name, "Blues");
}

TEST_F(SoundWindows, CancelChoosesNothingAndTheNextOpeningShowsTheSameKindAndCategory)
{
    const TLibItemsCont* chosen = nullptr;
    User.Script = [&](QDialog&) {
        TSoundForm& form = *Windows.SoundLibrary.Form();
        PressMouse(form.KindTabs[skMusic], {5, 5});
        PressLine(form, 1);
        ClickRow(form.LBoxSounds, "Anthem");
        Click(form.BtnAdd);
        Click(form.BtnCancel);
    };
    EXPECT_EQ(Windows.SoundLibrary.OpenSoundLibrary(chosen), mrCancel);
    // The pointer is set even after Cancel and leads to an empty list; the added "Anthem" must not
    // come through.
    EXPECT_TRUE(chosen->empty());

    // The kind and category outlast the closed window, while the gathered sounds are dropped.
    User.Script = [&](QDialog&) {
        TSoundForm& form = *Windows.SoundLibrary.Form();
        EXPECT_EQ(form.CurrentKind, skMusic);
        EXPECT_TRUE(form.KindTabs[skMusic]->Pressed());
        EXPECT_EQ(form.CurrentCategory, "Rock");
        EXPECT_TRUE(form.Chosen.empty());
        Click(form.BtnCancel);
    };
    EXPECT_EQ(Windows.SoundLibrary.OpenSoundLibrary(chosen), mrCancel);

    Settings::searchLibrary = Root + "gone/";
    // With the library's folder gone the window must not open at all, so running this script is
    // itself the failure.
    User.Script = [&](QDialog&) { ADD_FAILURE() << "shown without a library"; };
    EXPECT_EQ(Windows.SoundLibrary.OpenSoundLibrary(chosen), 3);
    EXPECT_EQ(Messages.Shown, QStringList("Error: Can not find " + Root + "gone/"));
}

TEST_F(SoundWindows, LibrariesSoundImportsTheChosenSoundsAndShowsThemWithoutInsert)
{
    TSoundMagazineForm& magazine = Windows.Sounds();
    int libraryOpenings = 0;
    // The same script serves both windows: the library opens first, then the magazine, whose
    // search button opens the library again inside this call. The cast tells them apart, and the
    // counter picks "Swing" the first time and "Blues" the second.
    User.Script = [&](QDialog& dialog) {
        if (auto* library = dynamic_cast<TSoundForm*>(&dialog)) {
            PressMouse(library->KindTabs[skMusic], {5, 5});
            ClickRow(library->LBoxSounds, ++libraryOpenings == 1 ? "Swing" : "Blues");
            Click(library->BtnOk);
            // Without this return the library window would go on to the checks meant for the
            // magazine.
            return;
        }
        EXPECT_FALSE(magazine.BtnOk->isVisible());
        EXPECT_TRUE(magazine.BtnCancel->BmpsOff.endsWith("\\Single")); // Close stands alone on the curve
        EXPECT_EQ(Rows(magazine.ObjectListBox), QStringList("Swing"));
        EXPECT_THAT(magazine.info->text().toStdString(), testing::HasSubstr("Origin: Library"));
        SaveScreenshot(dialog.grab().toImage(), "sound-magazine-library");
        // The magazine's own library button brings in more.
        Click(magazine.BSearch);
        EXPECT_EQ(Rows(magazine.ObjectListBox), QStringList({"Blues", "Swing"}));
        // The sound just brought in becomes the current row, though sorting puts it above the
        // earlier one.
        EXPECT_EQ(magazine.ObjectListBox->currentItem()->text(), "Blues");
        Click(magazine.BtnCancel);
    };

    Windows.ImportLibrarySounds();

    EXPECT_EQ(libraryOpenings, 2);
    // isHidden() rather than isVisible(), because the window is closed by now and a button in a
    // closed window is not visible in any case. This shows that the insert button is missing only
    // for that one showing.
    EXPECT_FALSE(magazine.BtnOk->isHidden());
    EXPECT_EQ(Media.Sounds.FindSound("Swing")->Origin, "LIB\\deflib\\sound\\chime.wav");
    EXPECT_EQ(Media.Sounds.FindSound("Blues")->Origin, "LIB\\deflib\\sound\\pop.wav");
}

TEST_F(SoundWindows, EveryCategoryStandsOutFromItsBoxAlsoWhenItIsTheCurrentOne)
{
    const TLibItemsCont* chosen = nullptr;
    User.Script = [&](QDialog& dialog) {
        TSoundForm& form = *Windows.SoundLibrary.Form();
        // Makes "Bells" the current category, so one picture holds the current look and the
        // ordinary one.
        PressLine(form, 2);
        const QImage drawn = form.PBoxCategories->grab().toImage();
        // Weak lines are gathered with their contrast, so a failure names all of them at once
        // instead of stopping at the first.
        QStringList faint;
        for (int line = 0; line < form.VisibleCategories().size(); ++line) {
            const QString& category = form.VisibleCategories()[line];
            // The first letters of the line, inside the box drawn behind its text.
            const QRect text(15, 21 + line * form.LineHeight(), 24, form.LineHeight() - 10);
            if (const double ratio = InkContrast(drawn, text); ratio < 4.5)
                faint.append(QString("%1 %2").arg(category).arg(ratio, 0, 'f', 2));
        }
        EXPECT_THAT(faint, testing::IsEmpty());
        SaveScreenshot(dialog.grab().toImage(), "sound-library-categories");
        Click(form.BtnCancel);
    };
    EXPECT_EQ(Windows.SoundLibrary.OpenSoundLibrary(chosen), mrCancel);
}

TEST_F(SoundWindows, EveryHintOfTheLibraryShowsWholeOnItsInfoLine)
{
    UseInstalledData();
    HintsEnabled = true;
    const TLibItemsCont* chosen = nullptr;
    User.Script = [&](QDialog& dialog) {
        TSoundForm& form = *Windows.SoundLibrary.Form();
        // The check is repeated for each kind, because every tab has a hint of its own to fit on
        // the line.
        for (TBmpButton* tab : form.KindTabs) {
            PressMouse(tab, {5, 5});
            ReleaseMouse(tab, {5, 5});
            EXPECT_THAT(CutInfoTexts(dialog, *form.InfoBar), testing::IsEmpty());
        }
        MoveMouse(form.LBoxSounds, {5, 5});
        SaveScreenshot(dialog.grab().toImage(), "sound-library-hint");
        Click(form.BtnCancel);
    };
    EXPECT_EQ(Windows.SoundLibrary.OpenSoundLibrary(chosen), mrCancel);
}

} // namespace
