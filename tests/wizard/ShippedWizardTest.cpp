#include "document/ItemActions.h"
#include "document/ItemImage.h"
#include "document/PlayLoop.h"
#include "document/SoundActions.h"
#include "editor/CardFile.h"
#include "editor/CastTiles.h"
#include "editor/Export.h"
#include "foundation/Archive.h"
#include "foundation/Files.h"
#include "foundation/Fonts.h"
#include "foundation/ProjectPackage.h"
#include "foundation/WorkFolder.h"
#include "media/Magazines.h"
#include "media/SearchEngine.h"
#include "platform/Registry.h"
#include "tests/support/Cards.h"
#include "wizard/WizardData.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QImage>
#include <QRegularExpression>

#include <algorithm>
#include <map>
#include <set>

namespace {

/// The wizard that the installation ships, with its questions, categories and templates.
class ShippedWizard : public TDocumentTest {
protected:
    ShippedWizard()
    {
        Machine.LoadFromFile(INSTALLATION_DIR "machine.reg");
        Settings::ApplicationDir = INSTALLATION_DIR;
        Settings::HtmlTemplate = INSTALLATION_DIR "Data/htmlTemp.htm";
        Settings::WizardLibrary = INSTALLATION_DIR "Templates/";
    }

    /// Follows every answer of the question, depth first; gives the number of answers that end the questions.
    int Walk(TWizardProcess& process, TWizardQuestion& question, const QString& trail)
    {
        EXPECT_FALSE(question.GetTitle().isEmpty()) << trail.toStdString();
        EXPECT_LE(question.Answers.size(), 4) << trail.toStdString(); // The page has room for four.
        int ends = 0;
        for (const auto& answer : question.Answers) {
            const QString here = trail + " > " + answer->GetTitle();
            SCOPED_TRACE(here.toStdString());
            EXPECT_FALSE(answer->GetInfo().isEmpty());
            const QStringList next = answer->Reader.GetKeyNames();
            EXPECT_EQ(next.size(), 1);
            process.Candidates.clear();
            std::unique_ptr<TWizardQuestion> followed = process.FollowAnswer(*answer);
            if (followed) {
                ends += Walk(process, *followed, here);
                continue;
            }
            EXPECT_EQ(next.first(), "C");
            EXPECT_FALSE(process.Candidates.empty());
            for (const TWizardTemplate* offered : process.Candidates)
                Offered.insert(offered->Name);
            ++ends;
        }
        return ends;
    }

    /// Into the working folder and the card.
    bool OpenTemplate(const TWizardTemplate& described)
    {
        // The card before goes first, as Open has it go: the pool would give this one its pictures of the same names.
        Card.Scenes.ClearItems();
        ResetWorkFolder();
        if (!UnpackFolder(Settings::WizardLibrary + described.ProjectFile, WorkDir))
            return false;
        ReadCardFile(Card, WorkDir + CardFileName);
        return true;
    }

