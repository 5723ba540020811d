/*
 * Opens the real dialog windows, uses them by keys and clicks and checks what they hand back. A
 * modal dialog holds up its caller until it closes, so a test first puts its steps into the Script
 * of a TModalUser and only then opens the dialog. The first three fixtures test a form on its own.
 * DialogCommands owns the whole main window and opens dialogs through its menu, so that the effect
 * on the card, the settings and the files can be seen.
 */
#include "editor/ui/AboutFormUnit.h"
#include "editor/ui/DialogCommands.h"
#include "editor/ui/Main.h"
#include "editor/ui/MainMenu.h"
#include "editor/ui/TextFormUnit.h"
#include "editor/ui/TransColorUnit.h"
#include "editor/ui/URLFormUnit.h"
#include "foundation/Settings.h"
#include "tests/support/Cards.h"
#include "tests/support/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

class WebAddress : public TCardTest {
protected:
    TModalUser User;
    TURLForm Form;
};

TEST_F(WebAddress, OkTakesTheValuesAsTypedAndCancelLeavesThemAlone)
{
    // Every row starts from "old", "top" and not relative. Spaces in the address are kept, and a
    // frame that is empty or blank comes back as "_self". A click on the label turns the relative
    // setting on. The last row is cancelled, so its three starting values must survive.
    const struct {
        QString Url;
        QString Frame;
        bool ClickLabel;
        bool Ok;
        QString WantUrl;
        QString WantFrame;
        bool WantRelative;
    } cases[] = {
        {" www.example.com/a b ", "", false, true, " www.example.com/a b ", "_self", false},
        {"page.html", "  ", true, true, "page.html", "_self", true},
        {"http://x.example", "_blank", false, true, "http://x.example", "_blank", false},
        {"changed", "changed", true, false, "old", "top", false},
    };
    for (const auto& c : cases) {
        QString url = "old";
        QString frame = "top";
        bool relative = false;
        User.Script = [&](QDialog&) {
            // One form serves all rows, so this also shows that Execute fills the box anew and
            // does not keep the address typed in the row before.
            EXPECT_EQ(Form.EdtURL->text(), "old");
            Form.EdtURL->setText(c.Url);
            Form.EdtFrame->setText(c.Frame);
            if (c.ClickLabel)
                Click(Form.Label3);
            SaveScreenshot(Form.grab().toImage(), "URLForm");
            // Return in the address box accepts the dialog and Escape cancels it.
            QTest::keyClick(Form.EdtURL, c.Ok ? Qt::Key_Return : Qt::Key_Escape);
        };
        EXPECT_EQ(Form.Execute(url, frame, relative), c.Ok) << qPrintable(c.Url);
        EXPECT_EQ(std::tuple(url, frame, relative), std::tuple(c.WantUrl, c.WantFrame, c.WantRelative))
            << qPrintable(c.Url);
    }
}

TEST_F(WebAddress, AnEmptyFrameShowsAsSelf)
{
    QString url;
    QString frame;
    bool relative = true;
    // The script leaves the form open, and the result is then that of a cancelled dialog.
    User.Script = [&](QDialog&) {
        EXPECT_EQ(Form.EdtFrame->text(), "_self");
        EXPECT_TRUE(Form.RelativeURL->isChecked());
    };
    EXPECT_FALSE(Form.Execute(url, frame, relative));
    // The "_self" in the box is only shown. Without OK it must not reach the caller's empty frame.
    EXPECT_EQ(frame, "");
}

class TransparentColor : public TCardTest {
protected:
    // The form is a member and is made before this body runs, so it has to take up the setting
    // when it is shown, not when it is made.
    TransparentColor() { Settings::TransparentColor = clLime; }

    /// Types into the box and leaves it for the next one.
    void Enter(QLineEdit* box, const QString& keys)
    {
        box->setFocus();
        // With the old text selected, the typed keys replace it and do not add to it.
        box->selectAll();
        QTest::keyClicks(box, keys);
    }

