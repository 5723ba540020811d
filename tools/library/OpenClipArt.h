#pragma once

#include "tools/library/Library.h"

// Drawings of the Open Clip Art Library (public domain; Debian's openclipart-svg), rendered into the default library.

/// One drawing, chosen because it is small and simple enough to read at 32 to 96 pixels.
struct TClipDrawing {
    QString File;
    QString Name;  ///< For the archives: lower case, letters, digits and "_".
    QString Title; ///< Holds nothing that a file name cannot.
    QString Topic; ///< Its category folder.
    QStringList Keywords;
};

/// Where the package puts the drawings.
inline const QString ClipArtFolder = QStringLiteral("/usr/share/openclipart/svg/");

/// The drawings to use, the same on every build; none when the package is missing.
std::vector<TClipDrawing> ChooseClipArt(const QString& folder = ClipArtFolder);

/// The library's pictures made from them.
struct TClipArtLibrary {
    std::vector<TFigure> Images;
    std::vector<TFigure> Animations;
    TNamedPictures Backgrounds;
    std::vector<TSearchRecord> ImageRecords;
    std::vector<TSearchRecord> AnimationRecords;
    std::vector<TSearchRecord> BackgroundRecords;
};
TClipArtLibrary RenderClipArt(const std::vector<TClipDrawing>& drawings);
