#include "foundation/ProjectPackage.h"

#include "foundation/Errors.h"
#include "foundation/Files.h"
#include "tests/support/Fixtures.h"

#include <QDirIterator>
#include <QMap>

#include <csignal>
#include <sys/resource.h>

namespace {

using TFiles = QMap<QString, QByteArray>;

QByteArray Entry(const QByteArray& name, const QByteArray& size, const QByteArray& bytes = {})
{
    return (name + ';' + size + ';').leftJustified(525, ' ') + bytes;
}

TFiles FilesIn(const QString& folder)
{
    TFiles files;
    for (QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
         it.hasNext();) {
        const QString path = it.next();
        files.insert(QDir(folder).relativeFilePath(path), ReadFileBytes(path));
    }
    return files;
}

/// Makes every write beyond that many bytes of a file fail, like a disk that has filled up.
class TFullDisk {
public:
    explicit TFullDisk(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &Before);
        const rlimit limit{bytes, Before.rlim_max};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~TFullDisk() { setrlimit(RLIMIT_FSIZE, &Before); }

private:
    rlimit Before{};
};

class ProjectPackage : public TProgramTest {
protected:
    ProjectPackage() { QDir().mkpath(Target + "Image"); }

    const QString Source = Root + "source/";
    const QString Target = Root + "out/target/";
    const QString Package = Root + "Projects/card.tvk";
};

TEST_F(ProjectPackage, StoresTheTagAndPaddedHeadersAndLeavesOutWhatIsNotTheCards)
{
    WriteFile("Projects/card.tvk", "older");
    WriteFile("source/Image/Bäll.bmp", "BM123");
    WriteFile("source/Temp", {});
    WriteFile("source/.hidden/a", "x");
    WriteFile("source/locked/a", "x");
    QFile::link(WriteFile("secret/key", "x"), Source + "file-link");
    QFile::link(Root + "secret", Source + "folder-link");
    QFile::setPermissions(Source + "locked", QFile::ReadOwner | QFile::ExeOwner);

    ASSERT_TRUE(PackFolder(Package, Source));
    EXPECT_EQ(ReadFileBytes(Package), "Ver970609" + Entry("Image\\Bäll.bmp", "5", "BM123"));
    QFile::setPermissions(Source + "locked", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(ProjectPackage, ATreeOfBinaryFilesComesBackUnchanged)
{
    QByteArray binary;
    for (int i = 0; i < 70000; ++i)
        binary += static_cast<char>(i * 7);
    const TFiles files = {{"Card.dat", "Ver971112\r\n"}, {"Image/a.bmp", binary}, {"Image/odd;1;name.bmp", "\x1A"}};
    for (auto file = files.begin(); file != files.end(); ++file)
        WriteFile("source/" + file.key(), file.value());

    ASSERT_TRUE(PackFolder(Root + "card.tvk", Source));
    EXPECT_TRUE(UnpackFolder(Root + "card.tvk", Target));
    EXPECT_EQ(FilesIn(Target), files);
}

TEST_F(ProjectPackage, UnpackingSurvivesDamageAndStaysInsideItsFolder)
{
    const QByteArray tag = "Ver970609";
    const QByteArray good = Entry("good", "2", "ok");
    const TFiles onlyGood = {{"target/good", "ok"}};
    const struct {
        const char* What;
        QByteArray Bytes;
        bool Accepted;
        TFiles Restored;
    } cases[] = {
        {"older tag", "Ver970518" + good, true, onlyGood},
        {"five bytes", "Ver97", false, {}},
        {"foreign tag", "Ver000000" + good, false, onlyGood},
        {"size 0", tag + Entry("empty", "0") + good, true, onlyGood},
        {"size that is no number", tag + Entry("bad", "2x", "no") + good, false, {}},
        {"size beyond the end", tag + good + Entry("huge", "999999999999", "no"), true, onlyGood},
        {"half a header", tag + good + good.left(100), true, onlyGood},
        {"parent", tag + Entry("..\\up", "2", "no") + Entry("Image/../../up", "2", "no") + good, true, onlyGood},
        {"absolute", tag + Entry((Root + "out/abs").toUtf8(), "2", "no") + Entry("\\abs", "2", "no") + good, true,
         onlyGood},
        {"drive", tag + Entry("C:abs", "2", "no") + good, true, onlyGood},
        {"empty part", tag + Entry("Image\\\\x", "2", "no") + good, true, onlyGood},
        {"links", tag + Entry("DoOr\\up", "2", "no") + Entry("trap", "2", "no") + good, true, onlyGood},
        {"missing folder", tag + Entry("Other\\x", "2", "no") + good, true, onlyGood},
        {"folder case", tag + Entry("image\\X.bmp", "2", "ok"), true, {{"target/Image/X.bmp", "ok"}}},
        {"lock file",
         tag + Entry("tEMP", "2", "no") + Entry(".\\Temp", "2", "no") + Entry("Image\\Temp", "2", "ok"),
         true,
         {{"target/Image/Temp", "ok"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        QDir(Root + "out").removeRecursively();
        QDir().mkpath(Target + "Image");
        QFile::link(Root + "out", Target + "door");
        QFile::link(Root + "out/sprung", Target + "trap");

        EXPECT_EQ(UnpackFolder(WriteFile("card.tvk", c.Bytes), Target), c.Accepted);
        EXPECT_EQ(FilesIn(Root + "out"), c.Restored);
    }
    EXPECT_THROW(UnpackFolder(Root + "missing.tvk", Target), EInOutError);
}

TEST_F(ProjectPackage, ASaveThatFailsHalfWayLeavesTheOldProjectAsItWas)
{
    WriteFile("Projects/card.tvk", "the only copy");
    // A large file fails while it is written, a small one only when the buffer is flushed.
    for (const int size : {1'000'000, 2000}) {
        WriteFile("source/Card.dat", QByteArray(size, 'x'));
        bool saved = true;
        {
            const TFullDisk full(1000);
            saved = PackFolder(Package, Source);
        }
        EXPECT_FALSE(saved);
        EXPECT_EQ(FilesIn(Root + "Projects"), TFiles({{"card.tvk", "the only copy"}}));
    }
    EXPECT_FALSE(PackFolder(Root + "no such folder/card.tvk", Source));
}

TEST_F(ProjectPackage, AFolderThatCannotBeListedLeavesTheOldProjectAsItWas)
{
    WriteFile("Projects/card.tvk", "the only copy");
    WriteFile("source/Card.dat", "card");
    WriteFile("not a folder", "file");
    QDir().mkpath(Source + "Image");
    QFile::setPermissions(Source + "Image", QFile::WriteOwner | QFile::ExeOwner);
    const bool canList = QFileInfo(Source + "Image").isReadable(); // Root lists every folder.
    for (const QString& folder : {Root + "missing/", Root + "not a folder/", Source}) {
        EXPECT_EQ(PackFolder(Package, folder), canList && folder == Source) << folder.toStdString();
        if (!canList || folder != Source) {
            EXPECT_EQ(FilesIn(Root + "Projects"), TFiles({{"card.tvk", "the only copy"}})) << folder.toStdString();
        }
    }
    QFile::setPermissions(Source + "Image", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(ProjectPackage, AnOpenThatDoesNotFitOnTheDiskIsNoSuccess)
{
    const QString package = WriteFile("card.tvk", "Ver970609" + Entry("Card.dat", "2000", QByteArray(2000, 'x')));
    const TFullDisk full(1000);
    EXPECT_THROW(UnpackFolder(package, Target), EInOutError);
}

} // namespace
