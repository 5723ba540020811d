#pragma once

#include <QStringList>

#include <array>

/// The three folders that a media library can have.
enum LibraryKind {
    lkLibrary, ///< The media themselves.
    lkPreview, ///< Smaller pictures for the search window.
    lkJavaLib, ///< Ready-made GIF files for the export.
    LibraryKindCount
};

inline const QString DefaultLibraryName = QStringLiteral("deflib");

/// The installed libraries. The lists are parallel; a folder that a library does not have is empty.
inline QStringList LibNames;
inline std::array<QStringList, LibraryKindCount> LibDirs;

void ClearLibraries();
void AppendLibrary(const QString& name, const std::array<QString, LibraryKindCount>& folders);
/// Starts the lists afresh with the names of "libs.txt", which have no folders.
void LoadLibraryNames(const QString& dataDir);
/// Puts the search library first when the search is enabled.
void AddDefaultLibrary();
