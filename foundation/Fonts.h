#pragma once

#include <QFont>

/// The installed face that stands in for a classic one ("Arial", "MS Sans Serif", ...); other names stay.
QString InstalledFace(const QString& face);

/// The pixel size of a font at the fixed 96 dots per inch that cards and windows are laid out for.
int PointsToPixels(int points);

/// The face of the program's windows.
QFont InterfaceFont(int pixelSize = 11);
