#pragma once

#include "media/Magazine.h"
#include "platform/ImagingKit.h"

#include <optional>

class TLibItemBase;

/// The question before a picture loses colours, which the user can turn off for the rest of the run.
class TReduceNotice {
public:
    virtual ~TReduceNotice() = default;
    /// mrOk to go on; `noMoreNotices` is set when the user asks not to be told again.
    virtual int Ask(const QString& text, bool& noMoreNotices);
};

/// The program's notice while it lives; a message box without the check box otherwise.
void SetReduceNotice(TReduceNotice* notice);

/// The kit's name of a file format, as entries keep it.
QString FileFormatName(int code);

/// The image magazine: pictures stored as BMP files of at most 8 bits with the transparent colour as palette
/// entry 0, imported from files, the clipboard and the libraries, and mirrored into twins.
class TImageMagazine : public TMagazine {
public:
    explicit TImageMagazine(QString folder, QString listFileName = "ImageMagazine.ini");

    /// Loads the picture at its own depth (0) or as true colour (24); tells the user why when it cannot.
    int LoadImageFile(TKitBitmap& bitmap, const QString& fileName) const { return LoadImageFile(bitmap, fileName, 0); }
    int LoadImageFile(TKitBitmap& bitmap, const QString& fileName, int bits) const;
    /// Writes the picture as a BMP of at most 8 bits with the transparent colour as palette entry 0, reducing a deeper
    /// one after the notice; -1 when the user declined, else the kit's result, which the user has been told of when it
    /// is a failure.
    int SaveMagazineBitmap(TKitBitmap& bitmap, const QString& fileName);

    int ImportFiles(const QStringList& files) override;
    /// Gives the new entry's index, or -1 when nothing was imported.
    int ImportFile(const QString& path);
    /// Imports a library picture under its title.
    virtual int ImportFromSearch(TLibItemBase& item);
    /// Takes the clipboard's picture as "Image(n)"; gives the index, or -1.
    int PasteFromClipboard();

    /// The name of the entry's mirrored twin, made when it has none yet; empty when it cannot be made.
    QString FlipAndDuplicate(const QString& name) override;

    /// The entry for a file of the magazine folder, made from `source`; -1 when the file's information cannot be read.
    virtual int AddItem(const QString& source, const QString& name);

    bool CanRemove(const TImageDB& entry) const;
    /// With its twin, after asking once per deletion (`TwinRemovalConfirmed`).
    bool RemoveItem(const QString& name) override;
    /// With its twin.
    void RestoreItem(const QString& name) override;

    TImageDB* FindImage(const QString& name) const { return static_cast<TImageDB*>(Find(name)); }
    TImageDB& ImageAt(int index) const { return static_cast<TImageDB&>(*Entries.at(index)); }

    /// "Image" or "Anim" for the picture magazine that has an entry of that name (removed ones count), else
    /// "NotExist".
    QString MagazineOfName(const QString& name) const;

    /// The other picture magazine: entry names are unique across both.
    TImageMagazine* Partner = nullptr;
    /// Show the notice before a picture is reduced.
    bool ReduceNotice = true;
    /// Set while one deletion has the user's word that twins go together.
    bool TwinRemovalConfirmed = false;

protected:
    virtual std::unique_ptr<TImageDB> NewEntry() const;
    virtual int FlipBitmap(const TKitBitmap& bitmap, const QString& destFile, const QString& name);
    virtual void AfterFlip(const QString& /*twinName*/) {}
    virtual bool IsImageMagazine() const { return true; }

    /// The name under which `base` comes in: unused in both picture magazines, after dropping a removed entry that
    /// held it, and after the user agreed to a new one. Nothing when the user declined.
    std::optional<QString> ClaimName(const QString& base);

    std::unique_ptr<TBaseMediaDB> ReadItem(const QStringList& lines, int& at) const override;
    void WriteItem(QStringList& lines, const TBaseMediaDB& entry) const override;
    std::unique_ptr<TBaseMediaDB> DescribeFile(const QString& fileName) const override;
    /// Names the entry after the file of the magazine folder and takes its size and depth from the file's
    /// information, which is nothing when the file cannot be read as a picture.
    std::optional<TImageFileInfo> DescribeStoredFile(TImageDB& entry, const QString& fileName) const;
    /// The lines every picture entry starts with.
    void ReadImageLines(TImageDB& entry, const QStringList& lines, int& at) const;
    void WriteImageLines(QStringList& lines, const TImageDB& entry) const;

private:
    /// Takes out the entry and its twin, with their files.
    void DropWithTwin(const QString& name);
};

/// The card's transparent colour.
QRgb TransparentRgb();
