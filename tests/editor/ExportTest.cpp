/*
 * Exports small cards into a temporary folder and compares the files with what the player and the
 * page expect. The fixture supplies the template, the player's script, the sound converter and the
 * free space, so a test can make one of them fail. An export names its media first in a registry
 * shared by the whole program, writes those names into the parameter text and then makes the
 * files. The registry has to be empty afterwards, on success as on failure, or the next export
 * would go on counting. Later tests cover the encoding, the paths, the template and the estimate
 * of download times on their own.
 */
#include "editor/Export.h"
#include "document/ExportNames.h"
#include "document/StageActions.h"
#include "editor/Estimate.h"
#include "editor/ExportParam.h"
#include "foundation/Errors.h"
#include "foundation/Files.h"
#include "foundation/MediaLibrary.h"
#include "foundation/Settings.h"
#include "foundation/WorkFolder.h"
#include "tests/support/Cards.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>

namespace {

/// A magazine that knows where its media came from.
class TOriginMagazine final : public TMediaUsage {
public:
    using TMediaUsage::TMediaUsage;
    // A name without an entry gives an empty string, as a picture that did not come from the
    // library.
    QString GetMediaOrigin(const QString& name) const override { return Origins.value(name); }
    QHash<QString, QString> Origins;
};

/// For the string matchers.
std::vector<std::string> Std(const QStringList& texts)
{
    std::vector<std::string> converted;
    for (const QString& text : texts)
        converted.push_back(text.toStdString());
    return converted;
}

// A file that cannot be opened gives a text of its own, so a comparison fails with a readable
// message and does not look like an empty file.
QString FileText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString("(missing)");
}

class Export : public TDocumentTest {
protected:
    Export()
    {
        Settings::ApplicationDir = Root;
        WriteFile("Data/htmlTemp.htm", "<html>\r\n<object width=\"[Card width field]\" height=\"[Card height "
                                       "field]\">\r\n  <!-- [Card description field] -->\r\n</object>\r\n</html>\r\n");
        WriteFile("Classes/VorlanesPlayer.js", "play();\n");
        WriteFileBytes(WorkDir + "Sound/ding.wav", "RIFF");
        // Stands in for the conversion: it notes both names and writes a stub. An empty result
        // means success, any other text is the reason of a failure.
        SetWavToAuConverter([this](const QString& wav, const QString& au) {
            Converted.append(QFileInfo(wav).fileName() + " > " + QFileInfo(au).fileName());
            WriteFileBytes(au, ".snd");
            return QString();
        });
        // A terabyte of free space, so the state of the real drive has no influence on the tests.
        Exporter.MeasureSpace = [](const QString&) { return qint64{1} << 40; };
    }

    // The converter is set for the whole program and holds a pointer to this fixture, so it must
    // be taken back before the fixture is gone.
    ~Export() override { SetWavToAuConverter({}); }

    /// Two scenes: a tiled background with a border, a moving picture whose click plays a sound and leads to the
    /// second scene, and there an animation played once whose timed event tints the stage, stops the sound and
    /// hides a second copy of the picture.
    void BuildTwoScenes()
    {
        TStage& stage = *Card.CurStage;
        stage.Color = 0x0000FF;
        stage.SetImage(Card.Magazine(mkImage).MagazineFolder, "ring");
        stage.BorderColor = 0xFF0000;
        stage.BorderWidth = 3;
        stage.BorderVisible = true;
        TItemBase* box = Place(MakeImage("box", StraightPath));
        Play(OnClick(box), "ding.wav");

        TScene* second = AddScene("'Tis");
        // The second scene is added before the action that names it, so that Link finds its
        // target.
        GoTo(OnClick(box), "'Tis")->Link(OnClick(box), true);
        // Items are placed in the current scene. The card is switched to the second one here and
        // back to the first at the end, because the tests start from there.
        Card.LogicalSetScene(second);
        TItemBase* walk = Place(MakeAnim("walk", 4, {{10, 10}}));
        AnimOf(walk).AnimTempoLoop = 1;
        TItemBase* still = Place(MakeImage("box", {{300, 150}}));
        Tint(At(walk, 2), 0x00FF00);
        Silence(At(walk, 2), "ding.wav");
        Aim<TActionHideItem>(At(walk, 2), still);
        Card.LogicalSetScene(Card.Scenes[0]);
    }

