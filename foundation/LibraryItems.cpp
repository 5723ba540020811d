/*
 * Writes library media out as files of a card. Sounds are copied byte for byte, while pictures and
 * animation strips are decoded and encoded again by SavePicture.
 */
#include "foundation/LibraryItems.h"

#include "foundation/Files.h"
#include "foundation/MediaLibrary.h"
#include "platform/ImagingKit.h"

#include <algorithm>
#include <cmath>

namespace {

/// Saves the library picture as a BMP file, with its palette; gives the picture, null when it is missing.
QImage SavePicture(const QString& reference, const QString& fileName)
{
    const QImage picture = LoadMediaBitmap(reference);
    const QByteArray bytes = EncodeBmp(picture);
    // Without bytes nothing is written, and the null picture makes SaveToFile return false.
    if (bytes.isEmpty())
        return {};
    WriteFileBytes(fileName, bytes);
    return picture;
}

} // namespace

bool TLibItemSound::SaveToFile(const QString& fileName)
{
    // Reading a library item adds no extension by itself, unlike loading a bitmap, so it is added
    // here. It stays in Path for later users.
    if (!Path.contains('.'))
        Path += ".wav";
    return ExtractLibraryItem(Path, fileName);
}

bool TLibItemImage::SaveToFile(const QString& fileName)
{
    return !SavePicture(Path, fileName).isNull();
}

TLibItemAnim::TLibItemAnim(QString name, QString path, int frames)
    : TLibItemBase(std::move(name), std::move(path)), Frames(frames)
{
}

bool TLibItemAnim::SaveToFile(const QString& fileName)
{
    const QImage strip = SavePicture(Path, fileName);
    // A missing strip has width 0 and gives a frame size of 0 by 0. The width is rounded: 200
    // pixels in 3 frames give 67. A frame count below 1 counts as 1, which avoids a division by
    // zero.
    FrameWidth = static_cast<int>(std::lrint(static_cast<double>(strip.width()) / std::max(Frames, 1)));
    FrameHeight = strip.height();
    return !strip.isNull();
}

TLibItemBase* TLibItemsCont::Find(const QString& name) const
{
    const auto found = std::ranges::find(*this, name, &TLibItemBase::Name);
    return found == end() ? nullptr : found->get();
}

bool TLibItemsCont::ExistsPath(const QString& path) const
{
    return std::ranges::find(*this, path, &TLibItemBase::Path) != end();
}
