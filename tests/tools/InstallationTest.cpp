/*
 * Checks a generated installation as the program finds it: startup, library media, cursors,
 * interface pictures, hints, search records, templates and the player's scripts. The tests start
 * on a copy of it and fail if any message is left at the end. References lists the library's
 * entries of one type, and the media tests feed those names to the lookup, loading and GIF
 * functions. The templates and the player's scripts are taken from the installation folder itself.
 */
#include "foundation/DataLists.h"
#include "foundation/Files.h"
#include "foundation/Hints.h"
#include "foundation/InterfaceBitmaps.h"
#include "foundation/MediaLibrary.h"
#include "foundation/Settings.h"
#include "foundation/Startup.h"
#include "foundation/Strings.h"
#include "foundation/WorkFolder.h"
#include "media/DataLibrary.h"
#include "tests/support/Fixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QtEndian>

#include <filesystem>

namespace {

// The key colour that marks transparent pixels in the library's pictures.
constexpr QRgb Lime = qRgb(0, 255, 0);

/// The program, started on a copy of the generated installation.
class Installation : public TProgramTest {
protected:
    void SetUp() override { StartOnInstallationCopy(); }

    // A message that the program put up fails the test even if its own checks passed.
    void TearDown() override { EXPECT_THAT(Messages.Shown, testing::IsEmpty()); }

    static QStringList References(const QString& type)
    {
        // An entry's own name may hold backslashes, as in deflib/image/apple\o1s1c1.bmp, and
        // callers split the reference at both kinds of slash. An absent or empty index is reported
        // here, since a loop over an empty list would check nothing and pass.
        QStringList references;
        if (const TArchive* archive = GetLibraryIndex(type, "deflib", lkLibrary)) {
            for (const QString& name : archive->Names())
                references.append("deflib/" + type + '/' + name);
        }
        EXPECT_FALSE(references.isEmpty()) << type.toStdString();
        return references;
    }
};

/// Whether an edge was blended with the key colour, which would show as a green halo.
bool HasLimeFringe(const QImage& picture)
{
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            // Green must exceed the stronger of red and blue by more than 110: (60, 200, 60) gives
            // 140 and counts as a fringe, (100, 200, 90) gives 100 and does not. The pure key
            // colour is background and is passed over.
            if (pixel != Lime && qGreen(pixel) - std::max(qRed(pixel), qBlue(pixel)) > 110)
                return true;
        }
    }
    return false;
}

void ExpectCardPicture(const QByteArray& bmp)
{
    const QImage picture = QImage::fromData(bmp, "BMP");
    // A fatal assertion leaves only this helper; the calling test goes on.
    ASSERT_FALSE(picture.isNull());
    // Byte 28 of a BMP file is the low byte of its bit count. Eight bits mean a palette, whose
    // first entry has to be the key colour.
    EXPECT_EQ(bmp[28], 8) << "bits per pixel";
    EXPECT_EQ(picture.color(0), Lime);
    EXPECT_FALSE(HasLimeFringe(picture));
}

// Fills transparent pixels with the key colour, so that a GIF can be compared with a library
// picture. The temporary painter ends with its statement, before the image is returned.
QImage OverLime(const QImage& picture)
{
    QImage ground = SolidPicture(picture.width(), picture.height(), Lime);
    QPainter(&ground).drawImage(0, 0, picture);
    return ground;
}

} // namespace

TEST_F(Installation, StartsWhereverItIsCopied)
{
    EXPECT_NO_THROW(CheckDataFiles());
    EXPECT_TRUE(MediaIndexesLoaded);
    EXPECT_EQ(GetLibraryDir("deflib", lkLibrary), Root + "Library/Media/");
    EXPECT_TRUE(QFileInfo(Settings::HtmlTemplate).isFile());
    // Neither the letter case nor the missing extension may keep the lookup from finding the
    // picture.
    EXPECT_TRUE(MediaExists("DeFlib/Image/Apple/O1S1C1"));
    EXPECT_TRUE(Settings::ContextSensitiveHelp) << "F1 opens the help on what the info line shows";
    EXPECT_THAT(FontList, testing::Contains(testing::Field(&TFontNames::DisplayName, Settings::FontName)));
    // Every preset a size, but for the one that stands for the sizes of no preset.
    ASSERT_FALSE(StageSizes.isEmpty());
    EXPECT_EQ(StageSizes.last().section(';', 0, 0), "Custom Banner");
    EXPECT_THAT(StageSizes.mid(0, StageSizes.size() - 1), testing::Each(testing::Truly([](const QString& line) {
                    // A field that is no number gives an empty value, which does not compare
                    // greater than 0, so such a line fails too.
                    return ParseInteger(line.section(';', 1, 1)) > 0 && ParseInteger(line.section(';', 2)) > 0;
                })));
}