    TExport Exporter{Card};
    QStringList Converted;
};

/// The player's reading of one value: "/q" and "/c" from the left, and a bare double quote dropped.
QString DecodeParamValue(const QString& value)
{
    QString decoded;
    // A slash is special only directly before q or c. In the text a/"q the slash is followed by a
    // double quote, so it is kept, the quote is dropped, and a/q comes out. In //c the first slash
    // is kept and the rest becomes a semicolon.
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] == '/' && i + 1 < value.size() && (value[i + 1] == 'q' || value[i + 1] == 'c'))
            decoded += value[++i] == 'q' ? '"' : ';';
        else if (value[i] != '"')
            decoded += value[i];
    }
    return decoded;
}

TEST_F(Export, WritesTheFolderOfATwoSceneCard)
{
    BuildTwoScenes();

    ASSERT_TRUE(Exporter.ExportProject(Sandbox.filePath("web/banner.html")));

    const QString folder = Sandbox.filePath("web/banner/");
    // Red and blue change places on the way out: the stage colour 0x0000FF becomes 16711680 and
    // the border colour 0xFF0000 becomes 255. Positions turn from the middle of a picture into its
    // upper left corner, so the box at 300,150 with a size of 20 by 10 leaves as 290;145. The
    // placeholder of 48 by 48 sits in the middle of the 400 by 200 stage, at 176;76. A medium used
    // twice, such as Item1.gif or Item0.au, keeps one name.
    const QString expectedParam =
        QStringList{
            "banner/ver970815;2",
            // The first scene: its stage with the background and the border, then its picture and the placeholder.
            "S;One;16711680;Item-1.gif;1;255;3;2;2",
            "G;box;0;5;1;-10;-5;50;-5;110;-5;0;1;1;-1;2;A;6;1;0;Item0.au;A;7;0;1;0;Item1.gif;0;0;20;10;1",
            "G;Dummy;1;5;0;176;76;0;1;0;Item2.gif;0;0;48;48;1",
            "S;'Tis;16777215;0;1;128;0;3;3",
            "G;walk;0;5;0;5;5;0;3;1;2;3;A;5;0;65280;0;A;6;0;0;Item0.au;A;3;0;1;0;Item3.gif;0;0;10;10;4.1",
            "G;box;1;5;0;290;145;0;1;0;Item1.gif;0;0;20;10;1",
            "G;Dummy;2;5;0;176;76;0;1;0;Item2.gif;0;0;48;48;1",
        }
            .join(';');
    EXPECT_EQ(FileText(folder + "banner.dsc"), expectedParam);
    EXPECT_EQ(FileText(folder + "banner.html"), "<html>\r\n<object width=\"400\" height=\"200\">\r\n<param name = "
                                                "\"Card\" value = \"" +
                                                    expectedParam + "\">\r\n</object>\r\n</html>\r\n");
    // The placeholder has a name but no picture.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name),
              QStringList({"Item-1.gif", "Item0.au", "Item1.gif", "Item3.gif", "VorlanesPlayer.js", "banner.dsc",
                           "banner.html"}));
    EXPECT_EQ(FileText(folder + "VorlanesPlayer.js"), "play();\n");
    // The sound is both played and stopped, yet it is converted once.
    EXPECT_EQ(Converted, QStringList({"ding.wav > Item0.au"}));
    EXPECT_EQ(QImage(folder + "Item1.gif").size(), QSize(20, 10));
    // The file holds the whole strip of four frames side by side, while the record in the
    // parameter text gives the size of one frame, 10 by 10.
    EXPECT_EQ(QImage(folder + "Item3.gif").size(), QSize(40, 10));
    EXPECT_EQ(Messages.Shown, QStringList());
    EXPECT_TRUE(ExportImageNames.empty() && ExportSoundNames.empty());
}

