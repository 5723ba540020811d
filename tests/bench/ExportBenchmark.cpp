// Exports cards of 10, 100 and 1000 pictures and prints the time per picture and how the time grows; then exports a
// card of 50 pictures and has ImageMagick convert the same BMP files to GIF files with the same transparent colour,
// and prints both times, both sizes and their ratios. Run from a Release build, with ImageMagick installed.

#include "editor/Export.h"
#include "foundation/Files.h"
#include "foundation/Settings.h"
#include "foundation/WorkFolder.h"
#include "tests/support/Cards.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>
#include <cstdio>
#include <map>

namespace {

constexpr int PictureCount = 50;

/// A card picture: shapes and a gradient on the transparent colour, reduced to a palette as the magazines store it.
QImage Picture(int index)
{
    QImage picture(80 + index * 3, 60 + index * 2, QImage::Format_RGB32);
    picture.fill(ToQColor(Settings::TransparentColor));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 0, picture.width(), picture.height());
    gradient.setColorAt(0, QColor::fromHsv(index * 7 % 360, 200, 255));
    gradient.setColorAt(1, QColor::fromHsv(index * 13 % 360, 255, 120));
    painter.setBrush(gradient);
    painter.drawEllipse(picture.rect().adjusted(4, 4, -4, -4));
    painter.setBrush(Qt::white);
    painter.drawRect(10, 10, picture.width() / 3, picture.height() / 4);
    painter.end();
    return ReduceTo8Bits(picture, qRgb(qBlue(Settings::TransparentColor), qGreen(Settings::TransparentColor),
                                       qRed(Settings::TransparentColor)));
}

qint64 FolderBytes(const QString& folder, const QString& pattern)
{
    qint64 sum = 0;
    for (const QFileInfo& file : QDir(folder).entryInfoList({pattern}, QDir::Files))
        sum += file.size();
    return sum;
}

/// A card of that many pictures, the magazine's files of the first PictureCount pictures over and over.
class TPictureCard final : public TDocumentTest {
public:
    void TestBody() override {}

    explicit TPictureCard(int count) : Count(count)
    {
        Settings::ApplicationDir = Root;
        WriteFile("Data/htmlTemp.htm", "[Card description field]\r\n");
        WriteFile("Classes/VorlanesPlayer.js", "");
        for (int i = 0; i < count; ++i) {
            const QString name = QString("picture%1").arg(i);
            WriteFileBytes(WorkDir + "Image/" + name + ".bmp", EncodeBmp(Picture(i % PictureCount)));
            Place(MakeImage(name, {{10 + i % 400, 10}}));
        }
    }

    /// Nanoseconds.
    qint64 Export()
    {
        TExport exporter(Card);
        QElapsedTimer timer;
        timer.start();
        exporter.ExportProject(Root + "ours/card.html");
        return timer.nsecsElapsed();
    }

    void CompareWithImageMagick(const QString& convert)
    {
        const qint64 ours = Export();
        const QString theirs = Root + "imagemagick/";
        QDir().mkpath(theirs);
        const QString key = ToQColor(Settings::TransparentColor).name();
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < Count; ++i) {
            const QString name = QString("picture%1").arg(i);
            QProcess::execute(convert,
                              {WorkDir + "Image/" + name + ".bmp", "-transparent", key, theirs + name + ".gif"});
        }
        const qint64 imageMagick = timer.nsecsElapsed();

        const qint64 ourBytes = FolderBytes(Root + "ours/card/", "*.gif");
        const qint64 theirBytes = FolderBytes(theirs, "*.gif");
        std::printf("%d pictures\n", Count);
        std::printf("export:      %8.1f ms  %8lld bytes of GIF\n", ours / 1e6, static_cast<long long>(ourBytes));
        std::printf("ImageMagick: %8.1f ms  %8lld bytes of GIF\n", imageMagick / 1e6,
                    static_cast<long long>(theirBytes));
        std::printf("time ratio (ImageMagick / export): %.1f\n", static_cast<double>(imageMagick) / ours);
        std::printf("size ratio (export / ImageMagick): %.3f\n", static_cast<double>(ourBytes) / theirBytes);
    }

private:
    const int Count;
};

/// The export's time per picture should not grow with the number of pictures. The fastest of a few exports, which
/// other work on the machine slowed the least. On a disk that others keep busy, the file system's own work for each
/// new file grows too; TMPDIR=/dev/shm leaves it out.
void PrintGrowth()
{
    constexpr int Exports = 5;
    std::printf("pictures  ms per picture\n");
    std::map<int, qint64> times;
    for (const int count : {10, 100, 1000}) {
        TPictureCard card(count);
        times[count] = card.Export();
        for (int i = 1; i < Exports; ++i)
            times[count] = std::min(times[count], card.Export());
        std::printf("%8d  %14.3f\n", count, times[count] / 1e6 / count);
    }
    std::printf("time ratio (1000 pictures / 100 pictures): %.1f, at most 10\n\n",
                static_cast<double>(times[1000]) / times[100]);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    PrintGrowth();
    const QString convert = QStandardPaths::findExecutable("convert", {"/usr/bin"});
    if (convert.isEmpty()) {
        std::fprintf(stderr, "ImageMagick's convert is not installed\n");
        return 1;
    }
    TPictureCard(PictureCount).CompareWithImageMagick(convert);
    return 0;
}
