/*
 * Exercises the editor's top-level windows with real Qt events: the splash, the loading picture, a
 * drop of files on the main form, and closing it with changes. The fixture shows the form and
 * waits until its card can be edited; the drop test then packs a project, empties the card and
 * sends the file back in as a drag. A dropped project may open only after the event has returned,
 * so that test waits on the card's state. Modal dialogs are answered by a script, which must be
 * set before the call that opens them.
 */
#include "editor/CardFile.h"
#include "editor/ui/LoadingBarUnit.h"
#include "editor/ui/LogoUnit.h"
#include "editor/ui/Main.h"
#include "foundation/Files.h"
#include "foundation/ProjectPackage.h"
#include "foundation/WorkFolder.h"
#include "tests/support/Cards.h"
#include "tests/support/Dialogs.h"

#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>

namespace {

class ProjectWindows : public TCardTest {
protected:
    void ShowMainForm()
    {
        Form = std::make_unique<TMainForm>();
        WriteMedia();
        Form->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
        ASSERT_TRUE(QTest::qWaitFor([this] { return Form->Card.EditMode == emEditing; }));
    }

    /// The open card with a picture, packed as a project of that name.
    /// As saving writes it, with its lists.
    QString WriteProject(const QString& name)
    {
        Form->Card.Media.Images.AddItem(WorkDir + "Image/box.bmp", "box");
        Place(MakeImage("box", {{100, 60}}));
        EXPECT_TRUE(Form->Card.SaveCopyTo(Root + name));
        // The card is empty again, so the one item and the project name seen later can only come
        // from the dropped file.
        Form->Card.NewProject();
        return Root + name;
    }

    // Sends the two events a real drag ends with, both at the centre of the form. The drop follows
    // only if the form accepted the enter event, as Qt itself would have it. The order of the
    // paths is kept, and the form's choice depends on it.
    void Drop(const QStringList& paths)
    {
        QMimeData data;
        QList<QUrl> urls;
        for (const QString& path : paths)
            urls.append(QUrl::fromLocalFile(path));
        data.setUrls(urls);
        const QPoint centre = Form->rect().center();
        QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(Form.get(), &enter);
        ASSERT_TRUE(enter.isAccepted());
        QDropEvent drop(centre, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(Form.get(), &drop);
    }

    // Members are destroyed in reverse order, so the form goes first and its dialogs can still be
    // answered while it does.
    TModalUser User;
    std::unique_ptr<TMainForm> Form;
};

TEST_F(ProjectWindows, TheSplashShowsTheLogoUntilItIsClosedOnce)
{
    TLogoForm splash;
    splash.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&splash));
    EXPECT_EQ(splash.size(), QSize(427, 273));
    EXPECT_FALSE(splash.isEnabled());
    SaveScreenshot(splash.grab().toImage(), "splash");

    splash.CloseSplash();
    EXPECT_TRUE(splash.isHidden());
    // Closing works once: the second call must leave a splash that was shown again on screen.
    splash.show();
    splash.CloseSplash();
    EXPECT_TRUE(splash.isVisible());
}

TEST_F(ProjectWindows, TheLoadingPictureMovesOnEveryIntervalWhileTheCardIsRead)
{
    const struct {
        const char* What;
        int Lines, MillisecondsPerLine;
        std::vector<int> Frames;
    } cases[] = {
        {"a long read", 20, 50, {2, 3, 4, 5, 6, 7, 8, 1, 2, 3}},
        {"a read within the first interval", 20, 0, {2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        TLoadingBarForm loading;
        loading.setWindowTitle("Loading card.tvk");
        qint64 now = 0;
        // The time is a plain counter that the reading loop advances, so the frames don't depend
        // on how fast the test runs.
        loading.Clock = [&] { return now; };
        TTextStrMem stream;
        stream.Lines = QStringList(c.Lines, "1");
        stream.OpenRead();

        EXPECT_EQ(loading.Execute(stream,
                                  [&] {
                                      EXPECT_TRUE(loading.isVisible());
                                      while (stream.ReadIndex < stream.Lines.size()) {
                                          // In the long read, 20 lines at 50 ms make 1000 ms and
                                          // ten frames; the pictures run up to 8 and start over at
                                          // 1. In the short one the clock stands still until the
                                          // last line is read, and one frame is expected.
                                          now += c.MillisecondsPerLine;
                                          stream.ReadLn();
                                          if (stream.ReadIndex == 11 && c.MillisecondsPerLine > 0)
                                              SaveScreenshot(loading.grab().toImage(), "loading");
                                      }
                                      now += TLoadingBarForm::FrameInterval;
                                  }),
                  mrOk);
        EXPECT_EQ(loading.FramesShown, c.Frames);
        EXPECT_FALSE(loading.isVisible());
        EXPECT_FALSE(stream.OnRead);
    }
}

TEST_F(ProjectWindows, ADroppedProjectOpensOncePlayHasStopped)
{
    ShowMainForm();
    const QString project = WriteProject("dropped.TVK");
    WriteFile("notes.txt", "no card");
    Form->Playback.BannerPlay();
    ASSERT_EQ(Form->Card.EditMode, emPlaying);

    // The text file comes first here, so playing stops but the card stays untitled, although a
    // project is among the files.
    Drop({Root + "notes.txt", project});
    ASSERT_TRUE(QTest::qWaitFor([&] { return Form->Card.EditMode == emEditing; }));
    EXPECT_EQ(Form->Card.ProjectName, "Untitled");

    Form->Playback.BannerPlay();
    Drop({project, Root + "notes.txt"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return Form->Card.ProjectName == "dropped.TVK"; }));
    EXPECT_EQ(Form->Card.EditMode, emEditing);
    EXPECT_EQ(Form->Card.GetItemCount(), 1);
    EXPECT_EQ(Form->windowTitle(), "Vorlanes - dropped.TVK: Scene 1");
    EXPECT_THAT(Messages.Shown, testing::IsEmpty());
}

TEST_F(ProjectWindows, ClosingWithChangesAsksAndSavesUnderTheChosenName)
{
    ShowMainForm();
    Place(MakeImage());
    Form->Card.SaveUndo(TUndoAction::AddItem);
    QStringList shown;
    User.Script = [&](QDialog& dialog) {
        shown.append(dialog.objectName() + ": " + dialog.windowTitle());
        if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
            // The name is typed without an extension; the package is expected as closing.tvk.
            files->findChild<QLineEdit*>("fileNameEdit")->setText(Root + "closing");
            // QFileDialog::accept is protected, so it is reached by name as the slot it overrides.
            QMetaObject::invokeMethod(files, "accept");
        } else {
            EXPECT_EQ(dialog.findChild<QLabel*>("StdLabelTitle")->text(), "Do you want to save the changes?\nUntitled")
                << "the question names the card";
            SaveScreenshot(dialog.grab().toImage(), "save-question");
            dialog.done(mrYes);
        }
    };

    EXPECT_TRUE(Form->close());
    EXPECT_THAT(shown, testing::ElementsAre("SaveMsgForm: Confirm", "SaveDialog: Save a Vorlanes File As"));
    EXPECT_TRUE(IsProjectPackage(Root + "closing.tvk"));
    EXPECT_EQ(Form->Card.ProjectName, "closing.tvk");
}

} // namespace
