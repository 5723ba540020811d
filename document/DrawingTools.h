#pragma once

#include "document/PathGeometry.h"
#include "foundation/Colors.h"
#include "foundation/Geometry.h"

class QPainter;

// Shapes that stages, items and the path editor share. None of them changes the canvas's pen or brush.

/// A frame just inside the rectangle.
void FrameRect(QPainter& canvas, const TRect& rect, TColor color, int thickness = 1);
/// Two frames, one inside the other, so that it shows on any background.
void DrawDoubleFrame(QPainter& canvas, const TRect& rect, TColor outer, TColor inner);

/// Joins the points in a colour that stands out on the current stage.
void DrawPolyline(QPainter& canvas, const TPointList& points, bool closed);
/// A circle on each anchor and a direction arrow in the middle of each segment.
void DrawPathNodes(QPainter& canvas, const TPointList& samples);
