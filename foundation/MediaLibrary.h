#pragma once

#include "foundation/Archive.h"
#include "foundation/LibraryList.h"

// A media reference names a medium as library, type and file, joined by "/" or "\", in any letter case:
// "deflib/image/apple/o1s1c1". The types are "image", "anim", "bkd" (also when empty), "sound" and "cursors".
// An absolute path in its place names a file.
//
// A reference with an unknown type or library counts as a missing medium; the user is told once, after the
// operation that met it.

inline bool MediaIndexesLoaded = false;
/// The click cursors, which belong to no library.
inline TArchive CursorIndex;

void LoadCursorIndex();
/// Reads the archive indexes of every library, when the search is enabled and its folder exists.
void LoadMediaIndexes();
void FreeLibraryLists();

/// Empty when the library is not listed or has no folder of that kind.
QString GetLibraryDir(const QString& library, LibraryKind kind);
/// Null when the library has no archive of that type and kind.
const TArchive* GetLibraryIndex(const QString& type, const QString& library, LibraryKind kind);

/// ".bmp" is implied. Null when the medium is missing or no picture.
QImage LoadMediaBitmap(const QString& reference, LibraryKind kind = lkLibrary);
/// ".bmp" is implied.
bool MediaExists(const QString& reference, LibraryKind kind = lkLibrary);
/// The index names of an image's variants: "apple\o1s1c1.bmp" and its like for "deflib/image/apple".
QStringList ListMediaVariants(const QString& reference);

/// The stored bytes (no extension is implied); empty when the medium is missing.
QByteArray ReadLibraryItem(const QString& reference, LibraryKind kind = lkLibrary);
/// Writes the stored bytes to the file; false when the medium is missing. Throws EInOutError.
bool ExtractLibraryItem(const QString& reference, const QString& fileName, LibraryKind kind = lkLibrary);
/// The same for the GIF twin of a library picture, named with its ".bmp".
bool ExtractLibraryGif(const QString& reference, const QString& fileName);
