#pragma once

#include <QString>

#include <array>

/// The byte counts of an export folder that its download time depends on.
struct TExportSizes {
    qint64 ZipBytes = 0;
    qint64 CabBytes = 0;
    qint64 HtmlBytes = 0;
    qint64 MediaBytes = 0;
};

/// Adds up the folder's files by kind: GIF and AU files are media, the pages are HTML, and the player's files count
/// for both browsers, Netscape's ".zip" and the scripts, Explorer's ".cab" and the scripts.
TExportSizes SumExportSizes(const QString& folder);

/// The download times of a card over the three modems, in seconds.
struct TEstimate {
    /// By modem: 14.4, 28.8 and 33.6.
    std::array<int, 3> Netscape{};
    std::array<int, 3> Explorer{};
    /// The seconds that a scene's media take at 28.8, at least 1.
    int Average = 1;
    /// "fast", "average" or "slow".
    QString Grade;
};

/// From the settings' byte rates and warning levels; rates and scene counts below 1 count as 1.
TEstimate ComputeTimes(const TExportSizes& sizes, int sceneCount);