TEST_F(Installation, EveryLibraryPictureHasASmallerPreviewAndAnIdenticalGif)
{
    for (const QString& reference : References("image") + References("anim") + References("bkd")) {
        SCOPED_TRACE(reference.toStdString());
        ExpectCardPicture(ReadLibraryItem(reference));
        ExpectCardPicture(ReadLibraryItem(reference, lkPreview));
        // QImage's equality takes the format into account, so the picture is brought to 32 bits
        // before it is compared with the painted twin.
        const QImage picture = LoadMediaBitmap(reference).convertToFormat(QImage::Format_RGB32);
        EXPECT_LT(LoadMediaBitmap(reference, lkPreview).height(), picture.height());

        ASSERT_TRUE(ExtractLibraryGif(reference, Root + "twin.gif"));
        const QImage twin(Root + "twin.gif");
        EXPECT_TRUE(OverLime(twin) == picture);
        // The comparison above would also accept a GIF whose lime pixels are opaque. This one
        // asks, at the corner, for real transparency exactly where the picture has the key colour.
        EXPECT_EQ(qAlpha(twin.pixel(0, 0)) == 0, picture.pixel(0, 0) == Lime);
    }
}

TEST_F(Installation, ImagesAndAnimationsAreNamedAsTheSearchAsksForThem)
{
    for (const QString& reference : References("image") + References("anim")) {
        // The part before the first backslash names the item: deflib/image/apple\o1s1c1.bmp gives
        // deflib/image/apple.
        const QString item = reference.section('\\', 0, 0);
        SCOPED_TRACE(reference.toStdString());
        EXPECT_TRUE(MediaExists(item, lkPreview));
        EXPECT_TRUE(MediaExists(item + "\\o1s1c1"));
        // Variants are listed without library and type, so the reference is cut to
        // apple\o1s1c1.bmp before it is looked for.
        EXPECT_THAT(ListMediaVariants(item), testing::Contains(reference.section('/', 2)));
    }
}

TEST_F(Installation, SoundsAreCompletePcmFiles)
{
    for (const QString& reference : References("sound")) {
        SCOPED_TRACE(reference.toStdString());
        const QByteArray wav = ReadLibraryItem(reference);
        // The checks below read at fixed offsets within the first 44 bytes, so a shorter file must
        // stop the test here. A file of just 44 bytes would hold no sound.
        ASSERT_GT(wav.size(), 44);
        // Finding "data" at byte 36 also shows that no other chunk stands between the format and
        // the samples.
        EXPECT_EQ(wav.left(4) + wav.mid(8, 8) + wav.mid(36, 4), QByteArray("RIFFWAVEfmt data"));
        // The RIFF size leaves out the first 8 bytes and the data size the whole header: a file of
        // 1044 bytes has 1036 here and 1000 at offset 40. The 1 at offset 20 is the code for PCM.
        EXPECT_EQ(qFromLittleEndian<qint32>(wav.data() + 4), wav.size() - 8);
        EXPECT_EQ(qFromLittleEndian<qint16>(wav.data() + 20), 1);
        EXPECT_EQ(qFromLittleEndian<qint32>(wav.data() + 40), wav.size() - 44);
    }
}

TEST_F(Installation, EveryListedCursorHasItsPicture)
{
    ASSERT_FALSE(CursorList.empty());
    EXPECT_EQ(CursorList.front().Name, QString("deflib/cursors/00"));
    for (const TCursorEntry& cursor : CursorList) {
        SCOPED_TRACE(cursor.Name.toStdString());
        ExpectCardPicture(ReadLibraryItem(cursor.Name + ".bmp"));
    }
}

