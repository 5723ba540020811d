#pragma once

#include "media/AnimMagazine.h"
#include "media/SoundMagazine.h"

#include <functional>

class TCardHost;

/// The open card's three magazines in the working folder. Constructing it puts them in the card's place, where
/// stages, items and actions report their use of media.
class TCardMagazines {
public:
    explicit TCardMagazines(TCardHost& card);

    /// Reads the three lists of the working folder again. Every list is read; false when one is damaged.
    /// Usage counts start at 0, so the card's objects must be read after this and its former objects freed before.
    bool LoadMagazines();
    /// Reads the lists of a folder laid out as the working folder is, without taking them; the damage of the first
    /// damaged one, for the user, else nothing.
    static std::optional<QString> CheckLists(const QString& folder);
    /// The files that the last purge took into the lists because a list was missing or not read completely, with
    /// their folders ("Image/sky.bmp").
    QStringList TakenInFiles() const;
    /// Writes the three lists (image, animation, sound). Throws EInOutError.
    void SaveMagazines() const;
    /// Drops removed entries and files that no entry names, in each magazine whose list was read completely; the
    /// others take those files in.
    void PurgeMagazines();

    /// File/Import Media: pictures to the image magazine, numbered ones to the animation magazine, WAV files to the
    /// sound magazine. Gives the report for the user.
    QString ImportMediaFiles(const QStringList& files);
    /// The folders of the import dialogs become the preferences.
    void RememberImportFolders() const;

    TMagazine& Magazine(TMediaKind kind) const;

    TImageMagazine& Images;
    TAnimMagazine& Anims;
    TSoundMagazine& Sounds;
    /// Where File/Import Media's dialog opens.
    QString LastImportDir;

    /// Imports the sounds of File/Import Media; gives the number added.
    std::function<int(const QStringList&)> ImportSounds;
};

/// "Items added: One image, 2 animations." or "No items added.".
QString ImportReport(int images, int animations, int sounds);
