/*
 * Finds the program's own pictures and shares them between their users. LoadBitmapFile tries the
 * archive set by OpenResourceArchive, then the loose file, then makes a blank; GetBitmapStream
 * puts the cache in front of that, keyed by the full path.
 */
#include "foundation/InterfaceBitmaps.h"

#include "foundation/Archive.h"
#include "foundation/Files.h"
#include "foundation/Settings.h"

#include <QPainter>

namespace {

constexpr int BlankSize = 10;

TArchive InterfaceArchive;
TCache BitmapCache;

QString WithoutLeadingSeparator(const QString& name)
{
    return name.mid(name.startsWith('\\') || name.startsWith('/') ? 1 : 0);
}

} // namespace

void OpenResourceArchive(const QString& baseName)
{
    InterfaceArchive = TArchive(baseName);
}

QString BuildBitmapPath(const QString& folder, const QString& name)
{
    const bool ownFile = folder.isEmpty() && IsAbsolutePath(name);
    const QString path = ownFile ? name : folder + ToNativePath(WithoutLeadingSeparator(name));
    // Only the file's own name counts: folders such as ".local" have points too.
    return path.section('/', -1).contains('.') ? path : path + ".bmp";
}

QImage ReadBitmapFile(const QString& path)
{
    return QImage(MatchPathCase(path));
}

QImage LoadBitmapFile(const QString& folder, const QString& name, int defaultWidth, int defaultHeight)
{
    // The archive is asked without the folder but with the extension, so "\Ok" is looked up as
    // "Ok.bmp".
    QImage picture = InterfaceArchive.LoadArchiveBitmap(BuildBitmapPath({}, WithoutLeadingSeparator(name)));
    if (picture.isNull())
        picture = ReadBitmapFile(BuildBitmapPath(folder, name));
    // Both outcomes are RGB32, so callers get one pixel format without alpha.
    return picture.isNull() ? NewBitmap(defaultWidth, defaultHeight) : picture.convertToFormat(QImage::Format_RGB32);
}

QImage LoadInterfaceBitmap(const QString& name)
{
    return LoadBitmapFile(Settings::InterfaceDir, name, BlankSize, BlankSize);
}

TBitmapStream TCache::Find(const QString& name) const
{
    // An unknown name gives an empty weak pointer, which locks to null just as an expired one
    // does, so both count as a miss.
    return Items.value(name.toLower()).lock();
}

TBitmapStream TCache::Add(const QString& name, QImage picture)
{
    auto stream = std::make_shared<const QImage>(std::move(picture));
    // The cache keeps only a weak pointer: the returned stream is the sole owner, and dropping it
    // frees the picture. A later Add of that name replaces the expired entry.
    Items.insert(name.toLower(), stream);
    return stream;
}

TBitmapStream GetBitmapStream(const QString& folder, const QString& name, QSize blankSize)
{
    const QString path = BuildBitmapPath(folder, name);
    if (TBitmapStream cached = BitmapCache.Find(path))
        return cached;
    return BitmapCache.Add(path, LoadBitmapFile(folder, name, blankSize.width(), blankSize.height()));
}

QImage NewBitmap(int width, int height, TColor fillColor)
{
    // A new QImage has undefined pixels until it is filled.
    QImage bitmap(width, height, QImage::Format_RGB32);
    bitmap.fill(ToQColor(fillColor == clNone ? clWhite : fillColor));
    return bitmap;
}

void DrawBitmap(QPainter& canvas, int x, int y, const QImage& bitmap)
{
    canvas.drawImage(x, y, bitmap);
}