TEST_F(Export, ConvertsTheSoundsOfTheCardIntoAuFiles)
{
    BuildTwoScenes();
    // An empty function brings the program's own conversion back in place of the fixture's stub.
    SetWavToAuConverter({});
    // 8192 samples of 16-bit mono silence at 16 kHz, and later a file of that name that is no WAV.
    QByteArray wave = "RIFF" + QByteArray::fromHex("34400000") + "WAVEfmt " + QByteArray::fromHex("10000000") +
                      QByteArray::fromHex("01000100803e0000007d00000200"
                                          "1000") +
                      "data" + QByteArray::fromHex("00400000") + QByteArray(0x4000, '\0');
    WriteFileBytes(WorkDir + "Sound/ding.wav", wave);

    ASSERT_TRUE(Exporter.ExportProject(Sandbox.filePath("web/banner.html")));
    QFile au(Sandbox.filePath("web/banner/Item0.au"));
    ASSERT_TRUE(au.open(QIODevice::ReadOnly));
    const QByteArray bytes = au.readAll();
    EXPECT_EQ(bytes.left(4), ".snd");
    // The sample rate of an AU file stands at byte 16 with the highest byte first: 0x1f4c is 8012.
    EXPECT_EQ(bytes.mid(16, 4), QByteArray::fromHex("00001f4c"));
    // One byte is left for each sample after a header of 28 bytes. The 8192 samples at 16000 Hz
    // become 8192 * 8012 / 16000 = 4102 at the new rate, give or take one for rounding.
    EXPECT_NEAR(bytes.size() - 28, 8192 * 8012 / 16000, 1);
    EXPECT_EQ(Messages.Shown, QStringList());

    WriteFileBytes(WorkDir + "Sound/ding.wav", "RIFF");
    // A sound that cannot be read does not stop the export. The user gets the converter's own
    // message first and then the summary of what was not made.
    ASSERT_TRUE(Exporter.ExportProject(Sandbox.filePath("web/banner.html")));
    ASSERT_EQ(Messages.Shown.size(), 2);
    EXPECT_EQ(Messages.Shown[0], "Error: ding.wav: Read error in file ");
    EXPECT_THAT(Messages.Shown[1].toStdString(), testing::HasSubstr("Item0.au: the sound could not be converted"));
}

