/*
 * Passes the project's list operations on to the card's magazines and turns reported damage into
 * an exception.
 */
#include "editor/CardMagazineLists.h"

#include "foundation/Errors.h"

void TCardMagazineLists::CheckLists(const QString& folder)
{
    if (const std::optional<QString> damage = TCardMagazines::CheckLists(folder))
        throw EDamagedData(*damage);
}

void TCardMagazineLists::LoadAndPurgeLists()
{
    Media.LoadMagazines();
    Media.PurgeMagazines();
}
