/*
 * Turns pictures from files, the library, the clipboard or a flip into stored BMP files, each with
 * an entry in the sorted list. An import claims a free name, loads the picture, saves it through
 * SaveMagazineBitmap and only then calls AddItem, which reads the stored file back to fill in the
 * entry. Twins refer to each other by name, so removing or restoring one also reaches the other.
 * Claiming a name also looks into Partner, the second picture magazine, when it is set.
 * ReadImageLines and WriteImageLines must keep the same order of lines.
 */
#include "media/ImageMagazine.h"

#include "foundation/Colors.h"
#include "foundation/Errors.h"
#include "foundation/LangStrings.h"
#include "foundation/LibraryItems.h"
#include "foundation/Messages.h"
#include "foundation/Settings.h"
#include "foundation/WorkFolder.h"
#include "media/MagazineNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

namespace {

TReduceNotice DefaultNotice;
// Not null at any time: SetReduceNotice puts the default back when given null, so
// SaveMagazineBitmap can call it unchecked.
TReduceNotice* Notice = &DefaultNotice;

/// Colours beyond which a picture loses some; the notice comes only then.
constexpr int PaletteColors = 256;

QString BoolText(bool value)
{
    return value ? "TRUE" : "FALSE";
}

} // namespace

int TReduceNotice::Ask(const QString& text, bool& /*noMoreNotices*/)
{
    // `noMoreNotices` stays as the caller set it, so after this plain box the notice comes again
    // for the next picture.
    return ShowMessageForm("Confirm", text, mbOK | mbCancel);
}

void SetReduceNotice(TReduceNotice* notice)
{
    Notice = notice ? notice : &DefaultNotice;
}

QRgb TransparentRgb()
{
    return ToQColor(Settings::TransparentColor).rgb();
}

QString FileFormatName(int code)
{
    static const QHash<int, QString> Names{
        {1, "PCX"},
        {2, "CompuServe GIF"},
        {3, "TIFF"},
        {4, "TARGA."},
        {5, "LEAD proprietary"},
        {6, "Windows BMP Files"},
        {10, "JPEG"},
        {11, "JTIF"},
        {14, "OS/2 BMP v. 1.x"},
        {15, "Windows MetaFile"},
        {16, "EPS"},
        {50, "CALS Raster"},
        {51, "MacPaint"},
        {52, "GEM Image"},
        {53, "Microsoft Paint"},
        {54, "WordPerfect"},
        {55, "Sun Raster"},
        {56, "Macintosh Pict"},
        {57, "Kodak PhotoCD"},
        {63, "EPS TIFF"},
        {66, "Raw FAX G3 1D"},
        {67, "Raw FAX G3 2D"},
        {68, "Raw FAX G4"},
        {69, "WinFax"},
        {70, "WinFax"},
        {71, "IBM IOCA (Wrapped)"},
        {72, "IBM IOCA (Wrapped)"},
        {73, "IBM IOCA (Wrapped)"},
        {74, "OS/2 BMP v. 2.x"},
        {75, "CompuServe PNG"},
        {76, "PSD"},
        {77, "IBM IOCA (Raw)"},
        {78, "IBM IOCA (Raw)"},
        {79, "IBM IOCA (Raw)"},
        {80, "Kodak FlashPix"},
    };
    // A code without a name is kept as its number: 12 gives "12".
    return Names.value(code, QString::number(code));
}

TImageMagazine::TImageMagazine(QString folder, QString listFileName)
    : TMagazine(std::move(folder), std::move(listFileName))
{
}

int TImageMagazine::LoadImageFile(TKitBitmap& bitmap, const QString& fileName, int bits) const
{
    const QString name = ExtractNameNoExt(fileName);
    const int result = ::LoadImageFile(fileName, bitmap, bits);
    if (result < 1) {
        ShowError(result == krNoMemory ? "Error.MemoryToLoadImage" : "Error.LoadingImage", name);
        return result;
    }
    // A load can succeed and still give a picture without area; it is turned into a failure here
    // so that callers testing for less than 1 stop.
    if (bitmap.Width() < 1 || bitmap.Height() < 1) {
        ShowError("Error.LoadingImage", name);
        return krFailure;
    }
    return result;
}

