/*
 * Adds up a folder's exported files by kind and turns the sums into whole seconds of loading at
 * three modem rates. ComputeTimes takes the sizes that SumExportSizes gives, spreads the media
 * evenly over the scenes and counts the archive and HTML bytes in full.
 */
#include "editor/Estimate.h"

#include "foundation/Settings.h"

#include <QDir>

#include <algorithm>

namespace {

qint64 SumFiles(const QDir& folder, const QStringList& patterns)
{
    qint64 sum = 0;
    // Files in subfolders are not counted.
    for (const QFileInfo& file : folder.entryInfoList(patterns, QDir::Files | QDir::Hidden | QDir::System))
        sum += file.size();
    return sum;
}

} // namespace

TExportSizes SumExportSizes(const QString& folder)
{
    const QDir dir(folder);
    // Scripts go into both archive sums, so both browsers' times include them.
    const qint64 scripts = SumFiles(dir, {"*.js"});
    return {
        .ZipBytes = SumFiles(dir, {"*.zip"}) + scripts,
        .CabBytes = SumFiles(dir, {"*.cab"}) + scripts,
        .HtmlBytes = SumFiles(dir, {"*.html"}),
        .MediaBytes = SumFiles(dir, {"*.gif", "*.au"}),
    };
}

TEstimate ComputeTimes(const TExportSizes& sizes, int sceneCount)
{
    const double scenes = std::max(sceneCount, 1);
    // A rate below 1 counts as 1, as does a scene count below 1, so no division below is by zero.
    const auto rate = [](int bytesPerSecond) { return static_cast<double>(std::max(bytesPerSecond, 1)); };

    TEstimate estimate;
    const std::array rates = {rate(Settings::ByteRateM14), rate(Settings::ByteRateM28), rate(Settings::ByteRateM33)};
    for (size_t modem = 0; modem < rates.size(); ++modem) {
        const double r = rates[modem];
        // 60000 media bytes in 3 scenes at 2000 bytes a second make 10 seconds; 5000 archive and
        // HTML bytes add 2.5, and the cast cuts 12.5 to 12.
        const double mediaPerScene = static_cast<double>(sizes.MediaBytes) / (scenes * r);
        estimate.Netscape[modem] =
            static_cast<int>(mediaPerScene + static_cast<double>(sizes.ZipBytes + sizes.HtmlBytes) / r);
        estimate.Explorer[modem] =
            static_cast<int>(mediaPerScene + static_cast<double>(sizes.CabBytes + sizes.HtmlBytes) / r);
    }
    // Media alone at the second rate, and at least 1 second even without media.
    estimate.Average = std::max(static_cast<int>(static_cast<double>(sizes.MediaBytes) / (scenes * rates[1])), 1);
    estimate.Grade = estimate.Average >= Settings::SecondsWarningLevel2   ? "slow"
                     : estimate.Average >= Settings::SecondsWarningLevel1 ? "average"
                                                                          : "fast";
    return estimate;
}
