#pragma once

#include "tools/art/ArtKit.h"

// The shapes that the dialog frame and the message box share.

/// A bottom curve: the band along the window's lower edge, `bandTop` below the picture's top, rises in a
/// quarter-ellipse to the full height to hold the buttons.
QImage PaintBottomCurve(QSize size, int bandTop, const QColor& background, const QColor& band);

/// Adds the faces of a button that stands on a curve. The visible button, `plate`, is smaller than the face, because
/// it has to lie around the caption, which these buttons draw off-centre.
void AddCurveButton(TArtSet& art, const QString& name, QSize size, const QRect& plate, const QColor& band);
