// Colour reduction of a 1024 by 768 photo to 255 colours, against ImageMagick's `convert -colors 255` on the same file:
// time and PSNR side by side. Run by hand from a Release build:
//     color_reduction_benchmark [photo] [convert program]
// Without a photo it paints one: smooth light, textures and noise, as a photograph has.

#include "platform/ColorReducer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>

namespace {

constexpr int Runs = 10;
constexpr QRgb Key = 0xFF00FF00;

QImage PaintPhoto()
{
    QImage photo(1024, 768, QImage::Format_RGB32);
    // The fixed seed makes the painted photo the same in each run, so that results can be
    // compared.
    std::mt19937 random(7);
    std::normal_distribution<double> grain(0, 6);
    for (int y = 0; y < photo.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x) {
            // Falls from 1 at the top to 0.5 at row 150 and 0 from row 300 down. The leaves are
            // weighted with 1 - sky and so fade in as it fades out.
            const double sky = y < 300 ? 1.0 - y / 300.0 : 0;
            const double leaves = 0.5 + 0.5 * std::sin(x * 0.031 + std::sin(y * 0.017) * 3) * std::cos(y * 0.023);
            // A round glow about (780, 120): 1 at its centre, about 0.37 at 95 pixels from it.
            const double sun = std::exp(-(std::pow(x - 780, 2) + std::pow(y - 120, 2)) / 9000.0);
            const double red = 60 + 120 * sky + 70 * sun + 40 * leaves * (1 - sky) + grain(random);
            const double green = 90 + 100 * sky + 60 * sun + 110 * leaves * (1 - sky) + grain(random);
            const double blue = 70 + 170 * sky + 20 * sun + 20 * leaves * (1 - sky) + grain(random);
            // The grain has no bounds, so a sum can leave the range that a colour channel holds.
            row[x] = qRgb(std::clamp(int(red), 0, 255), std::clamp(int(green), 0, 255), std::clamp(int(blue), 0, 255));
        }
    }
    return photo;
}

// Peak signal-to-noise ratio in decibels over all three channels; higher is closer. If each
// channel is off by 5, the mean square is 25 and the result 10 * log10(65025 / 25), about 34.2.
// Both pictures must have the same size, as the loops follow the first one.
double Psnr(const QImage& original, const QImage& reduced)
{
    // A reduced picture may hold palette indexes; in this format each pixel of a row can be read
    // as a QRgb.
    const QImage a = original.convertToFormat(QImage::Format_RGB32);
    const QImage b = reduced.convertToFormat(QImage::Format_RGB32);
    double squares = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            squares += std::pow(qRed(rowA[x]) - qRed(rowB[x]), 2) + std::pow(qGreen(rowA[x]) - qGreen(rowB[x]), 2) +
                       std::pow(qBlue(rowA[x]) - qBlue(rowB[x]), 2);
        }
    }
    const double mean = squares / (3.0 * a.width() * a.height());
    // The lower bound avoids a division by zero: identical pictures give about 138 dB.
    return 10 * std::log10(255.0 * 255.0 / std::max(mean, 1e-9));
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    const QImage photo = arguments.size() > 1 ? QImage(arguments[1]) : PaintPhoto();
    const QString convert = arguments.size() > 2 ? arguments[2] : "/usr/bin/convert";
    if (photo.isNull()) {
        std::fprintf(stderr, "Cannot read the photo\n");
        return 1;
    }

    QImage ours;
    QElapsedTimer clock;
    double best = 1e9;
    // The fastest run counts, being the one that other work on the machine disturbed least.
    for (int run = 0; run < Runs; ++run) {
        clock.start();
        ours = ReduceColors(photo, 8, Key);
        best = std::min(best, clock.nsecsElapsed() / 1e6);
    }

    QTemporaryDir folder;
    const QString source = folder.filePath("photo.png");
    const QString result = folder.filePath("reduced.png");
    // Saved once and outside the clock. PNG is lossless, so convert starts from the same pixels.
    photo.save(source);
    double theirs = 1e9;
    for (int run = 0; run < Runs; ++run) {
        clock.start();
        // This time also covers starting the process, reading the source and writing the result,
        // whereas the one above covers the reduction alone. A program that cannot start gives a
        // nonzero result too.
        if (QProcess::execute(convert, {source, "-colors", "255", result}) != 0) {
            std::fprintf(stderr, "%s did not run\n", qPrintable(convert));
            return 1;
        }
        theirs = std::min(theirs, clock.nsecsElapsed() / 1e6);
    }
    const QImage magick(result);

    std::printf("%dx%d picture, best of %d runs\n", photo.width(), photo.height(), Runs);
    std::printf("%-28s %10s %10s %8s\n", "", "time (ms)", "PSNR (dB)", "colours");
    // colorCount is the size of the colour table, which is 0 for a picture that has none.
    std::printf("%-28s %10.1f %10.2f %8d\n", "ReduceColors", best, Psnr(photo, ours), static_cast<int>(ours.colorCount()));
    std::printf("%-28s %10.1f %10.2f %8d\n", "convert -colors 255 (process)", theirs, Psnr(photo, magick),
                static_cast<int>(magick.colorCount()));
    // Above 1, ReduceColors was faster: 120 ms against 40 ms prints 3.0.
    std::printf("time ratio (convert / ours): %.1f\n", theirs / best);
    return 0;
}