    // Shows the form, lets the script use it and returns how it was closed, mrOk or mrCancel.
    int Run(const std::function<void()>& script)
    {
        User.Script = [&](QDialog&) { script(); };
        return Form.ShowModal();
    }

    QString Boxes() const { return Form.Rbox->text() + "," + Form.Gbox->text() + "," + Form.Bbox->text(); }

    TModalUser User;
    TTransColorForm Form;
};

TEST_F(TransparentColor, ShowsTheSettingAndTheDefaultByName)
{
    Run([&] {
        EXPECT_EQ(Boxes(), "0,255,0");
        EXPECT_EQ(Form.ColorsComboBox->currentText(), "Default (0,255,0)");
        EXPECT_EQ(Form.ColorsComboBox->count(), 1);
        EXPECT_EQ(Form.SelectedColor, clLime);
        EXPECT_EQ(Form.sample->palette().color(QPalette::Window), QColor(Qt::green));
        // Return in a box takes the value and does not close the dialog. With no control focused
        // at the start, Return can accept the dialog at once.
        for (const QWidget* control :
             std::initializer_list<QWidget*>{Form.Rbox, Form.Gbox, Form.Bbox, Form.ColorsComboBox})
            EXPECT_FALSE(control->hasFocus()) << qPrintable(control->objectName());
        SaveScreenshot(Form.grab().toImage(), "TransColorForm");
    });
    // The low byte is red, so 0x030201 reads as 1,2,3. As it is not the default colour, the list
    // shows it by its numbers alone.
    Settings::TransparentColor = 0x030201;
    Run([&] {
        EXPECT_EQ(Boxes(), "1,2,3");
        EXPECT_EQ(Form.ColorsComboBox->currentText(), "1,2,3");
    });
}

TEST_F(TransparentColor, TheBoxesKeepTo0To255)
{
    const struct {
        QString Typed;
        QString Shown;
    } cases[] = {
        {"300", "0"},  // Out of range.
        {"+", "0"},    // 255 and one is 256, which is out of range.
        {"-", "254"},  // One less.
        {"2.5", "0"},  // No number counts as 0.
        {"1a2", "12"}, // Letters are not taken.
        {"77", "77"},
    };
    for (const auto& c : cases) {
        // Each round shows the form again with green back at 255, which is the value that the +
        // and - rows count from.
        Run([&] {
            Enter(Form.Gbox, c.Typed);
            // Moving on to the next box ends the entry, and only then are the text and the chosen
            // colour compared.
            Form.Bbox->setFocus();
            EXPECT_EQ(Form.Gbox->text(), c.Shown) << qPrintable(c.Typed);
            EXPECT_EQ(ToQColor(Form.SelectedColor).green(), c.Shown.toInt()) << qPrintable(c.Typed);
            QTest::keyClick(Form.Bbox, Qt::Key_Escape);
        });
    }
}

TEST_F(TransparentColor, EnterInABoxTakesItsValueAndOkTheColor)
{
    EXPECT_EQ(Run([&] {
                  // Typing 12 puts 0x0C into the low byte beside the green 0xFF, which gives
                  // 0x00FF0C. The first Return only takes the value and gives up the focus. The
                  // second one goes to the form and accepts the dialog.
                  Enter(Form.Rbox, "12");
                  QTest::keyClick(Form.Rbox, Qt::Key_Return);
                  EXPECT_TRUE(Form.isVisible()) << "Enter in a box does not close";
                  EXPECT_FALSE(Form.Rbox->hasFocus());
                  EXPECT_EQ(Form.SelectedColor, 0x00FF0C);
                  QTest::keyClick(&Form, Qt::Key_Return);
              }),
              mrOk);
    EXPECT_EQ(Form.SelectedColor, 0x00FF0C);
    // Index 0 is the default colour, so the first colour used comes at 1.
    EXPECT_EQ(Form.ColorsComboBox->findText("12,255,0"), 1) << "the list keeps the colours used";
    EXPECT_EQ(Settings::TransparentColor, clLime) << "the dialog only chooses";

    EXPECT_EQ(Run([&] {
                  Form.ColorsComboBox->setFocus();
                  Form.ColorsComboBox->setCurrentIndex(0);
                  // Qt sends this signal only when a person picks an entry, not when code sets the
                  // index, so the test sends it itself.
                  Form.ColorsComboBox->activated(0);
                  EXPECT_EQ(Boxes(), "0,255,0");
                  QTest::keyClick(&Form, Qt::Key_Escape);
              }),
              mrCancel);
}

