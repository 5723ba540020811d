/*
 * Keeps the program's current player, with a shared silent one standing in.
 */
#include "platform/Sound.h"

namespace {
TSoundPlayer* Installed = nullptr;
}

TSoundPlayer& SoundPlayer()
{
    static TSoundPlayer silent;
    return Installed ? *Installed : silent;
}

void SetSoundPlayer(TSoundPlayer* player)
{
    Installed = player;
}
