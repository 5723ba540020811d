#include "editor/Preview.h"
#include "editor/Snapshot.h"

#include "foundation/Files.h"
#include "foundation/ProjectPackage.h"
#include "foundation/WorkFolder.h"
#include "tests/editor/EditorTest.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

/// Notes where Save As was asked to start, and saves as it is told.
struct TSaveAsDialogs final : TProjectDialogs {
    std::optional<QString> ChooseProjectToSave(const QString&, const QString&) override
    {
        ++Asked;
        return Answer;
    }

    // Left empty it acts as a cancelled dialog, so an untitled card cannot be saved until a test
    // sets a path.
    std::optional<QString> Answer;
    int Asked = 0;
};

class Preview : public TEditorTest {
protected:
    Preview()
    {
        // The card takes ownership, and SaveAs stays a plain pointer for the tests to look
        // through. It is declared further down but already set, as member initializers run before
        // the constructor body.
        Card.ProjectDialogs.reset(SaveAs);
        Settings::ApplicationDir = Root;
        Settings::HtmlDir = Root + "html";
        WriteFile("Data/htmlTemp.htm", "<p>[Card description field]</p>\r\n");
        WriteFile("Classes/VorlanesPlayer.js", "// player");
        Runner = Place(MakeImage("box", StraightPath));
    }

    QJsonObject PreviewScript() const
    {
        QByteArray script = ReadFileBytes(Root + "html/upload_file.js");
        // The script is one function call with a JSON object as its argument. What lies between
        // the first opening and the last closing bracket is parsed: in f({}); these are at 1 and
        // 4, which gives the two characters from 2 on.
        const qsizetype open = script.indexOf('(');
        EXPECT_TRUE(script.trimmed().endsWith(");")) << script.left(200).constData();
        return QJsonDocument::fromJson(script.mid(open + 1, script.lastIndexOf(')') - open - 1)).object();
    }

    TSaveAsDialogs* const SaveAs = new TSaveAsDialogs;
    TBrowserStandIn Browser;
    TItemBase* Runner;
};

TEST_F(Preview, AnUntitledCardIsPreviewedAndStaysUntitled)
{
    // Set beforehand, so that a preview that wrongly counted as a save would show by clearing it.
    Card.Modified = true;
    PreviewInBrowser(Card);

    const QString package = Root + "html/upload_file.prv";
    ASSERT_TRUE(IsProjectPackage(package));
    const TScratchFolder unpacked;
    QDir().mkpath(unpacked.Path + "Image"); // Packages hold files of the folders that the working folder has.
    ASSERT_TRUE(UnpackFolder(package, unpacked.Path));
    EXPECT_TRUE(QFileInfo::exists(unpacked.Path + "Card.dat"));
    EXPECT_TRUE(FilesIn(unpacked.Path).contains("Image/box.bmp"))
        << qPrintable(FilesIn(unpacked.Path).keys().join(' '));
    EXPECT_EQ(Card.ProjectName, "Untitled");
    EXPECT_EQ(Card.ProjectFile, "");
    EXPECT_TRUE(Card.Modified) << "a preview is no save";

    EXPECT_FALSE(Card.SaveProject());
    EXPECT_EQ(SaveAs->Asked, 1) << "the next Save still asks for a name";
}

TEST_F(Preview, TheNextSaveOfAnOpenedCardWritesItsOwnFile)
{
    const QString project = Root + "cards/banner.tvk";
    QDir().mkpath(Root + "cards");
    SaveAs->Answer = project;
    ASSERT_TRUE(Card.SaveProjectAs());
    // A copy, because OpenProject changes the path it is given.
    QString path = project;
    ASSERT_TRUE(Card.OpenProject(path, false));
    // With the file gone, its existence tells who wrote it: the preview must not bring it back,
    // the next Save must.
    QFile::remove(project);

    PreviewInBrowser(Card);
    EXPECT_TRUE(QFileInfo::exists(Root + "html/upload_file.prv"));
    EXPECT_FALSE(QFileInfo::exists(project));
    EXPECT_EQ(Card.ProjectName, "banner.tvk");

    ASSERT_TRUE(Card.SaveProject());
    EXPECT_EQ(SaveAs->Asked, 1) << "only the first Save As";
    EXPECT_TRUE(IsProjectPackage(project));
}

TEST_F(Preview, ThePageIsOpenedWithTheScriptOfTheCardInItsFragment)
{
    // A blank and a # have to be encoded in a URL, where a bare # would start the fragment. The
    // fragment is a URL of its own, so it is taken fully encoded and then parsed again to get the
    // path back.
    Settings::HtmlDir = Root + "My HTML Files #1";
    PreviewInBrowser(Card);

    ASSERT_EQ(Browser.Opened.size(), 1);
    const QUrl page = Browser.Opened.first();
    EXPECT_EQ(page.toLocalFile(), Root + "Data/preview.html");
    const QUrl script(page.fragment(QUrl::FullyEncoded));
    EXPECT_EQ(script.toLocalFile(), Root + "My HTML Files #1/upload_file.js");
    EXPECT_TRUE(QFileInfo::exists(script.toLocalFile()));
}

