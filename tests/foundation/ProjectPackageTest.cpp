/*
 * Checks packing a project folder into a single file and unpacking it again, above all when
 * something goes wrong. A package is a version tag followed by entries, each a header with name
 * and size and then the bytes. The tests compare whole folders through FilesIn, so a stray or
 * half-written file fails them as surely as a missing one. Two promises run through them: a failed
 * save leaves the old package untouched, and unpacking writes nothing outside its target.
 */
#include "foundation/ProjectPackage.h"

#include "foundation/Errors.h"
#include "foundation/Files.h"
#include "tests/support/Fixtures.h"

#include <QDir>
#include <QProcess>
#include <QScopeGuard>

namespace {

class ProjectPackage : public TProgramTest {
protected:
    // Unpacking does not create folders, as the "missing folder" case below shows, so Image must
    // exist before entries such as "Image\a.bmp" can arrive.
    ProjectPackage() { QDir().mkpath(Target + "Image"); }

    const QString Source = Root + "source/";
    const QString Target = Root + "out/target/";
    const QString Package = Root + "Projects/card.tvk";
};

TEST_F(ProjectPackage, StoresTheTagAndPaddedHeadersAndLeavesOutWhatIsNotTheCards)
{
    WriteFile("Projects/card.tvk", "older");
    WriteFile("source/Image/Bäll.bmp", "BM123");
    // From here on nothing belongs in the package: the Temp file at the top, a hidden folder, a
    // folder without write permission, and links to a file and a folder elsewhere.
    WriteFile("source/Temp", {});
    WriteFile("source/.hidden/a", "x");
    WriteFile("source/locked/a", "x");
    QFile::link(WriteFile("secret/key", "x"), Source + "file-link");
    QFile::link(Root + "secret", Source + "folder-link");
    QFile::setPermissions(Source + "locked", QFile::ReadOwner | QFile::ExeOwner);

    ASSERT_TRUE(PackFolder(Package, Source));
    // The older package is replaced, not extended. Names are stored with backslashes and sizes as
    // decimal text.
    EXPECT_EQ(ReadFileBytes(Package), "Ver970609" + PackageEntry("Image\\Bäll.bmp", "5", "BM123"));
    // The folder needs its write permission back, or an ordinary user could not delete the file in
    // it when the fixture cleans up.
    QFile::setPermissions(Source + "locked", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(ProjectPackage, ATreeOfBinaryFilesComesBackUnchanged)
{
    QByteArray binary;
    // As 7 and 256 have no common factor, the bytes run through all 256 values, line ends and zero
    // included, over more than 64 KB.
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
    const QByteArray good = PackageEntry("good", "2", "ok");
    const TFiles onlyGood = {{"target/good", "ok"}};
    // Accepted is the result of UnpackFolder, Restored what must then lie below out. The two are
    // independent: a foreign tag is refused although its good entry is unpacked. A size that is no
    // number ends the work before the good entry behind it, while a size beyond the end or half a
    // header only drops the last entry. Entries with unusable names are skipped and the rest still
    // arrives.
    const struct {
        const char* What;
        QByteArray Bytes;
        bool Accepted;
        TFiles Restored;
    } cases[] = {
        {"older tag", "Ver970518" + good, true, onlyGood},
        {"five bytes", "Ver97", false, {}},
        {"foreign tag", "Ver000000" + good, false, onlyGood},
        {"size 0", tag + PackageEntry("empty", "0") + good, true, onlyGood},
        {"size that is no number", tag + PackageEntry("bad", "2x", "no") + good, false, {}},
        {"size beyond the end", tag + good + PackageEntry("huge", "999999999999", "no"), true, onlyGood},
        {"half a header", tag + good + good.left(100), true, onlyGood},
        {"parent", tag + PackageEntry("..\\up", "2", "no") + PackageEntry("Image/../../up", "2", "no") + good, true,
         onlyGood},
        {"absolute",
         tag + PackageEntry((Root + "out/abs").toUtf8(), "2", "no") + PackageEntry("\\abs", "2", "no") + good, true,
         onlyGood},
        {"drive", tag + PackageEntry("C:abs", "2", "no") + good, true, onlyGood},
        {"empty part", tag + PackageEntry("Image\\\\x", "2", "no") + good, true, onlyGood},
        {"links", tag + PackageEntry("DoOr\\up", "2", "no") + PackageEntry("trap", "2", "no") + good, true, onlyGood},
        {"missing folder", tag + PackageEntry("Other\\x", "2", "no") + good, true, onlyGood},
        {"folder case", tag + PackageEntry("image\\X.bmp", "2", "ok"), true, {{"target/Image/X.bmp", "ok"}}},
        {"lock file",
         tag + PackageEntry("tEMP", "2", "no") + PackageEntry(".\\Temp", "2", "no") +
             PackageEntry("Image\\Temp", "2", "ok"),
         true,
         {{"target/Image/Temp", "ok"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        // Each case starts from a fresh folder, as files from the case before would show up in
        // FilesIn.
        QDir(Root + "out").removeRecursively();
        QDir().mkpath(Target + "Image");
        // Both links lead out of the target. Writing through door would create out/up, and writing
        // through the dangling trap would create out/sprung; FilesIn looks at the whole of out and
        // would find either. The entry spells it "DoOr", so the check has to ignore case as well.
        QFile::link(Root + "out", Target + "door");
        QFile::link(Root + "out/sprung", Target + "trap");

        EXPECT_EQ(UnpackFolder(WriteFile("card.tvk", c.Bytes), Target), c.Accepted);
        EXPECT_EQ(FilesIn(Root + "out"), c.Restored);
    }
    // A package that cannot be opened throws, whereas a damaged one only returns false.
    EXPECT_THROW(UnpackFolder(Root + "missing.tvk", Target), EInOutError);
}

TEST_F(ProjectPackage, ASaveThatFailsHalfWayLeavesTheOldProjectAsItWas)
{
    WriteFile("Projects/card.tvk", "the only copy");
    // A large file fails while it is written, a small one only when the buffer is flushed.
    for (const int size : {1'000'000, 2000}) {
        WriteFile("source/Card.dat", QByteArray(size, 'x'));
        TPackResult saved;
        {
            // The limit is below both file sizes and ends with this block, so that the checks and
            // the next round can write again.
            const TFullDisk full(1000);
            saved = PackFolder(Package, Source);
        }
        EXPECT_FALSE(saved);
        EXPECT_TRUE(saved.OutOfRoom);
        // The unfinished copy must be gone too, not just the old package intact.
        EXPECT_EQ(FilesIn(Root + "Projects"), TFiles({{"card.tvk", "the only copy"}}));
    }
}

// Root may write everywhere, so a folder that cannot be written is one that cannot be, below a file.
TEST_F(ProjectPackage, ASaveThatTheSystemRefusesSaysWhy)
{
    WriteFile("source/Card.dat", "card");
    WriteFile("a file", "not a folder");
    const std::pair<QString, QString> cases[] = {
        {Root + "no such folder/card.tvk", "No such file or directory"},
        {Root + "a file/card.tvk", "Not a directory"},
    };
    for (const auto& [package, reason] : cases) {
        const TPackResult saved = PackFolder(package, Source);
        EXPECT_FALSE(saved);
        EXPECT_FALSE(saved.OutOfRoom);
        EXPECT_EQ(saved.Failure, "Cannot write " + package + ": " + reason);
    }
}

TEST_F(ProjectPackage, WhatADeadSaveLeftGoesWithTheNextSaveOfThatProject)
{
    WriteFile("source/Card.dat", "card");
    WriteFile("Projects/card.tvk", "old");
    WriteFile("Projects/card.tvk.saving-k1lled", "a save that was killed");
    // Leftovers are known by the package's full name, ".saving-" and six more characters. So
    // card.tvk.saving-notes.txt stays, and so does the copy that belongs to other.tvk.
    WriteFile("Projects/card.tvk.saving-2ndone", "another");
    WriteFile("Projects/other.tvk.saving-k1lled", "another project's");
    WriteFile("Projects/card.tvk.saving-notes.txt", "the user's");
    // Another process saves the project just now.
    const QString going = WriteFile("Projects/card.tvk.saving-g0ing0", "going on");
    QProcess other;
    // flock holds a lock on the file while its command runs, which marks this copy as a save still
    // in progress. The echo comes only once the lock is held, and waiting for it keeps PackFolder
    // from looking too early.
    other.start("flock", {going, "-c", "echo locked; sleep 60"});
    ASSERT_TRUE(other.waitForReadyRead());
    const auto stop = qScopeGuard([&] {
        other.kill();
        other.waitForFinished();
    });

    ASSERT_TRUE(PackFolder(Package, Source));
    EXPECT_EQ(
        QDir(Root + "Projects").entryList(QDir::Files),
        QStringList({"card.tvk", "card.tvk.saving-g0ing0", "card.tvk.saving-notes.txt", "other.tvk.saving-k1lled"}));
    EXPECT_EQ(ReadFileBytes(Package), "Ver970609" + PackageEntry("Card.dat", "4", "card"));
}

TEST_F(ProjectPackage, APackageInTheFolderThatItPacksHoldsNeitherItselfNorItsUnfinishedCopies)
{
    WriteFile("source/Card.dat", "card");
    WriteFile("source/card.tvk.saving-k1lled", "a save that was killed");
    const QByteArray packed = "Ver970609" + PackageEntry("Card.dat", "4", "card");
    // From the second round on the package already lies in the folder being packed. If it took
    // itself in, it would grow with each save and differ from packed.
    for (int save = 0; save < 3; ++save) {
        ASSERT_TRUE(PackFolder(Source + "card.tvk", Source));
        EXPECT_EQ(ReadFileBytes(Source + "card.tvk"), packed);
    }
    EXPECT_EQ(QDir(Source).entryList(QDir::Files), QStringList({"Card.dat", "card.tvk"}));
}

TEST_F(ProjectPackage, AFolderThatCannotBeListedLeavesTheOldProjectAsItWas)
{
    WriteFile("Projects/card.tvk", "the only copy");
    WriteFile("source/Card.dat", "card");
    WriteFile("not a folder", "file");
    QDir().mkpath(Source + "Image");
    // Without read permission the folder can be entered but not listed. Saving the rest would
    // silently lose its files, so the whole save must fail.
    QFile::setPermissions(Source + "Image", QFile::WriteOwner | QFile::ExeOwner);
    const bool canList = QFileInfo(Source + "Image").isReadable(); // Root lists every folder.
    // Source comes last because it is the one folder that can succeed, when root runs the test.
    // That replaces the old package, and the check for it would then fail for any folder that
    // followed.
    for (const QString& folder : {Root + "missing/", Root + "not a folder/", Source}) {
        EXPECT_EQ(PackFolder(Package, folder).Written, canList && folder == Source) << folder.toStdString();
        if (!canList || folder != Source) {
            EXPECT_EQ(FilesIn(Root + "Projects"), TFiles({{"card.tvk", "the only copy"}})) << folder.toStdString();
        }
    }
    QFile::setPermissions(Source + "Image", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(ProjectPackage, AnOpenThatDoesNotFitOnTheDiskIsNoSuccess)
{
    // The package must be written before the disk is made full. Its one file needs 2000 bytes
    // where 1000 are allowed, and unlike damage this throws.
    const QString package =
        WriteFile("card.tvk", "Ver970609" + PackageEntry("Card.dat", "2000", QByteArray(2000, 'x')));
    const TFullDisk full(1000);
    EXPECT_THROW(UnpackFolder(package, Target), EInOutError);
}

} // namespace