TEST_F(Installation, InterfacePicturesComeInDistinctStatesOfOneSize)
{
    // A picture's name is folder, name and state joined. An empty state is the bare name, so
    // AddImage is followed by AddImageR, AddImageC and AddImageD.
    const struct {
        QString Folder;
        QStringList Names;
        QStringList States;
        QSize Size;
        QRgb Corner;
    } groups[] = {
        {"", {"dummy"}, {".bmp"}, {48, 48}, Lime},
        {"studio\\instage\\", {"motion", "inter", "event"}, {"1", "2", "3", "4"}, {20, 20}, Lime},
        {"studio\\instage\\", {"loop", "cycle", "once", "return"}, {"1", "2", "3"}, {16, 16}, Lime},
        {"UpperToolPanel\\",
         {"AddImage", "AddAnim", "AddText", "AddBack", "PlayBanner", "StopBanner", "PlayScene", "StopScene", "Rewind",
          "FrameBack", "FrameForward"},
         {"", "R", "C", "D"},
         {30, 28},
         qRgb(0xCF, 0xCF, 0xCF)},
    };
    // Kept across the groups, so that two buttons with the same drawing fail as well as two equal
    // states of one button.
    QList<QImage> seen;
    for (const auto& group : groups) {
        for (const QString& name : group.Names) {
            for (const QString& state : group.States) {
                SCOPED_TRACE((name + state).toStdString());
                const QImage picture = LoadInterfaceBitmap(group.Folder + name + state);
                EXPECT_EQ(picture.size(), group.Size);
                EXPECT_EQ(picture.pixel(0, 0), group.Corner);
                EXPECT_FALSE(HasLimeFringe(picture));
                EXPECT_FALSE(seen.contains(picture));
                seen.append(picture);
            }
        }
    }
}

TEST_F(Installation, EveryHintHasAnIdOfItsOwnAndAText)
{
    LoadInfoBar(Settings::DataDir + "infobar.txt");
    ASSERT_FALSE(InfoBarLines.isEmpty());
    QSet<int> ids;
    for (const QString& line : std::as_const(InfoBarLines)) {
        const int id = ParseInteger(SplitAtFirst(line, ';').first).value_or(0);
        // A hint without text fails, and so does an id met before. Lines without a number all get
        // the id 0, so at most one of them could pass.
        EXPECT_FALSE(GetHintText(id).isEmpty() || ids.contains(id)) << line.toStdString();
        ids.insert(id);
    }
}