int TImageMagazine::SaveMagazineBitmap(TKitBitmap& bitmap, const QString& fileName)
{
    const QString name = ExtractNameNoExt(fileName);
    if (bitmap.Bits > 8) {
        const int colors = CountColors(bitmap.Picture, PaletteColors);
        // A picture of 200 colours at 24 bits is reduced without a word, as a palette can hold
        // them; the question comes from 257 colours on.
        if (ReduceNotice && colors > PaletteColors) {
            bool noMoreNotices = false;
            const int answer = Notice->Ask(LangStrings.GetTextFmt("Alert.ReducePixelDepth", name), noMoreNotices);
            // Stored before the answer is looked at, so the wish for no more notices counts even
            // when the user cancels this picture.
            ReduceNotice = !noMoreNotices;
            if (answer != mrOk)
                return -1;
        }
        // The strict limits leave a palette entry for the transparent colour: 1 colour fits in 1
        // bit (2 entries), 2 to 15 in 4 bits (16 entries), and 16 or more take 8 bits. The
        // caller's bitmap is replaced by the reduced one.
        bitmap = ReduceBitmap(bitmap, colors < 2 ? 1 : colors < 16 ? 4 : 8, TransparentRgb());
    } else {
        // The export's GIF hides palette entry 0, the stage the transparent colour: they must be the same.
        bitmap = WithTransparentEntryZero(bitmap, TransparentRgb());
    }
    const int result = SaveBmpFile(fileName, bitmap);
    if (result < 1)
        ShowError(result == krNoMemory ? "Error.MemoryToSaveImage" : "Error.SaveImage", name);
    return result;
}

int TImageMagazine::ImportFiles(const QStringList& files)
{
    int added = 0;
    // Index 0 is a success too, hence the test for >= 0. A file that fails or is declined is not
    // counted, and the next ones are still tried.
    for (const QString& file : files)
        added += ImportFile(file) >= 0 ? 1 : 0;
    return added;
}

std::optional<QString> TImageMagazine::ClaimName(const QString& base)
{
    QString name = base;
    int i = 1;
    while (true) {
        // This magazine is asked first, then the partner. With "Cat" held by a live entry in one
        // and "Cat_2" in the other, the name becomes "Cat_3".
        TImageMagazine* holder = FindImage(name) ? this : Partner && Partner->FindImage(name) ? Partner : nullptr;
        if (!holder)
            break;
        // A removed entry gives up its name: it is dropped and the same name is looked up again,
        // since the other magazine may hold it as well. Only a live entry moves the number on.
        if (holder->Find(name)->Removed) {
            holder->DropWithTwin(name);
        } else {
            ++i;
            name = base + '_' + QString::number(i);
        }
    }
    // `i` is above 1 only when a number had to be added, so taking over a removed entry's name
    // asks nothing.
    if (i > 1 && ShowMessageForm("Confirm", LangStrings.GetTextFmt("Alert.RenameFile", base + ".bmp", name + ".bmp"),
                                 mbOK | mbCancel) != mrOk)
        return std::nullopt;
    return name;
}

void TImageMagazine::DropWithTwin(const QString& name)
{
    const TImageDB* entry = FindImage(name);
    if (!entry)
        return;
    // Copied before the first Drop, which destroys the entry that holds the name.
    const QString twin = entry->FlipTwin;
    Drop(name);
    if (!twin.isEmpty())
        Drop(twin);
}

int TImageMagazine::ImportFile(const QString& path)
{
    // A file already in the magazine's own folder is not imported again.
    if (LiesIn(path, MagazineFolder))
        return -1;
    QString base = MediaNameOf(ExtractNameNoExt(path));
    if (base.isEmpty())
        base = "Image";
    const std::optional<QString> name = ClaimName(base);
    if (!name)
        return -1;
    TKitBitmap bitmap;
    // The order matters: nothing is written unless the picture has loaded, and AddItem needs the
    // stored file in place to read its size and depth.
    if (LoadImageFile(bitmap, path) < 1 ||
        SaveMagazineBitmap(bitmap, BuildMediaFileName(MagazineFolder, *name, ".bmp", false)) < 1)
        return -1;
    return AddItem(path, *name);
}

int TImageMagazine::ImportFromSearch(TLibItemBase& item)
{
    return ImportLibraryItem(item, ".BMP", [this](const QString& copy) { return ImportFile(copy); });
}

