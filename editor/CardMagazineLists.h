#pragma once

#include "editor/ProjectFiles.h"
#include "media/Magazines.h"

/// Beginning, opening and saving a card read and write the card's own magazines.
class TCardMagazineLists final : public TMagazineLists {
public:
    explicit TCardMagazineLists(TCardMagazines& media) : Media(media) {}

    void CheckLists(const QString& folder) override;
    void LoadLists() override { Media.LoadMagazines(); }
    void LoadAndPurgeLists() override;
    void SaveLists() override { Media.SaveMagazines(); }
    QStringList TakenInFiles() const override { return Media.TakenInFiles(); }

private:
    TCardMagazines& Media;
};