TEST_F(Installation, EverySearchRecordNamesPicturesThatTheLibraryHoldsInEveryVariant)
{
    TDataLibrary library;
    library.LoadSearchData(Settings::DataDir);
    // Characters that Windows does not allow in file names; a title may hold none of them, nor a
    // control character.
    const QString unfit = "\\/:*?\"<>|";
    for (const int kind : {skAnimation, skImage, skBackground}) {
        const TSearchEngine& engine = library.Engine(kind);
        SCOPED_TRACE(kind);
        EXPECT_GT(engine.Items().size(), kind == skImage ? 200u : 20u);
        // Gathered from the records and used after the loop for the opposite direction: each
        // title, topic and keyword the library lists must belong to some record.
        QSet<QString> names;
        QSet<QString> titles;
        QSet<QString> words;
        for (const TItem& item : engine.Items()) {
            SCOPED_TRACE(item.Name.toStdString());
            EXPECT_FALSE(names.contains(item.Name)) << "two records of one name";
            names.insert(item.Name);
            titles.insert(item.Title);
            words.insert(item.Topic);
            for (const QString& keyword : item.Keywords)
                words.insert(keyword);
            // The search window lists the topic and then the keywords.
            QStringList listed = QStringList(item.Topic) + item.Keywords;
            // The call returns how many entries it removed, so a topic repeated among its own
            // keywords gives 1.
            EXPECT_EQ(listed.removeDuplicates(), 0) << listed.join(", ").toStdString();
            EXPECT_FALSE(item.Name.contains('.'));
            EXPECT_FALSE(std::ranges::any_of(item.Title, [&](QChar c) { return unfit.contains(c) || c < ' '; }));
            // A background is one picture without variants, so it is checked in both places and
            // the variant checks are skipped.
            if (kind == skBackground) {
                for (const LibraryKind where : {lkLibrary, lkPreview})
                    EXPECT_TRUE(MediaExists(item.Name, where));
                EXPECT_TRUE(ExtractLibraryGif(item.Name + ".bmp", Root + "twin.gif"));
                continue;
            }
            EXPECT_TRUE(MediaExists(item.Name, lkPreview));
            const QStringList variants = ListMediaVariants(item.Name);
            EXPECT_THAT(variants, testing::Contains(item.Name.section('/', 2) + "\\o1s1c1.bmp"));
            for (const QString& variant : variants) {
                // Joins the item's name and the variant from its last backslash on:
                // deflib/image/fish and fish\o1s2c1.bmp give deflib/image/fish\o1s2c1.bmp.
                const QString reference = item.Name + variant.mid(variant.lastIndexOf('\\'));
                EXPECT_TRUE(MediaExists(reference, lkPreview)) << variant.toStdString();
                EXPECT_TRUE(ExtractLibraryGif(reference, Root + "twin.gif")) << variant.toStdString();
                const QImage strip = LoadMediaBitmap(reference);
                // The frames share the strip's width equally: 6 frames fit into 300 pixels, but
                // 304 would leave 4 over.
                EXPECT_EQ(strip.width() % item.Frames, 0) << variant.toStdString();
            }
        }
        for (const QString& title : library.ItemTitles(kind))
            EXPECT_TRUE(titles.contains(title)) << title.toStdString();
        for (const QString& word : library.Topics(kind) + library.Keywords(kind))
            EXPECT_TRUE(words.contains(word)) << word.toStdString();
    }
}

TEST_F(Installation, NoTemplateNamesAFolderOfTheBuildOrAWorkingFolder)
{
    // The build's installation folder lies in the build tree, and so does the working folder the templates are made in.
    const QString buildTree = QDir::cleanPath(INSTALLATION_DIR "..");
    // The name must be a whole part of a path: /tmp1A/ matches, /Tmp12345/ and /MyTmp1/ do not.
    // The multiline option lets a path begin or end at a line break as well.
    const QRegularExpression workingFolder(R"((^|/)Tmp[0-9A-F]{1,4}(/|$))", QRegularExpression::CaseInsensitiveOption |
                                                                                QRegularExpression::MultilineOption);
    const QStringList packages = QDir(INSTALLATION_DIR "Templates").entryList({"*.tvk"}, QDir::Files);
    EXPECT_GE(packages.size(), 12);
    for (const QString& package : packages) {
        SCOPED_TRACE(package.toStdString());
        // A package holds its files' names and bytes as they are.
        const QString text =
            QString::fromLatin1(ReadFileBytes(INSTALLATION_DIR "Templates/" + package)).replace('\\', '/');
        // Finding a name that each package must hold proves that its text can be searched. Without
        // this the two checks below could pass on unreadable data.
        EXPECT_TRUE(text.contains("Image/ImageMagazine.ini"));
        EXPECT_FALSE(text.contains(buildTree));
        EXPECT_FALSE(text.contains(workingFolder)) << workingFolder.match(text).captured().toStdString();
    }
}

TEST_F(Installation, ShipsThePlayerWithEveryScriptItLoads)
{
    const QString classes = Root + "Classes/";
    // Without the recursive option only the files directly in the folder are copied, which is
    // where the scripts are looked for below.
    std::filesystem::copy(INSTALLATION_DIR + std::string("Classes"), classes.toStdString());
    QFile loader(classes + "VorlanesPlayer.js");
    ASSERT_TRUE(loader.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(loader.readAll());
    QStringList parts;
    for (const QRegularExpressionMatch& part : QRegularExpression("'(Vorlanes\\w+\\.js)'").globalMatch(text))
        parts.append(part.captured(1));
    // If the loader named its scripts in a form the pattern misses, the list would be empty and
    // the loop would check nothing.
    EXPECT_GE(parts.size(), 2);
    for (const QString& part : parts)
        EXPECT_TRUE(QFileInfo(classes + part).isFile()) << part.toStdString();
}
