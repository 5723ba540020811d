#pragma once

#include "foundation/MaskedBitmap.h"

#include <memory>

/// The side buttons: motion path 0 to 3, user events 4 to 7, timed events 8 to 11. In each group: plain,
/// plain highlighted, in use, in use highlighted.
inline std::unique_ptr<TMaskedBitmap> ButtonImages;
/// The path ends loop, cycle, once and return, three pictures each.
inline std::unique_ptr<TMaskedBitmap> PathEndImages;

/// Loads the pictures above and the text defaults, and registers the item classes.
void ItemObjectsInit();
void ItemObjectsDone();
