#include "foundation/Files.h"
#include "foundation/InterfaceBitmaps.h"
#include "foundation/LibraryItems.h"
#include "foundation/Settings.h"
#include "foundation/WorkFolder.h"
#include "foundation/ui/FileDialog.h"
#include "foundation/ui/MessageBoxes.h"
#include "media/LibraryBrowser.h"
#include "media/ui/FileChooser.h"
#include "media/ui/MagazineWindows.h"
#include "platform/Gif.h"
#include "platform/ImagingKit.h"
#include "tests/support/Cards.h"
#include "tests/support/Dialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>

namespace {

/// Hands the library's pictures to the magazine, as the search window does on OK.
struct TFakeBrowser final : TLibraryBrowser {
    // Registers itself for as long as it lives. The destructor must clear the registration, or the
    // windows would keep a pointer to a destroyed object.
    TFakeBrowser() { SetLibraryBrowser(this); }
    ~TFakeBrowser() override { SetLibraryBrowser(nullptr); }

    void Init(TSearchKind kind) override { Kind = kind; }
    void DoInit() override { ++Prepared; }
    TBrowserResult ShowLibraryBrowser() override
    {
        // The import runs inside this call, so the magazine already has the new entry when the
        // window gets brOk and refreshes its list.
        if (Send)
            Send();
        return brOk;
    }
    QString KindName() const override { return Kind == skAnimation ? "Animation" : "Image"; }

    TSearchKind Kind = skImage;
    int Prepared = 0;
    std::function<void()> Send;
};

// Answers each request with the same preset files and notes the folder, filter and filter index it
// was given. With Files left empty it acts like a dialog that was cancelled.
struct TChosenFiles final : TFileChooser {
    TChosenFiles() { SetFileChooser(this); }
    ~TChosenFiles() override { SetFileChooser(nullptr); }
    QStringList ChooseFiles(QWidget*, const QString& folder, const QString& filter, int filterIndex) override
    {
        Folders.append(folder);
        Filters.emplace_back(filter, filterIndex);
        return Files;
    }
    QStringList Files;
    QStringList Folders;
    std::vector<std::pair<QString, int>> Filters;
};

/// The files of the folder that the dialog lists under each of its filters, as it takes the patterns from them.
std::vector<QStringList> ListedFiles(const QString& filter, const QDir& folder)
{
    std::vector<QStringList> listed;
    for (const QString& entry : FileDialogFilters(filter)) {
        // The patterns are what follows the last bracket, less the closing one: "Bitmaps (*.bmp)"
        // gives "*.bmp". Taking the last bracket allows for others in the description.
        const QString patterns = entry.section('(', -1).chopped(1);
        // QDir matches name patterns without regard to case unless told otherwise, so "*.png" also
        // finds e.PNG.
        listed.push_back(folder.entryList(patterns.split(' '), QDir::Files, QDir::Name | QDir::IgnoreCase));
    }
    return listed;
}

class MagazineWindow : public TCardTest {
protected:
    MagazineWindow()
    {
        OpenResourceArchive(INSTALLATION_DIR "Data/Inter");
        // These settings are global and may have been changed by an earlier test, so they are set
        // afresh for each one.
        Settings::TransparentColor = clLime;
        Settings::SearchEnabled = true;
        Media.LoadMagazines();
    }
    // The clipboard belongs to the application and outlives the test; a picture left there would
    // be offered for pasting in the next one.
    ~MagazineWindow() override { QApplication::clipboard()->clear(); }

    QString Picture(const QString& name, int width, int height, const QColor& color) const
    {
        // Writes a 24-bit bitmap to the In folder, apart from the magazines' own folders, and
        // returns its path for use as an import source.
        return WriteFile("In/" + name, EncodeBmpAtDepth(SolidPicture(width, height, color), 24));
    }

    TBareCard Card;
    // Refers to Card, as Windows refers to Media, so these three must keep their order.
    TCardMagazines Media{Card};
    TMagazineWindows Windows{Media};
    TModalUser User;
    TChosenFiles Chooser;
};

} // namespace

