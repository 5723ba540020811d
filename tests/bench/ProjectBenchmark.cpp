// Opens and saves a project of 20 MB, and packs and unpacks the same working folder with tar, in one run.
#include "editor/OpenCard.h"
#include "foundation/Files.h"
#include "foundation/WorkFolder.h"
#include "tests/support/Cards.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>

#include <cstdio>

namespace {

constexpr int Rounds = 5;
// Forty files of 512 KiB make 20,971,520 bytes of media, which both the project and the tar file
// have to carry.
constexpr int MediaFiles = 40;
constexpr qsizetype MediaSize = 512 * 1024;

// Uses the test fixture's folders and helpers outside a test run: the constructor fills the
// working folder, and Run times the four steps on it.
class TBigProject : TCardTest {
public:
    TBigProject()
    {
        Card.ClearCard();
        for (int i = 0; i < MediaFiles; ++i) {
            QByteArray bytes(MediaSize, '\0');
            // The factor 31 is odd, so the pattern runs through all 256 byte values before it
            // repeats, and i shifts it from file to file. Byte 10 of file 2 is 312, stored as 56.
            for (qsizetype b = 0; b < bytes.size(); ++b)
                bytes[b] = static_cast<char>(b * 31 + i);
            WriteFileBytes(WorkDir + "Image/p" + QString::number(i) + ".bmp", bytes);
        }
        Place(MakeImage("box"));
    }

    /// Milliseconds of the fastest of the rounds.
    static qint64 Fastest(const std::function<void()>& step)
    {
        qint64 best = std::numeric_limits<qint64>::max();
        for (int round = 0; round < Rounds; ++round) {
            QElapsedTimer timer;
            timer.start();
            step();
            best = std::min(best, timer.elapsed());
        }
        // The timer counts whole milliseconds, so a quick step can give 0. Run divides by the
        // result, hence at least 1.
        return std::max<qint64>(best, 1);
    }

    static void Tar(const QStringList& arguments)
    {
        QProcess tar;
        tar.start("tar", arguments);
        // The -1 waits without a time limit, so a slow tar is timed to its end.
        if (!tar.waitForFinished(-1) || tar.exitCode() != 0)
            std::fprintf(stderr, "tar failed\n");
    }

    void Run()
    {
        const QString project = Root + "big.tvk";
        const QString tarFile = Root + "big.tar";
        const QString unpacked = Root + "untarred/";
        Card.ProjectFile = project;
        // The order matters: the saves write the project and the tar file that the two later
        // measurements read.
        const qint64 save = Fastest([&] { Card.SaveProject(); });
        const qint64 tarSave = Fastest([&] { Tar({"-cf", tarFile, "-C", WorkDir, "."}); });
        const qint64 open = Fastest([&] {
            QString path = project;
            Card.OpenProject(path, false);
        });
        const qint64 tarOpen = Fastest([&] {
            // Each round unpacks into an empty folder, which has to be made again because -C needs
            // one that exists. Both steps count in tar's time.
            QDir(unpacked).removeRecursively();
            QDir().mkpath(unpacked);
            Tar({"-xf", tarFile, "-C", unpacked});
        });
        const double megabytes = QFileInfo(project).size() / 1e6;
        std::printf("project of %.1f MB\n", megabytes);
        // The ratio is tar's time over ours: 50 ms against tar's 40 ms prints 0.80, and above 1
        // the program is the faster.
        std::printf("save %5lld ms, tar -c %5lld ms: %.2f of tar's throughput\n", static_cast<long long>(save),
                    static_cast<long long>(tarSave), static_cast<double>(tarSave) / save);
        std::printf("open %5lld ms, tar -x %5lld ms: %.2f of tar's throughput\n", static_cast<long long>(open),
                    static_cast<long long>(tarOpen), static_cast<double>(tarOpen) / open);
    }

    TCardView View;
    // Holds a reference to View, so it has to be declared after it.
    TOpenCard Card{View};

private:
    // The test base class leaves this abstract. The empty body lets main create the object itself.
    void TestBody() override {}
};

} // namespace

int main(int argc, char** argv)
{
    // Qt chooses its platform plug-in when the application object is made, so this has to come
    // first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    TBigProject().Run();
}
