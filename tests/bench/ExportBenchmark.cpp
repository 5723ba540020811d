// Exports a card of 50 pictures and has ImageMagick convert the same BMP files to GIF files with the same transparent
// colour; prints both times, both sizes and their ratios. Run from a Release build, with ImageMagick installed.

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

#include <cstdio>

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

class TBenchmark final : public TDocumentTest {
public:
    void TestBody() override {}

    int Run()
    {
        const QString convert = QStandardPaths::findExecutable("convert", {"/usr/bin"});
        if (convert.isEmpty()) {
            std::fprintf(stderr, "ImageMagick's convert is not installed\n");
            return 1;
        }
        Settings::ApplicationDir = Root;
        WriteFile("Data/htmlTemp.htm", "[Card description field]\r\n");
        WriteFile("Classes/VorlanesPlayer.js", "");
        for (int i = 0; i < PictureCount; ++i) {
            const QString name = QString("picture%1").arg(i);
            WriteFileBytes(WorkDir + "Image/" + name + ".bmp", EncodeBmp(Picture(i)));
            Place(MakeImage(name, {{10 + i, 10}}));
        }

        TExport exporter(Card);
        QElapsedTimer timer;
        timer.start();
        exporter.ExportProject(Root + "ours/card.html");
        const qint64 ours = timer.nsecsElapsed();

        const QString theirs = Root + "imagemagick/";
        QDir().mkpath(theirs);
        const QString key = ToQColor(Settings::TransparentColor).name();
        timer.restart();
        for (int i = 0; i < PictureCount; ++i) {
            const QString name = QString("picture%1").arg(i);
            QProcess::execute(convert,
                              {WorkDir + "Image/" + name + ".bmp", "-transparent", key, theirs + name + ".gif"});
        }
        const qint64 imageMagick = timer.nsecsElapsed();

        const qint64 ourBytes = FolderBytes(Root + "ours/card/", "*.gif");
        const qint64 theirBytes = FolderBytes(theirs, "*.gif");
        std::printf("%d pictures\n", PictureCount);
        std::printf("export:      %8.1f ms  %8lld bytes of GIF\n", ours / 1e6, static_cast<long long>(ourBytes));
        std::printf("ImageMagick: %8.1f ms  %8lld bytes of GIF\n", imageMagick / 1e6,
                    static_cast<long long>(theirBytes));
        std::printf("time ratio (ImageMagick / export): %.1f\n", static_cast<double>(imageMagick) / ours);
        std::printf("size ratio (export / ImageMagick): %.3f\n", static_cast<double>(ourBytes) / theirBytes);
        return 0;
    }
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    TBenchmark benchmark;
    return benchmark.Run();
}
