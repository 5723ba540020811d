#pragma once

#include "tools/Generator.h"

/// All the pictures with their names, for a person to judge. Lime is left out as the program leaves it out, over a
/// chequered ground that shows up any fringe; small pictures are enlarged.
QImage PaintContactSheet(const TNamedPictures& pictures);