TEST_F(Export, MakesEveryPictureAGifWithItsTransparentColourTransparent)
{
    BuildTwoScenes();
    // The GIF hides what the stage masks: every pixel of the transparent colour, at whichever palette index, also in
    // a picture stored before palettes were put in order, whose first entry is an opaque colour.
    QImage palette(6, 4, QImage::Format_Indexed8);
    // Entries 1 and 2 hold the same transparent green, and entry 0 is opaque. Pixels 0,0 and 1,0
    // use one green entry each, so an export that took a single index as transparent would leave
    // one of them visible.
    palette.setColorTable({qRgb(200, 10, 10), qRgb(0, 255, 0), qRgb(0, 255, 0)});
    palette.fill(0);
    palette.setPixel(0, 0, 1);
    palette.setPixel(1, 0, 2);
    WriteFileBytes(WorkDir + "Image/box.bmp", EncodeBmp(palette));

    ASSERT_TRUE(Exporter.ExportProject(Sandbox.filePath("web/banner.html")));

    const QString folder = Sandbox.filePath("web/banner/");
    // Converted to ARGB so that the alpha of a pixel can be read whatever palette the GIF has.
    const QImage box = QImage(folder + "Item1.gif").convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(qAlpha(box.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(box.pixel(1, 0)), 0);
    EXPECT_EQ(box.pixel(5, 3), qRgb(200, 10, 10));
    const QImage ring = QImage(folder + "Item-1.gif").convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(qAlpha(ring.pixel(10, 10)), 0);
    EXPECT_EQ(ring.pixel(1, 1), qRgb(0, 0, 255));

    const QString identify = QStandardPaths::findExecutable("identify");
    // The checks above have already run. What follows asks a second program to read the files and
    // can be left out where that is not installed.
    if (identify.isEmpty())
        GTEST_SKIP() << "ImageMagick's identify is not installed";
    for (const QString gif : {"Item-1.gif", "Item1.gif", "Item3.gif"}) {
        QProcess process;
        process.start(identify, {"-format", "%m %w %h %A\n", folder + gif});
        ASSERT_TRUE(process.waitForFinished());
        EXPECT_EQ(process.exitCode(), 0) << gif.toStdString() << process.readAllStandardError().toStdString();
        // The two words are what different releases of the tool print for a picture with an alpha
        // channel.
        EXPECT_THAT(QString(process.readAllStandardOutput()).toStdString(),
                    testing::MatchesRegex("GIF [0-9]+ [0-9]+ (True|Blend)\n"))
            << gif.toStdString();
    }
}

TEST_F(Export, FindsEachPictureWhateverTheLetterCaseOfItsFile)
{
    // Cards made where letter case does not count may name a picture otherwise than its file.
    const struct {
        QString Name;
        QString File;
    } pictures[] = {{"pear", "pear.bmp"}, {"Plum", "plum.bmp"}, {"fig", "FIG.BMP"}, {"kiwi", "Kiwi.Bmp"}};
    // The pictures are 3, 4, 5 and 6 pixels wide. The width tells later which source a GIF came
    // from, without relying on its number.
    int width = 2;
    for (const auto& [name, file] : pictures) {
        WriteFileBytes(WorkDir + "Image/" + file, EncodeBmp(SolidPicture(++width, 2, Qt::yellow)));
        Place(MakeImage(name));
    }
    Place(MakeAnim("Walk")); // "walk.bmp", 40 wide

    ASSERT_TRUE(Exporter.ExportProject(Sandbox.filePath("web/fruit.html")));

    std::vector<int> widths;
    for (const QFileInfo& gif : QDir(Sandbox.filePath("web/fruit/")).entryInfoList({"*.gif"}, QDir::Files))
        widths.push_back(QImage(gif.filePath()).width());
    // The matcher takes the widths in whatever order they come but allows no further ones, so a
    // picture exported twice would fail here too.
    EXPECT_THAT(widths, testing::UnorderedElementsAre(3, 4, 5, 6, 40));
    EXPECT_EQ(Exporter.Failures, QStringList());
}

TEST_F(Export, KeepsEveryTextThroughTheParameterText)
{
    // Whatever a user can type, with the characters that the parameter text and the page give a meaning.
    const QStringList texts = {"'Tis", " spaced", "a;b",  "say \"hi\"",   "/cgi-bin/q?x=1", "http://cnn.com/quiz",
                               "x/",   "//c",     "/\"c", "<b>&amp;</b>", "it's'",          "/q/c;\"/"};
    TScene* scene = Card.CurScene;
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        scene->Name = text;
        TItemBase* item = Place(MakeImage("box"));
        item->Name = text;
        Append<TActionGotoURL>(OnClick(item), [&](TActionGotoURL& action) { action.URL = text; });

        // The text is split before it is decoded. That works because a semicolon inside a value is
        // written as /c, so those left over are separators.
        QStringList values = BuildCardParam(Card, "card").split(';');
        for (QString& value : values)
            value = DecodeParamValue(value);

        EXPECT_EQ(values.at(3), text);  // The scene's name.
        EXPECT_EQ(values.at(12), text); // The item's name.
        // The click list starts with -1 and the number of its actions, here 1. Two values on from
        // -1 is therefore the A of the first action.
        const qsizetype url = values.indexOf("-1") + 2;
        EXPECT_EQ(values.mid(url, 3), QStringList({"A", "8", "0"}));
        EXPECT_EQ(values.at(url + 4), text);
        // Removes the item again, so that in the next round the new one is the first record and
        // its name stands at 12 once more.
        Card.DeleteItem(item);
    }
}

TEST_F(Export, KeepsTheLinesAndTheNameOfATextItem)
{
    const QStringList lines = {"'quoted'", "", " lead", "semi;colon \"q\" /c /q"};
    TItemBase* text = Place(MakeText(lines));
    text->Name = "/c'name";

    QStringList values = BuildCardParam(Card, "card").split(';');
    for (QString& value : values)
        value = DecodeParamValue(value);

    const qsizetype record = values.indexOf("T");
    ASSERT_GE(record, 0);
    EXPECT_EQ(values.at(record + 1), "/c'name");
    // The lines of a text start eleven values after its T, and one other value stands between each
    // line and the next, hence the steps of two.
    const qsizetype firstLine = record + 11;
    // An empty line is a single blank to the player.
    EXPECT_EQ(QStringList(
                  {values.at(firstLine), values.at(firstLine + 2), values.at(firstLine + 4), values.at(firstLine + 6)}),
              QStringList({"'quoted'", " ", " lead", "semi;colon \"q\" /c /q"}));
}

