#pragma once

#include "document/ItemBase.h"

#include <QByteArray>

#include <optional>

/// The contents of a ".pth" file: a path's shape and kind, without samples, speed or pause.
struct TPathFile {
    /// From this value of MAgicNumber on, files carry the repeat count too.
    static constexpr int LongLayoutMagic = 911111;

    int PathType = adtPath;
    /// Only the long layout stores it.
    std::optional<int> RepeatCount;
    TPointList Points;
};

/// The item's path in the layout that `magic` chooses, lines ending in CR LF.
QByteArray WritePathFile(const TItemBase& item, int magic);
/// Reads either layout; empty lines are passed over. Throws EConvertError for a file that holds anything but one whole
/// path, with the line and what belongs there in words for the user.
TPathFile ReadPathFile(const QByteArray& contents);