class AboutBox : public TCardTest {};

TEST_F(AboutBox, TheCreditsWaitFortyTicksAndThenScrollAPixelATick)
{
    // The form has read its credits by the time it is made, so the file must exist before that.
    // The line ends are stripped and the empty line in the middle is kept.
    WriteFile("Data/credkeldor.txt", "!Team\r\nAda\r\n\r\nGrace\r\n");
    TAboutForm form;
    ASSERT_EQ(form.Credits, QStringList({"!Team", "Ada", "", "Grace"}));
    TModalUser user;
    user.Script = [&](QDialog&) {
        EXPECT_EQ(form.Label1->text(), "Version 1.0");
        EXPECT_TRUE(form.TimerScroll.isActive());
        // The timer's method is called by hand, so the count does not hang on real time. Forty
        // calls leave the position at 0, the next one makes it 1 and four more make it 5.
        for (int tick = 0; tick < 40; ++tick)
            form.TimerScrollTimer();
        EXPECT_EQ(form.ScrollPos, 0);
        form.TimerScrollTimer();
        EXPECT_EQ(form.ScrollPos, 1);
        for (int tick = 0; tick < 4; ++tick)
            form.TimerScrollTimer();
        EXPECT_EQ(form.ScrollPos, 5);
        SaveScreenshot(form.grab().toImage(), "AboutForm");
        QTest::keyClick(&form, Qt::Key_Escape);
    };
    form.Execute();
    // Closing the box must stop the timer, or it would go on scrolling a hidden form.
    EXPECT_FALSE(form.TimerScroll.isActive());

    // The first showing ended at 5, so a 0 here can only come from Execute setting the position
    // back.
    user.Script = [&](QDialog&) { EXPECT_EQ(form.ScrollPos, 0) << "each showing starts again"; };
    form.Execute();
}

TEST_F(AboutBox, WithoutTheCreditsFileOnlyStarsShow)
{
    TAboutForm form;
    EXPECT_TRUE(form.Credits.isEmpty());
    form.TimerScrollTimer();
    // Counts the pixels that are not white. Stars that fall on the same pixel count once, so the
    // number has an upper bound but no exact value.
    int dark = 0;
    for (int y = 0; y < form.StarBitmap.height(); ++y) {
        for (int x = 0; x < form.StarBitmap.width(); ++x)
            dark += form.StarBitmap.pixelColor(x, y) != QColor(Qt::white);
    }
    EXPECT_LE(dark, 100) << "a pixel for each star at most";
}

class DialogCommands : public TCardTest {
protected:
    // Keys and clicks need an active window, and the card reaches its editing mode only while
    // events are being handled. Both waits let the event loop run until then.
    DialogCommands()
    {
        Form = std::make_unique<TMainForm>();
        WriteMedia();
        Form->show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(Form.get()));
        EXPECT_TRUE(QTest::qWaitFor([this] { return Card().EditMode == emEditing; }));
    }

    TOpenCard& Card() const { return Form->Card; }
    QWidget* Stage() const { return Form->findChild<QWidget*>("PBoxStage"); }
    // Fires a menu entry without opening the menu. For an entry with a modal dialog it returns
    // once the dialog has closed, so the Script must be set beforehand and the results can be
    // checked right after.
    void Trigger(const char* entry) { Form->MainMenu->Entry(entry)->trigger(); }

    std::unique_ptr<TMainForm> Form;
    TModalUser User;
};