TEST(ExportParam, EncodesEachValueForThePlayer)
{
    // An empty line is written as 0, and a pair of apostrophes around a value is taken off. A
    // slash that stands before q or c gets a double quote behind it, so that the player does not
    // read the two as an escape.
    const struct {
        QString Line;
        QString Encoded;
    } cases[] = {
        {"", "0"},
        {"'enclosed'", "enclosed"},
        {"''", ""},
        {"'", ""},
        {"a;b", "a/cb"},
        {"say \"hi\"", "say /qhi/q"},
        {"http://example.com/x", "http://example.com/x"}, // A slash before anything else stays as it is.
        {"/cgi-bin", "/\"cgi-bin"},
        {"a/q", "a/\"q"},
        {"/;", "//c"},
        {"x/", "x/"},
    };
    for (const auto& [line, encoded] : cases) {
        EXPECT_EQ(EncodeParamLine(line), encoded) << line.toStdString();
        // An empty line and a leading apostrophe do not survive the encoding, so the way back is
        // checked for the other lines.
        if (!line.startsWith('\'') && !line.isEmpty()) {
            EXPECT_EQ(DecodeParamValue(encoded), line);
        }
    }
    EXPECT_EQ(JoinParamLines({"a", "", "b"}), "a;0;b");
}

TEST(ExportParam, FillsTheTagsOfTheTemplate)
{
    // A line with the description tag is replaced as a whole, along with the text around the tag,
    // and the characters that mean something to HTML are escaped. In other lines each tag is
    // filled once, so a second width tag stays as it is. The line with 300 letters shows that
    // nothing is cut off.
    const struct {
        QString Line;
        QString Filled;
    } cases[] = {
        {"[Card width field]x[Card height field]", "320x50"},
        {"<p>[Card description field]</p> and more", "<param name = \"Card\" value = \"a/cb &quot;&amp;&lt;\">"},
        {"[Card height field] [Card width field] [Card width field]", "50 320 [Card width field]"},
        {"w=[Card width field]" + QString(300, 'z') + "!", "w=320" + QString(300, 'z') + "!"},
        {"no tags", "no tags"},
    };
    for (const auto& [line, filled] : cases)
        EXPECT_EQ(FillHtmlTemplate({line}, "a/cb \"&<", 320, 50), QStringList(filled)) << line.toStdString();
}

TEST(ExportPaths, ExportIntoAFolderNamedAfterTheFile)
{
    const struct {
        QString Chosen;
        QString Base;
        QString Folder;
    } cases[] = {
        {"/web/banner.html", "/web/banner/banner", "/web/banner/"},
        {"/web/banner", "/web/banner/banner", "/web/banner/"},
        {"/web/my.banner.html", "/web/my.banner/my", "/web/my.banner/"},
        {"/web.d/banner", "/web.d/banner/banner", "/web.d/banner/"},
        {"/work/Tmp1/XXX", "/work/Tmp1/XXX/XXX", "/work/Tmp1/XXX/"},
    };
    for (const auto& [chosen, base, folder] : cases) {
        const TExportPaths paths = CalcFileForExport(chosen);
        EXPECT_EQ(paths.Base, base) << chosen.toStdString();
        EXPECT_EQ(paths.Folder, folder) << chosen.toStdString();
    }
}

TEST(ExportNames, EachMediumIsNamedOnceInOneSequenceWhateverItsLetterCase)
{
    // The registry may still hold names from elsewhere, and it is emptied again at the end for the
    // same reason.
    ClearExportNames();
    // Numbers start at -1. A background counts as an image, so a picture of the same name gets the
    // same file.
    EXPECT_EQ(RegisterExportBackground("ring"), "Item-1");
    EXPECT_EQ(RegisterExportPicture(mkImage, "Ring"), "Item-1");
    EXPECT_EQ(RegisterExportPicture(mkAnimation, "walk"), "Item0");
    // An image of an animation's name takes the animation's file and no number of its own.
    EXPECT_EQ(RegisterExportPicture(mkImage, "WALK"), "Item0");
    // Sounds have a table of their own but take their number from the sequence that the pictures
    // use.
    EXPECT_EQ(RegisterExportSound("ding.wav"), "Item1");
    EXPECT_EQ(RegisterExportSound("Ding.WAV"), "Item1");
    EXPECT_EQ(RegisterExportPicture(mkImage, "box"), "Item2");
    // The tables keep the spelling in which a medium was first named, with its kind in front for
    // pictures.
    EXPECT_EQ(ExportImageNames,
              TExportNames({{"Image\\ring", "Item-1"}, {"Animation\\walk", "Item0"}, {"Image\\box", "Item2"}}));
    EXPECT_EQ(ExportSoundNames, TExportNames({{"ding.wav", "Item1"}}));
    ClearExportNames();
}

