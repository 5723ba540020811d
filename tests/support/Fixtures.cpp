#include "tests/support/Fixtures.h"

#include "foundation/BaseObject.h"
#include "foundation/Files.h"
#include "foundation/Hints.h"
#include "foundation/InterfaceBitmaps.h"
#include "foundation/LangStrings.h"
#include "foundation/MediaLibrary.h"
#include "foundation/Settings.h"
#include "foundation/Startup.h"
#include "foundation/WorkFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>

#include <csignal>
#include <filesystem>

void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// Going through std::string keeps zero bytes, and GoogleTest's printer escapes unprintable ones.
void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << testing::PrintToString(bytes.toStdString());
}

void PrintTo(const QPoint& point, std::ostream* out)
{
    *out << '(' << point.x() << ", " << point.y() << ')';
}

void PrintTo(const QSize& size, std::ostream* out)
{
    *out << size.width() << 'x' << size.height();
}

void PrintTo(const QRect& rect, std::ostream* out)
{
    *out << rect.width() << 'x' << rect.height() << " at (" << rect.x() << ", " << rect.y() << ')';
}

void PrintTo(const TRect& rect, std::ostream* out)
{
    *out << '(' << rect.Left << ", " << rect.Top << ", " << rect.Right << ", " << rect.Bottom << ')';
}

TBrowserStandIn::TBrowserStandIn() : Before(PageOpener())
{
    // The lambda holds `this` and reads `Starts` at each call, so a test may change the answer
    // midway.
    PageOpener() = [this](const QUrl& page) {
        Opened.append(page);
        return Starts;
    };
}

TBrowserStandIn::~TBrowserStandIn()
{
    PageOpener() = Before;
}

int TMessageRecorder::ShowMessage(const QString& caption, const QString& text, TMsgButtons)
{
    Shown.append(caption + ": " + text);
    return Answer;
}

void TMessageRecorder::ShowPlainMessage(const QString& text)
{
    Shown.append(text);
}

// `Sandbox` is declared before `Root`, which needs its path. `Messages` is also built before the
// body runs, so messages raised while loading are recorded.
TProgramTest::TProgramTest() : Root(Sandbox.filePath("Program/"))
{
    qputenv("XDG_CONFIG_HOME", Sandbox.filePath("config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", Sandbox.filePath("share").toLocal8Bit());
    QDir().mkpath(Root + "Data");
    LoadSettings(Root);
    LoadLanguage();
}

TProgramTest::~TProgramTest()
{
    QCoreApplication::processEvents(); // Queued messages must not reach the next test.
    FinalizeGlobals();
    FreeLibraryLists();
    OpenResourceArchive(Root + "none");
    ClassRegistry.Clear();
    InfoBarLines.clear();
    LastHintId = 0;
    HintsEnabled = false;
}

void TProgramTest::UseInstalledData()
{
    Settings::DataDir = INSTALLATION_DIR "Data/";
    InitData(32);
    LoadInfoBar(Settings::DataDir + "infobar.txt");
    Settings::DataDir = Root + "Data/"; // Whatever the test writes stays out of the build.
}

void TProgramTest::StartOnInstallationCopy()
{
    // `Data` already exists from the constructor and is merged into. A file that is already there
    // makes the copy throw, since no overwrite option is given.
    for (const std::string part : {"machine.reg", "Data", "Library"})
        std::filesystem::copy(INSTALLATION_DIR + part, Root.toStdString() + part,
                              std::filesystem::copy_options::recursive);
    FinalizeGlobals();
    LoadSettings(Root);
    InitData(32);
    LoadMediaIndexes();
}

QString TProgramTest::WriteFile(const QString& name, const QByteArray& bytes) const
{
    const QString path = Root + name;
    QDir().mkpath(QFileInfo(path).path());
    WriteFileBytes(path, bytes);
    return path;
}

QByteArray PackageEntry(const QByteArray& name, const QByteArray& size, const QByteArray& bytes)
{
    // Pads but never cuts: "a.txt" and "3" give 8 characters and 517 spaces. `size` is the
    // caller's text and isn't checked against `bytes`.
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

TFullDisk::TFullDisk(rlim_t bytes)
{
    getrlimit(RLIMIT_FSIZE, &Before);
    // Only the soft limit drops; keeping the hard one lets the destructor raise it again without
    // privileges.
    const rlimit limit{bytes, Before.rlim_max};
    // By default this signal ends the process; ignored, the write fails with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &limit);
}

TFullDisk::~TFullDisk()
{
    setrlimit(RLIMIT_FSIZE, &Before);
}

QImage SolidPicture(int width, int height, const QColor& color)
{
    return NewBitmap(width, height, FromQColor(color));
}

QByteArray PcmWave(int channels, int bits, int rate, int frames)
{
    QByteArray samples;
    for (int i = 0; i < frames * channels; ++i) {
        // Eight-bit samples are unsigned, 0 to 255; wider ones start at -32768 and rise by 97,
        // wrapping after 676 samples. Channels take successive values.
        const int value = bits == 8 ? i % 256 : (i * 97) % 65536 - 32768;
        for (int byte = 0; byte < bits / 8; ++byte)
            samples += static_cast<char>((value >> (8 * byte)) & 0xFF);
    }
    const auto little = [](quint32 value, int bytes) {
        QByteArray out;
        for (int i = 0; i < bytes; ++i)
            out += static_cast<char>((value >> (8 * i)) & 0xFF);
        return out;
    };
    const int align = channels * bits / 8;
    const QByteArray format = little(1, 2) + little(channels, 2) + little(rate, 4) + little(rate * align, 4) +
                              little(align, 2) + little(bits, 2);
    const QByteArray chunks = "fmt " + little(format.size(), 4) + format + "data" + little(samples.size(), 4) + samples;
    // The RIFF size counts "WAVE" but not its own 8-byte header: two mono 8-bit frames give 34
    // bytes of chunks, a size of 38 and a file of 46.
    return "RIFF" + little(chunks.size() + 4, 4) + "WAVE" + chunks;
}

void SaveScreenshot(const QImage& picture, const QString& name)
{
    const QString folder = qEnvironmentVariable("VORLANES_SCREENSHOTS");
    if (!folder.isEmpty() && QDir().mkpath(folder))
        picture.save(folder + '/' + name + ".png");
}