TEST_F(MagazineWindow, PreviewsFitTheirBoxAndInsertFollowsTheChoiceRule)
{
    Media.Images.ImportFile(Picture("wide.bmp", 160, 40, Qt::red));
    Media.Images.ImportFile(Picture("small.bmp", 50, 30, Qt::blue));
    TImageMagazineForm& form = Windows.Images();
    form.SingleChoice = true;
    form.LastChosenName = "small";
    User.Script = [&](QDialog&) {
        // The small picture keeps its size, and the wide one is halved from 160x40 to 80x20 with
        // its proportions kept. Both are centred on the same point: 261 + 25 and 246 + 40 give
        // 286, 82 + 15 and 87 + 10 give 97.
        EXPECT_EQ(form.preview->geometry(), QRect(261, 82, 50, 30));
        EXPECT_THAT(form.info->text().toStdString(), testing::HasSubstr("Width: 50 pixels"));
        // Rows are sorted by name, so row 0 is "small", chosen through LastChosenName, and row 1
        // is "wide".
        form.SelectOnly(1);
        EXPECT_EQ(form.preview->geometry(), QRect(246, 87, 80, 20));
        form.ObjectListBox->selectAll();
        // With a single choice demanded, two selected rows cannot be inserted, and there is no one
        // picture to preview.
        EXPECT_TRUE(form.BtnOk->Dimmed());
        EXPECT_TRUE(form.preview->pixmap().isNull());
        form.SingleChoice = false;
        // Selecting all while everything is selected changes nothing, so the selection is cleared
        // first to make the list report a change under the new rule.
        form.ObjectListBox->clearSelection();
        form.ObjectListBox->selectAll();
        EXPECT_FALSE(form.BtnOk->Dimmed());
        Click(form.BtnOk);
    };

    EXPECT_EQ(form.ShowModal(), mrOk);
    EXPECT_EQ(form.ChosenNames, QStringList({"small", "wide"}));

    // A double click on the picture inserts it.
    form.SingleChoice = true;
    // The form is the same object as before, so its choice rule had to be set back. This name
    // selects the row, which gives the double click a picture to act on.
    form.LastChosenName = "wide";
    User.Script = [&](QDialog&) { QTest::mouseDClick(form.preview, Qt::LeftButton); };
    EXPECT_EQ(form.ShowModal(), mrOk);
    EXPECT_EQ(form.ChosenNames, QStringList("wide"));
}

TEST_F(MagazineWindow, TheLibraryButtonIsDimmedUntilThereIsASearchWindowToOpen)
{
    // Without a browser the button has nothing to open; its caption then lacks the kind that the
    // browser's KindName supplies.
    SetLibraryBrowser(nullptr);
    TImageMagazineForm& form = Windows.Images();
    User.Script = [&](QDialog&) {
        EXPECT_TRUE(form.BSearch->Dimmed());
        EXPECT_EQ(form.BSearch->Caption(), "Library");
    };
    form.ShowModal();

    // Registered between two showings of the same form, so the button's state must be worked out
    // anew each time the window is shown.
    TFakeBrowser browser;
    WriteLibraryMedia();
    Settings::SearchEnabled = true;
    browser.Send = [&] {
        TLibItemImage apple("Red apple", "deflib/image/apple/o1s1c1.bmp");
        Media.Images.ImportFromSearch(apple);
    };
    User.Script = [&](QDialog&) {
        EXPECT_FALSE(form.BSearch->Dimmed());
        EXPECT_EQ(form.BSearch->Caption(), "Image Library");
        Click(form.BSearch);
        // The script is still running in the open window here, so the list must refresh as soon as
        // the browser returns.
        EXPECT_EQ(form.ObjectListBox->count(), 1);
        EXPECT_THAT(form.info->text().toStdString(), testing::HasSubstr("Origin: Library"));
    };
    form.ShowModal();
    EXPECT_EQ(browser.Prepared, 1);
    // The origin is "LIB\" followed by the library path exactly as given; the slashes within it
    // are not converted.
    EXPECT_EQ(Media.Images.FindImage("Red apple")->Origin, "LIB\\deflib/image/apple/o1s1c1.bmp");
}