TEST_F(Export, OverwritesAnEarlierExportAndNumbersAfresh)
{
    BuildTwoScenes();
    const QString folder = Sandbox.filePath("web/banner/");
    QDir().mkpath(folder);
    // Longer than the new text, so an export that wrote over the old file without shortening it
    // would leave letters behind.
    WriteFileBytes(folder + "banner.dsc", QByteArray(5000, 'x'));

    ASSERT_TRUE(Exporter.ExportProject(Sandbox.filePath("web/banner.html")));
    const QString first = FileText(folder + "banner.dsc");
    ASSERT_TRUE(Exporter.ExportProject(Sandbox.filePath("web/banner.html")));

    // Both runs give the same text only if the second one starts to number from -1 again.
    EXPECT_EQ(FileText(folder + "banner.dsc"), first);
    EXPECT_TRUE(first.contains(";Item-1.gif;"));
}

TEST_F(Export, EndsEveryLineOfThePageInCrLfAndTheDescriptionWithNone)
{
    // A template saved with bare line feeds, its last line without one.
    WriteFile("Data/htmlTemp.htm", "<p>\n[Card width field]x[Card height field]\n[Card description field]");

    ASSERT_TRUE(Exporter.ExportProject(Sandbox.filePath("web/b.html")));

    const QString param = FileText(Sandbox.filePath("web/b/b.dsc"));
    EXPECT_TRUE(param.startsWith("b/ver970815;")) << param.toStdString();
    // The description file holds the bare parameter text. The same text goes into the page, where
    // the line end belongs to the page.
    EXPECT_FALSE(param.endsWith('\n') || param.endsWith('\r'));
    EXPECT_EQ(FileText(Sandbox.filePath("web/b/b.html")),
              "<p>\r\n400x200\r\n<param name = \"Card\" value = \"" + param + "\">\r\n");
}

TEST_F(Export, WritesNothingWhenTheDriveIsFullOrTheTemplateMissing)
{
    BuildTwoScenes();
    const QString base = Sandbox.filePath("web/banner.html");

    // No free space at all. This case is reported to the user and returns false, whereas the
    // template that cannot be found further down is thrown as an exception.
    Exporter.MeasureSpace = [](const QString&) { return qint64{0}; };
    EXPECT_FALSE(Exporter.ExportProject(base));
    EXPECT_THAT(Std(Messages.Shown), testing::ElementsAre(testing::StartsWith("Error: ")));

    Exporter.MeasureSpace = [](const QString&) { return qint64{1} << 40; };
    QFile::remove(Root + "Data/htmlTemp.htm");
    EXPECT_THROW(Exporter.ExportProject(base), EInOutError);

    // Both failures must come before the target folder is made, and the registry has to be emptied
    // on the way out through the exception as well.
    EXPECT_FALSE(QFileInfo::exists(Sandbox.filePath("web")));
    EXPECT_TRUE(ExportImageNames.empty() && ExportSoundNames.empty());
}

// Root may write everywhere, so the folder that cannot be made lies below a file.
TEST_F(Export, AFolderThatCannotBeMadeIsNamedWithTheSystemsReason)
{
    BuildTwoScenes();
    WriteFile("a file", "not a folder");
    EXPECT_FALSE(Exporter.ExportProject(Root + "a file/web/banner.html"));
    EXPECT_EQ(Messages.Shown,
              QStringList("Error: Cannot make the folder " + Root + "a file/web/banner/: Not a directory"));
    EXPECT_TRUE(ExportImageNames.empty() && ExportSoundNames.empty());
}