TEST_F(DialogCommands, InsertTextPutsTheTypedTextOnTheStageAndADoubleClickEditsIt)
{
    User.Script = [](QDialog& dialog) {
        // A cast to a reference throws if another kind of dialog has opened, so a wrong window
        // cannot pass unnoticed.
        auto& form = dynamic_cast<TTextForm&>(dialog);
        QTest::keyClicks(form.MemoText, "Hi there");
        QTest::keyClick(form.MemoText, Qt::Key_Escape);
    };
    Trigger("MenuItem_Add_Text");
    EXPECT_EQ(Card().GetItemCount(), 0) << "cancelled";
    EXPECT_TRUE(Card().UndoList.IsEmpty());

    User.Script = [](QDialog& dialog) {
        auto& form = dynamic_cast<TTextForm&>(dialog);
        QTest::keyClicks(form.MemoText, "Hi there");
        Click(form.BtnOk);
    };
    Trigger("MenuItem_Add_Text");
    ASSERT_EQ(Card().GetItemCount(), 1);
    TItemBase* item = Card().GetItem(0);
    EXPECT_EQ(Card().SelItem, item);
    EXPECT_EQ(TextOf(item).Lines, QStringList("Hi there"));
    EXPECT_EQ(item->Name, "Hi there");
    EXPECT_GT(TextOf(item).MaxWidth, 40);

    // A point within the text in stage coordinates, a quarter of the way across and halfway down.
    const QPoint inside = item->CurGraphic->Origin() + QPoint(TextOf(item).MaxWidth / 4, TextOf(item).TotalHeight / 2);
    QStringList shown;
    User.Script = [&](QDialog& dialog) {
        auto& form = dynamic_cast<TTextForm&>(dialog);
        // Notes the lines before they are replaced, to show that the dialog opened with the item's
        // present text.
        shown = form.MemoLines();
        form.MemoText->selectAll();
        QTest::keyClicks(form.MemoText, "Bye");
        Click(form.BtnOk);
    };
    // Forgets the entry for adding the text, so that the check below sees only the edit.
    Card().UndoList.clear();
    // The double click goes to the native window and so takes the same way to the stage as a real
    // one. For that the point has to be mapped from the stage to the main window.
    QTest::mouseDClick(Form->windowHandle(), Qt::LeftButton, {}, Stage()->mapTo(Form.get(), inside));
    EXPECT_EQ(shown, QStringList("Hi there"));
    EXPECT_EQ(TextOf(item).Lines, QStringList("Bye"));
    EXPECT_EQ(item->Name, "Bye");
    EXPECT_EQ(Card().UndoList.Actions(), std::vector({TUndoAction::ChangeItem}));
    SaveScreenshot(Form->grab().toImage(), "main-window-text");
}

TEST_F(DialogCommands, TheTransparentColorChangesOnlyOnAnEmptyCard)
{
    User.Script = [](QDialog& dialog) {
        auto& form = dynamic_cast<TTransColorForm&>(dialog);
        form.Rbox->setFocus();
        form.Rbox->selectAll();
        QTest::keyClicks(form.Rbox, "9");
        Click(form.BtnOk);
    };
    Trigger("MenuEdit_TransColor");
    // Red 9 joins the green 255 that was set before, which gives 0x00FF09.
    EXPECT_EQ(Settings::TransparentColor, 0x00FF09);

    Place(MakeImage());
    Trigger("MenuEdit_TransColor");
    EXPECT_EQ(Settings::TransparentColor, 0x00FF09);
    // With an item on the card the entry answers with a warning. If no message was shown, value
    // gives an empty string, so the check fails without reading past the end of the list.
    EXPECT_EQ(Messages.Shown.value(0).left(8), "Warning:");
}

