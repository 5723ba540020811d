#pragma once

#include "document/PathGeometry.h"

#include <QImage>

class TItemBase;

/// The stage as the path editor draws over it.
class TPathSurface {
public:
    virtual ~TPathSurface() = default;
    /// Composes the stage without selection marks; unless `allNormal`, the selected item is only its path.
    virtual void PaintItems(bool allNormal) = 0;
    /// What PaintItems composed.
    virtual const QImage& ComposedStage() const = 0;
    virtual void ShowOnStage(const QImage& picture) = 0;
};

/// The path editor: turns a freehand stroke into an item's motion path, and lets the path's nodes be dragged.
class TBezierForm {
public:
    enum TState { NodesShown = 0, DraggingNode = 1, AwaitingStroke = 2, DrawingStroke = 3 };

    explicit TBezierForm(TPathSurface& surface) : Surface(surface) {}

    /// Waits for a stroke that starts on the item, or else shows the nodes of its path.
    void BeginEdit(bool newPath, TItemBase* item);
    /// Lets go of the item.
    void EndEdit();

    /// Whether a left press there would start a stroke or grab a node.
    bool AcceptsPress(QPoint point) const;
    void MouseDown(QPoint point);
    void MouseMove(QPoint point);
    /// Gives the item its new path.
    void MouseUp();

    /// Blinks the prompt while a stroke is awaited.
    void ToggleDragLabel();
    /// Draws the editor's picture again.
    void Refresh();

    TState State = NodesShown;

private:
    void BeginStroke(QPoint point);
    void ExtendStroke(QPoint point);
    void EndStroke();
    void DragNode(QPoint point);
    void DropNode();
    void ApplyToItem();
    void DrawPrompt(QPainter& canvas) const;

    TPathSurface& Surface;
    TItemBase* Item = nullptr;
    bool DragLabelShown = false;

    TPointList Stroke;
    /// From the pointer to the item's position, so that the stroke starts there.
    QPoint PenOffset;

    /// The path being worked on; the item gets it at the release.
    TPointList ControlPoints;
    int Selected = -1;
};

/// The control points of a path that follows the stroke, with an anchor at each of its corners.
TPointList FitStroke(const TPointList& stroke);