TEST_F(Export, TellsOnceOfTheFilesThatCouldNotBeMade)
{
    BuildTwoScenes();
    // Three different things fail: a picture, the sound and the player's script. The export
    // carries on past each of them and still returns true.
    QFile::remove(WorkDir + "Image/box.bmp");
    QDir(Root + "Classes").removeRecursively();
    SetWavToAuConverter([](const QString&, const QString&) { return QString("no sound converter is installed"); });

    ASSERT_TRUE(Exporter.ExportProject(Sandbox.filePath("web/banner.html")));

    // The box is used in both scenes but reported once. The failures are collected and shown in
    // one message at the end.
    EXPECT_THAT(Std(Exporter.Failures),
                testing::ElementsAre(testing::StartsWith("Item1.gif: "), "Item0.au: no sound converter is installed",
                                     testing::EndsWith("the player's files are missing")));
    ASSERT_EQ(Messages.Shown.size(), 1);
    EXPECT_TRUE(Messages.Shown[0].contains("Item0.au: no sound converter is installed"));
    // The rest is there.
    EXPECT_TRUE(QFileInfo::exists(Sandbox.filePath("web/banner/Item3.gif")));
}

TEST_F(Export, TakesTheLibrarysOwnGifsOfLibraryPictures)
{
    Settings::searchJava = INSTALLATION_DIR "Library/Gif/";
    WriteLibraryMedia();
    auto magazine = std::make_unique<TOriginMagazine>(Card.Magazine(mkImage).MagazineFolder);
    magazine->Origins = {{"apple", "LIB\\deflib\\image\\apple\\o1s1c1.bmp"}, {"pear", "LIB\\deflib\\image\\pear.bmp"}};
    // Replaces the magazine before the pictures are placed. The new one works on the same folder
    // and adds the origins.
    Card.Magazines[mkImage] = std::move(magazine);
    Place(MakeImage("apple"));
    WriteFileBytes(WorkDir + "Image/pear.bmp", EncodeBmp(SolidPicture(4, 4, Qt::yellow)));
    Place(MakeImage("pear"));

    ASSERT_TRUE(Exporter.ExportProject(Sandbox.filePath("web/fruit.html")));

    const QByteArray libraryGif = ReadLibraryItem("deflib/image/apple/o1s1c1.gif", lkJavaLib);
    ASSERT_FALSE(libraryGif.isEmpty());
    // The path of the origin, without its LIB part and with the ending gif, is the item in the
    // library. Its bytes are copied as they are and not encoded again.
    EXPECT_EQ(ReadFileBytes(Sandbox.filePath("web/fruit/Item-1.gif")), libraryGif);
    // The library has no such picture; its own file is not converted in its place.
    EXPECT_FALSE(QFileInfo::exists(Sandbox.filePath("web/fruit/Item0.gif")));
    EXPECT_THAT(Std(Messages.Shown),
                testing::ElementsAre(
                    testing::AllOf(testing::HasSubstr("Could not find library gif"), testing::EndsWith("\npear"))));

    Messages.Shown.clear();
    // Without a library neither picture finds its GIF, which gives two messages, and the export
    // still returns true.
    Settings::searchLibrary = Sandbox.filePath("no library/");
    ASSERT_TRUE(Exporter.ExportProject(Sandbox.filePath("web/fruit.html")));
    EXPECT_THAT(Std(Messages.Shown),
                testing::ElementsAre(testing::HasSubstr("Can not find"), testing::HasSubstr("Can not find")));
}

TEST_F(Export, EstimatesFromAScratchExportThatItRemoves)
{
    BuildTwoScenes();
    QStringList seen;

    // The files are listed inside the callback, because the scratch folder is gone when
    // EstimatePerformance returns.
    EstimatePerformance(Card, [&](const QString& base) {
        seen = QDir(CalcFileForExport(base).Folder).entryList(QDir::Files, QDir::Name);
    });

    EXPECT_TRUE(seen.contains("XXX.html")) << seen.join(' ').toStdString();
    EXPECT_FALSE(QFileInfo::exists(WorkDir + "XXX"));
}

class Estimate : public TProgramTest {};

