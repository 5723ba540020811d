/*
 * Builds and keeps animation strips: one picture per entry with its frames side by side, and the
 * frame width, height and count that say how to cut it. Chosen files pass through ImportFiles,
 * which finds each sequence in its folder, and then ImportAnimation, which claims a name, has
 * JoinFrames write the strip and only then adds the entry. Library items enter at ImportAnimation
 * with a strip that is already joined. Mirroring takes two steps: FlipBitmap writes the picture,
 * and AfterFlip copies the numbers to the twin. ReadItem and WriteItem have to agree on the order
 * of an entry's lines.
 */
#include "media/AnimMagazine.h"

#include "foundation/Errors.h"
#include "foundation/LangStrings.h"
#include "foundation/LibraryItems.h"
#include "foundation/Messages.h"
#include "foundation/TextStr.h"
#include "foundation/WorkFolder.h"
#include "media/MagazineNames.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <cstring>

namespace {

// ASCII digits only; QChar::isDigit would also accept the digits of other scripts.
bool IsDigit(QChar c)
{
    return c >= '0' && c <= '9';
}

/// The invalid names as one message: "a", "b", and c.
QString InvalidFilesText(const QStringList& names)
{
    // The list must hold at least one name, since the last is taken without a check; ImportFiles
    // calls this only when it does.
    if (names.size() == 1)
        return LangStrings.GetTextFmt("Alert.InvalidAnim", names.front());
    QString leading;
    for (const QString& name : names.first(names.size() - 1))
        leading += '"' + name + "\", ";
    return LangStrings.GetTextFmt("Alert.InvalidAnims", leading, names.back());
}

/// Copies columns between pictures of one format whose pixels are whole bytes.
void CopyColumns(const QImage& from, int fromX, QImage& to, int toX, int width)
{
    const int bytes = from.depth() / 8;
    // Row by row, because QImage pads its rows to four-byte boundaries: a 24-bit picture 5 pixels
    // wide uses 15 bytes of a 16-byte row.
    for (int y = 0; y < from.height(); ++y)
        std::memcpy(to.scanLine(y) + toX * bytes, from.constScanLine(y) + fromX * bytes, width * bytes);
}

} // namespace

std::optional<QString> AnimBaseName(const QString& path)
{
    QString name = ExtractNameNoExt(path);
    if (name.isEmpty() || !IsDigit(name.back()))
        return std::nullopt;
    // walk07.bmp gives walk; 007.bmp gives an empty name, which still counts as a sequence.
    while (!name.isEmpty() && IsDigit(name.back()))
        name.chop(1);
    return name;
}

