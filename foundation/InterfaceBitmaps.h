#pragma once

#include "foundation/Colors.h"

#include <QHash>
#include <QImage>

#include <memory>

class QPainter;

// The program's own pictures, asked for by names such as "StdWin\Ok" (a leading "\" and the ".bmp" are optional).
// They come from the interface archive, else from a loose file, else they are blank.

void OpenResourceArchive(const QString& baseName);

/// The file of a picture. A leading separator of either kind is dropped; only without a folder does an absolute name
/// stand for a file of its own.
QString BuildBitmapPath(const QString& folder, const QString& name);
/// The picture in the file of that name, in any letter case; null when there is none.
QImage ReadBitmapFile(const QString& path);

QImage LoadBitmapFile(const QString& folder, const QString& name, int defaultWidth, int defaultHeight);
/// Blank and 10 by 10 when the picture is missing.
QImage LoadInterfaceBitmap(const QString& name);

/// A hold on a cached picture; the picture is freed when its last holder lets go.
using TBitmapStream = std::shared_ptr<const QImage>;

/// Lets the many buttons with one face share one copy of it.
class TCache {
public:
    TBitmapStream Find(const QString& name) const;
    TBitmapStream Add(const QString& name, QImage picture);

private:
    QHash<QString, std::weak_ptr<const QImage>> Items;
};

/// The cached picture; a missing one is blank and of the given size.
TBitmapStream GetBitmapStream(const QString& folder, const QString& name, QSize blankSize);

/// With clNone the picture is blank, which is white.
QImage NewBitmap(int width, int height, TColor fillColor = clNone);
void DrawBitmap(QPainter& canvas, int x, int y, const QImage& bitmap);