TEST_F(Estimate, WorksOutTheDownloadTimesAndTheGrade)
{
    // The times fit rates of 1024, 2048 and 1024 bytes with the fractions dropped. In the first
    // case Netscape loads the ZIP, the page and half the media, as there are two scenes: 10240 +
    // 2048 + 20480 = 32768 bytes, which gives 32, 16 and 32. Explorer loads the CAB instead. The
    // average takes the media of one scene at the second rate, 20480 / 2048 = 10, and is at least
    // 1. No scenes count as one, and "slow" begins at 40.
    const struct {
        TExportSizes Sizes;
        int Scenes;
        std::array<int, 3> Netscape;
        std::array<int, 3> Explorer;
        int Average;
        QString Grade;
    } cases[] = {
        {{.ZipBytes = 10240, .CabBytes = 8192, .HtmlBytes = 2048, .MediaBytes = 40960},
         2,
         {32, 16, 32},
         {30, 15, 30},
         10,
         "fast"},
        {{.MediaBytes = 40960}, 1, {40, 20, 40}, {40, 20, 40}, 20, "average"},
        {{.MediaBytes = 81920}, 1, {80, 40, 80}, {80, 40, 80}, 40, "slow"},
        {{.MediaBytes = 81919}, 1, {79, 39, 79}, {79, 39, 79}, 39, "average"},
        {{}, 3, {0, 0, 0}, {0, 0, 0}, 1, "fast"},
        {{.HtmlBytes = 1536, .MediaBytes = 1024}, 0, {2, 1, 2}, {2, 1, 2}, 1, "fast"},
    };
    for (const auto& c : cases) {
        const TEstimate estimate = ComputeTimes(c.Sizes, c.Scenes);
        EXPECT_EQ(estimate.Netscape, c.Netscape) << c.Sizes.MediaBytes;
        EXPECT_EQ(estimate.Explorer, c.Explorer) << c.Sizes.MediaBytes;
        EXPECT_EQ(estimate.Average, c.Average) << c.Sizes.MediaBytes;
        EXPECT_EQ(estimate.Grade, c.Grade) << c.Sizes.MediaBytes;
    }

    // A rate of zero must not lead to a division by zero. It counts as one byte, so 7 bytes take
    // 7.
    Settings::ByteRateM14 = 0;
    EXPECT_EQ(ComputeTimes({.HtmlBytes = 7}, 1).Netscape[0], 7);
}

TEST_F(Estimate, AddsUpTheFilesOfTheExportByKind)
{
    for (const auto& [name, size] : std::initializer_list<std::pair<const char*, int>>{{"a.gif", 100},
                                                                                       {"b.GIF", 10},
                                                                                       {"c.au", 1},
                                                                                       {"page.html", 20},
                                                                                       {"old.zip", 300},
                                                                                       {"old.cab", 4000},
                                                                                       {"VorlanesPlayer.js", 50000},
                                                                                       {"page.dsc", 9},
                                                                                       {".hidden.au", 2},
                                                                                       {"folder.gif/x", 7}})
        WriteFile(QString("out/") + name, QByteArray(size, 'x'));

    const TExportSizes sizes = SumExportSizes(Root + "out/");

    // 100 + 10 + 1 + 2: letter case does not matter and hidden files count. The folder whose name
    // ends in .gif does not, nor does the file inside it.
    EXPECT_EQ(sizes.MediaBytes, 113);
    EXPECT_EQ(sizes.HtmlBytes, 20);
    // The player's script is added to both archives, 300 + 50000 here and 4000 + 50000 for the
    // CAB. The dsc file belongs to no kind.
    EXPECT_EQ(sizes.ZipBytes, 50300);
    EXPECT_EQ(sizes.CabBytes, 54000);
}

} // namespace

namespace {

TEST(ExportTemplate, TheShippedPageCarriesThePlayerWithTheCard)
{
    // Uses the installed template and not the fixture's small one, so a change to the shipped page
    // that loses a tag or the player's script shows up here.
    const QStringList page =
        FillHtmlTemplate(ReadTextLines(INSTALLATION_DIR "Data/htmlTemp.htm"), "card/ver970815;1", 468, 60);
    const QString text = page.join('\n');

    EXPECT_TRUE(text.contains("<object class=\"vorlanes-player\" width=\"468\" height=\"60\">\n"
                              "<param name = \"Card\" value = \"card/ver970815;1\">\n</object>"))
        << text.toStdString();
    EXPECT_TRUE(text.contains("<script src=\"VorlanesPlayer.js\"></script>"));
    // A tag that was misspelt or used twice would remain in the page as text.
    EXPECT_FALSE(text.contains("[Card"));
}

} // namespace