QStringList CollectFrameFiles(const QString& base, QStringList files)
{
    // This becomes the order of the frames in the strip. It compares text, not numbers: walk10.bmp
    // comes before walk2.bmp, but after walk02.bmp.
    std::ranges::sort(files, [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    QStringList frames;
    for (const QString& file : files) {
        const QString name = ExtractNameNoExt(file);
        // The size test keeps out a file named just walk, whose empty rest would pass the digit
        // test. For the base walk, walk12 is taken, walk2b and walking1 are not.
        if (name.size() > base.size() && name.startsWith(base, Qt::CaseInsensitive) &&
            std::all_of(name.begin() + base.size(), name.end(), IsDigit))
            frames.append(file);
    }
    return frames;
}

TAnimMagazine::TAnimMagazine(QString folder) : TImageMagazine(std::move(folder), "AnimMagazine.ini") {}

// FindAnim, AnimAt and WriteItem cast to TAnimDB without a check, so an entry of another type must
// not get into this magazine.
std::unique_ptr<TImageDB> TAnimMagazine::NewEntry() const
{
    auto entry = std::make_unique<TAnimDB>();
    entry->TypeName = "TAnimDB";
    return entry;
}

int TAnimMagazine::ImportFiles(const QStringList& files)
{
    std::vector<TFileList> groups;
    QStringList invalid;
    for (const QString& path : files) {
        const std::optional<QString> base = AnimBaseName(path);
        if (!base) {
            invalid.append(ExtractNameNoExt(path));
            continue;
        }
        // Names are compared exactly here: walk and Walk are two sequences.
        if (std::ranges::any_of(groups, [&](const TFileList& group) { return group.Name == *base; }))
            continue;
        // The first chosen file of a sequence settles its folder and extension; choosing walk1.bmp
        // and walk3.bmp together gives one group.
        const QFileInfo file(path);
        const QString folder = file.absolutePath() + '/';
        const QString extension = file.fileName().mid(file.fileName().lastIndexOf('.'));
        TFileList group{*base, {}};
        for (const QString& frame : CollectFrameFiles(*base, ListFolderFiles(folder, extension)))
            group.Files.append(folder + frame);
        groups.push_back(std::move(group));
    }

    int added = 0;
    for (const TFileList& group : groups) {
        if (group.Files.isEmpty())
            continue;
        // Declining skips this sequence alone; the remaining groups are still imported.
        if (group.Files.size() == 1 &&
            ShowMessageForm("Confirm", LangStrings.GetTextFmt("Alert.OneFrameAnim", group.Name), mbOK | mbCancel) !=
                mrOk)
            continue;
        // The zeros are placeholders: when joining, JoinFrames replaces them with the measured
        // values.
        added += ImportAnimation(group, 0, 0, 0, true) >= 0 ? 1 : 0;
    }
    if (!invalid.isEmpty())
        ShowMessageForm("Error", InvalidFilesText(invalid), mbCancel);
    return added;
}

int TAnimMagazine::ImportAnimation(const TFileList& group, int frameWidth, int frameHeight, int frameCount, bool join)
{
    QString base = MediaNameOf(group.Name);
    if (base.isEmpty())
        base = "Anim";
    const std::optional<QString> name = ClaimName(base);
    if (!name || group.Files.isEmpty())
        return -1;
    int result = -1;
    if (join) {
        // The three numbers are passed by reference, so the values stored in the entry below are
        // those of the joined frames. Without joining, the caller's own numbers are stored.
        result = JoinFrames(group.Files, *name, frameWidth, frameHeight, frameCount);
    } else if (TKitBitmap strip; LoadImageFile(strip, group.Files.front()) >= 1) {
        result = SaveMagazineBitmap(strip, MagazineFolder + *name + ".bmp");
    }
    if (result != krSuccess)
        return -1;
    const int index = AddItem(group.Files.front(), *name);
    if (index < 0)
        return -1;
    TAnimDB& entry = AnimAt(index);
    entry.FrameWidth = frameWidth;
    entry.FrameHeight = frameHeight;
    entry.FrameCount = frameCount;
    return index;
}

int TAnimMagazine::JoinFrames(const QStringList& files, const QString& name, int& frameWidth, int& frameHeight,
                              int& frameCount)
{
    std::vector<QImage> frames;
    for (const QString& file : files) {
        TKitBitmap frame;
        if (LoadImageFile(frame, file, 24) < 1) {
            if (!frames.empty())
                ShowError("Error.LoadingAnimation", name);
            return -1;
        }
        // One width and height serve the whole strip, so frames of unequal size cannot be joined.
        if (!frames.empty() && frame.Picture.size() != frames.front().size()) {
            ShowError("Error.ImportAnimation", name);
            return -1;
        }
        frames.push_back(frame.Picture);
    }
    TKitBitmap strip{JoinSideBySide(frames), 24};
    if (strip.Picture.isNull()) {
        ShowError("Error.LoadingAnimation", name);
        return -1;
    }
    // Set only once the strip exists, so a failed join leaves the caller's numbers alone. Five
    // frames of 64 by 48 give 64, 48 and 5, for a strip 320 wide.
    frameWidth = frames.front().width();
    frameHeight = frames.front().height();
    frameCount = static_cast<int>(frames.size());
    return SaveMagazineBitmap(strip, MagazineFolder + name + ".bmp");
}

int TAnimMagazine::ImportFromSearch(TLibItemBase& item)
{
    auto* animation = dynamic_cast<TLibItemAnim*>(&item);
    if (!animation)
        return -1;
    // The copied file is a finished strip, which cannot tell how it is divided; the library item
    // supplies the numbers.
    return ImportLibraryItem(item, ".BMP", [&](const QString& copy) {
        return ImportAnimation({item.Name, {copy}}, animation->FrameWidth, animation->FrameHeight, animation->Frames,
                               false);
    });
}

int TAnimMagazine::FlipBitmap(const TKitBitmap& bitmap, const QString& destFile, const QString& name)
{
    const TAnimDB* entry = FindAnim(name);
    // An entry without a frame count is mirrored as one frame, and the count cannot exceed the
    // picture's width in pixels.
    const int count = std::clamp(entry->FrameCount, 1, std::max(bitmap.Width(), 1));
    // Limiting the width to an equal share keeps count * frameWidth within the picture, so no
    // source column below becomes negative.
    const int frameWidth =
        entry->FrameWidth > 0 ? std::min(entry->FrameWidth, bitmap.Width() / count) : bitmap.Width() / count;
    // The strip mirrored as a whole has its frames in reverse order; each goes back to its own place.
    const TKitBitmap mirrored = ReverseBitmap(bitmap);
    // A separate copy, because the loop still reads columns of the mirrored picture after their
    // places in the strip have been overwritten. With three frames of 100 pixels, frame 0 is read
    // from column 200 and written to column 0, which frame 2 reads later.
    TKitBitmap strip{mirrored.Picture.copy(), mirrored.Bits};
    for (int k = 0; k < count; ++k)
        CopyColumns(mirrored.Picture, bitmap.Width() - (k + 1) * frameWidth, strip.Picture, k * frameWidth, frameWidth);
    return SaveMagazineBitmap(strip, destFile);
}

// Carries over the numbers that FlipBitmap does not store; mirroring changes neither the size nor
// the count of the frames.
void TAnimMagazine::AfterFlip(const QString& twinName)
{
    TAnimDB* twin = FindAnim(twinName);
    const TAnimDB* original = FindAnim(twin->FlipTwin);
    if (!original) // The twin is named before this runs.
        return;
    twin->FrameWidth = original->FrameWidth;
    twin->FrameHeight = original->FrameHeight;
    twin->FrameCount = original->FrameCount;
}

std::unique_ptr<TBaseMediaDB> TAnimMagazine::ReadItem(const QStringList& lines, int& at) const
{
    auto entry = std::make_unique<TAnimDB>();
    ReadImageLines(*entry, lines, at);
    // The older layout has no removed line.
    const QString removed = ReadLine(lines, at);
    // The line just read is either the flag or already the frame width: FALSE, 64, 48, 8 and 64,
    // 48, 8 both give eight frames of 64 by 48. In the second case it must not be read again.
    if (removed.compare("TRUE", Qt::CaseInsensitive) == 0 || removed.compare("FALSE", Qt::CaseInsensitive) == 0) {
        entry->Removed = removed.compare("TRUE", Qt::CaseInsensitive) == 0;
        entry->FrameWidth = ReadNumber(lines, at);
    } else {
        entry->FrameWidth = StrToInt(removed);
    }
    entry->FrameHeight = ReadNumber(lines, at);
    entry->FrameCount = ReadNumber(lines, at);
    return entry;
}

std::unique_ptr<TBaseMediaDB> TAnimMagazine::DescribeFile(const QString& fileName) const
{
    std::unique_ptr<TBaseMediaDB> entry = TImageMagazine::DescribeFile(fileName);
    // Nothing tells how the strip was cut: one frame shows it whole. The card's items keep their own frame counts.
    auto& strip = static_cast<TAnimDB&>(*entry);
    strip.FrameWidth = strip.Width;
    strip.FrameHeight = strip.Height;
    strip.FrameCount = 1;
    return entry;
}

void TAnimMagazine::WriteItem(QStringList& lines, const TBaseMediaDB& item) const
{
    const auto& entry = static_cast<const TAnimDB&>(item);
    WriteImageLines(lines, entry);
    // ReadItem takes these three back in the same order; changing it here alone would swap the
    // numbers on the next load.
    lines << QString::number(entry.FrameWidth) << QString::number(entry.FrameHeight)
          << QString::number(entry.FrameCount);
}