int TImageMagazine::PasteFromClipboard()
{
    const std::optional<TKitBitmap> pasted = CopyFromClipboard();
    if (!pasted) {
        ShowError("Error.Pasting");
        return -1;
    }
    QString name;
    // The empty name makes the loop run at least once: "Image(1)", then "Image(2)" and so on. Find
    // sees removed entries too, so a file that may still be restored is not overwritten.
    for (int number = 1; name.isEmpty() || Find(name); ++number)
        name = "Image(" + QString::number(number) + ')';
    TKitBitmap bitmap = *pasted;
    const QString file = MagazineFolder + name + ".bmp";
    if (SaveMagazineBitmap(bitmap, file) != krSuccess)
        return -1;
    // The clipboard has no file of its own, so the stored BMP also serves as the source.
    return AddItem(file, name);
}

std::unique_ptr<TImageDB> TImageMagazine::NewEntry() const
{
    auto entry = std::make_unique<TImageDB>();
    entry->TypeName = "TImageDB";
    return entry;
}

int TImageMagazine::AddItem(const QString& source, const QString& name)
{
    std::unique_ptr<TImageDB> entry = NewEntry();
    // Origin and format describe the source, so an imported JPEG keeps "JPEG" although it is
    // stored as a BMP. An unreadable source only leaves the two unset; an unreadable stored file
    // ends in -1.
    if (const std::optional<TImageFileInfo> info = ImageFileInfo(source)) {
        entry->Origin = source;
        entry->Format = FileFormatName(info->Format);
    }
    if (!DescribeStoredFile(*entry, name + ".bmp"))
        return -1;
    return InsertSorted(std::move(entry));
}

std::optional<TImageFileInfo> TImageMagazine::DescribeStoredFile(TImageDB& entry, const QString& fileName) const
{
    // The names are set before the file is read, so they hold even when no information comes back;
    // DescribeFile relies on that.
    entry.FileName = fileName;
    entry.Name = ExtractNameNoExt(fileName);
    const std::optional<TImageFileInfo> stored = ImageFileInfo(MagazineFolder + fileName);
    if (stored) {
        entry.Size = static_cast<qint32>(stored->SizeOnDisk);
        entry.Width = stored->Width;
        entry.Height = stored->Height;
        entry.Bits = stored->Bits;
    }
    return stored;
}

std::unique_ptr<TBaseMediaDB> TImageMagazine::DescribeFile(const QString& fileName) const
{
    std::unique_ptr<TImageDB> entry = NewEntry();
    if (const std::optional<TImageFileInfo> stored = DescribeStoredFile(*entry, fileName))
        entry->Format = FileFormatName(stored->Format);
    else // Kept all the same: it is the card's file, even when it cannot be shown.
        entry->Size = static_cast<qint32>(QFileInfo(MagazineFolder + fileName).size());
    return entry;
}

QString TImageMagazine::FlipAndDuplicate(const QString& name)
{
    TImageDB* entry = FindImage(name);
    if (!entry)
        return {};
    // Asking again gives the existing twin, so a picture does not gather several.
    if (!entry->FlipTwin.isEmpty())
        return entry->FlipTwin;
    // Never over another entry's file.
    QString twinName = name + "_flip";
    // For "Cat" the tries are "Cat_flip", "Cat_flip_2", "Cat_flip_3", until neither picture
    // magazine has the name.
    for (int i = 2; MagazineOfName(twinName) != "NotExist"; ++i)
        twinName = name + "_flip_" + QString::number(i);

    TKitBitmap bitmap;
    const QString dest = MagazineFolder + twinName + ".bmp";
    if (LoadImageFile(bitmap, FilePath(*entry)) < 1 || FlipBitmap(bitmap, dest, name) < 1)
        return {};
    if (AddItem(dest, twinName) < 0)
        return {};
    // The two are linked only once file and entry both exist, and in both directions, so that
    // either name leads to the other. AfterFlip comes last and finds the links set.
    FindImage(name)->FlipTwin = twinName;
    FindImage(twinName)->FlipTwin = name;
    AfterFlip(twinName);
    return twinName;
}

int TImageMagazine::FlipBitmap(const TKitBitmap& bitmap, const QString& destFile, const QString& /*name*/)
{
    // SaveMagazineBitmap may replace the bitmap it is given, so it gets the mirrored copy and the
    // caller's picture stays as it was.
    TKitBitmap mirrored = ReverseBitmap(bitmap);
    return SaveMagazineBitmap(mirrored, destFile);
}