    TRegistry Machine{TRegistry::LocalMachine};
    std::set<QString> Offered;
};

TEST_F(ShippedWizard, EveryAnswerLeadsToAQuestionOrToCategoriesOfExistingTemplates)
{
    EXPECT_TRUE(ReadRegBool(Machine, "EDITOR", "ShowStartup", false));
    EXPECT_EQ(ReadRegString(Machine, "DIRECTORY", "WizardLibrary"), "Templates");
    TWizardProcess process(Machine, INSTALLATION_DIR "Data/Templates.txt");
    ASSERT_GE(process.Templates.size(), 12);
    TWizardQuestion* root = process.NextQuestion(nullptr);
    EXPECT_GE(Walk(process, *root, "Q"), 4);

    // Every category names templates that exist, and every template is offered by some answer.
    for (const QString& category : Machine.GetKeyNames(WizardKey + "C")) {
        for (const QString& name : Machine.GetValueNames(WizardKey + "C\\" + category))
            EXPECT_TRUE(process.FindTemplate(name)) << name.toStdString();
    }
    std::set<QString> all;
    for (const auto& described : process.Templates) {
        all.insert(described->Name);
        EXPECT_FALSE(described->Description.isEmpty());
        EXPECT_TRUE(IsProjectPackage(Settings::WizardLibrary + described->ProjectFile))
            << described->Name.toStdString();
        EXPECT_EQ(QImage(Settings::WizardLibrary + described->PictureFile).size(), QSize(468, 60));
    }
    EXPECT_EQ(Offered, all);
}

TEST_F(ShippedWizard, EveryTemplateOpensPlaysAndExports)
{
    TWizardProcess process(Machine, INSTALLATION_DIR "Data/Templates.txt");
    std::set<QString> sizes;
    int scenesReached = 0;
    int sounds = 0;
    std::map<QString, TArchive> libraryGifs; // By type.
    for (const auto& described : process.Templates) {
        SCOPED_TRACE(described->Name.toStdString());
        ASSERT_TRUE(OpenTemplate(*described));
        // Every medium is in its magazine's list, so that a save and a later open keep it.
        for (const auto& [folder, list] : {std::pair("Image/", "ImageMagazine.ini"),
                                           {"Animation/", "AnimMagazine.ini"},
                                           {"Sound/", "SoundMagazine.ini"}}) {
            const QByteArray listed = ReadFileBytes(WorkDir + folder + list);
            for (const QString& file : QDir(WorkDir + folder).entryList(QDir::Files)) {
                if (!file.endsWith(".ini")) {
                    EXPECT_TRUE(listed.contains("\r\n" + file.toUtf8() + "\r\n")) << file.toStdString();
                }
            }
        }
        sizes.insert(QString("%1x%2").arg(Card.GetStageWidth()).arg(Card.GetStageHeight()));
        // A picture the export takes from the library's pages is the size of the one the editor shows.
        TCardMagazines media(Card);
        ASSERT_TRUE(media.LoadMagazines());
        for (const TMagazine* magazine : std::initializer_list<const TMagazine*>{&media.Images, &media.Anims}) {
            for (const auto& entry : magazine->Entries) {
                const auto& picture = dynamic_cast<const TImageDB&>(*entry);
                if (!picture.FromLibrary())
                    continue;
                // "LIB\deflib/image/fish/o1s1c1.bmp": the GIF "fish\o1s1c1.gif" of the library's "Gif/image".
                const QStringList parts = picture.Origin.mid(LibraryOriginPrefix.size()).split('/');
                ASSERT_GE(parts.size(), 3) << picture.Origin.toStdString();
                const auto gifs = libraryGifs.try_emplace(parts[1], INSTALLATION_DIR "Library/Gif/" + parts[1]).first;
                QString file = parts.mid(2).join('\\');
                file.replace(".bmp", ".gif");
                EXPECT_EQ(QImage::fromData(gifs->second.ReadArchiveEntry(file)).size(),
                          QSize(picture.Width, picture.Height))
                    << picture.Origin.toStdString();
            }
        }
        // What the timed events promise: the sounds they play and the items they show.
        std::set<QString> timedSounds;
        std::set<const TItemBase*> timedShows;
        for (qsizetype scene = 0; scene < Card.Scenes.Count(); ++scene) {
            for (const TItemBase* item : Card.Scenes[scene]->Items) {
                // A path is anchors with a handle between each two: an even number of points would leave one unused.
                EXPECT_EQ(item->ControlPoints.size() % 2, 1u) << item->Name.toStdString();
                for (const auto& event : item->TimedEvents) {
                    for (const auto& action : event->FActions) {
                        if (const auto* sound = dynamic_cast<const TActionPlaySound*>(action.get()))
                            timedSounds.insert(sound->SoundName);
                        else if (const auto* show = dynamic_cast<const TActionShowItem*>(action.get()))
                            timedShows.insert(show->Target);
                    }
                }
            }
        }

        // Play, with a click on each clickable item now and then.
        TPlayLoop play(Card);
        play.Start();
        std::set<int> scenes = {Card.CurSceneIndex()};
        std::set<const TItemBase*> seen;
        for (int tick = 0; tick < 500; ++tick) {
            if (tick % 50 == 25) {
                for (const TItemBase* item : Card.CurItems()) {
                    if (item->Visible && !item->GetUserEvents().IsEmpty()) {
                        play.Click(item->Position);
                        break;
                    }
                }
            }
            play.Tick();
            scenes.insert(Card.CurSceneIndex());
            for (const TItemBase* item : Card.CurItems()) {
                if (item->Visible)
                    seen.insert(item);
            }
        }
        play.Stop();
        EXPECT_EQ(scenes.size(), Card.Scenes.Count()) << "every scene is reached";
        // An event of a hidden item does not fire: what it would do never happens.
        for (const QString& sound : timedSounds) {
            EXPECT_TRUE(std::ranges::any_of(Sounds.Heard, [&](const QString& heard) { return heard.contains(sound); }))
                << sound.toStdString() << " is heard";
        }
        for (const TItemBase* shown : timedShows)
            EXPECT_TRUE(seen.contains(shown)) << shown->Name.toStdString() << " is shown";
        scenesReached += static_cast<int>(scenes.size());
        sounds += static_cast<int>(Sounds.Heard.size());
        Sounds.Heard.clear();

        TExport exporter(Card);
        exporter.MeasureSpace = [](const QString&) { return qint64{1} << 40; };
        const QString base = Sandbox.filePath("web/" + QFileInfo(described->ProjectFile).completeBaseName() + ".html");
        ASSERT_TRUE(exporter.ExportProject(base));
        EXPECT_THAT(exporter.Failures, testing::IsEmpty());
        EXPECT_TRUE(QFileInfo::exists(CalcFileForExport(base).Folder + QFileInfo(base).fileName()));
    }
    EXPECT_THAT(Messages.Shown, testing::IsEmpty());
    EXPECT_GT(scenesReached, static_cast<int>(process.Templates.size()));
    EXPECT_GT(sounds, 0);
    for (const char* common : {"468x60", "728x90", "300x250", "160x600"})
        EXPECT_TRUE(sizes.contains(common)) << common;
    // The property panel names each template's size.
    std::set<QString> presets;
    for (const QString& line : ReadTextLines(INSTALLATION_DIR "Data/StageSize.txt"))
        presets.insert(line.section(';', 1, 1) + 'x' + line.section(';', 2, 2));
    for (const QString& size : sizes)
        EXPECT_TRUE(presets.contains(size)) << size.toStdString();
}

TEST_F(ShippedWizard, TemplatePicturesAreNamedAndTracedAfterTheLibraryPicturesTheyComeFrom)
{
    TWizardProcess process(Machine, INSTALLATION_DIR "Data/Templates.txt");
    std::map<QString, TSearchEngine> records; // By type.
    std::map<QString, TArchive> library;      // By type.
    const QFontMetrics castFont(InterfaceFont(11));
    int pictures = 0;
    for (const auto& described : process.Templates) {
        SCOPED_TRACE(described->Name.toStdString());
        ASSERT_TRUE(OpenTemplate(*described));
        TCardMagazines media(Card);
        ASSERT_TRUE(media.LoadMagazines());
        for (const TMagazine* magazine : std::initializer_list<const TMagazine*>{&media.Images, &media.Anims}) {
            for (const auto& entry : magazine->Entries) {
                SCOPED_TRACE(entry->Origin.toStdString());
                if (entry->Name == "logo") // Painted for the user to replace.
                    continue;
                // "LIB\deflib/image/fish/o1s1c1.bmp", and without "LIB\" where the card's picture was made smaller.
                const QString reference =
                    entry->FromLibrary() ? entry->Origin.mid(LibraryOriginPrefix.size()) : entry->Origin;
                const QStringList parts = reference.split('/');
                ASSERT_GE(parts.size(), 3);
                const QString& type = parts[1];
                const auto archive = library.try_emplace(type, INSTALLATION_DIR "Library/Media/" + type).first;
                EXPECT_TRUE(archive->second.FindArchiveEntry(parts.mid(2).join('\\')));
                const auto engine = records.try_emplace(type).first;
                if (engine->second.Items().empty())
                    engine->second.LoadFromFile(INSTALLATION_DIR "Data/" + type + ".txt");
                const int record =
                    engine->second.Find(type == "bkd" ? reference.chopped(4) : parts.mid(0, 3).join('/'));
                ASSERT_GE(record, 0);
                // Called by what it shows: the library's name for it, or its title; the second of a name numbered.
                const QString& item = engine->second.Items()[record].Name;
                const QString name = QString(entry->Name).remove(QRegularExpression(" [2-9]$"));
                EXPECT_TRUE(name.compare(item.section('/', 2), Qt::CaseInsensitive) == 0 ||
                            name == engine->second.Items()[record].Title)
                    << entry->Name.toStdString();
                EXPECT_TRUE(name[0].isUpper()) << entry->Name.toStdString();
                ++pictures;
            }
        }
        for (qsizetype scene = 0; scene < Card.Scenes.Count(); ++scene) {
            const auto& items = Card.Scenes[scene]->Items;
            for (size_t i = 0; i < items.size(); ++i) {
                if (!dynamic_cast<const TItemImage*>(items[i]->CurGraphic))
                    continue;
                EXPECT_TRUE(media.Images.Find(items[i]->Name) || media.Anims.Find(items[i]->Name));
                // The cast strip labels the item's tile with its number and name, in the tile's width.
                EXPECT_LE(castFont.horizontalAdvance(QString("%1: %2").arg(i + 1).arg(items[i]->Name)),
                          CastTileSize.width() - 4)
                    << items[i]->Name.toStdString();
            }
        }
    }
    EXPECT_GT(pictures, 20);
    EXPECT_THAT(Messages.Shown, testing::IsEmpty());
}

} // namespace