TEST_F(Preview, WithoutABrowserTheMessageNamesThePageThatCouldNotBeShown)
{
    Browser.Starts = false;
    PreviewInBrowser(Card);
    ASSERT_EQ(Messages.Shown.size(), 1);
    EXPECT_TRUE(Messages.Shown[0].startsWith("Error: No web browser could be started to show " +
                                             QDir::toNativeSeparators(Root + "Data/preview.html") + "\r\n"))
        << Messages.Shown[0].toStdString();
}

TEST_F(Preview, TheScriptCarriesTheCardAndItsMedia)
{
    PreviewInBrowser(Card);
    EXPECT_THAT(Messages.Shown, IsEmpty());
    const QJsonObject preview = PreviewScript();

    EXPECT_EQ(preview["width"].toInt(), Card.GetStageWidth());
    EXPECT_EQ(preview["height"].toInt(), Card.GetStageHeight());
    EXPECT_TRUE(preview["card"].toString().startsWith("upload_file/ver")) << qPrintable(preview["card"].toString());
    const QJsonObject media = preview["media"].toObject();
    ASSERT_EQ(media.size(), 1) << qPrintable(media.keys().join(" "));
    const QString gif = media.begin().value().toString();
    // The card text refers to the picture by the same key under which the media object holds its
    // data.
    EXPECT_TRUE(preview["card"].toString().contains(media.begin().key()));
    ASSERT_TRUE(gif.startsWith("data:image/gif;base64,")) << qPrintable(gif.left(40));
    const QImage picture = QImage::fromData(QByteArray::fromBase64(gif.mid(gif.indexOf(',') + 1).toLatin1()), "GIF");
    EXPECT_EQ(picture.size(), QSize(20, 10));
    EXPECT_EQ(picture.pixelColor(5, 5), QColor(Qt::red));
}

class Snapshot : public TEditorTest {
protected:
    Snapshot()
    {
        Settings::TransparentColor = clLime;
        Card.CurStage->SetColor(clLime); // Shows through the ring as the transparent colour.
        Ring = Place(MakeImage("ring", {{40, 40}, {200, 40}}));
        Select(Ring);
    }

    /// The files below the folder whose names end so.
    static QStringList FilesEndingIn(const QString& folder, const QString& ending)
    {
        QStringList found;
        for (const QString& name : FilesIn(folder).keys()) {
            if (name.endsWith(ending, Qt::CaseInsensitive))
                found.append(name);
        }
        return found;
    }

    TItemBase* Ring;
};

TEST_F(Snapshot, NoneIsWrittenIntoAWorkingFolderOfAnyRun)
{
    // A folder named Tmp7C with an empty file Temp in it is expected to pass for the working
    // folder of another running instance.
    const QString other = QFileInfo(WriteFile("Tmp7C/Temp", {})).path() + '/'; // Another instance's.
    Settings::HtmlDir = Root + "html/";
    for (const QString& gif : {WorkDir + "shot.gif", other + "shot.gif"}) {
        SCOPED_TRACE(gif.toStdString());
        Messages.Shown.clear();
        WriteSnapshot(Card, gif);
        EXPECT_FALSE(QFile::exists(gif));
        EXPECT_EQ(Settings::HtmlDir, Root + "html/");
        EXPECT_THAT(Messages.Shown, ElementsAre("Error: " + gif +
                                                " lies in a working folder of Vorlanes, which is deleted when "
                                                "Vorlanes ends\r\nPlease choose another folder"));
    }
}

TEST_F(Snapshot, TheStageWithoutItsSelectionBecomesAGifWithItsTransparentColorTransparent)
{
    // Taken before the snapshot, which removes the selection, so that the pixels the marks covered
    // can be counted afterwards.
    const QImage selected = Card.Painter.StageCanvas;
    QDir().mkpath(Root + "Web");
    WriteSnapshot(Card, Root + "Web/shot.gif");
    EXPECT_THAT(Messages.Shown, IsEmpty());

    EXPECT_EQ(Card.SelItem, nullptr);
    EXPECT_EQ(Settings::HtmlDir, Root + "Web/");
    const QImage shot(Root + "Web/shot.gif", "GIF");
    ASSERT_EQ(shot.size(), QSize(468, 120));
    int differentFromSelected = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            const QColor stage = Card.Painter.StageCanvas.pixelColor(x, y);
            const QColor pixel = shot.pixelColor(x, y);
            // Qt::green is pure (0, 255, 0), the same colour as clLime, which the fixture made
            // both the stage colour and the transparent one.
            if (stage == QColor(Qt::green))
                ASSERT_EQ(pixel.alpha(), 0) << x << "," << y;
            else
                ASSERT_EQ(pixel, stage) << x << "," << y;
            differentFromSelected += selected.pixelColor(x, y) != stage;
        }
    }
    EXPECT_GT(differentFromSelected, 100) << "the selection marks and the path are gone";
    EXPECT_EQ(shot.pixelColor(40, 40).alpha(), 0) << "the inside of the ring";
    EXPECT_EQ(shot.pixelColor(31, 40), QColor(Qt::blue)) << "its rim";
    // No bitmap made on the way to the GIF may stay behind, neither beside it nor in the working
    // folder.
    EXPECT_THAT(FilesEndingIn(Root, ".bmp").filter("shot", Qt::CaseInsensitive), IsEmpty());
    EXPECT_THAT(FilesEndingIn(WorkDir, "shot.bmp"), IsEmpty());
}

} // namespace