TEST_F(MagazineWindow, ImportPasteFlipAndDeleteWorkFromTheButtonsAndHidingSavesTheLists)
{
    TImageMagazineForm& form = Windows.Images();
    Chooser.Files = {Picture("sun.bmp", 30, 30, Qt::yellow), Picture("moon.bmp", 20, 20, Qt::gray)};
    Media.Images.LastImportDir = Root + "In/";
    // With no image folder set, the chooser must be opened on the magazine's last import folder,
    // which is checked below. The import then stores that folder in the setting.
    Settings::ImageDir.clear();
    User.Script = [&](QDialog&) {
        Click(form.ImportBtn);
        EXPECT_EQ(form.ObjectListBox->selectedItems().size(), 2);
        QApplication::clipboard()->setImage(SolidPicture(8, 8, Qt::red));
        // Called directly so that the paste button's state follows the picture just put on the
        // clipboard before the keys are pressed.
        form.UpdatePasteButton();
        QTest::keyClick(form.ObjectListBox, Qt::Key_V, Qt::ControlModifier);
        // One of the two key presses pastes: a single "Image(1)" is in the list at the end.
        QTest::keyClick(form.ObjectListBox, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        // Rows are looked up by text, because the list is sorted and every import, paste or flip
        // can shift the row numbers.
        form.SelectOnly(form.ObjectListBox->row(form.ObjectListBox->findItems("sun", Qt::MatchExactly).front()));
        Click(form.FlipBtn);
        form.SelectOnly(form.ObjectListBox->row(form.ObjectListBox->findItems("moon", Qt::MatchExactly).front()));
        QTest::keyClick(form.ObjectListBox, Qt::Key_Delete);
    };
    form.ShowModal();

    QStringList listed;
    for (const auto& entry : Media.Images.Entries)
        listed.append(entry->Name + (entry->Removed ? "-" : ""));
    // Deleting only marks moon as removed, so it remains in the magazine; the flip added sun_flip
    // next to sun.
    EXPECT_EQ(listed, QStringList({"Image(1)", "moon-", "sun", "sun_flip"}));
    EXPECT_EQ(Chooser.Folders, QStringList(Root + "In/"));
    EXPECT_EQ(Settings::ImageDir, Root + "In/");
    // A separate magazine on the same folder sees just what is on disk. Nothing here calls save,
    // so four entries mean that hiding the window wrote the list, with the removed moon among
    // them.
    TImageMagazine reread(Media.Images.MagazineFolder);
    ASSERT_TRUE(reread.LoadMagazine());
    EXPECT_EQ(reread.Entries.size(), 4u);
}

TEST_F(MagazineWindow, DeleteRemovesEverySelectedEntryThatIsNotInUse)
{
    TImageMagazineForm& form = Windows.Images();
    Chooser.Files = {Picture("a.bmp", 4, 4, Qt::red), Picture("b.bmp", 4, 4, Qt::green),
                     Picture("c.bmp", 4, 4, Qt::blue)};
    QStringList listed;
    User.Script = [&](QDialog&) {
        Click(form.ImportBtn);
        // The use is counted after the import, since a name without an entry has nothing to count.
        Media.Images.IncMediaUsage("b");
        form.ObjectListBox->selectAll();
        ASSERT_EQ(form.ObjectListBox->selectedItems().size(), 3);
        QTest::keyClick(form.ObjectListBox, Qt::Key_Delete);
        // The rows are collected while the window is still open, as they show its list right after
        // the key press.
        for (int row = 0; row < form.ObjectListBox->count(); ++row)
            listed.append(form.ObjectListBox->item(row)->text());
    };
    form.ShowModal();

    EXPECT_EQ(listed, QStringList("b"));
    // The window no longer lists these two, but their entries stay in the magazine with the
    // removed mark.
    for (const char* removed : {"a", "c"})
        EXPECT_TRUE(Media.Images.FindImage(removed)->Removed) << removed;
    EXPECT_FALSE(Media.Images.FindImage("b")->Removed);
}

TEST_F(MagazineWindow, ImportMediaLeavesTheFolderInEachListToItsMagazinesOwnDialog)
{
    // Differs from the In folder that the files come from, so a change made by the import would be
    // seen in the trailer below.
    Media.Images.DialogDir = Root + "Pictures/";
    Chooser.Files = {Picture("sun.bmp", 4, 4, Qt::yellow)};
    Windows.Plain().ImportMediaFiles();

    EXPECT_THAT(Messages.Shown, testing::ElementsAre("Information: Items added: One image."));
    EXPECT_EQ(Chooser.Folders.size(), 1);
    // The import has also written the list without any window being hidden, and the trailer still
    // holds the folder of the magazine's own dialog.
    EXPECT_TRUE(ReadFileBytes(Media.Images.MagazineFolder + "ImageMagazine.ini")
                    .endsWith("LAST_DIR\r\n" + (Root + "Pictures/").toUtf8() + "\r\n"));
}

TEST_F(MagazineWindow, BothMagazinesWithEntriesForAPersonToLookAt)
{
    WriteLibraryMedia();
    TLibItemImage apple("apple", "deflib/image/apple/o1s1c1.bmp");
    TLibItemImage meadow("meadow", "deflib/bkd/meadowback.bmp");
    // The path names the first picture only; the 6 tells how many frames the imported strip must
    // have.
    TLibItemAnim bird("bird", "deflib/anim/bird/o1s1c1.bmp", 6);
    Media.Images.ImportFromSearch(apple);
    Media.Images.ImportFromSearch(meadow);
    Media.Images.ImportFile(Picture("sunset.bmp", 40, 20, QColor(250, 120, 40)));
    Media.Anims.ImportFromSearch(bird);
    ASSERT_EQ(Media.Anims.FindAnim("bird")->FrameCount, 6);

    TImageMagazineForm& images = Windows.Images();
    images.SetImageMagazineKind("Image");
    images.LastChosenName = "apple";
    User.Script = [&](QDialog& dialog) {
        EXPECT_EQ(images.windowTitle(), "Image Magazine");
        // Saved for a person to look at; the checks around it cover only the title here and the
        // text and playback below.
        SaveScreenshot(dialog.grab().toImage(), "image-magazine");
    };
    images.ShowModal();

    TAnimMagazineForm& anims = Windows.Anims();
    anims.LastChosenName = "bird";
    User.Script = [&](QDialog& dialog) {
        const QImage first = anims.preview->pixmap().toImage();
        // Waiting this way keeps events running, so the preview's timer can move on to another
        // frame. A plain sleep would leave the first one standing.
        QTest::qWait(300);
        EXPECT_NE(anims.preview->pixmap().toImage(), first) << "the preview plays the frames";
        EXPECT_THAT(anims.info->text().toStdString(), testing::HasSubstr("Frames: 6"));
        SaveScreenshot(dialog.grab().toImage(), "animation-magazine");
        Click(anims.BtnOk);
    };
    EXPECT_EQ(anims.ShowModal(), mrOk);
    EXPECT_EQ(anims.ChosenFrames, 6);
    // One count for each chosen animation, here the same 6 as ChosenFrames because one was chosen.
    EXPECT_EQ(anims.ChosenFrameCounts, std::vector<int>{6});
}

TEST_F(MagazineWindow, AnEntryWhoseFileIsGoneIsListedAsMissingAndCanStillBeChosen)
{
    // Names are unique over both magazines.
    const std::pair<TImageMagazine*, TImageMagazineForm*> magazines[] = {{&Media.Images, &Windows.Images()},
                                                                         {&Media.Anims, &Windows.Anims()}};
    for (const auto& [magazine, form] : magazines) {
        SCOPED_TRACE(form->objectName().toStdString());
        const QString kept = form->objectName() + "kept";
        const QString gone = form->objectName() + "gone";
        // An animation is made of numbered frames.
        const bool frames = magazine == &Media.Anims;
        for (const QString& name : {kept, gone}) {
            // The second frame has to be on disk before the import, which is given only the file
            // ending in 1 and names the entry without the number.
            if (frames)
                Picture(name + "2.bmp", 20, 20, Qt::gray);
            magazine->ImportFiles({Picture(name + (frames ? "1.bmp" : ".bmp"), 20, 20, Qt::yellow)});
        }
        // The list must be on disk before the file is removed, since loading replaces the entries
        // by what the list says. The missing entry can then come only from its lines.
        magazine->SaveMagazine();
        ASSERT_NE(magazine->Find(gone), nullptr);
        ASSERT_TRUE(QFile::remove(magazine->FilePath(*magazine->Find(gone))));
        ASSERT_TRUE(magazine->LoadMagazine());

        form->SingleChoice = true;
        form->LastChosenName = gone;
        const auto select = [&](const QString& name) {
            form->SelectOnly(form->ObjectListBox->row(form->ObjectListBox->findItems(name, Qt::MatchExactly).front()));
        };
        User.Script = [&](QDialog&) {
            EXPECT_EQ(form->ObjectListBox->count(), 2);
            // The window opens with the missing entry selected through LastChosenName, so its text
            // is there before any click.
            EXPECT_THAT(form->info->text().toStdString(), testing::HasSubstr(("File missing: " + gone).toStdString()));
            EXPECT_FALSE(form->preview->pixmap().isNull()) << "a stand-in picture";
            // There is no picture to mirror, so flipping is dimmed, while OK stays usable as the
            // end of the script shows.
            EXPECT_TRUE(form->FlipBtn->Dimmed());
            // Moving to the intact entry and back shows that the text and the button follow the
            // selection and not the state at opening.
            select(kept);
            EXPECT_THAT(form->info->text().toStdString(), testing::Not(testing::HasSubstr("missing")));
            EXPECT_FALSE(form->FlipBtn->Dimmed());
            select(gone);
            Click(form->BtnOk);
        };
        EXPECT_EQ(form->ShowModal(), mrOk);
        EXPECT_EQ(form->LastChosenName, gone);
    }
}

TEST_F(MagazineWindow, TheImportDialogsListEveryPictureTheKitReadsAndAllFilesListsEveryFile)
{
    const QImage picture = SolidPicture(4, 4, Qt::red);
    ASSERT_TRUE(QDir().mkpath(Root + "In"));
    // The mixed upper and lower case checks that the filters do not depend on how an extension is
    // written.
    for (const auto& [name, format] :
         {std::pair("a.bmp", "BMP"), {"b.JPG", "JPEG"}, {"c.jpeg", "JPEG"}, {"d.png", "PNG"}, {"e.PNG", "PNG"}})
        ASSERT_TRUE(picture.save(Root + "In/" + name, format));
    // Qt reads GIF but does not write it, so this file comes from the project's own encoder, which
    // takes the picture in 8-bit indexed form.
    WriteFile("In/f.gif", EncodeIndexedGif(picture.convertToFormat(QImage::Format_Indexed8)));
    WriteFile("In/g.wav", PcmWave(1, 8, 11025, 10));
    WriteFile("In/notes.txt", "notes");
    // A name without a dot tells a true All Files filter from one that takes "*.*" literally,
    // which would leave it out.
    WriteFile("In/README", "read me");
    const QDir folder(Root + "In");
    // Sorted with the same flags as in ListedFiles, so the two lists can be compared whole.
    const QStringList everything = folder.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    QStringList pictures;
    for (const QString& file : everything) {
        // The kit's own reading decides what counts as a picture. A format it learns later must
        // then be added to the sample files here and to the dialogs' filters.
        if (ImageFileInfo(folder.filePath(file)))
            pictures.append(file);
    }
    ASSERT_EQ(pictures, QStringList({"a.bmp", "b.JPG", "c.jpeg", "d.png", "e.PNG", "f.gif"}));

    // The first chooser call comes from the general import and the second from the window's
    // button, so index 0 below is Import Media.
    Windows.Plain().ImportMediaFiles();
    User.Script = [&](QDialog&) { Click(Windows.Images().ImportBtn); };
    Windows.Images().ShowModal();
    ASSERT_EQ(Chooser.Filters.size(), 2u);
    for (const auto& [filter, index] : Chooser.Filters) {
        SCOPED_TRACE(filter.toStdString());
        for (const QString& shown : FileDialogFilters(filter))
            EXPECT_EQ(shown.count('('), 1) << shown.toStdString() << " shows its patterns once";
        const std::vector<QStringList> listed = ListedFiles(filter, folder);
        // All Files must be the last filter, and the search after it leaves that one out so that
        // it cannot stand in for a missing format.
        EXPECT_EQ(listed.back(), everything);
        for (const QString& file : pictures) {
            EXPECT_TRUE(
                std::any_of(listed.begin(), listed.end() - 1, [&](const QStringList& l) { return l.contains(file); }))
                << file.toStdString() << " has a filter of its own format";
        }
    }
    // Filter indexes count from 1, so the index of the last filter equals the number of filters:
    // with five of them, 5 is All Files.
    EXPECT_EQ(Chooser.Filters[0].second, static_cast<int>(ListedFiles(Chooser.Filters[0].first, folder).size()))
        << "File/Import Media opens on All Files";
}