TEST_F(DialogCommands, TheSnapshotStartsWhereTheLastOneWasWritten)
{
    QStringList asked;
    const TSnapshotFileChooser before = SnapshotFileChooser();
    // The chooser is shared by the whole program. The one put in here notes the folder that it is
    // offered, names a file the first time and gives an empty name, as a cancelled dialog would,
    // the second time.
    SnapshotFileChooser() = [&](QWidget*, const QString& folder) {
        asked.append(folder);
        return asked.size() == 1 ? Root + "Web/shot.gif" : QString();
    };
    Settings::HtmlDir = Root + "html";
    QDir().mkpath(Root + "Web");
    Place(MakeImage());
    Card().UpdateStage();
    // The first snapshot is asked for by key and the second from the menu, so both ways are seen
    // to lead to the same chooser.
    QTest::keyClick(Form->windowHandle(), Qt::Key_F12);
    Trigger("MenuFile_ExportStage");
    // The chooser put in above refers to local variables of this test, so it must not stay in
    // place after the test ends.
    SnapshotFileChooser() = before;

    EXPECT_EQ(asked, QStringList({Root + "html", Root + "Web/"}));
    EXPECT_EQ(QImage(Root + "Web/shot.gif").size(), QSize(Card().GetStageWidth(), Card().GetStageHeight()));
}

TEST_F(DialogCommands, TheFileDialogsOpenInTheirOwnFoldersWithTheirOwnNames)
{
    // Selects an item with a path, so that the two path entries have something to work on.
    Card().SelectItem(Place(MakeImage("box", StraightPath)));
    const struct {
        const char* Entry;
        QString Dialog;
        QString Folder;
        QString Name;
    } cases[] = {
        {"MenuFile_Open", "OpenDialog", Root + "My Vorlanes", ""},
        {"MenuFile_SaveAs", "SaveDialog", Root + "My Vorlanes", ""},
        {"MenuFile_Export", "SaveExportDialog", Root + "My HTML Files", ""},
        {"MenuFile_ExportStage", "SaveScreenShotDialog", Root + "My HTML Files", "Screenshot"},
        {"MenuPath_LoadPath", "LoadPathDialog", Root + "Paths", ""},
        {"MenuPath_SavePath", "SavePathDialog", Root + "Paths", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Entry);
        // Starts empty in each round, so an entry that opens no dialog fails the comparison.
        QStringList shown;
        User.Script = [&](QDialog& dialog) {
            const auto& files = dynamic_cast<QFileDialog&>(dialog);
            shown = {files.objectName(), files.directory().absolutePath(),
                     files.findChild<QLineEdit*>("fileNameEdit")->text()};
            SaveScreenshot(dialog.grab().toImage(), c.Dialog);
        };
        Trigger(c.Entry);
        EXPECT_EQ(shown, QStringList({c.Dialog, c.Folder, c.Name}));
    }

    // A saved card offers its own name for the page.
    Card().ProjectFile = Root + "My Vorlanes/tank.tvk";
    QString offered;
    User.Script = [&](QDialog& dialog) { offered = dialog.findChild<QLineEdit*>("fileNameEdit")->text(); };
    Trigger("MenuFile_Export");
    EXPECT_EQ(offered, "tank.html");
}

TEST_F(DialogCommands, TheAboutBoxAndThePreviewAreOffered)
{
    for (const char* entry : {"MenuFile_ExportStage", "MenuFile_Preview", "MenuEdit_TransColor", "MenuHelp_About"})
        EXPECT_TRUE(Form->MainMenu->Entry(entry)->isEnabled()) << entry;
    EXPECT_EQ(Form->MainMenu->Entry("MenuFile_Preview")->shortcut(), QKeySequence("Ctrl+Shift+P"));

    bool shown = false;
    User.Script = [&](QDialog& dialog) {
        // A pointer cast gives null for another kind of dialog, so the flag tells both that a
        // dialog opened and that it was the right one.
        shown = dynamic_cast<TAboutForm*>(&dialog) != nullptr;
        QTest::keyClick(&dialog, Qt::Key_Escape);
    };
    Trigger("MenuHelp_About");
    EXPECT_TRUE(shown);
}

} // namespace