bool TImageMagazine::CanRemove(const TImageDB& entry) const
{
    if (entry.TimesUsed > 0)
        return false;
    // A use of the twin blocks the removal as well, because both would go. A twin name without an
    // entry counts as no twin.
    const TImageDB* twin = entry.FlipTwin.isEmpty() ? nullptr : FindImage(entry.FlipTwin);
    return !twin || twin->TimesUsed < 1;
}

bool TImageMagazine::RemoveItem(const QString& name)
{
    TImageDB* entry = FindImage(name);
    if (!entry || !CanRemove(*entry))
        return false;
    TImageDB* twin = entry->FlipTwin.isEmpty() ? nullptr : FindImage(entry->FlipTwin);
    // The flag is not cleared here: while it stays set, further pictures with twins go without a
    // question. A picture without a twin is never asked about.
    if (twin && !TwinRemovalConfirmed) {
        if (!Confirm("Alert.RemoveImage", entry->Name))
            return false;
        TwinRemovalConfirmed = true;
    }
    // Only marked: the file stays, so RestoreItem can undo this until the entry is purged or its
    // name is claimed.
    entry->Removed = true;
    if (twin)
        twin->Removed = true;
    return true;
}

void TImageMagazine::RestoreItem(const QString& name)
{
    TImageDB* entry = FindImage(name);
    // ChangeMediaUsage calls this at every change of the count, so a live entry must pass through
    // untouched, and its twin with it.
    if (!entry || !entry->Removed)
        return;
    entry->Removed = false;
    if (TImageDB* twin = entry->FlipTwin.isEmpty() ? nullptr : FindImage(entry->FlipTwin))
        twin->Removed = false;
}

QString TImageMagazine::MagazineOfName(const QString& name) const
{
    for (const TImageMagazine* magazine :
         {static_cast<const TImageMagazine*>(this), static_cast<const TImageMagazine*>(Partner)}) {
        if (magazine && magazine->Find(name))
            return magazine->IsImageMagazine() ? "Image" : "Anim";
    }
    return "NotExist";
}

void TImageMagazine::ReadImageLines(TImageDB& entry, const QStringList& lines, int& at) const
{
    entry.Origin = ReadLine(lines, at);
    entry.Format = ReadLine(lines, at);
    const QString file = ReadLine(lines, at);
    // Only the last part of a stored path is kept: "C:\Cards\cat.bmp" gives "cat.bmp". Without a
    // separator both searches give -1, and the name is taken whole from position 0.
    entry.FileName = file.mid(std::max(file.lastIndexOf('\\'), file.lastIndexOf('/')) + 1);
    entry.Name = ReadLine(lines, at);
    entry.TypeName = ReadLine(lines, at);
    entry.Size = ReadNumber(lines, at);
    entry.Width = ReadNumber(lines, at);
    entry.Height = ReadNumber(lines, at);
    entry.Bits = ReadNumber(lines, at);
    entry.FlipTwin = ReadLine(lines, at);
}

void TImageMagazine::WriteImageLines(QStringList& lines, const TImageDB& entry) const
{
    // The removed mark is written here as the last line, but ReadImageLines stops before it;
    // ReadItem reads it.
    lines << entry.Origin << entry.Format << entry.FileName << entry.Name << entry.TypeName
          << QString::number(entry.Size) << QString::number(entry.Width) << QString::number(entry.Height)
          << QString::number(entry.Bits) << entry.FlipTwin << BoolText(entry.Removed);
}

std::unique_ptr<TBaseMediaDB> TImageMagazine::ReadItem(const QStringList& lines, int& at) const
{
    auto entry = std::make_unique<TImageDB>();
    ReadImageLines(*entry, lines, at);
    // Anything but "TRUE", in whatever letter case, means not removed.
    entry->Removed = ReadLine(lines, at).compare("TRUE", Qt::CaseInsensitive) == 0;
    return entry;
}

void TImageMagazine::WriteItem(QStringList& lines, const TBaseMediaDB& entry) const
{
    // The cast relies on every entry of this magazine being a TImageDB, as ReadItem and NewEntry
    // make them.
    WriteImageLines(lines, static_cast<const TImageDB&>(entry));
}
