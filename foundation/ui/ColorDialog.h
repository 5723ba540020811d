#pragma once

#include "foundation/Colors.h"

class QWidget;

/// The platform's colour dialog, with the program's custom colours. True, and the colour changed, on OK.
bool ExecuteColorDialog(QWidget* parent, TColor& color);
