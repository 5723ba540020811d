/*
 * Ties the image, animation and sound magazines of the working folder together and runs loading,
 * saving, purging and importing over them. The constructor moves the magazines into the card and
 * keeps references, so they must stay there as long as this object is used. The import folders are
 * copied from the settings at construction and go back only through RememberImportFolders. An
 * import sorts files by name into three groups, passes each to its magazine and turns the counts
 * into one sentence.
 */
#include "media/Magazines.h"

#include "document/CardHost.h"
#include "foundation/Files.h"
#include "foundation/Settings.h"
#include "foundation/WorkFolder.h"
#include "media/MagazineNames.h"

#include <QDir>
#include <QFileInfo>

namespace {

template <class TMagazineClass>
TMagazineClass& Install(TCardHost& card, TMediaKind kind, std::unique_ptr<TMagazineClass> magazine)
{
    // The reference is taken before the move, because the pointer is null afterwards.
    TMagazineClass& installed = *magazine;
    card.Magazines[kind] = std::move(magazine);
    return installed;
}

QString CountPart(int count, const QString& one, const QString& many)
{
    // "*" marks a part with nothing to report; ImportReport cuts it out.
    return count == 0 ? "*" : count == 1 ? one : QString::number(count) + ' ' + many;
}

} // namespace

TCardMagazines::TCardMagazines(TCardHost& card)
    : Images(Install(card, mkImage, std::make_unique<TImageMagazine>(WorkDir + "Image/"))),
      Anims(Install(card, mkAnimation, std::make_unique<TAnimMagazine>(WorkDir + "Animation/"))),
      Sounds(Install(card, mkSound, std::make_unique<TSoundMagazine>(WorkDir + "Sound/"))),
      LastImportDir(Settings::ImportDir)
{
    Images.Partner = &Anims;
    Anims.Partner = &Images;
    Images.LastImportDir = Settings::ImageDir;
    Anims.LastImportDir = Settings::AnimDir;
    Sounds.LastImportDir = Settings::SoundDir;
    // ImportMediaFiles calls this member rather than Sounds directly, so assigning another
    // function changes how sounds come in.
    ImportSounds = [this](const QStringList& files) { return Sounds.ImportFiles(files); };
}

TMagazine& TCardMagazines::Magazine(TMediaKind kind) const
{
    switch (kind) {
    case mkImage:
        return Images;
    case mkAnimation:
        return Anims;
    default:
        return Sounds;
    }
}

bool TCardMagazines::LoadMagazines()
{
    bool intact = true;
    // LoadMagazine stands before && so that it runs even after an earlier list proved damaged.
    for (TMagazine* magazine :
         {static_cast<TMagazine*>(&Sounds), static_cast<TMagazine*>(&Images), static_cast<TMagazine*>(&Anims)})
        intact = magazine->LoadMagazine() && intact;
    return intact;
}

std::optional<QString> TCardMagazines::CheckLists(const QString& folder)
{
    // These magazines are temporary: their entries are discarded on return, and those of the open
    // card stay as they are.
    TSoundMagazine sounds(WithTrailingSlash(folder) + "Sound/");
    TImageMagazine images(WithTrailingSlash(folder) + "Image/");
    TAnimMagazine anims(WithTrailingSlash(folder) + "Animation/");
    for (TMagazine* magazine :
         {static_cast<TMagazine*>(&sounds), static_cast<TMagazine*>(&images), static_cast<TMagazine*>(&anims)}) {
        if (!magazine->LoadMagazine(false))
            return magazine->Damage;
    }
    return std::nullopt;
}

QStringList TCardMagazines::TakenInFiles() const
{
    QStringList files;
    for (const TMagazine* magazine : {static_cast<const TMagazine*>(&Images), static_cast<const TMagazine*>(&Anims),
                                      static_cast<const TMagazine*>(&Sounds)}) {
        for (const QString& file : magazine->TakenIn)
            files.append(QDir(magazine->MagazineFolder).dirName() + '/' + file);
    }
    return files;
}

void TCardMagazines::SaveMagazines() const
{
    Images.SaveMagazine();
    Anims.SaveMagazine();
    Sounds.SaveMagazine();
}

void TCardMagazines::PurgeMagazines()
{
    Sounds.PurgeMagazine();
    Images.PurgeMagazine();
    Anims.PurgeMagazine();
}

QString TCardMagazines::ImportMediaFiles(const QStringList& files)
{
    QStringList images;
    QStringList animations;
    QStringList sounds;
    for (const QString& file : files) {
        // The suffix decides first, so a numbered "step01.wav" is a sound and not an animation
        // frame. What AnimBaseName does not recognize goes to the images, whatever its extension.
        if (QFileInfo(file).suffix().compare("wav", Qt::CaseInsensitive) == 0)
            sounds.append(file);
        else if (AnimBaseName(file))
            animations.append(file);
        else
            images.append(file);
    }
    const int imagesAdded = images.isEmpty() ? 0 : Images.ImportFiles(images);
    const int animationsAdded = animations.isEmpty() ? 0 : Anims.ImportFiles(animations);
    const int soundsAdded = sounds.isEmpty() ? 0 : ImportSounds(sounds);
    return ImportReport(imagesAdded, animationsAdded, soundsAdded);
}

void TCardMagazines::RememberImportFolders() const
{
    Settings::ImageDir = Images.LastImportDir;
    Settings::AnimDir = Anims.LastImportDir;
    Settings::SoundDir = Sounds.LastImportDir;
    Settings::ImportDir = LastImportDir;
}

QString ImportReport(int images, int animations, int sounds)
{
    const QString parts[] = {CountPart(images, "One image", "images"),
                             CountPart(animations, "One animation", "animations"),
                             CountPart(sounds, "One sound", "sounds")};
    if (std::ranges::all_of(parts, [](const QString& part) { return part == "*"; }))
        return "No items added.";
    QString text = "Items added: " + parts[0] + ", " + parts[1] + ", " + parts[2] + ".";
    // With counts 1, 0 and 2 the text is "Items added: One image, *, 2 sounds." and the first
    // removal takes "*, " out. The second is for a "*" at the end, which has no comma after it.
    return text.remove("*, ").remove(", *");
}
